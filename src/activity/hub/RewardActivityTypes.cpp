/*
 * Sets up the concrete reward activities and carries out their state changes. Each Construct runs
 * its base class first, which leaves the prize list filled, and then sets its own panel, countdown
 * and amount-line flags or reads its prices from the global row. The level, fight and wing kinds
 * also mark the prizes the player has already reached. Later changes come through the
 * RewardStateChange overloads: the indexed one moves a single prize, the one without arguments
 * re-judges the activity as a whole. The online and single-recharge kinds send follow-up changes
 * through ActivityManager by activity id, and the exchange kind derives prize states from its own
 * counters.
 */
#include "activity/hub/RewardActivityTypes.h"

#include <algorithm>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/ActivityText.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/Timer.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Pairs a detail type with the class the factory builds for it, so the number has to match the one
// used by the activity table.
ORRIN_ACTIVITY_CLASS(1, NewServiceLoginActivityData);
ORRIN_ACTIVITY_CLASS(2, UpgradeLevelActivityData);
ORRIN_ACTIVITY_CLASS(4, OnlineActivityData);
ORRIN_ACTIVITY_CLASS(5, FightingActivityData);
ORRIN_ACTIVITY_CLASS(6, WingActivityData);
ORRIN_ACTIVITY_CLASS(7, CDKeyActivityData);
ORRIN_ACTIVITY_CLASS(11, LoginGiftActivityData);
ORRIN_ACTIVITY_CLASS(14, SinglePaycheckActivityData);
ORRIN_ACTIVITY_CLASS(15, TotalPaycheckActivityData);
ORRIN_ACTIVITY_CLASS(16, TotalExpendActivityData);
ORRIN_ACTIVITY_CLASS(17, TitleActivityData);
ORRIN_ACTIVITY_CLASS(18, MonthCardActivityData);
ORRIN_ACTIVITY_CLASS(20, YearCardActivityData);
ORRIN_ACTIVITY_CLASS(23, DailyPaycheckActivityData);
ORRIN_ACTIVITY_CLASS(24, DailyExpendActivityData);
ORRIN_ACTIVITY_CLASS(28, ExchangeActivityData);
ORRIN_ACTIVITY_CLASS(31, LevelRankingActivityData);
ORRIN_ACTIVITY_CLASS(32, FightingRankingActivityData);
ORRIN_ACTIVITY_CLASS(33, FactionRankingActivityData);
ORRIN_ACTIVITY_CLASS(34, WingRankingActivityData);
ORRIN_ACTIVITY_CLASS(35, VipDiscountActivityData);
ORRIN_ACTIVITY_CLASS(36, GrowthFundActivityData);
ORRIN_ACTIVITY_CLASS(45, DailyTotalPaycheckActivityData);
ORRIN_ACTIVITY_CLASS(48, ActivityPaycheckData);
ORRIN_ACTIVITY_CLASS(49, ActivityExpendData);

namespace {

using State = eActivityPrizeStateType;

// Every prize Not at or below `value` becomes claimable, with a refresh (the construction checks).
template <class Pred>
void ReachAtConstruction(RewardActivityDataBase& activity, Pred reached) {
    // Walks by prize index, not list position, because a state change can re-sort the list during
    // the loop. Indexes are expected to run from 1 to the list size; a gap gives null and is
    // passed over. Prizes already Can or Yet are left alone.
    for (std::int32_t index = 1; index <= static_cast<std::int32_t>(activity.prize().size()); ++index)
        if (PrizeData* prize = activity.GetActivityPrizeData(index);
            prize && prize->prizeState() == State::Not && reached(*prize))
            activity.RewardStateChange(index, State::Can, true);
}

}  // namespace

void NewServiceLoginActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
    m_panelType = eActivityPanelType::NewServiceLogin;
    // Cleared before the early return, so a second Construct without a price list leaves no old
    // prices behind.
    m_gold.clear();
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    if (!global || global->m_repairLogin.empty())
        return;
    const std::vector<std::string_view> parts = SplitText(global->m_repairLogin.view(), ",;");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::int32_t price = 0;
        if (!TableHelper::TryParseInt32(parts[i], price))
            price = 0;
        // Keys start at 1 to match prize indexes. A part that does not parse keeps its place with
        // price 0, so later prices do not shift: "5,x;7" gives 1 -> 5, 2 -> 0, 3 -> 7.
        m_gold[static_cast<std::int32_t>(i) + 1] = price;
    }
}

std::int32_t NewServiceLoginActivityData::GetGold(std::int32_t prizeIndex) const {
    const auto found = m_gold.find(prizeIndex);
    return found == m_gold.end() ? 0 : found->second;
}

void CompletableActivityData::RewardStateChange() {
    RewardUsualActivityDataBase::RewardStateChange();
    // Completion needs every prize Yet. An empty prize list also passes all_of, so an activity
    // without prizes counts as complete and is hidden.
    m_complete = std::all_of(m_prize.begin(), m_prize.end(),
                             [](const auto& prize) { return prize->prizeState() == State::Yet; });
    // Only ever hides: nothing here shows the activity again if a prize later leaves Yet.
    if (m_complete)
        m_isShow = false;
}

void UpgradeLevelActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    // Shown before the prizes are checked, because the reminder counts a claimable prize only
    // while the activity is shown.
    m_isShow = true;
    const std::int32_t level = GameHelpers::level();
    const std::int32_t zsLevel = GameHelpers::playerData().m_zsLevel;
    // Both limits must be met: with condition 50 and param1 1, a player at level 60 and m_zsLevel
    // 0 does not reach the prize.
    ReachAtConstruction(*this, [&](const PrizeData& prize) {
        return level >= prize.condition() && zsLevel >= prize.param1();
    });
}

// --- online time ---

OnlineActivityData::OnlineActivityData() = default;
// Defined here, where Timer is a complete type; the header only forward-declares it, and
// destroying the unique_ptr needs the full definition.
OnlineActivityData::~OnlineActivityData() = default;

void OnlineActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
}

void OnlineActivityData::RewardStateChange() {
    RewardUsualActivityDataBase::RewardStateChange();
    // Raised after the base has run, so listeners read the updated state.
    UIEM::instance().OnEvent(UIEventEnum::OnlineStateChange);
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::OtherLog, "Online RewardStateChange");
}

void OnlineActivityData::OpenTimeUpdate() {
    // The callback captures nothing and looks the activity up again on each tick, so it holds no
    // pointer to this object that could outlive it.
    m_timer = std::make_unique<Timer>(
        1.0f, Timer::kForever, [] { UpdateOnlineTime(); }, nullptr);
}

void OnlineActivityData::StopTimeUpdate() {
    m_timer.reset();
}

void OnlineActivityData::UpdateOnlineTime() {
    // A tick may come when there is no manager; this test avoids asking for the instance then.
    if (!ActivityManager::HasInstance())
        return;
    if (auto* online = ActivityManager::instance().GetActivityAs<OnlineActivityData>(eActivityType::Online))
        online->UpdateOnlineState();
}

void OnlineActivityData::UpdateOnlineState() {
    ActivityManager& manager = ActivityManager::instance();
    const std::int32_t seconds = manager.onlineTime();
    // A copy: each change re-sorts the list. The offered prize (Online::data) is the main view's
    // button's to choose: a prize waiting to be taken stays offered while the next one counts.
    const std::vector<std::shared_ptr<PrizeData>> prizes = m_prize;
    for (const auto& prize : prizes) {
        // Only Not prizes are moved, so repeated ticks do not touch those already claimable or
        // taken. At 600 seconds, prizes with conditions 300 and 600 become Can and one with 900
        // stays Not.
        if (prize->prizeState() != State::Not || prize->condition() > seconds)
            continue;
        manager.ChangeState(m_id, prize->prizeIndex(), State::Can);
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::OtherLog,
                             Format("UpdateOnlineTime: prizeIndex={0} state={1} time={2}",
                                    prize->prizeIndex(), 0, seconds));
    }
}

void OnlineActivityData::ResetState() {
    // Copied for the same reason as in UpdateOnlineState. Every prize goes back to Not, taken ones
    // included.
    const std::vector<std::shared_ptr<PrizeData>> prizes = m_prize;
    for (const auto& prize : prizes)
        ActivityManager::instance().ChangeState(m_id, prize->prizeIndex(), State::Not);
}

void OnlineActivityData::OnDestroy() {
    RewardUsualActivityDataBase::OnDestroy();
    m_timer.reset();
}

// --- the shown-until-done kinds ---

void FightingActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isShow = true;
    const std::int32_t fight = GameHelpers::playerData().m_info.m_fightIngcapacity;
    ReachAtConstruction(*this, [&](const PrizeData& prize) { return prize.condition() <= fight; });
}

void WingActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isShow = true;
    const WingDef* wing =
        WingDefManagerInstance::instance().GetDataByID(GameHelpers::playerData().m_info.m_wings);
    // Without a wing row no prize is marked, but the activity stays shown.
    if (!wing)
        return;
    ReachAtConstruction(*this, [&](const PrizeData& prize) { return prize.condition() <= wing->m_quality; });
}

void CDKeyActivityData::Construct(const ActivityDef* def) {
    RewardActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::CDKey;
}

void CDKeyActivityData::WillOpen(std::int32_t startTime, std::int32_t endTime) {
    // The base runs first so that the shown flag and the Open state set below are the final
    // values; this kind is open at once and does not wait for startTime.
    RewardActivityDataBase::WillOpen(startTime, endTime);
    m_isShow = true;
    state = eActivityStateType::Open;
}

void LoginGiftActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
}

void LoginGiftActivityData::RewardStateChange() {
    RewardUsualActivityDataBase::RewardStateChange();
    UIEM::instance().OnEvent(UIEventEnum::LoginGiftStateChange);
}

void SinglePaycheckActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
}

void SinglePaycheckActivityData::RewardStateChange(std::int32_t prizeIndex,
                                                   eActivityPrizeStateType prizeState, bool) {
    // The caller's refresh flag is ignored: the panel is always asked to refresh.
    RewardUsualActivityDataBase::RewardStateChange(prizeIndex, prizeState, true);
    // The claim is applied as Yet first and then turned back to Not. The follow-up carries Not,
    // which fails this test, so it cannot repeat itself even if it comes back through this method.
    if (prizeState == State::Yet)
        ActivityManager::instance().ChangeState(m_id, prizeIndex, State::Not);
}

// The day's recharge has no amount line (nothing tells it); the day's spend and total do.
void DailyPaycheckActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
    m_tips = false;
}

void DailyExpendActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
    m_tips = true;
}

void DailyTotalPaycheckActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
    m_tips = true;
}

void TotalPaycheckActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
    m_tips = true;
}

void TotalExpendActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
    m_tips = true;
}

void TitleActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isShow = true;
    for (const auto& prize : m_prize) {
        // The emplace stands before the debug flag so that it runs in every case. On a duplicate
        // title id the first prize keeps the entry, and the later one stays in m_prize but cannot
        // be found through Get. The map does not own its prizes: its pointers are valid only while
        // m_prize holds the same objects.
        if (!m_dic.emplace(prize->condition(), prize.get()).second && DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "称号活动奖励的称号Id相同,ID:" + std::to_string(prize->condition()));
    }
}

PrizeData* TitleActivityData::Get(std::int32_t titleId) const {
    const auto found = m_dic.find(titleId);
    return found == m_dic.end() ? nullptr : found->second;
}

// --- exchange ---

void ExchangeActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::Exchange;
    m_isHaveCountdown = true;
    // Swaps each plain prize for an exchange prize under the same id and index. Nothing else is
    // carried over, and pointers taken to the old prizes before this loop must not be kept. A
    // prize without a row makes the constructor throw.
    for (auto& prize : m_prize)
        prize = std::make_shared<ExchangePrizeData>(prize->id(), prize->prizeIndex());
}

ExchangePrizeData* ExchangeActivityData::Exchange(std::int32_t prizeIndex) const {
    // Null both for an unknown index and for a prize that is not an exchange prize.
    return dynamic_cast<ExchangePrizeData*>(GetActivityPrizeData(prizeIndex));
}

void ExchangeActivityData::Open() {
    RewardUsualActivityDataBase::Open();
    // Sets each state from the counters. The limit is tested first: with a limit of 3, current 3
    // is Yet even when the costs are held, while current 1 is Can or Not depending on the costs.
    // The qualified call uses the base's pointer overload rather than the override below, which
    // would take a Yet as one more exchange.
    for (std::int32_t index = 1; index <= static_cast<std::int32_t>(m_prize.size()); ++index)
        if (ExchangePrizeData* prize = Exchange(index))
            RewardUsualActivityDataBase::RewardStateChange(prize,
                                                           prize->current() >= prize->count() ? State::Yet
                                                           : prize->isCanGet()                ? State::Can
                                                                                              : State::Not,
                                                           true);
}

void ExchangeActivityData::RewardStateChange(std::int32_t prizeIndex, eActivityPrizeStateType prizeState,
                                             bool) {
    // Only a claim counts: one more exchange of that prize, until its limit.
    ExchangePrizeData* prize = Exchange(prizeIndex);
    if (prizeState != State::Yet || !prize || prize->current() >= prize->count())
        return;
    // With a limit of 3 and current 1, a claim gives 2 and the prize returns to Can or Not; the
    // next gives 3 and it stays Yet. Claims after that are dropped by the test above.
    prize->set_current(prize->current() + 1);
    const State next = prize->current() >= prize->count() ? State::Yet
                       : prize->isCanGet()                ? State::Can
                                                          : State::Not;
    RewardUsualActivityDataBase::RewardStateChange(prize, next, true);
}

// Only stores the number; the prize's state is not re-judged here. Open does that from the stored
// value, so a number set before Open is taken into account.
void ExchangeActivityData::SetPrizeCurrent(std::int32_t prizeIndex, std::int32_t number) {
    if (ExchangePrizeData* prize = Exchange(prizeIndex))
        prize->set_current(number);
}

void ExchangeActivityData::StateChange() {
    // Sorted and re-judged before the event, so listeners see the final order and reminder. Prize
    // states themselves are not recomputed.
    Sort();
    RewardStateChange();
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardStateChange, m_id);
}

// --- the rest ---

void VipDiscountActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::VipDiscount;
    m_isHaveCountdown = true;
}

void VipDiscountActivityData::PurchaseSent(std::int32_t prizeIndex) {
    // Level and price are copied now because they are read through the table row, which may be
    // replaced before the answer comes. Sending again for the same index overwrites the earlier
    // entry.
    if (const PrizeData* prize = GetActivityPrizeData(prizeIndex))
        m_pending[prizeIndex] = {prize->condition(), prize->param2()};
}

void VipDiscountActivityData::PurchaseAnswered(std::int32_t prizeIndex, bool success) {
    const auto found = m_pending.find(prizeIndex);
    if (found == m_pending.end())
        return;
    // Copies the pair, so both values remain usable after the erase. The entry goes whatever the
    // answer was, so a repeated answer finds nothing and one purchase is reported at most once.
    const auto [level, price] = found->second;
    m_pending.erase(found);
    if (success)
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange,
                                    Format(GameHelpers::Language(1011502), level), std::int32_t{1},
                                    static_cast<float>(price), AssetType::Gold);
}

void GrowthFundActivityData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::GrowthFund;
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    if (!global)
        return;
    const std::vector<std::string_view> parts = SplitText(global->m_vip_fund.view(), ",;");
    // Exactly three parts are needed, in the order of the fields below: "4,1000;5000" gives
    // m_vipLevel 4, m_price 1000 and m_gold 5000. Any other number of parts leaves all three
    // untouched, while a single part that does not parse sets just its own field to 0.
    if (parts.size() != 3)
        return;
    std::int32_t* fields[] = {&m_vipLevel, &m_price, &m_gold};
    for (std::size_t i = 0; i < 3; ++i)
        if (!TableHelper::TryParseInt32(parts[i], *fields[i]))
            *fields[i] = 0;
}

void ActivityPaycheckData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
    m_tips = true;
}

void ActivityExpendData::Construct(const ActivityDef* def) {
    RewardUsualActivityDataBase::Construct(def);
    m_isHaveCountdown = true;
    m_tips = true;
}

void MonthCardActivityData::Construct(const ActivityDef* def) {
    PointCardActivityDataBase::Construct(def);
    // Fills both card slots, after the base so that these values stand.
    m_cardType = 1;
    m_cardType2 = 2;
}

void YearCardActivityData::Construct(const ActivityDef* def) {
    PointCardActivityDataBase::Construct(def);
    // Sets the first card slot only and leaves m_cardType2 as the base left it.
    m_cardType = 3;
}

void SeasonCardActivityData2::Construct(const ActivityDef* def) {
    PointCardActivityDataBase::Construct(def);
    // The same type number as the second slot of MonthCardActivityData, here placed in the first
    // slot.
    m_cardType = 2;
}
