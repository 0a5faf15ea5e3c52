/*
 * Switches the boss hub between its pages. OnCreate finds the pages, reminder marks and close
 * button by path and subscribes to the UI events; a tab click or the open event then ends in
 * SetSelect, which hides the pages, shows one and records the choice. That choice sits in two
 * static members shared by all panel instances, so it is reset on create and on close. Tabs() ties
 * a type to its command and path, and OnCreate, Page, Marker and SetSelect have to cover the same
 * types as its rows.
 */
#include "boss/BossCollectionPanel.h"

#include "boss/SYBossManager.h"
#include "boss/TianFuBossManager.h"
#include "boss/UIWorldBoss.h"
#include "boss/WorldBossManager.h"
#include "growth/character/UIMainCharacter.h"
#include "guild/GuildInfo.h"
#include "helpers/WidgetSet.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"

using Type = BossCollectionPanel::BossCollection_Type;

// Read together with m_selectedType: Open finds the page again from the type and falls back on
// this ref only when that page is missing.
Engine::Ref<BossCollection> BossCollectionPanel::m_selected;
// The worldBoss value lasts only until a panel is created, when OnCreate sets canBeatBoss.
Type BossCollectionPanel::m_selectedType = Type::worldBoss;

// Members are registered under these strings. OnCreate looks up pages and reminders by path but
// not the ...Select marks, so for those this registration is the only link the class itself
// provides.
const Engine::ClassInfo<BossCollectionPanel> BossCollectionPanel::s_class =
    Engine::ClassInfo<BossCollectionPanel>("BossCollectionPanel")
        .Field("worldbossSelect", &BossCollectionPanel::worldbossSelect)
        .Field("guildbossSelect", &BossCollectionPanel::guildbossSelect)
        .Field("elitebossSelect", &BossCollectionPanel::elitebossSelect)
        .Field("personbossSelect", &BossCollectionPanel::personbossSelect)
        .Field("vipbossSelect", &BossCollectionPanel::vipbossSelect)
        .Field("BTMonsterSelect", &BossCollectionPanel::BTMonsterSelect)
        .Field("AncientbossSelect", &BossCollectionPanel::AncientbossSelect)
        .Field("beatbossSelect", &BossCollectionPanel::beatbossSelect)
        .Field("tianFubossSelect", &BossCollectionPanel::tianFubossSelect)
        .Field("sybossSelect", &BossCollectionPanel::sybossSelect)
        .Method("OnWorldBossClick", &BossCollectionPanel::OnWorldBossClick)
        .Method("OnGuildBossClick", &BossCollectionPanel::OnGuildBossClick)
        .Method("OnEliteBossClick", &BossCollectionPanel::OnEliteBossClick)
        .Method("OnPersonBossClick", &BossCollectionPanel::OnPersonBossClick)
        .Method("OnBTMonsterClick", &BossCollectionPanel::OnBTMonsterClick)
        .Method("OnAncientBossClick", &BossCollectionPanel::OnAncientBossClick)
        .Method("OnBeatBossClick", &BossCollectionPanel::OnBeatBossClick)
        .Method("OnVIPBossClick", &BossCollectionPanel::OnVIPBossClick)
        .Method("OnTianFuBossClick", &BossCollectionPanel::OnTianFuBossClick)
        .Method("OnSYBossClick", &BossCollectionPanel::OnSYBossClick);

namespace {

// Same order as marks[] in OnCreate, which pairs the two by index: the fourth path,
// AncientBossButton, fills m_oldBossReminder.
constexpr const char* kReminders[] = {
    "LeftTabs/TabList/Grid/PersonBossButton/Reminder", "LeftTabs/TabList/Grid/VIPBossButton/Reminder",
    "LeftTabs/TabList/Grid/TianFuBossButton/Reminder", "LeftTabs/TabList/Grid/AncientBossButton/Reminder",
    "LeftTabs/TabList/Grid/SYBossButton/Reminder"};

using WidgetSet::SetActive;

}  // namespace

// Row order matters to OnCreate, which pairs row k with pages[k]. The commands are not the enum's
// numbers: "8" opens tianFuBoss, whose value is 9, "9" opens SYBoss, value 10, and "10" opens
// vipBoss, value 8.
const std::array<BossCollectionPanel::Tab, BossCollectionPanel::kTabs>& BossCollectionPanel::Tabs() {
    // Built on the first call, so it does not depend on the order of static initialisation; the
    // string views point at literals and stay valid.
    static const std::array<Tab, kTabs> tabs = {{
        {Type::worldBoss, "1", "RightContent/WorldBoss"},
        {Type::guildBoss, "2", "RightContent/GuildBoss"},
        {Type::eliteBoss, "3", "RightContent/LeaderBoss"},
        {Type::personBoss, "4", "RightContent/PersonBoss"},
        {Type::BTMonster, "5", "RightContent/BTmonster"},
        {Type::AncientBoss, "6", "RightContent/AncientBoss"},
        {Type::canBeatBoss, "7", "RightContent/CanBeatBoss"},
        {Type::vipBoss, "10", "RightContent/VIPBoss"},
        {Type::tianFuBoss, "8", "RightContent/TianFuBoss"},
        {Type::SYBoss, "9", "RightContent/SYBoss"},
    }};
    return tabs;
}

// Compares the whole text, so "10" gives vipBoss while "010" or an empty command gives None.
// Casting the number to the enum instead would pick the wrong tab for "8", "9" and "10".
Type BossCollectionPanel::TypeOfCommand(std::string_view command) {
    for (const Tab& tab : Tabs())
        if (tab.command == command)
            return tab.type;
    return Type::None;
}

// Null comes back both for None and for a type whose page OnCreate did not find, which is why Open
// and SetSelect test the pointer before using it.
BossCollection* BossCollectionPanel::Page(Type type) const {
    switch (type) {
        case Type::worldBoss:
            return m_worldBoss.Get();
        case Type::guildBoss:
            return m_guildBoss.Get();
        // The elite type is served by the page found under RightContent/LeaderBoss.
        case Type::eliteBoss:
            return m_LeaderBoss.Get();
        case Type::personBoss:
            return m_PersonBoss.Get();
        case Type::BTMonster:
            return m_BTMonster.Get();
        case Type::AncientBoss:
            return m_AncientBoss.Get();
        case Type::canBeatBoss:
            return m_BeatBoss.Get();
        case Type::vipBoss:
            return m_vipBoss.Get();
        case Type::tianFuBoss:
            return m_TianFuBossWindow.Get();
        case Type::SYBoss:
            return m_sybossWindow.Get();
        case Type::None:
            break;
    }
    return nullptr;
}

// Looks up the selection mark of a tab the way Page looks up its page. A type without a case here
// would have its mark neither lit nor cleared by SetSelect.
Engine::SceneObject* BossCollectionPanel::Marker(Type type) const {
    switch (type) {
        case Type::worldBoss:
            return worldbossSelect.Get();
        case Type::guildBoss:
            return guildbossSelect.Get();
        case Type::eliteBoss:
            return elitebossSelect.Get();
        case Type::personBoss:
            return personbossSelect.Get();
        case Type::BTMonster:
            return BTMonsterSelect.Get();
        case Type::AncientBoss:
            return AncientbossSelect.Get();
        case Type::canBeatBoss:
            return beatbossSelect.Get();
        case Type::vipBoss:
            return vipbossSelect.Get();
        case Type::tianFuBoss:
            return tianFubossSelect.Get();
        case Type::SYBoss:
            return sybossSelect.Get();
        case Type::None:
            break;
    }
    return nullptr;
}

// The order counts: pages are found before m_BeatBoss becomes the selection, and events are
// subscribed once the objects their handlers use have been looked up.
void BossCollectionPanel::OnCreate() {
    Engine::Transform* root = transform();
    // Every page is some tab component; the page's own class is the layout's matter.
    const auto page = [root](std::string_view path) {
        // A path absent from the layout leaves an empty ref, and the remaining pages are still
        // looked up.
        Engine::Transform* child = root->Find(path);
        return Engine::Ref<BossCollection>(child ? child->sceneObject()->GetComponent<BossCollection>()
                                                 : nullptr);
    };
    // Must follow the rows of Tabs(): the row at index 7 is vipBoss, so m_vipBoss stands at index
    // 7 here. The loop below runs to kTabs, so a new row needs a new entry in this array too.
    Engine::Ref<BossCollection>* pages[] = {&m_worldBoss,        &m_guildBoss,   &m_LeaderBoss, &m_PersonBoss,
                                            &m_BTMonster,        &m_AncientBoss, &m_BeatBoss,   &m_vipBoss,
                                            &m_TianFuBossWindow, &m_sybossWindow};
    for (int k = 0; k < kTabs; ++k)
        *pages[k] = page(Tabs()[static_cast<std::size_t>(k)].path);
    const auto object = [root](std::string_view path) {
        Engine::Transform* child = root->Find(path);
        return Engine::Ref<Engine::SceneObject>(child ? child->sceneObject() : nullptr);
    };
    m_CloseButton = object("PanelFrame/BtnClose");
    Engine::Ref<Engine::SceneObject>* marks[] = {&m_personBossReminder, &m_vipCardBossReminder,
                                                 &m_tianFuBossReminder, &m_oldBossReminder,
                                                 &m_syBossReminder};
    // The 5 is the length of both marks[] and kReminders and has to change with them.
    for (int k = 0; k < 5; ++k)
        *marks[k] = object(kReminders[k]);

    // The statics may still hold the choice of an earlier panel, whose pages are not this one's,
    // so a new panel starts on its own canBeatBoss page.
    m_selected = m_BeatBoss;
    m_selectedType = Type::canBeatBoss;
    if (Engine::SceneObject* close = m_CloseButton.Get()) {
        Engine::Ref<BossCollectionPanel> self(this);
        // The handler keeps a Ref instead of a bare this and tests it on each click, so a click is
        // dropped once the ref no longer yields a panel.
        Engine::UI::EventListener::Get(close)->onClick = [self](Engine::SceneObject* sender) {
            if (BossCollectionPanel* panel = self.Get())
                panel->Close(sender);
        };
    }
    // Each subscription has its RemoveEvent in OnDestroy with the same event, object and method;
    // add or drop them in pairs.
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::BossCollection_Open, this, &BossCollectionPanel::Open);
    ui.AddEvent(UIEventEnum::PersonBossReminder, this, &BossCollectionPanel::PersonBossReminder);
    ui.AddEvent(UIEventEnum::VIPCardBossReminder, this, &BossCollectionPanel::VIPCardBossReminder);
    ui.AddEvent(UIEventEnum::OldBossReminder, this, &BossCollectionPanel::OldBossReminder);
    ui.AddEvent(UIEventEnum::TianFuBossReminder, this, &BossCollectionPanel::TianFuBossReminder);
    ui.AddEvent(UIEventEnum::SYBossReminder, this, &BossCollectionPanel::SYBossReminder);
    // No tab is marked until Open or a click selects one.
    for (const Tab& tab : Tabs())
        SetActive(Marker(tab.type), false);
}

void BossCollectionPanel::OnEnable() {
    UIManager::instance().CloseUI<UIMainCharacter>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // Raised as events, so they reach this panel through the subscriptions made in OnCreate. Only
    // the person and old boss marks are refreshed here; the VIP, TianFu and SY marks wait for
    // their own events.
    UIEM::instance().OnEvent(UIEventEnum::PersonBossReminder);
    UIEM::instance().OnEvent(UIEventEnum::OldBossReminder);
    // The talent and abyss boss tabs say on themselves what opens them.
    UnlockFunctionManager::WriteLockOnTab(TabButton(kTianFuBossTab), TianFuBossManager::instance().LockText(),
                                          "Caption");
    // The click handler of each of the two tabs clears this text again by writing an empty string
    // to the same "Caption".
    UnlockFunctionManager::WriteLockOnTab(
        TabButton(kSYBossTab), UnlockFunctionManager::LockText(Function_Type::ShengYuanBoss), "Caption");
}

// Searches on every call and gives null when the layout has no such path.
Engine::SceneObject* BossCollectionPanel::TabButton(const char* path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
}

void BossCollectionPanel::OnDestroy() {
    // The event manager may be gone before the panel at shutdown; then there is nothing left to
    // unsubscribe from.
    if (UIEM::HasInstance()) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::BossCollection_Open, this, &BossCollectionPanel::Open);
        ui.RemoveEvent(UIEventEnum::PersonBossReminder, this, &BossCollectionPanel::PersonBossReminder);
        ui.RemoveEvent(UIEventEnum::VIPCardBossReminder, this, &BossCollectionPanel::VIPCardBossReminder);
        ui.RemoveEvent(UIEventEnum::OldBossReminder, this, &BossCollectionPanel::OldBossReminder);
        ui.RemoveEvent(UIEventEnum::TianFuBossReminder, this, &BossCollectionPanel::TianFuBossReminder);
        ui.RemoveEvent(UIEventEnum::SYBossReminder, this, &BossCollectionPanel::SYBossReminder);
    }
    // The id is kept in WorldBossManager and would otherwise outlast the panel.
    if (WorldBossManager::HasInstance())
        WorldBossManager::instance().m_searchBossId = -1;
}

// Shows the tab recorded in m_selectedType: canBeatBoss after a create or a close, otherwise the
// tab selected last. Going through SetSelect also brings the marks and the other pages into line
// with it.
void BossCollectionPanel::Open() {
    if (BossCollection* page = Page(m_selectedType))
        m_selected = Engine::Ref<BossCollection>(page);
    SetSelect(m_selected.Get(), m_selectedType);
    WorldBossManager::GetPersonBossCd();
}

// Every change of tab ends here, so marks, pages and the two statics stay in step. A null act is
// allowed: the mark still lights and the type is recorded, but no page is shown.
void BossCollectionPanel::SetSelect(BossCollection* act, Type type) {
    // The searched boss id matters only to the canBeatBoss tab. Moving to another tab drops it to
    // -1, while opening canBeatBoss keeps an id set beforehand.
    if (type != Type::canBeatBoss)
        WorldBossManager::instance().m_searchBossId = -1;
    for (const Tab& tab : Tabs())
        SetActive(Marker(tab.type), false);
    // All pages are hidden, including the one about to be shown, so Show has to come after this
    // loop. The list names the types by hand; one left out would stay visible beneath the next
    // page.
    for (Type t : {Type::worldBoss, Type::guildBoss, Type::eliteBoss, Type::personBoss, Type::vipBoss,
                   Type::BTMonster, Type::AncientBoss, Type::canBeatBoss, Type::tianFuBoss, Type::SYBoss})
        if (BossCollection* page = Page(t))
            page->Hide();
    SetActive(Marker(type), true);
    m_selected = Engine::Ref<BossCollection>(act);
    if (act)
        act->Show();
    // Recorded even when act is null, so the next Open tries the page of this type again.
    m_selectedType = type;
}

// Takes page and type from one argument, so the click handlers cannot pass a page that does not
// match its mark.
void BossCollectionPanel::Select(Type type) {
    SetSelect(Page(type), type);
}

// Resets the statics directly and not through SetSelect, so no page is shown while the window
// closes; the next Open then begins on canBeatBoss with no searched boss.
void BossCollectionPanel::Close(Engine::SceneObject*) {
    UIManager::instance().CloseUIPopState<UIWorldBoss>(ePanelShowStyle::Nomal);
    m_selected = m_BeatBoss;
    m_selectedType = Type::canBeatBoss;
    WorldBossManager::instance().m_searchBossId = -1;
}

void BossCollectionPanel::OnWorldBossClick() {
    Select(Type::worldBoss);
}

void BossCollectionPanel::OnGuildBossClick() {
    // While the guild function is locked the current tab stays as it is, mark included.
    if (GuildInfo::instance().GetIsUnLock(true))
        Select(Type::guildBoss);
}

void BossCollectionPanel::OnEliteBossClick() {
    Select(Type::eliteBoss);
}

void BossCollectionPanel::OnPersonBossClick() {
    Select(Type::personBoss);
}

void BossCollectionPanel::OnBTMonsterClick() {
    Select(Type::BTMonster);
}

void BossCollectionPanel::OnAncientBossClick() {
    Select(Type::AncientBoss);
}

void BossCollectionPanel::OnBeatBossClick() {
    Select(Type::canBeatBoss);
}

void BossCollectionPanel::OnVIPBossClick() {
    Select(Type::vipBoss);
}

void BossCollectionPanel::OnTianFuBossClick() {
    // The test comes first, so a locked tab keeps both its caption and the present selection.
    if (!TianFuBossManager::instance().CheckUnLock(true))
        return;
    // Reached while the hub stayed open: the tab drops its lock as it opens.
    UnlockFunctionManager::WriteLockOnTab(TabButton(kTianFuBossTab), "", "Caption");
    Select(Type::tianFuBoss);
}

void BossCollectionPanel::OnSYBossClick() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::ShengYuanBoss, true))
        return;
    UnlockFunctionManager::WriteLockOnTab(TabButton(kSYBossTab), "", "Caption");
    // The request goes out before the page is shown, on every click on this tab.
    SYBossManager::instance().ReqData();
    Select(Type::SYBoss);
}

void BossCollectionPanel::PersonBossReminder() {
    SetActive(m_personBossReminder.Get(), WorldBossManager::instance().CheckCanPkPersonBoss());
}

void BossCollectionPanel::VIPCardBossReminder() {
    SetActive(m_vipCardBossReminder.Get(), WorldBossManager::instance().CheckCanPkVIPCardBoss());
}

void BossCollectionPanel::OldBossReminder() {
    SetActive(m_oldBossReminder.Get(), WorldBossManager::instance().CheckCanPkOldBoss());
}

void BossCollectionPanel::TianFuBossReminder() {
    const TianFuBossManager& talent = TianFuBossManager::instance();
    // Either reason lights the mark: a boss that can be challenged or a level that can be raised.
    SetActive(m_tianFuBossReminder.Get(), talent.HaveCanChanllengeBoss() || talent.CanLvUp());
}

void BossCollectionPanel::SYBossReminder() {
    SetActive(m_syBossReminder.Get(), SYBossManager::instance().ShowRedDot());
}
