/*
 * Hosts the forge window's tabs: it decides whether a tab may open, switches highlight and page,
 * and builds some pages on first use. OpenThisPanel leads to SetFlag for tabbed pages, which runs
 * Check, resets the tabs, hides all pages and lets ShowPage bring up the one that belongs to the
 * sender. Panels without a tab go through ShowUntabbedPage. Built pages are kept in m_pages and
 * reused, while m_current and the SelectBtn marker follow the choice. In review mode both paths
 * only send EquipIntensifyRecaver, and OnStart registers no red dots.
 */
#include "equip/forge/ForgeCurrent.h"

#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "equip/ZRedDotEquipReminders.h"
#include "equip/forge/Press4Intensify.h"
#include "equip/forge/UIForge.h"
#include "equip/godcast/GodCastMgr.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/magic/MagicWuMgr.h"
#include "growth/runes/RuneStoneManager.h"
#include "growth/runes/UIRuneControl.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/StoreReviewMgr.h"
#include "platform/ClassRegistry.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"

using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

const Engine::ClassInfo<ForgeCurrent> ForgeCurrent::s_class =
    Engine::ClassInfo<ForgeCurrent>("ForgeCurrent")
        .Field("m_buttongGrid", &ForgeCurrent::m_buttongGrid)
        .Field("IntensifyBtn", &ForgeCurrent::IntensifyBtn)
        .Field("m_ObjGodCast", &ForgeCurrent::m_ObjGodCast)
        .Field("m_ObjMagicWu", &ForgeCurrent::m_ObjMagicWu)
        .Field("m_ObjTurnIntoGold", &ForgeCurrent::m_ObjTurnIntoGold)
        .Field("m_ObjfourInages", &ForgeCurrent::m_ObjfourInages)
        .Field("m_RuneButton", &ForgeCurrent::m_RuneButton)
        .Field("SmritiBtn", &ForgeCurrent::SmritiBtn)
        .Field("m_ObjGemCompound", &ForgeCurrent::m_ObjGemCompound)
        .Field("m_gemcompoundbk", &ForgeCurrent::m_gemcompoundbk)
        .Field("m_gemcompoundlbl", &ForgeCurrent::m_gemcompoundlbl)
        .Field("m_intensifybk", &ForgeCurrent::m_intensifybk)
        .Field("m_godcastbk", &ForgeCurrent::m_godcastbk)
        .Field("m_MagicWubk", &ForgeCurrent::m_MagicWubk)
        .Field("m_turntogoldbk", &ForgeCurrent::m_turntogoldbk)
        .Field("m_fourInagesbk", &ForgeCurrent::m_fourInagesbk)
        .Field("m_runebk", &ForgeCurrent::m_runebk)
        .Field("m_smritibk", &ForgeCurrent::m_smritibk)
        .Field("m_intensifylbl", &ForgeCurrent::m_intensifylbl)
        .Field("m_godcastlbl", &ForgeCurrent::m_godcastlbl)
        .Field("m_MagicWulbl", &ForgeCurrent::m_MagicWulbl)
        .Field("m_turntogoldlbl", &ForgeCurrent::m_turntogoldlbl)
        .Field("m_fourInageslbl", &ForgeCurrent::m_fourInageslbl)
        .Field("m_runelbl", &ForgeCurrent::m_runelbl)
        .Field("m_smritilbl", &ForgeCurrent::m_smritilbl)
        .Field("m_IntensifyReminder", &ForgeCurrent::m_IntensifyReminder)
        .Field("m_MagicWuRed", &ForgeCurrent::m_MagicWuRed)
        .Field("m_RuneButtonRed", &ForgeCurrent::m_RuneButtonRed)
        .Field("m_TurnIntoGoldRed", &ForgeCurrent::m_TurnIntoGoldRed)
        .Field("m_FourInagesRed", &ForgeCurrent::m_FourInagesRed)
        .Field("m_godcastRed", &ForgeCurrent::m_godcastRed)
        .Field("SelectBtn", &ForgeCurrent::SelectBtn)
        .Field("IntensifyPanel", &ForgeCurrent::IntensifyPanel)
        .Field("m_RuneControl", &ForgeCurrent::m_RuneControl)
        .Field("m_UpStartPanel", &ForgeCurrent::m_UpStartPanel)
        .Field("m_BaptizePanel", &ForgeCurrent::m_BaptizePanel)
        .Method("NoOpenTips", &ForgeCurrent::NoOpenTips);

namespace {

// A missing row gives 0, which then also appears as the number in the lock messages built from it.
std::int32_t ConstValue(int row) {
    const ConstDefineDef* def = ConstDefineDefManagerInstance::instance().GetDataByID(row);
    return def ? def->m_value_int : 0;
}

using FloatingText::Message;

// The keys OnStart registers and OnDestroy removes. The two must agree: a dot registered there but
// not listed here would stay with the manager after the window is gone.
constexpr RedDot::ZRedDotEnum kHostDots[] = {ZRedDotEnum::EquipIntensify, ZRedDotEnum::RuneStone,
                                             ZRedDotEnum::TurnIntoGold,   ZRedDotEnum::FourInages,
                                             ZRedDotEnum::GodCast,        ZRedDotEnum::HuanWuDevelop};

}  // namespace

void ForgeCurrent::OnStart() {
    if (Engine::Transform* close = transform()->Find("PanelFrame/BtnClose"))
        m_CloseBtn = Engine::Ref<Engine::SceneObject>(close->sceneObject());
    if (Engine::SceneObject* close = m_CloseBtn.Get())
        Engine::UI::EventListener::Get(close)->onClick = [this](Engine::SceneObject*) { Close(); };
    // All eight tabs share one handler, which tells them apart by the sender; a tab missing from
    // the layout is skipped.
    for (const ObjRef* tab : {&IntensifyBtn, &m_ObjGodCast, &m_ObjMagicWu, &m_ObjTurnIntoGold,
                              &m_ObjfourInages, &m_RuneButton, &SmritiBtn, &m_ObjGemCompound})
        if (Engine::SceneObject* button = tab->Get())
            Engine::UI::EventListener::Get(button)->onClick = [this](Engine::SceneObject* sender) {
                EventCallBack(sender);
            };
    if (!StoreReviewMgr::IsInReview) {
        // The manager may call back after this window is destroyed, so the callbacks hold a Ref
        // and do nothing once it is empty.
        Engine::Ref<ForgeCurrent> self(this);
        // Turns a member function taking a bool into a callback, so that each dot below needs to
        // name only its method.
        auto mark = [self](void (ForgeCurrent::*show)(bool)) {
            return [self, show](bool on) {
                if (ForgeCurrent* host = self.Get())
                    (host->*show)(on);
            };
        };
        // The growth features' reminders come by key, as those features registered them.
        ZRedDotMgr& dots = ZRedDotMgr::instance();
        dots.InitRedDot(std::make_shared<RedDot::ZRedDotForge>(ZRedDotEnum::EquipIntensify,
                                                               mark(&ForgeCurrent::OnEquipIntensify)),
                        this);
        dots.InitRedDot(ZRedDotMgr::MakeReminder(ZRedDotEnum::RuneStone, mark(&ForgeCurrent::RuneReminder)),
                        this);
        dots.InitRedDot(std::make_shared<RedDot::ZRedDotTurnIntoGold>(ZRedDotEnum::TurnIntoGold,
                                                                      mark(&ForgeCurrent::TurnIntoGoldRed)),
                        this);
        dots.InitRedDot(ZRedDotMgr::MakeReminder(ZRedDotEnum::FourInages, mark(&ForgeCurrent::FourInagesRed)),
                        this);
        dots.InitRedDot(std::make_shared<RedDot::ZredDotGodCast>(ZRedDotEnum::GodCast,
                                                                 mark(&ForgeCurrent::GodCastReminder)),
                        this);
        dots.InitRedDot(
            ZRedDotMgr::MakeReminder(ZRedDotEnum::HuanWuDevelop, mark(&ForgeCurrent::MagicWuReminder)), this);
        // Remembers that the dots were registered, so that OnDestroy does not depend on what the
        // review flag says by then.
        m_redDots = true;
    }
    if (Engine::UI::Grid* grid = m_buttongGrid.Get())
        grid->Reposition();
}

void ForgeCurrent::OnEnable() {
    // The 四象 tab says on itself the server's day that opens it.
    UnlockFunctionManager::WriteLockOnTab(m_ObjfourInages.Get(), FourInagesLock());
}

// An empty result means the feature is open; otherwise it is the text that says when it opens.
// OnEnable writes it on the tab, and Check uses the same text as its refusal, so the two cannot
// disagree.
std::string ForgeCurrent::FourInagesLock() {
    return FourInagesMgr::IsOpen() ? std::string() : Format(GameHelpers::Language(1011420), ConstValue(131));
}

// Hiding the window cancels a press on the gold page. The page may not be built yet, and press4
// may return null, hence both tests.
void ForgeCurrent::OnDisable() {
    if (ForgePage* page = m_pages[kGoldPage].page.get())
        if (Press4Intensify* press = page->press4())
            press->Cancle();
}

void ForgeCurrent::OnDestroy() {
    if (m_redDots)
        for (ZRedDotEnum key : kHostDots)
            ZRedDotMgr::instance().RemoveRedDot(key);
    m_redDots = false;
}

// Shared switch for red dots, panels and the marker; an unassigned Ref is ignored.
void ForgeCurrent::Mark(const ObjRef& mark, bool show) {
    if (Engine::SceneObject* obj = mark.Get())
        obj->set_active(show);
}

// Besides the tab's own dot, the page's part marks are renewed, which works only once the page is
// built. ShowPage therefore asks for an update after the first load.
void ForgeCurrent::FourInagesRed(bool show) {
    Mark(m_FourInagesRed, show);
    if (ForgePage* page = m_pages[kFourInagesPage].page.get())
        page->UpdatePartRed();
}

void ForgeCurrent::NoOpenTips() {
    Message(GameHelpers::Language(900250));
}

// Finds a page by name without building it: null means an unknown name or a page not loaded so
// far. m_pages keeps ownership of the result.
ForgePage* ForgeCurrent::LoadedPage(const std::string& name) const {
    for (const Loaded& loaded : m_pages)
        if (name == loaded.name)
            return loaded.page.get();
    return nullptr;
}

// Opens a page by number instead of by click. The number also travels on to the page's Show, which
// is how 13 and 14 can share one tab and still be told apart there. A number not listed here does
// nothing.
void ForgeCurrent::OpenThisPanel(int index) {
    switch (index) {
        case 1:
            SetFlag(IntensifyBtn.Get(), index);
            break;
        case 8:
            SetFlag(SmritiBtn.Get(), index);
            break;
        case 10:
            SetFlag(m_ObjTurnIntoGold.Get(), index);
            break;
        case 11:
            SetFlag(m_ObjfourInages.Get(), index);
            break;
        case 12:
            SetFlag(m_ObjGodCast.Get(), index);
            break;
        case 13:
        case 14:
            // Set before SetFlag, so it is already true when the page's Show runs.
            MagicWuMgr::instance().isTabShow = true;
            SetFlag(m_ObjMagicWu.Get(), index);
            break;
        case kBaptizeIndex:
            ShowUntabbedPage(m_BaptizePanel);
            break;
        case kUpStartIndex:
            ShowUntabbedPage(m_UpStartPanel);
            break;
        default:
            break;
    }
}

// Answers whether the tab may open; the rune, 四象 and god-cast branches also tell the player why
// not. SetFlag asks before touching anything, so after a refusal the current tab and page stay as
// they are.
bool ForgeCurrent::Check(Engine::SceneObject* sender) const {
    // The gem tab works on what the equipment carries, as the strengthen tab does: the gems' own
    // function has no unlock row.
    if (sender == IntensifyBtn.Get() || sender == SmritiBtn.Get() || sender == m_ObjGemCompound.Get())
        return UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Strong_Fun, true);
    if (sender == m_RuneButton.Get()) {
        const std::int32_t min = RuneStoneManager::MinLevel();
        // The minimum itself is enough: with a minimum of 50, level 50 passes and level 49 gets
        // the message.
        if (GameHelpers::level() >= min)
            return true;
        Message(Format(GameHelpers::Language(302002006), min));
        return false;
    }
    if (sender == m_ObjfourInages.Get()) {
        const std::string why = FourInagesLock();
        // Reached while the window stayed open: the tab drops its lock as it opens.
        UnlockFunctionManager::WriteLockOnTab(sender, why);
        if (why.empty())
            return true;
        Message(why);
        return false;
    }
    if (sender == m_ObjGodCast.Get()) {
        if (GodCastMgr::instance().IsOpen())
            return true;
        Message(Format(GameHelpers::Language(1011421), ConstValue(132)));
        return false;
    }
    // This tab has no condition of its own.
    if (sender == m_ObjMagicWu.Get())
        return true;
    // Reached by the gold tab, whose own function type is tested later, in TurnIntoGold.
    return UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Medal_Fun, true);
}

// Switches to the sender's tab. Every tab is first put back to the unchosen look and every page
// hidden, so ShowPage has to highlight and show just one and need not know which was open before.
void ForgeCurrent::SetFlag(Engine::SceneObject* sender, int index) {
    UIEventManager& ui = UIEM::instance();
    if (StoreReviewMgr::IsInReview) {
        ui.OnEvent(UIEventEnum::EquipIntensifyRecaver);
        return;
    }
    if (!Check(sender))
        return;
    const std::pair<const SpriteRef*, const LabelRef*> tabs[] = {
        {&m_intensifybk, &m_intensifylbl},   {&m_godcastbk, &m_godcastlbl},
        {&m_MagicWubk, &m_MagicWulbl},       {&m_turntogoldbk, &m_turntogoldlbl},
        {&m_fourInagesbk, &m_fourInageslbl}, {&m_runebk, &m_runelbl},
        {&m_smritibk, &m_smritilbl},         {&m_gemcompoundbk, &m_gemcompoundlbl}};
    const Engine::Color dark = kUnchosenText;
    for (const auto& [bk, lbl] : tabs) {
        if (Engine::UI::Sprite* sprite = bk->Get())
            sprite->set_spriteName(kTab);
        if (Engine::UI::Label* label = lbl->Get())
            label->set_color(dark);
    }
    HideAllPages();
    // Data and selections of the pages being left are reset before the new page appears.
    // EquipIntensifyRecaver, for one, makes EquipIntensifyRight refill its list and choose an item
    // again.
    EquipSmritiDataMgr::instance().ClearData();
    ui.OnEvent(UIEventEnum::GemInlayItemRecaver);
    ui.OnEvent(UIEventEnum::GemCompoundRecaver, true);
    ui.OnEvent(UIEventEnum::EquipRecostRecaver);
    ui.OnEvent(UIEventEnum::EquipUpStartRecaver);
    ui.OnEvent(UIEventEnum::EquipIntensifyRecaver);
    ui.OnEvent(UIEventEnum::EquipUpStartRecaver);
    m_current = ObjRef(sender);
    ShowPage(sender, index);
    // The marker becomes a child of the chosen tab and so moves with it. It has to be activated as
    // well, since ShowUntabbedPage hides it.
    if (Engine::SceneObject* marker = SelectBtn.Get(); marker && sender) {
        marker->transform()->SetParent(sender->transform(), false);
        marker->transform()->set_localPosition({0, 0, 0});
        marker->set_active(true);
    }
}

// Counterpart of SetFlag for panels that no tab stands for. A missing panel or a locked function
// returns before any change, so the page in view remains.
void ForgeCurrent::ShowUntabbedPage(const ObjRef& panel) {
    UIEventManager& ui = UIEM::instance();
    if (StoreReviewMgr::IsInReview) {
        ui.OnEvent(UIEventEnum::EquipIntensifyRecaver);
        return;
    }
    // Both pages work on the player's equipment, as the strengthen tab does.
    if (!panel.Get() || !UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Strong_Fun, true))
        return;
    const Engine::Color dark = kUnchosenText;
    for (const SpriteRef* bk : {&m_intensifybk, &m_godcastbk, &m_MagicWubk, &m_turntogoldbk, &m_fourInagesbk,
                                &m_runebk, &m_smritibk, &m_gemcompoundbk})
        if (Engine::UI::Sprite* sprite = bk->Get())
            sprite->set_spriteName(kTab);
    for (const LabelRef* lbl : {&m_intensifylbl, &m_godcastlbl, &m_MagicWulbl, &m_turntogoldlbl,
                                &m_fourInageslbl, &m_runelbl, &m_smritilbl, &m_gemcompoundlbl})
        if (Engine::UI::Label* label = lbl->Get())
            label->set_color(dark);
    // No tab is chosen: the marker would stand on the tab left.
    Mark(SelectBtn, false);
    HideAllPages();
    EquipSmritiDataMgr::instance().ClearData();
    AudioPlayHelper::PlaySFX(4001);
    m_current = panel;
    // The panel is switched on before the reset events, the reverse of SetFlag, where they precede
    // ShowPage.
    Mark(panel, true);
    ui.OnEvent(UIEventEnum::GemInlayItemRecaver);
    ui.OnEvent(UIEventEnum::GemCompoundRecaver, true);
    ui.OnEvent(UIEventEnum::EquipRecostRecaver);
    ui.OnEvent(UIEventEnum::EquipUpStartRecaver);
    ui.OnEvent(UIEventEnum::EquipIntensifyRecaver);
    ui.OnEvent(UIEventEnum::EquipUpStartRecaver);
    // The baptize page comes back to its first candidate, as the other pages do at a tab switch.
    if (panel.Get() == m_BaptizePanel.Get())
        ui.OnEvent(UIEventEnum::EquipBaptizeRecaver);
}

// Covers both kinds of page: four panels of the window's own layout, and those built by Load, of
// which only the existing ones are hidden.
void ForgeCurrent::HideAllPages() {
    Mark(IntensifyPanel, false);
    Mark(m_RuneControl, false);
    Mark(m_UpStartPanel, false);
    Mark(m_BaptizePanel, false);
    for (Loaded& loaded : m_pages)
        if (loaded.page) {
            loaded.page->Hide();
            // Compared as text, not by address. This page's reset is sent from here because it is
            // not among the events SetFlag and ShowUntabbedPage send, and it goes out only once
            // the page exists.
            if (loaded.name == std::string(ForgePages::kGodCast))
                UIEM::instance().OnEvent(UIEventEnum::GodCastRecaver);
        }
}

// Highlights the sender's tab and shows its page, building it if need be. It relies on SetFlag
// having reset the other tabs and hidden the pages; a null sender shows nothing.
void ForgeCurrent::ShowPage(Engine::SceneObject* sender, int index) {
    const auto choose = [](const SpriteRef& bk, const LabelRef& lbl) {
        if (Engine::UI::Sprite* sprite = bk.Get())
            sprite->set_spriteName(kChosenTab);
        if (Engine::UI::Label* label = lbl.Get())
            label->set_color(GameHelpers::instance().LeftBrightColor);
    };
    if (!sender)
        return;
    if (sender == IntensifyBtn.Get()) {
        choose(m_intensifybk, m_intensifylbl);
        Mark(IntensifyPanel, true);
    } else if (sender == SmritiBtn.Get()) {
        choose(m_smritibk, m_smritilbl);
        if (ForgePage* page = Load(kSmritiPage, {0, 21, 0}))
            page->Show(index);
    } else if (sender == m_RuneButton.Get()) {
        choose(m_runebk, m_runelbl);
        if (ForgePage* page = m_pages[kGoldPage].page.get())
            page->Hide();
        // The forge's own close serves the page: the control's closes only the stand-alone window.
        if (UIRuneControl* runes = UIRuneControl::Attach(m_RuneControl.Get()))
            if (Engine::Transform* close = runes->transform()->Find("Main/Background/Close"))
                close->sceneObject()->set_active(false);
        Mark(m_RuneControl, true);
        // Sent on every opening of the rune tab, not just the first.
        RuneStoneManager::instance().InitRequest();
    } else if (sender == m_ObjfourInages.Get()) {
        choose(m_fourInagesbk, m_fourInageslbl);
        AudioPlayHelper::PlaySFX(4001);
        Mark(m_RuneControl, false);
        // Must be read before Load, which sets tried. The dot is updated only after a first
        // successful load, because an earlier report could not reach a page that did not exist.
        const bool first = !m_pages[kFourInagesPage].tried;
        ForgePage* page = Load(kFourInagesPage, {0, 0, 0});
        if (page && first)
            ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::FourInages);
        if (page)
            page->Show(index);
    } else if (sender == m_ObjGodCast.Get()) {
        choose(m_godcastbk, m_godcastlbl);
        AudioPlayHelper::PlaySFX(4001);
        Mark(m_RuneControl, false);
        const bool first = !m_pages[kGodCastPage].tried;
        ForgePage* page = Load(kGodCastPage, {-25, 0, 0});
        if (page && first)
            ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::GodCast);
        if (page)
            page->Show(index);
    } else if (sender == m_ObjGemCompound.Get()) {
        choose(m_gemcompoundbk, m_gemcompoundlbl);
        AudioPlayHelper::PlaySFX(4001);
        Mark(m_RuneControl, false);
        if (ForgePage* page = Load(kGemCompoundPage, {0, 0, 0}))
            page->Show(index);
    } else if (sender == m_ObjMagicWu.Get()) {
        choose(m_MagicWubk, m_MagicWulbl);
        AudioPlayHelper::PlaySFX(4001);
        Mark(m_RuneControl, false);
        const bool first = !m_pages[kMagicWeaponPage].tried;
        ForgePage* page = Load(kMagicWeaponPage, {0, 0, 0});
        if (page && first)
            ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::HuanWuDevelop);
        if (page)
            page->Show(index);
    } else {
        // Any sender not matched above is treated as the gold tab.
        choose(m_turntogoldbk, m_turntogoldlbl);
        TurnIntoGold();
    }
}

// Tests the feature's own unlock before building anything, so a locked feature never loads its
// page. The index given to SetFlag is not passed on; the page is always shown with 0.
void ForgeCurrent::TurnIntoGold() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Turnintogold_Fun, true))
        return;
    AudioPlayHelper::PlaySFX(4001);
    Mark(m_RuneControl, false);
    const bool first = !m_pages[kGoldPage].tried;
    ForgePage* page = Load(kGoldPage, {91, 0.6f, 0});
    if (page && first)
        RedDot::ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::TurnIntoGold);
    if (!page)
        return;
    page->Show(0);
    // The argument types are written out because a bare {} gives the template nothing to deduce
    // the callback's type from.
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
}

// Builds a page on first request and returns the kept one afterwards. The page object, its layout
// and the instance must all succeed; otherwise the result is null, and callers check for it.
ForgePage* ForgeCurrent::Load(Page which, Engine::Vector3 position) {
    Loaded& loaded = m_pages[which];
    if (loaded.page || loaded.tried)
        return loaded.page.get();
    // Set before the work starts, so a failed page is tried only once: later calls return null at
    // once instead of loading and logging again.
    loaded.tried = true;
    std::unique_ptr<ForgePage> page = ForgePages::Create(loaded.name);
    if (!page) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, std::string("forge page not built: ") + loaded.name,
                                  false);
        return nullptr;
    }
    // The page's name serves twice, for its class in ForgePages::Create and for its layout here,
    // so both must be known under the same name.
    auto prefab = Engine::Resources::Load<Engine::Prefab>(std::string("UI/UIPrefab/") + loaded.name);
    if (!prefab) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, std::string("forge page has no layout: ") + loaded.name,
                                  false);
        return nullptr;
    }
    UIManager::LeavePanel(transform());
    Engine::SceneObject* obj = prefab->Instantiate(transform());
    // Pairs with LeavePanel around the instantiation, and stands before the null test so that the
    // host rejoins even when no object came out.
    UIManager::JoinPanel(transform());
    if (!obj)
        return nullptr;
    obj->set_active(true);
    // Relative to this window, as the object was created under its transform.
    obj->transform()->set_localPosition(position);
    obj->transform()->set_localScale({1, 1, 1});
    page->m_root = Engine::Ref<Engine::SceneObject>(obj);
    // Needs m_root, so it follows that assignment. The page enters m_pages only afterwards: during
    // OnLoaded, LoadedPage and FourInagesRed do not find it yet.
    page->OnLoaded();
    loaded.page = std::move(page);
    return loaded.page.get();
}

// Drops the selection held by FourInagesMgr before closing; the manager is a singleton and would
// otherwise carry it into the next opening.
void ForgeCurrent::Close() {
    UIEM::instance().OnEvent(UIEventEnum::RemoveMedalOneKeyLvUpOn);
    FourInagesMgr::instance().m_curSelectHuanHuaItem = nullptr;
    UIManager::instance().CloseUI<UIForge>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
}
