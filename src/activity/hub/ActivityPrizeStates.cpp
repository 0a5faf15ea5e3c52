/*
 * Moves the prizes of the reward activities between Not, Can and Yet when a progress number or a
 * packed bit value arrives. Setters ending in State mostly decide which prizes are reached, by
 * comparing a number with each prize's condition or by reading one bit per prize; those ending in
 * PrizeState mainly apply the taken bits. Where a reached setter overwrites Yet, the taken value
 * has to be applied after it. The CheckBy methods take changes in the player, such as level or
 * VIP, and pass them to the matching setters.
 */
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/lottery/Turntable.h"
#include "config/tables/WingsTitlesFashion.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace {

using State = eActivityPrizeStateType;

// The range test comes first because shifting a 32-bit value by a negative amount or by 32 or more
// is undefined. For example 6 is binary 110, so indexes 1 and 2 are set and 0 isn't.
bool Bit(std::int32_t value, std::int32_t index) {
    return index >= 0 && index < 32 && (static_cast<std::uint32_t>(value) >> index & 1u) != 0;
}

// Prize indexes of an activity in index order; a change re-sorts the list, so walks go by index.
std::vector<std::int32_t> Indexes(const RewardActivityDataBase& activity) {
    // Takes the indexes to run from 1 to the number of prizes, so bit 0 of a prize mask goes
    // unread. The callers test each lookup for null, so an index without a prize is skipped.
    std::vector<std::int32_t> list;
    for (std::int32_t index = 1; index <= static_cast<std::int32_t>(activity.prize().size()); ++index)
        list.push_back(index);
    return list;
}

// A set bit makes the prize Yet. A clear bit passes the present state back in, so a taken prize is
// never reopened here. With value 4, prize 2 becomes Yet and the others keep their state.
void TakenBits(RewardActivityDataBase* activity, std::int32_t value) {
    if (!activity)
        return;
    for (std::int32_t index : Indexes(*activity))
        if (PrizeData* prize = activity->GetActivityPrizeData(index))
            activity->RewardStateChange(index, Bit(value, index) ? State::Yet : prize->prizeState(), true);
}

// Writes both ways, Can for a set bit and Not for a clear one. Without keepTaken that also
// overwrites Yet, so TakenBits has to follow to mark claimed prizes again. With value 6 and three
// prizes, 1 and 2 become Can and 3 becomes Not.
void ReachedBits(RewardActivityDataBase* activity, std::int32_t value, bool keepTaken) {
    if (!activity)
        return;
    for (std::int32_t index : Indexes(*activity)) {
        PrizeData* prize = activity->GetActivityPrizeData(index);
        if (!prize || (keepTaken && prize->prizeState() == State::Yet))
            continue;
        activity->RewardStateChange(index, Bit(value, index) ? State::Can : State::Not, true);
    }
}

// Moves prizes from Not to Can only; a later, smaller value takes nothing back. An equal value is
// enough: with conditions 10, 20 and 30, a value of 20 opens the first two.
void ThresholdUp(RewardActivityDataBase* activity, std::int32_t value) {
    if (!activity)
        return;
    for (std::int32_t index : Indexes(*activity)) {
        PrizeData* prize = activity->GetActivityPrizeData(index);
        if (prize && prize->prizeState() == State::Not && prize->condition() <= value)
            activity->RewardStateChange(index, State::Can, true);
    }
}

// Unlike ThresholdUp this also takes Can back to Not when the value drops below the condition, so
// it suits numbers that can fall. Taken prizes are left alone.
void ThresholdBoth(RewardActivityDataBase* activity, std::int32_t value) {
    if (!activity)
        return;
    for (std::int32_t index : Indexes(*activity)) {
        PrizeData* prize = activity->GetActivityPrizeData(index);
        if (prize && prize->prizeState() != State::Yet)
            activity->RewardStateChange(index, value < prize->condition() ? State::Not : State::Can, true);
    }
}

void UpdateRewardDot() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::RewardActivityReminder);
}

}  // namespace

// --- the check operations ---

void ActivityManager::CheckByUpgrade(std::int32_t level) {
    SetUpgradeLevelState(level);
    SetGrowthFundState(GameHelpers::playerData().m_vipLevel, level);
}

void ActivityManager::CheckByFighting(std::int32_t fight) {
    SetFightingState(fight);
}

void ActivityManager::CheckByWing(std::int32_t wing) {
    // The argument is a wing id, while the prizes are compared with the quality in its table row.
    // An unknown id changes neither the stored quality nor the prizes.
    if (const WingDef* row = WingDefManagerInstance::instance().GetDataByID(wing)) {
        m_checkedWingQuality = row->m_quality;
        SetWingState(row->m_quality);
    }
}

void ActivityManager::CheckByItem(std::int32_t itemId, std::int32_t number) {
    SetExchangeState(itemId, number);
}

// Uses the VIP level passed in, not the one in the player data. The event is raised even when no
// prize changed state.
void ActivityManager::CheckByVip(std::int32_t vip) {
    SetVipDiscountState(vip);
    SetGrowthFundState(vip, GameHelpers::level());
    UIEM::instance().OnEvent(UIEventEnum::ActivityVipChange, vip);
}

void ActivityManager::CheckByTotalPaycheck(std::int32_t number) {
    const ActivityDataBase* activity = GetActivity(eActivityType::TotalPaycheck);
    if (activity && activity->state == eActivityStateType::Open)
        SetTotalPaycheckState(number);
}

// --- the members, by detail type ---

void ActivityManager::SetNewServiceState(std::int32_t value) {
    auto* activity = GetActivityAs<NewServiceLoginActivityData>(eActivityType::NewServiceLogin);
    if (!activity)
        return;
    ReachedBits(activity, value, false);
    // Walks down from the last prize so that the first hit is the highest set bit. With seven
    // prizes and value 22, bits 1, 2 and 4 are set and the login number becomes 4. With no hit it
    // keeps its old value.
    for (std::int32_t index = static_cast<std::int32_t>(activity->prize().size()); index >= 1; --index)
        if (Bit(value, index)) {
            activity->set_loginNum(index);
            break;
        }
}

void ActivityManager::SetNewServicePrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<RewardActivityDataBase>(eActivityType::NewServiceLogin), value);
}

// A prize needs both figures: with condition 60 and param1 1, level 65 and m_zsLevel 0 leave it
// Not. The reminder dot is refreshed even when the activity is missing or hidden.
void ActivityManager::SetUpgradeLevelState(std::int32_t level) {
    auto* activity = GetActivityAs<UpgradeLevelActivityData>(eActivityType::UpgradeLevel);
    if (activity && activity->isShow() && !activity->complete()) {
        const std::int32_t zsLevel = GameHelpers::playerData().m_zsLevel;
        for (std::int32_t index : Indexes(*activity)) {
            PrizeData* prize = activity->GetActivityPrizeData(index);
            if (prize && prize->prizeState() == State::Not && level >= prize->condition() &&
                zsLevel >= prize->param1())
                activity->RewardStateChange(index, State::Can, true);
        }
    }
    UpdateRewardDot();
}

void ActivityManager::SetUpgradeLevelPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<UpgradeLevelActivityData>(eActivityType::UpgradeLevel), value);
}

void ActivityManager::SetOnlinePrizeState(std::int32_t value) {
    auto* activity = GetActivityAs<OnlineActivityData>(eActivityType::Online);
    if (!activity)
        return;
    activity->OpenTimeUpdate();
    OnlineActivityData::UpdateOnlineTime();
    TakenBits(activity, value);
}

// A drop in the fight value closes unclaimed prizes again, through ThresholdBoth. A hidden or
// completed activity is left as it is.
void ActivityManager::SetFightingState(std::int32_t fight) {
    auto* activity = GetActivityAs<FightingActivityData>(eActivityType::Fighting);
    if (activity && activity->isShow() && !activity->complete())
        ThresholdBoth(activity, fight);
}

void ActivityManager::SetFightingPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<FightingActivityData>(eActivityType::Fighting), value);
}

// With ThresholdUp, a later call with a lower quality doesn't close a prize that is already open.
void ActivityManager::SetWingState(std::int32_t quality) {
    auto* activity = GetActivityAs<WingActivityData>(eActivityType::Wing);
    if (activity && activity->isShow() && !activity->complete())
        ThresholdUp(activity, quality);
}

void ActivityManager::SetWingPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<WingActivityData>(eActivityType::Wing), value);
}

void ActivityManager::SetLoginGiftState(std::int32_t value) {
    auto* activity = GetActivityAs<LoginGiftActivityData>(eActivityType::LoginGift);
    if (!activity)
        return;
    // The value is a count here, not a bit mask. It's stored before the prizes change, so code
    // that reacts to a state change finds the new number.
    activity->set_loginNum(value);
    ThresholdUp(activity, value);
}

void ActivityManager::SetLoginGiftPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<LoginGiftActivityData>(eActivityType::LoginGift), value);
}

void ActivityManager::SetSinglePaycheckState(std::int32_t value) {
    ReachedBits(GetActivityAs<SinglePaycheckActivityData>(eActivityType::SinglePaycheck), value, false);
}

void ActivityManager::SetSinglePaycheckPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<SinglePaycheckActivityData>(eActivityType::SinglePaycheck), value);
}

void ActivityManager::SetTotalPaycheckState(std::int32_t value) {
    auto* activity = GetActivityAs<TotalPaycheckActivityData>(eActivityType::TotalPaycheck);
    if (!activity)
        return;
    activity->set_totalPaycheckNum(value);
    ThresholdUp(activity, value);
}

void ActivityManager::SetTotalPaycheckPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<TotalPaycheckActivityData>(eActivityType::TotalPaycheck), value);
}

void ActivityManager::SetTotalExpendState(std::int32_t value) {
    auto* activity = GetActivityAs<TotalExpendActivityData>(eActivityType::TotalExpend);
    if (!activity)
        return;
    activity->set_totalExpendNum(value);
    ThresholdUp(activity, value);
}

void ActivityManager::SetTotalExpendPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<TotalExpendActivityData>(eActivityType::TotalExpend), value);
}

// Just keeps a copy of the title list. SetTitlePrizeState reads it, so the list has to be stored
// before that call for its titles to become claimable there.
void ActivityManager::SetTitleState(const ProtoNetWorkMessage::gs2c_open_title& msg) {
    m_title = std::make_shared<ProtoNetWorkMessage::gs2c_open_title>(msg);
}

void ActivityManager::SetTitleState(const ProtoNetWorkMessage::gs2c_get_title& msg) {
    // Get looks the prize up by title id, not by prize index. The Not test keeps a claimed prize
    // from becoming claimable again.
    if (auto* activity = GetActivityAs<TitleActivityData>(eActivityType::Title))
        if (PrizeData* prize = activity->Get(msg.title_id()); prize && prize->prizeState() == State::Not)
            activity->RewardStateChange(prize, State::Can, true);
    UpdateRewardDot();
}

void ActivityManager::SetTitlePrizeState(std::int32_t value) {
    auto* activity = GetActivityAs<TitleActivityData>(eActivityType::Title);
    if (!activity)
        return;
    // Titles that pass the test are raised to Can first and the taken bits are applied after, so a
    // claimed title ends as Yet. The list is matched by title id, the bits by prize index.
    if (m_title)
        for (const auto& title : m_title->title_list())
            if (title.value() == -1 || title.state() == 1)
                if (PrizeData* prize = activity->Get(title.id()); prize && prize->prizeState() == State::Not)
                    activity->RewardStateChange(prize, State::Can, true);
    TakenBits(activity, value);
}

void ActivityManager::SetPointCardPrizeState(std::int32_t value) {
    auto* month = GetActivityAs<PointCardActivityDataBase>(eActivityType::MonthCard);
    auto* year = GetActivityAs<PointCardActivityDataBase>(eActivityType::YearCard);
    // Each card owns two bits and can be collected when the lower is set and the upper is clear.
    // Value 13 is binary 001101: card 0 has 01 and is receivable, card 1 has 11 and isn't, card 2
    // has 00 and isn't.
    for (std::int32_t card = 0; card < 3; ++card) {
        const bool receivable = Bit(value, 2 * card) && !Bit(value, 2 * card + 1);
        // Cards 0 and 1 share the month activity, with card 1 in its second set of fields; card 2
        // belongs to the year activity.
        PointCardActivityDataBase* activity = card < 2 ? month : year;
        if (!activity)
            continue;
        const bool second = card == 1;
        if (!(second ? activity->isBuy2() : activity->isBuy()))
            continue;
        const std::int32_t cardType = second ? activity->cardType2() : activity->cardType();
        activity->SetReceiveState(cardType, receivable);
        UIEM::instance().OnEvent(UIEventEnum::PointCardChange, cardType);
    }
}

// Here keepTaken is true, so claimed prizes stay Yet when a new mask comes in, whichever of this
// and SetDailyPaycheckPrizeState runs first.
void ActivityManager::SetDailyPaycheckState(std::int32_t value) {
    ReachedBits(GetActivityAs<DailyPaycheckActivityData>(eActivityType::DailyPaycheck), value, true);
}

void ActivityManager::SetDailyPaycheckPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<DailyPaycheckActivityData>(eActivityType::DailyPaycheck), value);
}

void ActivityManager::SetDailyExpendState(std::int32_t value) {
    auto* activity = GetActivityAs<DailyExpendActivityData>(eActivityType::DailyExpend);
    if (!activity)
        return;
    activity->set_dailyExpendNum(value);
    ThresholdUp(activity, value);
}

void ActivityManager::SetDailyExpendPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<DailyExpendActivityData>(eActivityType::DailyExpend), value);
}

void ActivityManager::SetTurntableRankingState(std::int32_t value) {
    ReachedBits(GetActivityAs<RewardUsualActivityDataBase>(eActivityType::TurntableRanking), value, false);
}

void ActivityManager::SetTurntableRankingPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<RewardUsualActivityDataBase>(eActivityType::TurntableRanking), value);
}

void ActivityManager::SetTurntableCountState(std::int32_t value) {
    // Stored first, so the count is kept even when neither activity is found below.
    m_turntableCount = value;
    if (auto* turntable = GetActivityAs<TurntableActivityData>(eActivityType::Turntable)) {
        turntable->count = value;
        UIEM::instance().OnEvent(UIEventEnum::TurntableCountOrRankingChange);
    }
    if (auto* counted = GetActivityAs<TurntableCountActivityData>(eActivityType::TurntableCount)) {
        counted->count = value;
        ThresholdUp(counted, value);
    }
}

void ActivityManager::SetTurntableCountPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<RewardUsualActivityDataBase>(eActivityType::TurntableCount), value);
}

void ActivityManager::SetExchangeState(std::int32_t itemId, std::int32_t number) {
    auto* activity = GetActivityAs<ExchangeActivityData>(eActivityType::Exchange);
    if (!activity || !activity->isShow())
        return;
    bool any = false;
    for (std::int32_t index : Indexes(*activity)) {
        ExchangePrizeData* prize = activity->Exchange(index);
        if (!prize || !prize->UpdateNumber(itemId, number))
            continue;
        any = true;
        // The state is set directly on the prize, and StateChange is called once after the loop
        // however many prizes were updated. Since isCanGet decides both ways, Can may also turn
        // back to Not, while Yet stays.
        if (prize->prizeState() != State::Yet)
            prize->set_prizeState(prize->isCanGet() ? State::Can : State::Not);
    }
    if (any)
        activity->StateChange();
}

// The four ranking activities from here on work alike: the State call writes Can or Not from a
// mask and overwrites Yet, so the PrizeState call has to come after it.
void ActivityManager::SetLevelRankingState(std::int32_t value) {
    ReachedBits(GetActivityAs<LevelRankingActivityData>(eActivityType::LevelRanking), value, false);
}
void ActivityManager::SetLevelRankingPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<LevelRankingActivityData>(eActivityType::LevelRanking), value);
}
void ActivityManager::SetFightingRankingState(std::int32_t value) {
    ReachedBits(GetActivityAs<FightingRankingActivityData>(eActivityType::FightingRanking), value, false);
}
void ActivityManager::SetFightingRankingPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<FightingRankingActivityData>(eActivityType::FightingRanking), value);
}
void ActivityManager::SetFactionRankingState(std::int32_t value) {
    ReachedBits(GetActivityAs<FactionRankingActivityData>(eActivityType::FactionRanking), value, false);
}
void ActivityManager::SetFactionRankingPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<FactionRankingActivityData>(eActivityType::FactionRanking), value);
}
void ActivityManager::SetWingRankingState(std::int32_t value) {
    ReachedBits(GetActivityAs<WingRankingActivityData>(eActivityType::WingRanking), value, false);
}
void ActivityManager::SetWingRankingPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<WingRankingActivityData>(eActivityType::WingRanking), value);
}

void ActivityManager::SetVipDiscountState(std::int32_t vip) {
    ThresholdBoth(GetActivityAs<VipDiscountActivityData>(eActivityType::VipDiscount), vip);
}

void ActivityManager::SetVipDiscountPrizeState(std::int32_t value) {
    auto* activity = GetActivityAs<VipDiscountActivityData>(eActivityType::VipDiscount);
    if (!activity)
        return;
    const std::int32_t vip = GameHelpers::playerData().m_vipLevel;
    // The VIP test outranks the bit. With condition 3, VIP 2 gives Not whatever the bit says,
    // while VIP 3 gives Yet for a set bit and Can for a clear one. Unlike TakenBits, a clear bit
    // can therefore undo Yet.
    for (std::int32_t index : Indexes(*activity))
        if (PrizeData* prize = activity->GetActivityPrizeData(index))
            activity->RewardStateChange(index,
                                        vip < prize->condition() ? State::Not
                                        : Bit(value, index)      ? State::Yet
                                                                 : State::Can,
                                        true);
}

// Does nothing until the fund is bought and the VIP level is high enough. The result tells whether
// a prize changed, and so whether the event was raised; SetGrowthFundIsBuy relies on it.
bool ActivityManager::SetGrowthFundState(std::int32_t vip, std::int32_t level) {
    auto* fund = GetActivityAs<GrowthFundActivityData>(eActivityType::GrowthFund);
    if (!fund || vip < fund->vipLevel() || !fund->isBuy())
        return false;
    bool changed = false;
    for (std::int32_t index : Indexes(*fund)) {
        PrizeData* prize = fund->GetActivityPrizeData(index);
        if (!prize || prize->prizeState() == State::Yet)
            continue;
        const State next = level < prize->condition() ? State::Not : State::Can;
        if (next != prize->prizeState()) {
            fund->RewardStateChange(index, next, false);
            changed = true;
        }
    }
    if (changed)
        UIEM::instance().OnEvent(UIEventEnum::ActivityRewardStateChange, fund->m_id);
    return changed;
}

void ActivityManager::SetGrowthFundIsBuy(std::int32_t value) {
    auto* fund = GetActivityAs<GrowthFundActivityData>(eActivityType::GrowthFund);
    if (!fund)
        return;
    // Has to come before SetGrowthFundState, which returns at once while the fund isn't bought.
    fund->set_isBuy(value == 1);
    const std::int32_t vip = GameHelpers::playerData().m_vipLevel;
    // When no prize moved, no change event went out, so this one is raised instead and listeners
    // still hear of the call.
    if (!SetGrowthFundState(vip, GameHelpers::level()))
        UIEM::instance().OnEvent(UIEventEnum::ActivityVipChange, vip);
}

void ActivityManager::SetGrowthFundtPrizeState(std::int32_t value) {
    auto* fund = GetActivityAs<GrowthFundActivityData>(eActivityType::GrowthFund);
    if (!fund || !fund->isBuy())
        return;
    const std::int32_t level = GameHelpers::level();
    bool changed = false;
    for (std::int32_t index : Indexes(*fund)) {
        PrizeData* prize = fund->GetActivityPrizeData(index);
        if (!prize)
            continue;
        // The level test comes first, so a set bit below the needed level still gives Not. With
        // condition 30, level 20 gives Not, and level 30 gives Yet or Can by the bit.
        const State next = level < prize->condition() ? State::Not
                           : Bit(value, index)        ? State::Yet
                                                      : State::Can;
        if (next != prize->prizeState()) {
            fund->RewardStateChange(index, next, false);
            changed = true;
        }
    }
    if (changed)
        UIEM::instance().OnEvent(UIEventEnum::ActivityRewardStateChange, fund->m_id);
}

void ActivityManager::SetDailyTotalPaycheckState(std::int32_t value) {
    if (auto* activity = GetActivityAs<DailyTotalPaycheckActivityData>(eActivityType::DailyTotalPaycheck)) {
        activity->set_totalPaycheckNum(value);
        ThresholdUp(activity, value);
    }
    // Stands outside the test above, so the reminder is refreshed even when the activity isn't
    // found.
    UpdateRewardDot();
}

void ActivityManager::SetDailyTotalPaycheckPrizeState(std::int32_t value) {
    TakenBits(GetActivityAs<DailyTotalPaycheckActivityData>(eActivityType::DailyTotalPaycheck), value);
}
