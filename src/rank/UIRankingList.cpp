/*
 * Drives the leaderboard window from click to filled rows. Tabs and rows do not call the body;
 * they raise events on a shared hub, and the body, subscribed in OnCreate, answers them. A
 * selection hides the old board, shows the new one, looks up its list in the data manager's cache
 * and starts a routine that fills one row per frame. The board, the career and the highlighted
 * tabs are kept in the body, and showing the window again replays them. Clicking a player's name
 * opens a menu whose choices start a chat or send a request to the server.
 */
#include "rank/UIRankingList.h"

#include <algorithm>
#include <array>

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/GameCode.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "rank/RankingListDataManager.h"
#include "social/PlayerViewSources.h"
#include "social/SMSManager.h"
#include "social/UIChat.h"
#include "social/UIPlayerInfo.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRankingListBroadcastEvent.h"
#include "ui/widgets/Menu.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHooks.h"

using UICommon::UICommonMethod;

// The argument is unnamed and unused: its type alone picks the overload. The span points at a
// static array, so it stays valid after the return. Apart from "0" and Faction, the boards come in
// fours: the whole board, then W, M and T, in the same order as the careers in eRankingTopType. A
// new board has to keep that pattern.
std::span<const std::string_view> EnumNames(eRankingListType) {
    static constexpr std::string_view names[] = {
        "0",          "Fighting", "FightingW", "FightingM", "FightingT", "Faction",    "Wing",
        "WingW",      "WingM",    "WingT",     "Level",     "LevelW",    "LevelM",     "LevelT",
        "Money",      "MoneyW",   "MoneyM",    "MoneyT",    "Purgatory", "PurgatoryW", "PurgatoryM",
        "PurgatoryT", "PK",       "PKW",       "PKM",       "PKT",       "Office",     "OfficeW",
        "OfficeM",    "OfficeT",  "LongHun",   "LongHunW",  "LongHunM",  "LongHunT",   "Luck",
        "LuckW",      "LuckM",    "LuckT",     "WarSoul",   "WarSoulW",  "WarSoulM",   "WarSoulT"};
    return names;
}

std::span<const std::string_view> EnumNames(eRankingTopType) {
    static constexpr std::string_view names[] = {"All", "Warrior", "Master", "Taoist"};
    return names;
}

const Engine::ClassInfo<UIRankingList> UIRankingList::s_class =
    Engine::ClassInfo<UIRankingList>("UIRankingList");

// The compiler checks the member pointers but not the quoted names, so renaming a member leaves
// its string as it was and the two have to be changed together.
const Engine::ClassInfo<RankingButton> RankingButton::s_class =
    Engine::ClassInfo<RankingButton>("RankingButton")
        .Field("m_check", &RankingButton::m_check)
        .Field("m_type", &RankingButton::m_type)
        .Field("m_button", &RankingButton::m_button)
        .Field("m_label", &RankingButton::m_label)
        .Field("m_active", &RankingButton::m_active)
        .Method("ButtonOnClick", &RankingButton::ButtonOnClick);

const Engine::ClassInfo<TopList> TopList::s_class = Engine::ClassInfo<TopList>("TopList")
                                                        .Field("m_type", &TopList::m_type)
                                                        .Field("m_button", &TopList::m_button)
                                                        .Field("m_sprite", &TopList::m_sprite)
                                                        .Field("m_label", &TopList::m_label)
                                                        .Field("m_active", &TopList::m_active)
                                                        .Method("ButtonOnClick", &TopList::ButtonOnClick);

// The running state, such as m_type, m_toptype, m_rankingButton and m_topBtn, is not registered
// here; it is set by the selection methods.
const Engine::ClassInfo<RankingList> RankingList::s_class =
    Engine::ClassInfo<RankingList>("RankingList")
        .Field("m_margin", &RankingList::m_margin)
        .Field("m_myRank", &RankingList::m_myRank)
        .Field("m_myFaction", &RankingList::m_myFaction)
        .Field("m_myRan", &RankingList::m_myRan)
        .Field("m_all", &RankingList::m_all)
        .Field("m_topList", &RankingList::m_topList)
        .Field("m_fightingTitle", &RankingList::m_fightingTitle)
        .Field("m_luckTitle", &RankingList::m_luckTitle)
        .Field("m_warsoulTitle", &RankingList::m_warsoulTitle)
        .Field("m_factionTitle", &RankingList::m_factionTitle)
        .Field("m_moneyTitle", &RankingList::m_moneyTitle)
        .Field("m_purgaryTitle", &RankingList::m_purgaryTitle)
        .Field("m_wingsTitle", &RankingList::m_wingsTitle)
        .Field("m_LongHunTitle", &RankingList::m_LongHunTitle)
        .Field("m_officeTitle", &RankingList::m_officeTitle)
        .Field("m_pkTitle", &RankingList::m_pkTitle)
        .Field("m_menu", &RankingList::m_menu)
        .Field("m_selected", &RankingList::m_selected)
        .Field("m_panel", &RankingList::m_panel)
        .Field("m_offset", &RankingList::m_offset)
        .Field("m_fighting", &RankingList::m_fighting)
        .Field("m_warsoul", &RankingList::m_warsoul)
        .Field("m_luck", &RankingList::m_luck)
        .Field("m_level", &RankingList::m_level)
        .Field("m_faction", &RankingList::m_faction)
        .Field("m_money", &RankingList::m_money)
        .Field("m_purgary", &RankingList::m_purgary)
        .Field("m_wing", &RankingList::m_wing)
        .Field("m_pk", &RankingList::m_pk)
        .Field("m_office", &RankingList::m_office)
        .Field("m_LongHun", &RankingList::m_LongHun)
        .Field("m_rankingList", &RankingList::m_rankingList)
        .Field("m_levelList", &RankingList::m_levelList)
        .Field("m_factionList", &RankingList::m_factionList)
        .Field("m_moneyList", &RankingList::m_moneyList)
        .Field("m_purgaryList", &RankingList::m_purgaryList)
        .Field("m_wingsList", &RankingList::m_wingsList)
        .Field("m_officeList", &RankingList::m_officeList)
        .Field("m_LongHunList", &RankingList::m_LongHunList)
        .Field("m_luckList", &RankingList::m_luckList)
        .Field("m_warsoulList", &RankingList::m_warsoulList)
        .Field("m_pkList", &RankingList::m_pkList)
        .Field("m_rankings", &RankingList::m_rankings)
        .Field("m_rankingsTop", &RankingList::m_rankingsTop)
        .Method("ExitOnClick", &RankingList::ExitOnClick);

namespace {

// Text ids for GameHelpers::Language. The first two stand in for a missing rank in SetMyRank, the
// other four label the items of the player menu.
constexpr int kNoGuildRank = 760019;
constexpr int kNotOnBoard = 760020;
constexpr int kPrivateText = 10124;
constexpr int kSeeText = 10125;
constexpr int kFriendText = 10126;
constexpr int kTeamText = 10127;

// SetIndexOption's board numbers to tab places.
constexpr std::array<int, 6> kIndexTabs = {-1, 2, 3, 5, 4, 1};

UIRankingListBroadcastEvent& Hub() {
    return UIRLBE::instance();
}

RankingListDataManager& Cache() {
    return RankingListDataManager::instance();
}

// Returns a copy of the shared pointer, so a fill that runs over many frames keeps its list alive
// even if the cache drops or replaces the entry. An unknown kind gives null, which Update and
// SetMyRank both accept.
std::shared_ptr<RankingData> BoardOf(eRankingListType kind) {
    std::shared_ptr<RankingData>* board = Cache().m_data.Find(kind);
    return board ? *board : nullptr;
}

void HideObject(const Engine::Ref<Engine::SceneObject>& o) {
    UICommonMethod::Hide(o.Get());
}

void ShowObject(const Engine::Ref<Engine::SceneObject>& o) {
    UICommonMethod::Show(o.Get());
}

// NameOnClick has one overload per row class, so its bare address is ambiguous. The cast picks the
// overload for Row, and OnCreate and OnDestroy both go through it so that the pointer removed is
// the one that was added.
template <class Row>
constexpr auto NameHandler() {
    return static_cast<void (RankingList::*)(Row*)>(&RankingList::NameOnClick);
}

template <class Request>
void Send(const Request& request, ProtoNetWorkMessage::GameCode id) {
    MapServer::instance().Send(&request, id);
}

}  // namespace

// --- the window ---

void UIRankingList::OnStart() {
    // The layout may arrive after the window is gone, so the callback holds a Ref and asks it
    // again instead of capturing this.
    Engine::Ref<UIRankingList> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject* layout) {
        if (UIRankingList* window = self.Get())
            window->InstantiateComplete(ok, layout);
    });
}

// After a failed load isInit is left unset, so SetIndexOption goes on storing its choice without
// raising an event.
void UIRankingList::InstantiateComplete(bool state, Engine::SceneObject*) {
    if (!state)
        return;
    Cache().m_msg = true;
    // Show comes before the stored index: it lays out the tabs and selects the one for the current
    // board, and the index event then moves the selection to the requested tab. The other way
    // round, Show would run over a choice already made.
    Hub().OnEvent(RankingListBroadcast::Show);
    isInit = true;
    // -1 means that no tab was asked for while the layout was loading, so the selection made by
    // Show stands.
    if (currentIndex != -1)
        Hub().OnEvent<int>(RankingListBroadcast::RankingIndexOption, currentIndex);
}

void UIRankingList::Show() {
    // The object is switched on before the event is raised, because RankingList::Show returns at
    // once while its object is inactive in the hierarchy.
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(true);
    UIPanelBase::Show();
    Hub().OnEvent(RankingListBroadcast::Show);
}

void UIRankingList::Hide() {
    UIPanelBase::Hide();
}

// Can be called before the layout has loaded: the tab is then only stored, and InstantiateComplete
// raises the event later. Board number 3, for example, becomes tab 5, which RankingIndexOption
// reads as m_rankings[4]. A number outside 1 to 5 leaves currentIndex as it was.
void UIRankingList::SetIndexOption(int index) {
    if (index >= 1 && index < static_cast<int>(kIndexTabs.size()))
        currentIndex = kIndexTabs[static_cast<std::size_t>(index)];
    if (isInit)
        Hub().OnEvent<int>(RankingListBroadcast::RankingIndexOption, currentIndex);
}

// --- the tabs ---

void RankingButton::Init(bool active) {
    // The flag is kept as well as applied, since RankingList::Show reads it back through active()
    // to leave the tab out of the column.
    m_active = active;
    UICommonMethod::SetActive(sceneObject(), active);
}

// The look of a tab that can be chosen: clickable, with its check mark hidden.
void RankingButton::Normal() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(true);
    if (Engine::UI::Label* l = m_label.Get())
        // The left-hand grey reads on no face the painter draws; the career tabs' colour does.
        l->set_color(GameHelpers::instance().RightDarkColor);
    HideObject(m_check);
}

// The look of the selected tab, not of one that is out of use. Its button is off, so the board
// already shown cannot be clicked again until another selection calls Normal.
void RankingButton::Disabled() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(false);
    ShowObject(m_check);
    if (Engine::UI::Label* l = m_label.Get())
        l->set_color(GameHelpers::instance().LeftBrightColor);
}

void RankingButton::ButtonOnClick() {
    // Set before the event, because RankingListOnClick reads it: a click on a board tab starts
    // that board at career All.
    RankingList::needResetTop = true;
    Hub().OnEvent<RankingButton*>(RankingListBroadcast::RankingListOption, this);
}

void TopList::Normal() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(true);
    if (Engine::UI::Sprite* s = m_sprite.Get()) {
        s->set_spriteName("ui_common_tab_04");
        // Comes after the name is set, so that it works on the new picture and not on the old one.
        s->MakePixelPerfect();
    }
    if (Engine::UI::Label* l = m_label.Get())
        l->set_color(GameHelpers::instance().RightDarkColor);
}

// As with the board tabs, this marks the selected career and turns its button off.
void TopList::Disabled() {
    if (Engine::UI::Button* b = m_button.Get())
        b->set_isEnabled(false);
    if (Engine::UI::Sprite* s = m_sprite.Get()) {
        s->set_spriteName("ui_common_tab_03");
        s->MakePixelPerfect();
    }
    if (Engine::UI::Label* l = m_label.Get())
        l->set_color(GameHelpers::instance().RightBrightColor);
}

void TopList::ButtonOnClick() {
    // Clears the flag so that the chosen career outlives the next Show: RankingListOnClick then
    // leaves m_toptype alone, and Show can select the matching career tab again.
    RankingList::needResetTop = false;
    Hub().OnEvent<TopList*>(RankingListBroadcast::TopListOption, this);
}

// --- the body ---

void RankingList::OnCreate() {
    // Each row class has a NameButtonClick key of its own, since the handler's argument type
    // differs. Whatever is added here needs its twin in OnDestroy with the same key, object and
    // method, or the hub would keep a handler for a destroyed body.
    UIRankingListBroadcastEvent& hub = Hub();
    hub.AddEvent(RankingListBroadcast::Show, this, &RankingList::Show);
    hub.AddEvent(RankingListBroadcast::RankingListOption, this, &RankingList::RankingListOnClick);
    hub.AddEvent(RankingListBroadcast::RankingIndexOption, this, &RankingList::RankingIndexOption);
    hub.AddEvent(RankingListBroadcast::ItemButtonClick, this, &RankingList::ItemOnClick);
    hub.AddEvent(RankingListBroadcast::TopListOption, this, &RankingList::TopListOnClick);
    hub.AddEvent(RankingListBroadcast::NameButtonClick, this, NameHandler<RankingListItem>());
    hub.AddEvent(RankingListBroadcast::NameButtonClickM, this, NameHandler<MoneyListItem>());
    hub.AddEvent(RankingListBroadcast::NameButtonClickP, this, NameHandler<PurgaryListItem>());
    hub.AddEvent(RankingListBroadcast::NameButtonClickW, this, NameHandler<WingListItem>());
    hub.AddEvent(RankingListBroadcast::NameButtonClickBaoWu, this, NameHandler<CinemaListItem>());
    hub.AddEvent(RankingListBroadcast::NameButtonClickLuck, this, NameHandler<LuckListItem>());
    hub.AddEvent(RankingListBroadcast::NameButtonClickWarSoul, this, NameHandler<warsoulListItem>());
}

void RankingList::OnStart() {
    Cache().StartUpdateCheck();
}

void RankingList::OnDestroy() {
    // With no hub left there is nothing to unsubscribe from, and calling Hub() would ask for an
    // instance during teardown.
    if (!UIRLBE::HasInstance())
        return;
    UIRankingListBroadcastEvent& hub = Hub();
    hub.RemoveEvent(RankingListBroadcast::Show, this, &RankingList::Show);
    hub.RemoveEvent(RankingListBroadcast::RankingListOption, this, &RankingList::RankingListOnClick);
    hub.RemoveEvent(RankingListBroadcast::RankingIndexOption, this, &RankingList::RankingIndexOption);
    hub.RemoveEvent(RankingListBroadcast::ItemButtonClick, this, &RankingList::ItemOnClick);
    hub.RemoveEvent(RankingListBroadcast::TopListOption, this, &RankingList::TopListOnClick);
    hub.RemoveEvent(RankingListBroadcast::NameButtonClick, this, NameHandler<RankingListItem>());
    hub.RemoveEvent(RankingListBroadcast::NameButtonClickM, this, NameHandler<MoneyListItem>());
    hub.RemoveEvent(RankingListBroadcast::NameButtonClickP, this, NameHandler<PurgaryListItem>());
    hub.RemoveEvent(RankingListBroadcast::NameButtonClickW, this, NameHandler<WingListItem>());
    hub.RemoveEvent(RankingListBroadcast::NameButtonClickBaoWu, this, NameHandler<CinemaListItem>());
    hub.RemoveEvent(RankingListBroadcast::NameButtonClickLuck, this, NameHandler<LuckListItem>());
    hub.RemoveEvent(RankingListBroadcast::NameButtonClickWarSoul, this, NameHandler<warsoulListItem>());
}

// True for the boards that list players and so have career tabs. Faction gives false, and so do
// career kinds such as FightingW: the argument has to be the base board, not its sum with a
// career.
bool RankingList::IsPlayerBoard(eRankingListType type) {
    switch (type) {
        case eRankingListType::Fighting:
        case eRankingListType::Level:
        case eRankingListType::Wing:
        case eRankingListType::LongHun:
        case eRankingListType::Office:
        case eRankingListType::Luck:
        case eRankingListType::WarSoul:
        case eRankingListType::Money:
        case eRankingListType::Purgatory:
            return true;
        default:
            return false;
    }
}

// Lays out the board tabs and replays the current selection. The board goes first, then the
// career, because RankingListOnClick puts the highlight on the All tab and loads the whole board,
// which TopListOnClick then replaces with the list for m_toptype.
void RankingList::Show() {
    Engine::SceneObject* object = sceneObject();
    if (!object || !object->activeInHierarchy())
        return;
    RankingListDataManager& cache = Cache();
    Engine::Vector3 place;
    // The tab list can change under a selection's events: walk a copy.
    const std::vector<Engine::Ref<RankingButton>> tabs = m_rankings;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        RankingButton* tab = tabs[i].Get();
        if (!tab)
            continue;
        // The cache is asked by the tab's place in m_rankings, not by its type, so the order of
        // that list matters. The PK tab keeps whatever active flag it already has.
        if (tab->type() != eRankingListType::PK)
            tab->Init(cache.GetActive(static_cast<std::int32_t>(i)));
        // A skipped tab does not advance place, so the tabs below it close the gap.
        if (!tab->active())
            continue;
        if (tab->type() == m_type)
            RankingListOnClick(tab);
        else
            tab->Normal();
        tab->transform()->set_localPosition(place);
        // Subtracting the margin moves downwards for a positive y: with a margin of (0, 50, 0)
        // each active tab sits 50 units below the one before.
        place = place - m_margin;
    }
    const std::vector<Engine::Ref<TopList>> careers = m_rankingsTop;
    for (const auto& ref : careers) {
        TopList* tab = ref.Get();
        if (!tab || !tab->active())
            continue;
        // m_toptype is read after the board loop, so if that loop has reset the career to All, it
        // is the All tab that gets selected here.
        if (tab->type() == m_toptype)
            TopListOnClick(tab);
        else
            tab->Normal();
    }
    cache.m_msg = true;
}

// Switches a board's title and row box together. Fighting and Level share m_fightingTitle, so when
// going from one to the other the old board has to be hidden before the new one is shown; in the
// reverse order the shared title would end up hidden.
void RankingList::ShowBoard(eRankingListType type, bool show) {
    auto set = [show](const Engine::Ref<Engine::SceneObject>& title,
                      const Engine::Ref<Engine::SceneObject>& box) {
        UICommonMethod::SetActive(title.Get(), show);
        UICommonMethod::SetActive(box.Get(), show);
    };
    switch (type) {
        case eRankingListType::Fighting:
            set(m_fightingTitle, m_fighting);
            break;
        case eRankingListType::Level:
            set(m_fightingTitle, m_level);
            break;
        case eRankingListType::Wing:
            set(m_wingsTitle, m_wing);
            break;
        case eRankingListType::LongHun:
            set(m_LongHunTitle, m_LongHun);
            break;
        case eRankingListType::Office:
            set(m_officeTitle, m_office);
            break;
        case eRankingListType::Faction:
            set(m_factionTitle, m_faction);
            break;
        case eRankingListType::Luck:
            set(m_luckTitle, m_luck);
            break;
        case eRankingListType::WarSoul:
            set(m_warsoulTitle, m_warsoul);
            break;
        case eRankingListType::Money:
            set(m_moneyTitle, m_money);
            break;
        case eRankingListType::Purgatory:
            set(m_purgaryTitle, m_purgary);
            break;
        case eRankingListType::PK:
            set(m_pkTitle, m_pk);
            break;
        default:
            break;
    }
}

// board picks the rows to fill and kind picks the cached list. They differ when a career is
// chosen: the FightingW list goes into the same rows as Fighting. With show false the rows are
// cleared whatever the list holds.
void RankingList::UpdateBoard(eRankingListType board, eRankingListType kind, bool show) {
    Board list = BoardOf(kind);
    switch (board) {
        case eRankingListType::Fighting:
            RankingListUpdate(std::move(list), show);
            break;
        case eRankingListType::Level:
            LevelRankingListUpdate(std::move(list), show);
            break;
        case eRankingListType::Wing:
            WingRankingListUpdate(std::move(list), show);
            break;
        case eRankingListType::LongHun:
            LongHunRankingListUpdate(std::move(list), show);
            break;
        case eRankingListType::Office:
            OfficeRankingListUpdate(std::move(list), show);
            break;
        case eRankingListType::Faction:
            FactionRankingListUpdate(std::move(list), show);
            break;
        case eRankingListType::Luck:
            LuckRankingListUpdate(std::move(list), show);
            break;
        case eRankingListType::WarSoul:
            WarSoulListUpdate(std::move(list), show);
            break;
        case eRankingListType::Money:
            MoneyRankingListUpdate(std::move(list), show);
            break;
        case eRankingListType::Purgatory:
            PurgaryRankingListUpdate(std::move(list), show);
            break;
        default:
            break;
    }
}

// The menu and the selection mark belong to a row of the previous list, so both go away, and
// scrolling starts again from the top.
void RankingList::AfterSelection() {
    if (Menu* menu = m_menu.Get())
        menu->Close();
    HideObject(m_selected);
    if (Engine::UI::Panel* panel = m_panel.Get())
        if (auto* scroll = panel->sceneObject()->GetComponent<Engine::UI::ScrollView>())
            scroll->ResetPosition();
}

// Selects a board, whether by a click, by an index or by Show. It also runs for the tab that is
// already selected, and the order of the steps below allows for that.
void RankingList::RankingListOnClick(RankingButton* tab) {
    if (!tab)
        return;
    HideObject(m_myFaction);
    HideObject(m_myRan);
    HideObject(m_topList);
    // Uses the old m_type, so it has to come before the assignment that follows.
    ShowBoard(m_type, false);
    m_type = tab->type();
    // The previous tab is released before the new one is marked. When both are the same tab, the
    // last call wins and it ends up selected.
    if (RankingButton* previous = m_rankingButton.Get())
        previous->Normal();
    m_rankingButton = Engine::Ref<RankingButton>(tab);
    tab->Disabled();
    if (needResetTop)
        m_toptype = eRankingTopType::All;
    // The guild board has its own rank line and no career tabs, so m_topList stays hidden here.
    if (m_type == eRankingListType::Faction) {
        ShowBoard(m_type, true);
        ShowObject(m_myFaction);
        FactionRankingListUpdate(BoardOf(m_type), !Cache().Enabled(m_type));
        SetMyRank(BoardOf(m_type));
    } else if (IsPlayerBoard(m_type)) {
        ShowBoard(m_type, true);
        ShowObject(m_topList);
        ShowObject(m_myRan);
        if (TopList* previous = m_topBtn.Get())
            previous->Normal();
        // The highlight goes to the All tab to match the list loaded below, which is the whole
        // board's. During Show, a career kept in m_toptype is applied afterwards by
        // TopListOnClick.
        m_topBtn = m_all;
        if (TopList* all = m_all.Get())
            all->Disabled();
        UpdateBoard(m_type, m_type, !Cache().Enabled(m_type + m_toptype));
        SetMyRank(BoardOf(m_type));
    }
    AfterSelection();
}

// On a board without careers this changes the highlight and m_toptype but leaves the rows and the
// rank text as they are.
void RankingList::TopListOnClick(TopList* tab) {
    if (!tab)
        return;
    m_toptype = tab->type();
    if (TopList* previous = m_topBtn.Get())
        previous->Normal();
    m_topBtn = Engine::Ref<TopList>(tab);
    tab->Disabled();
    if (IsPlayerBoard(m_type)) {
        // The sum names the career's own list in the cache. m_type itself keeps the base board,
        // because ShowBoard and IsPlayerBoard know no career kinds.
        const eRankingListType kind = m_type + m_toptype;
        UpdateBoard(m_type, kind, !Cache().Enabled(kind));
        SetMyRank(BoardOf(kind));
    }
    AfterSelection();
}

void RankingList::RankingIndexOption(int index) {
    // Indexes count from 1, so 1 is m_rankings[0]. Zero, a negative number or one past the end
    // throws, and with an empty tab list every index does. A tab whose reference is empty passes
    // this check and is ignored by RankingListOnClick.
    if (index < 1 || index > static_cast<int>(m_rankings.size()))
        throw std::out_of_range("no board tab " + std::to_string(index));
    RankingListOnClick(m_rankings[static_cast<std::size_t>(index - 1)].Get());
}

void RankingList::ItemOnClick(Engine::Transform* row) {
    Engine::SceneObject* mark = m_selected.Get();
    if (!row || !mark)
        return;
    // Moved first and shown second, so the mark does not appear at its last row. World positions
    // are used, so the mark and the row need not share a parent.
    mark->transform()->set_position(row->position());
    mark->set_active(true);
}

void RankingList::ExitOnClick() {
    UIManager::instance().CloseUI<UIRankingList>(ePanelShowStyle::Nomal);
}

void RankingList::SetMyRank(const Board& list) {
    if (!list)
        return;
    std::string text;
    // A rank of 0 means not placed. On the guild board a player whose guild name is empty gets a
    // text of its own, and every other unplaced case gets kNotOnBoard. A rank of 7 is shown as
    // "7". With no list at all the label keeps its text.
    if (list->m_ranking == 0) {
        const bool noGuild = GameGlobalData::instance().playerData().m_leagueName.empty();
        text = GameHelpers::Language(m_type == eRankingListType::Faction && noGuild ? kNoGuildRank
                                                                                    : kNotOnBoard);
    } else {
        text = std::to_string(list->m_ranking);
    }
    UICommonMethod::SetLabel(m_myRank.Get(), text);
}

// --- board updates and the row fill ---

template <class Row>
void RankingList::Update(std::vector<Engine::Ref<Row>>& rows, Board list, bool show,
                         Engine::RoutineHandle& fill) {
    // The newest selection's list is the one that stays: an older fill of these rows ends here.
    if (fill.valid())
        StopRoutine(fill);
    // Forgets the stopped routine, so that after the early return below the next call does not try
    // to stop it again.
    fill = {};
    if (!show || !list) {
        for (const auto& ref : rows)
            if (Row* row = ref.Get())
                row->Reset();
        return;
    }
    // The handle goes back into the caller's m_fills slot, which is how the next update of the
    // same rows finds this fill and ends it.
    fill = StartRoutine(Fill(&rows, std::move(list)));
}

// The list is taken by value because the routine outlives the call that started it, and its own
// copy keeps the data alive between frames. The rows are passed by pointer to a member vector, so
// the body has to outlive the fill.
template <class Row>
Engine::Routine RankingList::Fill(std::vector<Engine::Ref<Row>>* rows, Board list) {
    const std::size_t had = rows->size();
    GameHelpers::Constitute(*rows, static_cast<int>(list->m_list.size()), false);
    // A fresh copy is born on the first row with its template's texts: it stays hidden until the
    // fill reaches it, so that a page arriving later piles nothing over the top of the board.
    for (std::size_t i = std::max<std::size_t>(had, 1); i < rows->size(); ++i)
        if (Row* row = (*rows)[i].Get())
            row->Reset();
    Engine::Vector3 place;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if (Row* row = (*rows)[i].Get()) {
            // With 20 rows and 12 entries, rows 0 to 11 are filled and 12 to 19 are reset. An
            // empty row reference takes no space, since place moves on only for a row that was
            // filled.
            if (i < list->m_list.size()) {
                row->Init(list->m_list[i]);
                row->transform()->set_localPosition(place);
                place = place - m_offset;
            } else {
                row->Reset();
            }
        }
        // Waits after each row, even an empty one, so a board of 20 rows is spread over about 20
        // frames instead of stalling one.
        co_await Engine::NextFrame{};
    }
}

// Each board owns one m_fills slot, and the number must stay unique to its row list: with a shared
// slot, updating one board would stop the fill of another. Changing boards does not stop a fill,
// so the hidden board's rows go on filling.
void RankingList::RankingListUpdate(Board list, bool show) {
    Update(m_rankingList, std::move(list), show, m_fills[0]);
}
void RankingList::LevelRankingListUpdate(Board list, bool show) {
    Update(m_levelList, std::move(list), show, m_fills[1]);
}
void RankingList::FactionRankingListUpdate(Board list, bool show) {
    Update(m_factionList, std::move(list), show, m_fills[2]);
}
void RankingList::MoneyRankingListUpdate(Board list, bool show) {
    Update(m_moneyList, std::move(list), show, m_fills[3]);
}
void RankingList::PurgaryRankingListUpdate(Board list, bool show) {
    Update(m_purgaryList, std::move(list), show, m_fills[4]);
}
void RankingList::WingRankingListUpdate(Board list, bool show) {
    Update(m_wingsList, std::move(list), show, m_fills[5]);
}
void RankingList::OfficeRankingListUpdate(Board list, bool show) {
    Update(m_officeList, std::move(list), show, m_fills[6]);
}
void RankingList::LongHunRankingListUpdate(Board list, bool show) {
    Update(m_LongHunList, std::move(list), show, m_fills[7]);
}
void RankingList::LuckRankingListUpdate(Board list, bool show) {
    Update(m_luckList, std::move(list), show, m_fills[8]);
}
void RankingList::WarSoulListUpdate(Board list, bool show) {
    Update(m_warsoulList, std::move(list), show, m_fills[9]);
}

// --- the player menu ---

void RankingList::NameOnClick(RankingListItem* row) {
    // The overloads differ in nothing but the row class that their hub event carries. A null row
    // turns into two null arguments, which OpenMenu rejects.
    OpenMenu(row ? row->data().get() : nullptr, row ? row->transform() : nullptr);
}
void RankingList::NameOnClick(MoneyListItem* row) {
    OpenMenu(row ? row->data().get() : nullptr, row ? row->transform() : nullptr);
}
void RankingList::NameOnClick(PurgaryListItem* row) {
    OpenMenu(row ? row->data().get() : nullptr, row ? row->transform() : nullptr);
}
void RankingList::NameOnClick(WingListItem* row) {
    OpenMenu(row ? row->data().get() : nullptr, row ? row->transform() : nullptr);
}
void RankingList::NameOnClick(CinemaListItem* row) {
    OpenMenu(row ? row->data().get() : nullptr, row ? row->transform() : nullptr);
}
void RankingList::NameOnClick(LuckListItem* row) {
    OpenMenu(row ? row->data().get() : nullptr, row ? row->transform() : nullptr);
}
void RankingList::NameOnClick(warsoulListItem* row) {
    OpenMenu(row ? row->data().get() : nullptr, row ? row->transform() : nullptr);
}

// Marks the clicked row and opens the shared menu beside it.
void RankingList::OpenMenu(const RankingListData* entry, Engine::Transform* row) {
    if (!entry || !row)
        return;
    // The player's own row, recognised by name, gets neither a menu nor the selection mark.
    if (entry->name() == GameGlobalData::instance().playerData().m_info.m_name)
        return;
    const Engine::Vector3 at = row->position();
    if (Engine::SceneObject* mark = m_selected.Get()) {
        mark->transform()->set_position(at);
        mark->set_active(true);
    }
    Menu* menu = m_menu.Get();
    if (!menu)
        return;
    // The entry's name and id now: the row may show another entry by the time one is chosen.
    const std::string name = entry->name();
    const std::int64_t id = entry->playerId();
    // The menu may call back after the body is destroyed, so each item holds a Ref and checks it
    // first.
    Engine::Ref<RankingList> self(this);
    // One menu serves every row, so the items bound to the last player go before the new ones are
    // added.
    menu->Clear();
    menu->AddItem(GameHelpers::Language(kPrivateText), [self, name](const std::string&) {
        if (RankingList* body = self.Get())
            body->Private(name);
    });
    menu->AddItem(GameHelpers::Language(kSeeText), [self, id](const std::string&) {
        if (RankingList* body = self.Get())
            body->See(id);
    });
    menu->AddItem(GameHelpers::Language(kFriendText), [self, id](const std::string&) {
        if (RankingList* body = self.Get())
            body->AddFriend(id);
    });
    menu->AddItem(GameHelpers::Language(kTeamText), [self, id](const std::string&) {
        if (RankingList* body = self.Get())
            body->Team(id);
    });
    menu->SetPosition(at.x, at.y, at.z);
    menu->Show(true);
}

void RankingList::Private(const std::string& name) {
    // The channel and the target name are stored first, so they are in place when the chat window
    // opens and when PrivateOnClick is raised.
    SMSManager& chat = SMSManager::instance();
    chat.sendChannel = ChatChannel_Type::Private;
    chat.privateChatName = name;
    chat.ChatChangeType = static_cast<int>(ChatChannel_Type::Private);
    UIManager& ui = UIManager::instance();
    ui.CloseUI<UIRankingList>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ui.OpenUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    UICBE::instance().OnEvent(ChatBroadcast::PrivateOnClick);
    ui.PushRelevan<UIChat, UIRankingList>();
}

void RankingList::See(std::int64_t playerId) {
    // Recorded before the request goes out. RankList_See is also the key under which the close and
    // return actions are registered at the end, so the three uses have to agree.
    GameHelpers::instance().set_SeeType(eBeforeSeeType::RankList_See);
    ProtoNetWorkMessage::c2gs_rank_look request;
    request.set_player_id(playerId);
    Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_look);
}

// Just sends the request: the window, the rows and the menu are not touched here, and neither are
// they in Team.
void RankingList::AddFriend(std::int64_t playerId) {
    ProtoNetWorkMessage::c2gs_add_friend request;
    request.set_player_id(playerId);
    Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_add_friend);
}

void RankingList::Team(std::int64_t playerId) {
    ProtoNetWorkMessage::c2gs_invite_team request;
    request.set_invitee_id(playerId);
    Send(request, ProtoNetWorkMessage::GameCode::cmd_c2gs_invite_team);
}

// Puts the opener into a scene hook, so that the code that triggers it does not have to know
// UIRankingList.
ORRIN_REGISTER {
    SceneHooks::OpenRanking().Set(
        [] { UIManager::instance().OpenUI<UIRankingList>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}

// Both actions are keyed by the value that See sets, so they apply to a player view opened from
// the leaderboard. The lambdas capture nothing and look up the UIManager when called, so they can
// be registered before any window exists.
ORRIN_REGISTER {
    PlayerViewSources::Close().Set(eBeforeSeeType::RankList_See,
                                   [] { UIManager::instance().CloseUI<UIRankingList>(); });
    PlayerViewSources::ReturnTo().Set(eBeforeSeeType::RankList_See, [] {
        UIManager::instance().PushRelevan<UIPlayerInfo, UIRankingList>();
    });
}
