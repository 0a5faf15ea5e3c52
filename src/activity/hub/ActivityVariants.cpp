// The variant indexes the activity hub owns, and those whose owners keep no registration of their
// own yet (settings, exp balls, liveness).
#include "activity/hub/ActivityManager.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/HighAwardsManager.h"
#include "activity/hub/SIDM.h"
#include "activity/hub/VariantFanOut.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "core/GameGlobalData.h"
#include "core/SettingData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// Fetched anew on each call. The registrations below stand at namespace scope, and their handlers
// look the manager up only when a value arrives, so registering does not itself touch it.
ActivityManager& AM() {
    return ActivityManager::instance();
}

SettingData& Settings() {
    return GameGlobalData::instance().settingData();
}

// The ball index counts from 0 and is not checked against the array here. Variants 7, 8 and 9 pass
// 0, 1 and 2, so a value for variant 8 lands in m_expballUseCount[1].
void SetExpBall(std::size_t ball, std::int32_t value) {
    GameGlobalData::instance().m_expballUseCount[ball] = value;
}

// Shared by variants 68 and 69, which both store their value before calling this, so that
// listeners of the two events read the new number.
void Liveness() {
    UIEM::instance().OnEvent(UIEventEnum::Ref_DailyList);
    UIEM::instance().OnEvent(UIEventEnum::RefreshBallState);
}

// The setter is a template argument, so each one yields a plain function that needs no capture. It
// must be a non-const member that takes one std::int32_t and returns void; any other signature
// does not compile and needs a lambda instead.
template <void (ActivityManager::*Member)(std::int32_t)>
void Forward(std::int32_t value) {
    (AM().*Member)(value);
}

}  // namespace

ORRIN_PLAYER_VARIANT(1, [](std::int32_t v) { Settings().set_QuickKeyOne(v); });
ORRIN_PLAYER_VARIANT(2, [](std::int32_t v) { Settings().set_QuickKeyTwo(v); });
ORRIN_PLAYER_VARIANT(7, [](std::int32_t v) { SetExpBall(0, v); });
ORRIN_PLAYER_VARIANT(8, [](std::int32_t v) { SetExpBall(1, v); });
ORRIN_PLAYER_VARIANT(9, [](std::int32_t v) { SetExpBall(2, v); });
// The indexes follow no formula: the SP pair sits at 10 and 11, the third quick key at 12, and the
// HP and MP pairs at 18 to 21. Each pair is an id followed by its line.
ORRIN_PLAYER_VARIANT(10, [](std::int32_t v) { Settings().set_DrinkSpId(v); });
ORRIN_PLAYER_VARIANT(11, [](std::int32_t v) { Settings().set_SpLine(v); });
ORRIN_PLAYER_VARIANT(12, [](std::int32_t v) { Settings().set_QuickKeyThree(v); });
ORRIN_PLAYER_VARIANT(18, [](std::int32_t v) { Settings().set_DrinkHpId(v); });
ORRIN_PLAYER_VARIANT(19, [](std::int32_t v) { Settings().set_HpLine(v); });
ORRIN_PLAYER_VARIANT(20, [](std::int32_t v) { Settings().set_DrinkMpId(v); });
ORRIN_PLAYER_VARIANT(21, [](std::int32_t v) { Settings().set_MpLine(v); });
ORRIN_PLAYER_VARIANT(22, Forward<&ActivityManager::SetNewServiceState>);
ORRIN_PLAYER_VARIANT(23, Forward<&ActivityManager::SetNewServicePrizeState>);
ORRIN_PLAYER_VARIANT(24, Forward<&ActivityManager::SetUpgradeLevelPrizeState>);
ORRIN_PLAYER_VARIANT(25, Forward<&ActivityManager::SetFightingPrizeState>);
ORRIN_PLAYER_VARIANT(26, Forward<&ActivityManager::SetWingPrizeState>);
// With no Feast activity in the manager the value is dropped and no event is raised. Otherwise the
// value is stored first, so a listener of FeastExpUpdate can read it back. Variant 28 does the
// same for gold, with an event of its own.
ORRIN_PLAYER_VARIANT(27, [](std::int32_t v) {
    if (auto* feast = AM().GetActivityAs<FeastActivityData>(eActivityType::Feast)) {
        feast->set_exp(v);
        UIEM::instance().OnEvent(UIEventEnum::FeastExpUpdate);
    }
});
ORRIN_PLAYER_VARIANT(28, [](std::int32_t v) {
    if (auto* feast = AM().GetActivityAs<FeastActivityData>(eActivityType::Feast)) {
        feast->set_gold(v);
        UIEM::instance().OnEvent(UIEventEnum::FeastGoldUpdate);
    }
});
ORRIN_PLAYER_VARIANT(40, Forward<&ActivityManager::SetLevelGiftPrizeState>);
ORRIN_PLAYER_VARIANT(44, Forward<&ActivityManager::SetTitlePrizeState>);
ORRIN_PLAYER_VARIANT(45, Forward<&ActivityManager::SetTurntableCountState>);
// Here v is an award state, not a day, so the refresh event carries the stored m_day, which
// variant 78 sets. The cast also covers a missing red dot: dynamic_cast of null is null, and the
// reminder step is skipped.
ORRIN_PLAYER_VARIANT(46, [](std::int32_t v) {
    HighAwardsManager& awards = HighAwardsManager::instance();
    awards.SetAllHighRewards();
    awards.SetAwardsState(v);
    if (auto* node = dynamic_cast<RedDot::ZRedDotHighAwardsReminder*>(
            RedDot::ZRedDotMgr::instance().GetRedDot(RedDot::ZRedDotEnum::HighAwardsReminder)))
        node->ChangeStateReminder();
    UIEM::instance().OnEvent(UIEventEnum::HighAwards_RefreshInfo, awards.m_day);
});
ORRIN_PLAYER_VARIANT(51, Forward<&ActivityManager::SetOnlineTime>);
ORRIN_PLAYER_VARIANT(52, Forward<&ActivityManager::SetOnlinePrizeState>);
ORRIN_PLAYER_VARIANT(53, [](std::int32_t v) { SIDM::instance().InitSignIn(v); });
ORRIN_PLAYER_VARIANT(54, [](std::int32_t v) { SIDM::instance().SetOrder(v); });
ORRIN_PLAYER_VARIANT(59, [](std::int32_t v) { SIDM::instance().SetSerialDays(v); });
ORRIN_PLAYER_VARIANT(60, [](std::int32_t v) { SIDM::instance().InitSerialState(v); });
ORRIN_PLAYER_VARIANT(61, Forward<&ActivityManager::SetLoginGiftState>);
ORRIN_PLAYER_VARIANT(62, Forward<&ActivityManager::SetLoginGiftPrizeState>);
ORRIN_PLAYER_VARIANT(63, Forward<&ActivityManager::SetSinglePaycheckState>);
ORRIN_PLAYER_VARIANT(64, Forward<&ActivityManager::SetTotalExpendState>);
ORRIN_PLAYER_VARIANT(65, Forward<&ActivityManager::SetSinglePaycheckPrizeState>);
// Unlike the prize states that go through Forward, this one depends on the moment of arrival: it
// is passed on only if TotalPaycheck exists and is Open right then. In any other state the handler
// does nothing.
ORRIN_PLAYER_VARIANT(66, [](std::int32_t v) {
    const ActivityDataBase* total = AM().GetActivity(eActivityType::TotalPaycheck);
    if (total && total->state == eActivityStateType::Open)
        AM().SetTotalPaycheckPrizeState(v);
});
ORRIN_PLAYER_VARIANT(67, Forward<&ActivityManager::SetTotalExpendPrizeState>);
// The number is stored before any event or red dot update, since those may read it. This handler
// also updates the GodDragon dot, which variant 69 leaves alone.
ORRIN_PLAYER_VARIANT(68, [](std::int32_t v) {
    DailyManager::instance().m_livenessNow = v;
    Liveness();
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::AllPlayActivity);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::GodDragon);
});
ORRIN_PLAYER_VARIANT(69, [](std::int32_t v) {
    DailyManager::instance().m_livenessAward = v;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::AllPlayActivity);
    Liveness();
});
ORRIN_PLAYER_VARIANT(70, Forward<&ActivityManager::SetPointCardPrizeState>);
ORRIN_PLAYER_VARIANT(71, Forward<&ActivityManager::CheckByTotalPaycheck>);
ORRIN_PLAYER_VARIANT(72, Forward<&ActivityManager::SetTurntableCountPrizeState>);
ORRIN_PLAYER_VARIANT(73, Forward<&ActivityManager::SetDailyPaycheckState>);
ORRIN_PLAYER_VARIANT(74, Forward<&ActivityManager::SetDailyPaycheckPrizeState>);
// The day is stored first because variant 46 later reads m_day for its own refresh event. The
// awards are brought up to date before HighAwards_RefreshInfo goes out, so a listener does not
// draw the previous day's state.
ORRIN_PLAYER_VARIANT(78, [](std::int32_t v) {
    HighAwardsManager& awards = HighAwardsManager::instance();
    awards.m_day = v;
    awards.UpdateAwardsState(awards.m_day);
    UIEM::instance().OnEvent(UIEventEnum::HighAwards_RefreshInfo, v);
    AM().AddSevenDayAct();
});
ORRIN_PLAYER_VARIANT(79, Forward<&ActivityManager::SetLevelRankingState>);
ORRIN_PLAYER_VARIANT(80, Forward<&ActivityManager::SetFightingRankingState>);
ORRIN_PLAYER_VARIANT(81, Forward<&ActivityManager::SetFactionRankingState>);
ORRIN_PLAYER_VARIANT(82, Forward<&ActivityManager::SetWingRankingState>);
ORRIN_PLAYER_VARIANT(83, Forward<&ActivityManager::SetGrowthFundIsBuy>);
ORRIN_PLAYER_VARIANT(84, Forward<&ActivityManager::SetGrowthFundtPrizeState>);
ORRIN_PLAYER_VARIANT(86, Forward<&ActivityManager::SetVipDiscountPrizeState>);
ORRIN_PLAYER_VARIANT(122, Forward<&ActivityManager::SetDailyTotalPaycheckState>);
ORRIN_PLAYER_VARIANT(123, Forward<&ActivityManager::SetDailyTotalPaycheckPrizeState>);

// World variants are numbered apart from player variants: 8, 9, 10 and 12 appear in both lists
// with unrelated handlers, so the macro matters as much as the index.
ORRIN_WORLD_VARIANT(8, Forward<&ActivityManager::SetMergeServerTime>);
// The mall's own copy of index 9 registers with the mall; the seven-day awards keep theirs here.
ORRIN_WORLD_VARIANT(9, [](std::int32_t v) { HighAwardsManager::instance().m_time = v; });
ORRIN_WORLD_VARIANT(10, Forward<&ActivityManager::SetOpenServerTime>);
ORRIN_WORLD_VARIANT(12, Forward<&ActivityManager::SetMergeServerCount>);
