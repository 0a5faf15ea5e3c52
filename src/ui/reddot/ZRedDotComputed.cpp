/*
 * Works out, from the player's data, the config tables and the feature managers, whether each
 * reminder should be lit. The answers are computed afresh on every evaluation, and the wing, hero
 * and special ring nodes first require their function to be unlocked, asking silently so that no
 * message pops up. Only the wing node keeps results between calls, in its two cost arrays.
 */
#include "ui/reddot/ZRedDotComputed.h"

#include <string>

#include "activity/lottery/UIPrayDataMgr.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "growth/hero/HeroManager.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "pay/DailyPayData.h"
#include "pay/VIPCardManager.h"
#include "tasks/EliteChallengeManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/player/PlayerData.h"

namespace RedDot {

bool ZRedDotWing::CheckWingState() {
    // Cleared before the first early return, so a locked wing or one at its last level leaves no
    // old cost behind.
    itemsID = {};
    nums = {};
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Wing_Fun, false))
        return false;
    const PlayerData& player = GameHelpers::playerData();
    const WingDef* row = WingDefManagerInstance::instance().GetDataByID(player.m_info.m_wings);
    // A next id of 0 marks the last row: there is nothing to upgrade to, whatever the bag holds.
    if (!row || row->m_next_id == 0)
        return false;
    std::size_t slot = 0;
    for (const std::string& entry : TableHelper::NormalDecode(row->m_cost_item)) {
        if (entry.empty())
            continue;
        // Each entry is an "id,count" pair: "501,3" puts 501 in itemsID[0] and 3 in nums[0].
        // Entries with fewer than two numbers or with id 0 are skipped and take no slot.
        const std::vector<std::int32_t> pair = TableHelper::NormalDecodeToInt(entry, ',');
        if (pair.size() < 2 || pair[0] == 0)
            continue;
        if (slot < itemsID.size()) {
            itemsID[slot] = pair[0];
            nums[slot] = pair[1];
            ++slot;
        } else if (UIHelper::GetItemNumber(pair[0]) < pair[1]) {
            // A longer cost than the two slots still has to be met in full.
            return false;
        }
    }
    // An id of 0 means the slot was not filled. Holding exactly the needed count is enough, as it
    // is for the coins below.
    for (std::size_t i = 0; i < itemsID.size(); ++i)
        if (itemsID[i] != 0 && UIHelper::GetItemNumber(itemsID[i]) < nums[i])
            return false;
    return player.m_bindCoin >= row->m_cost_coin;
}

bool ZRedDotRebirthReminder::CheckDotState() {
    const PlayerData& player = GameHelpers::playerData();
    // At rebirth level 4 this reads row 5; past the last row the lookup gives null and the dot
    // stays off.
    const ZhuanshengAttDef* next =
        ZhuanshengAttDefManagerInstance::instance().GetDataByID(player.m_zsLevel + 1);
    return next && player.m_zsExp >= next->m_useZSExp;
}

bool ZRedDotHero::IsShow() const {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Hero_Fun, false))
        return false;
    HeroManager& heroes = HeroManager::instance();
    const HeroData* candidate = nullptr;
    // With an active hero the candidate is the one with the next config id, so after hero 3 only
    // hero 4 is considered. A null candidate is allowed and skips the activation test.
    if (const HeroData* active = heroes.GetCurrentActiveHero())
        candidate = heroes.GetHeroData(eHeroType::Master, active->ConfigId() + 1);
    else
        candidate = heroes.GetMinInActiveHero();
    if (candidate && candidate->CanActivite())
        return true;
    // Reached when nothing can be activated: a Master hero in combat turns the dot off, even if
    // another one is idle or dead.
    if (heroes.HasInCombat(eHeroType::Master))
        return false;
    return heroes.HasOutOfCombat(eHeroType::Master) || heroes.HasDeadHero(eHeroType::Master);
}

bool ZRedDotSpecialRing::IsShow() const {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Specialring_Fun, false))
        return false;
    const UISpecialRingDataMgr& rings = UISpecialRingDataMgr::instance();
    for (const auto& [id, info] : rings.SpecialRingInfoDic) {
        // The red flags live in a separate table keyed by ring id; a ring without an entry counts
        // as not red.
        const bool* red = rings.SpecialRingRed.Find(info.ID());
        if (red && *red)
            return true;
    }
    return false;
}

bool ZRedDotPray::CheckDotState() {
    const auto& records = UIPrayDataMgr::instance().DicPrayData;
    if (records.empty())
        return false;
    for (PrayType type : {PrayType::CoinPray, PrayType::GoldPray}) {
        const auto it = records.find(type);
        // A count of 0 or 1 lights the dot and 2 does not. One qualifying type is enough, and a
        // type without a record is skipped.
        if (it != records.end() && (it->second.times() == 0 || it->second.times() == 1))
            return true;
    }
    return false;
}

bool ZRedDotVIPCardReminder::CanBuyCard() const {
    // The loop returns at the first card not bought: with 100 gold and unbought cards at 150 and
    // then 50, the answer is false. When all are bought it falls out to false.
    for (const VIPCardMode& card : VIPCardManager::instance().VipCardList)
        if (!card.m_isBuy)
            return static_cast<std::int64_t>(GameHelpers::playerData().m_gold) >= card.m_price;
    return false;
}

bool ZRedDotVIPCardReminder::CheckDotState() {
    return VIPCardManager::instance().CanTakeReward() || CanBuyCard();
}

bool ZRedDotEliteChallengeReminder::CheckDotState() {
    EliteChallengeManager& elite = EliteChallengeManager::instance();
    if (elite.LvRewardState() == RewardState::Can)
        return true;
    for (const EliteChallengeMode& task : elite.CurrentLvEliteTaskDataList)
        if (task.m_rewardState == RewardState::Can)
            return true;
    return false;
}

bool ZRedDotDailyPay::CheckDotState() {
    // With CurrentLevel 2 and Level 3 the dot is lit; with both at 2 it is lit only if MaxLevel is
    // 2 as well.
    return DailyPayData::CurrentLevel == DailyPayData::MaxLevel ||
           DailyPayData::CurrentLevel < DailyPayData::Level;
}

bool ZRedDotLotteryKeyReminder::CheckDotState() {
    const std::int32_t key = GameHelpers::GetConstInt(eConstDefine::LotteryKey);
    return !GameHelpers::playerData().m_items.GetPackageIDItem(key).empty();
}

}  // namespace RedDot
