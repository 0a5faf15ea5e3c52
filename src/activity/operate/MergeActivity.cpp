/*
 * Runs the tabbed activity window, its ranking panel and the rows inside that panel. A tab handler
 * first records the selected index, competition type and heading, then calls the shared OnClick,
 * which paints icons and views from that record. The ranking panel learns the selection and the
 * player's places through MergeActivity::Ins, so it shows nothing new while no window exists. Its
 * lists come from a cache per competition while fresh; otherwise MergeActivityMgr is asked and the
 * answer arrives later as an event. Time left, red dots and the recharge total are read from the
 * manager at each repaint.
 */
#include "activity/operate/MergeActivity.h"

#include <algorithm>

#include "activity/operate/UIMergeActivity.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "pay/UIVipPrepaid.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// Run-time state such as m_Current, m_CViewType and the three places is not registered here; it
// keeps its in-class defaults until code sets it.
const Engine::ClassInfo<MergeActivity> MergeActivity::s_class =
    Engine::ClassInfo<MergeActivity>("MergeActivity")
        .Field("m_btnTabs", &MergeActivity::m_btnTabs)
        .Field("m_ToggleIcons", &MergeActivity::m_ToggleIcons)
        .Field("m_Views", &MergeActivity::m_Views)
        .Field("m_EndTime", &MergeActivity::m_EndTime)
        .Field("m_Sum", &MergeActivity::m_Sum)
        .Field("m_Rank", &MergeActivity::m_Rank)
        .Field("m_Gold", &MergeActivity::m_Gold)
        .Field("m_Addup", &MergeActivity::m_Addup)
        .Field("m_BtnRank", &MergeActivity::m_BtnRank)
        .Field("m_GoToReCharge", &MergeActivity::m_GoToReCharge)
        .Field("m_RankListObj", &MergeActivity::m_RankListObj)
        .Field("m_DiscountRed", &MergeActivity::m_DiscountRed)
        .Field("m_RebateRed", &MergeActivity::m_RebateRed)
        .Method("OnClick_Luck", &MergeActivity::OnClick_Luck)
        .Method("OnClick_WarSoul", &MergeActivity::OnClick_WarSoul)
        .Method("OnClick_Cost", &MergeActivity::OnClick_Cost)
        .Method("OnClick_Discount", &MergeActivity::OnClick_Discount)
        .Method("OnClick_Rebate", &MergeActivity::OnClick_Rebate)
        .Method("OnClick_Rank", &MergeActivity::OnClick_Rank)
        .Method("OnClick_CloseRank", &MergeActivity::OnClick_CloseRank)
        .Method("OnClick_Recharge", &MergeActivity::OnClick_Recharge)
        .Method("Close", &MergeActivity::Close);
// m_ItemList is left out because ShowItems fills it at run time from m_ItemObj.
const Engine::ClassInfo<MergeActivityRankList> MergeActivityRankList::s_class =
    Engine::ClassInfo<MergeActivityRankList>("MergeActivityRankList")
        .Field("m_ScrollView", &MergeActivityRankList::m_ScrollView)
        .Field("m_RankType", &MergeActivityRankList::m_RankType)
        .Field("m_Rank", &MergeActivityRankList::m_Rank)
        .Field("m_Grid", &MergeActivityRankList::m_Grid)
        .Field("m_ItemObj", &MergeActivityRankList::m_ItemObj);
const Engine::ClassInfo<MergeActivityRankListObj> MergeActivityRankListObj::s_class =
    Engine::ClassInfo<MergeActivityRankListObj>("MergeActivityRankListObj")
        .Field("m_Ranks", &MergeActivityRankListObj::m_Ranks)
        .Field("m_Rank", &MergeActivityRankListObj::m_Rank)
        .Field("m_Value", &MergeActivityRankListObj::m_Value)
        .Field("m_PlayerName", &MergeActivityRankListObj::m_PlayerName);

namespace {

// A null label is skipped, so callers can pass an unbound reference's pointer straight in.
void SetLabel(Engine::UI::Label* label, const std::string& text) {
    if (label)
        label->set_text(text);
}

void SetShown(Engine::SceneObject* obj, bool shown) {
    if (obj)
        obj->set_active(shown);
}

}  // namespace

// Splits the seconds by successive remainders. For 93784 the part within the day is 7384, which
// gives 2 h, 3 min and 4 s, with 1 day in front.
std::string MergeActivity::RestTimeText(std::int32_t restSeconds) {
    // Zero and negative input become 0 here, since a negative value would give negative remainders
    // below.
    const std::int64_t r = restSeconds < 1 ? 0 : restSeconds;
    const std::int64_t inDay = r % 86400;
    const std::int64_t h = inDay / 3600;
    const std::int64_t m = inDay % 3600 / 60;
    const std::int64_t s = inDay % 3600 % 60;
    // 86399 still uses the short text with 23, 59 and 59; 86400 is the first value to use the text
    // with days, as 1, 0, 0 and 0.
    if (r < 86400)
        return Format(GameHelpers::Language(730006), h, m, s);
    return Format(GameHelpers::Language(730005), r / 86400, h, m, s);
}

// The places start at 0 until a reply fills them, so an unanswered request also reads as having no
// place.
std::string MergeActivity::RankText(std::int32_t rank) {
    if (rank >= 1 && rank <= 100)
        return std::to_string(rank);
    return GameHelpers::Language(1010994);
}

// Competition types count from 1 and tabs from 0. The lowest open type wins whatever the order of
// the list: {3, 2} gives tab 1.
std::int32_t MergeActivity::FirstOpenTab(const std::vector<std::int32_t>& openList) {
    for (std::int32_t type = 1; type <= 3; ++type)
        if (std::find(openList.begin(), openList.end(), type) != openList.end())
            return type - 1;
    return -1;
}

// Returns a reference so that a page can write the place as well as read it. Every value other
// than Cost and WarSoul, None included, lands on LuckRank, so callers should pass a real
// competition.
std::int32_t& MergeActivity::RankOf(MergeActivityCompareViewType type) {
    switch (type) {
        case MergeActivityCompareViewType::Cost:
            return CostRank;
        case MergeActivityCompareViewType::WarSoul:
            return WarSoulRank;
        default:
            return LuckRank;
    }
}

void MergeActivity::OnCreate() {
    Ins = this;
    // The coin event is heard from creation to destruction, unlike the red-dot event, which is
    // tied to the window being enabled.
    UIEM::instance().AddEvent(UIEventEnum::MergeActivity_Coin, this, &MergeActivity::UpdateShowCoin);
}

void MergeActivity::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MergeActivity_Coin, this, &MergeActivity::UpdateShowCoin);
    // Another window may already have put itself into Ins; clearing it without this test would
    // lose that one.
    if (Ins == this)
        Ins = nullptr;
}

void MergeActivity::OnEnable() {
    const std::vector<std::int32_t>& open = MergeActivityMgr::instance().m_OpenList;
    // Only the first three buttons depend on the open list, with button i standing for type i + 1.
    // The shop and rebate buttons are left as they are.
    for (std::size_t i = 0; i < m_btnTabs.size() && i < 3; ++i)
        SetShown(m_btnTabs[i].Get(),
                 std::find(open.begin(), open.end(), static_cast<std::int32_t>(i) + 1) != open.end());
    // The tab handlers do the whole selection. When no competition is open none of them runs, and
    // the previous selection stays.
    switch (FirstOpenTab(open)) {
        case 0:
            OnClick_Luck();
            break;
        case 1:
            OnClick_WarSoul();
            break;
        case 2:
            OnClick_Cost();
            break;
        default:
            break;
    }
    // The routine waits a second before its first update, so the label is painted once here.
    UpdateRestTime();
    // OnEnable can run many times for one window. Without stopping the earlier routine, a second
    // loop could tick beside it.
    if (m_countDown.running())
        StopRoutine(m_countDown);
    m_countDown = StartRoutine(CountDown());
    // Red-dot events raised while the window was disabled were not heard, so the dots are brought
    // up to date before subscribing again.
    UpdateRed();
    UIEM::instance().AddEvent(UIEventEnum::MergeActivity_Red, this, &MergeActivity::UpdateRed);
}

void MergeActivity::OnDisable() {
    UIEM::instance().RemoveEvent(UIEventEnum::MergeActivity_Red, this, &MergeActivity::UpdateRed);
}

// The loop has no exit of its own; the handle kept in m_countDown is what allows OnEnable to stop
// it.
Engine::Routine MergeActivity::CountDown() {
    while (true) {
        co_await Engine::Seconds{1.0f};
        UpdateRestTime();
    }
}

// Shared last step of the five tab handlers, which must set m_Current and m_sumText beforehand.
// The icons and views have to be stored in tab order, because each is shown only if its index
// equals m_Current.
void MergeActivity::OnClick() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    for (std::size_t i = 0; i < m_ToggleIcons.size(); ++i)
        SetShown(m_ToggleIcons[i].Get(), static_cast<std::int32_t>(i) == m_Current);
    for (std::size_t i = 0; i < m_Views.size(); ++i)
        SetShown(m_Views[i].Get(), static_cast<std::int32_t>(i) == m_Current);
    SetLabel(m_Sum.Get(), GameHelpers::Language(m_sumText));
}

namespace {

void ShowRows(MergeActivity& window, bool rank, bool gold, bool addup) {
    // The label's parent is switched rather than the label, so whatever else sits under that
    // parent appears and disappears with it. A label without a parent yields null, which SetShown
    // ignores.
    const auto parentOf = [](Engine::UI::Label* label) -> Engine::SceneObject* {
        if (!label || !label->sceneObject()->transform()->parent())
            return nullptr;
        return label->sceneObject()->transform()->parent()->sceneObject();
    };
    SetShown(parentOf(window.m_Rank.Get()), rank);
    SetShown(parentOf(window.m_Gold.Get()), gold);
    SetShown(parentOf(window.m_Addup.Get()), addup);
    // The competitions have a ranking; the shop and the rebates lead to recharge instead.
    SetShown(window.m_BtnRank.Get(), rank);
    SetShown(window.m_GoToReCharge.Get(), !rank);
}

}  // namespace

// The selection is complete before OnClick shows the view, because enabling a competition page
// makes it write its place into this window at once.
void MergeActivity::OnClick_Luck() {
    m_Current = 0;
    m_CViewType = MergeActivityCompareViewType::Luck;
    m_sumText = 8808004;
    ShowRows(*this, true, false, false);
    OnClick();
}

void MergeActivity::OnClick_WarSoul() {
    m_Current = 1;
    m_CViewType = MergeActivityCompareViewType::WarSoul;
    m_sumText = 8808004;
    ShowRows(*this, true, false, false);
    OnClick();
}

void MergeActivity::OnClick_Cost() {
    m_Current = 2;
    m_CViewType = MergeActivityCompareViewType::Cost;
    m_sumText = 8808004;
    ShowRows(*this, true, false, false);
    OnClick();
}

void MergeActivity::OnClick_Discount() {
    m_Current = 3;
    // None marks a tab without a ranking: CacheOf returns null for it and the ranking panel's
    // OnEnable returns early.
    m_CViewType = MergeActivityCompareViewType::None;
    m_sumText = 8808005;
    ShowRows(*this, false, true, false);
    // The gold label is filled on selection; later changes reach it through the coin event.
    UpdateShowCoin();
    OnClick();
}

void MergeActivity::OnClick_Rebate() {
    m_Current = 4;
    m_CViewType = MergeActivityCompareViewType::None;
    m_sumText = 8808006;
    ShowRows(*this, false, false, true);
    SetLabel(m_Addup.Get(), std::to_string(MergeActivityMgr::instance().m_YetPay));
    OnClick();
}

// Only paints the label. The competition pages call it when they are enabled and when their reply
// arrives, and they store the value themselves.
void MergeActivity::UpdateRank(std::int32_t pRank) {
    SetLabel(m_Rank.Get(), RankText(pRank));
}

// The remaining time is worked out anew from the clock at each tick, so late or missed ticks add
// no drift.
void MergeActivity::UpdateRestTime() {
    SetLabel(m_EndTime.Get(), RestTimeText(MergeActivityMgr::instance().GetRestTime()));
}

void MergeActivity::UpdateRed() {
    SetShown(m_DiscountRed.Get(), MergeActivityMgr::instance().CheckCanShopBuy());
    SetShown(m_RebateRed.Get(), MergeActivityMgr::instance().CheckCanPayGet());
}

void MergeActivity::UpdateShowCoin() {
    SetLabel(m_Gold.Get(), std::to_string(GameHelpers::playerData().m_gold));
}

// Only shows the object; the ranking is loaded by MergeActivityRankList::OnEnable, not by a call
// from here.
void MergeActivity::OnClick_Rank() {
    SetShown(m_RankListObj.Get(), true);
}

void MergeActivity::OnClick_CloseRank() {
    SetShown(m_RankListObj.Get(), false);
}

// Nothing after the first CloseUI touches a member of this object, so the rest does not depend on
// the window outliving that call. Keep it so when adding steps.
void MergeActivity::OnClick_Recharge() {
    UIManager& ui = UIManager::instance();
    ui.CloseUI<UIMergeActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ui.ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UIVipPrepaid* vip = ui.OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

void MergeActivity::Close() {
    UIManager::instance().CloseUI<UIMergeActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// The member names differ from the enumeration: Luck uses mLevelRankList and WarSoul uses
// mFightRankList. None has no cache, so callers must test for null.
MergeActivityRankList::Cache* MergeActivityRankList::CacheOf(MergeActivityCompareViewType type) {
    switch (type) {
        case MergeActivityCompareViewType::Luck:
            return &mLevelRankList;
        case MergeActivityCompareViewType::WarSoul:
            return &mFightRankList;
        case MergeActivityCompareViewType::Cost:
            return &mCostRankList;
        default:
            return nullptr;
    }
}

double MergeActivityRankList::MaxAge(MergeActivityCompareViewType type) {
    return type == MergeActivityCompareViewType::Cost ? 60.0 : 600.0;
}

// Subscribed until destruction rather than until disabling, so a reply that comes while the panel
// is hidden is still cached.
void MergeActivityRankList::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MergeActivity_CompareRank, this,
                              &MergeActivityRankList::OnRankList);
}

void MergeActivityRankList::OnEnable() {
    // The window owns the selection and the places; this panel keeps no copy of them.
    const MergeActivity* window = MergeActivity::Ins;
    if (!window)
        return;
    const MergeActivityCompareViewType type = window->m_CViewType;
    std::int32_t name = 0;
    std::int32_t place = 0;
    switch (type) {
        case MergeActivityCompareViewType::Cost:
            name = 10086;
            place = window->CostRank;
            break;
        case MergeActivityCompareViewType::WarSoul:
            name = 1011109;
            place = window->WarSoulRank;
            break;
        case MergeActivityCompareViewType::Luck:
            name = 1010610;
            place = window->LuckRank;
            break;
        default:
            return;
    }
    SetLabel(m_RankType.Get(), GameHelpers::Language(name));
    SetLabel(m_Rank.Get(), std::to_string(place));
    ShowFor(type);
}

// Hides the old rows so that the next opening does not show another competition's list while a
// reply is awaited. ShowItems turns the view on again.
void MergeActivityRankList::OnDisable() {
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->sceneObject()->set_active(false);
}

void MergeActivityRankList::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MergeActivity_CompareRank, this,
                                 &MergeActivityRankList::OnRankList);
}

void MergeActivityRankList::ShowFor(MergeActivityCompareViewType type) {
    Cache* cache = CacheOf(type);
    if (!cache)
        return;
    // The received flag separates a cache that was never filled from one filled at time 0. The
    // limit itself still counts as fresh: a spending list received at 100.0 is used up to 160.0
    // and requested again at 160.5.
    if (cache->received && Engine::Time::realTimeAsDouble() - cache->receivedAt <= MaxAge(type)) {
        ShowItems(cache->list);
        return;
    }
    // Nothing is drawn from an expired list; the rows appear when the reply event reaches
    // OnRankList.
    MergeActivityMgr::instance().ReqCompareRank(type);
}

void MergeActivityRankList::OnRankList(const std::vector<ProtoNetWorkMessage::merge_compare_rank>& list) {
    // The manager's reply type is preferred because the player may have changed tabs since asking.
    // The window's selection is used only if the request is unknown.
    MergeActivityCompareViewType type = MergeActivityMgr::instance().m_replyType;
    if (type == MergeActivityCompareViewType::None && MergeActivity::Ins)
        type = MergeActivity::Ins->m_CViewType;
    if (Cache* cache = CacheOf(type)) {
        // The list is copied along with its arrival time, which ShowFor later compares with
        // MaxAge.
        cache->list = list;
        cache->receivedAt = Engine::Time::realTimeAsDouble();
        cache->received = true;
    }
    ShowItems(list);
}

void MergeActivityRankList::ShowItems(const std::vector<ProtoNetWorkMessage::merge_compare_rank>& list) {
    m_shown = list;
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->sceneObject()->set_active(true);
    Engine::UI::Grid* grid = m_Grid.Get();
    GameHelpers::Constitute(m_ItemList, static_cast<int>(list.size()), m_ItemObj.Get(),
                            grid ? grid->transform() : nullptr, true);
    // Both sizes bound the loop, so a row list shorter than the data cannot be read past its end.
    // Empty references are skipped.
    for (std::size_t i = 0; i < list.size() && i < m_ItemList.size(); ++i)
        if (MergeActivityRankListObj* row = m_ItemList[i].Get()) {
            // Init sets iRank, which the grid's comparison below reads, so all rows must be filled
            // before Reposition.
            row->Init(list[i], static_cast<std::int32_t>(i));
            row->sceneObject()->set_active(true);
        }
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->ResetPosition();
    if (grid) {
        grid->set_sorting(Engine::UI::ChildSorting::Custom);
        grid->onCustomSort = [](Engine::Transform* a, Engine::Transform* b) {
            auto* x = a->sceneObject()->GetComponent<MergeActivityRankListObj>();
            auto* y = b->sceneObject()->GetComponent<MergeActivityRankListObj>();
            // A child without the row component compares as not smaller in either direction, so it
            // is never dereferenced.
            return x && y && x->iRank < y->iRank;
        };
        grid->Reposition();
    }
}

// pRank counts from 0 in list order. Values 0 to 2 show the sprites RankList_1 to RankList_3,
// while 3 hides the sprite and prints "4".
void MergeActivityRankListObj::Init(const ProtoNetWorkMessage::merge_compare_rank& pData,
                                    std::int32_t pRank) {
    iRank = pRank;
    if (Engine::UI::Label* name = m_PlayerName.Get())
        name->set_text(Engine::UI::EscapeMarkup(pData.player_name()));  // a player's own text
    if (Engine::UI::Label* value = m_Value.Get())
        value->set_text(std::to_string(pData.value()));
    const bool medal = pRank < 3;
    if (Engine::UI::Label* place = m_Rank.Get())
        place->set_text(medal ? std::string() : std::to_string(pRank + 1));
    if (Engine::UI::Sprite* sprite = m_Ranks.Get()) {
        sprite->sceneObject()->set_active(medal);
        if (medal)
            sprite->set_spriteName("RankList_" + std::to_string(pRank + 1));
    }
}
