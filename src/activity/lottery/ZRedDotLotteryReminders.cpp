/*
 * Decides whether the red dots of the lottery features are lit. Each check works from the
 * managers' data or the player's items at the moment of the call and keeps no result, so a change
 * shows only once an update is asked for, as UIPrayDataMgr does after storing records.
 */
#include "activity/lottery/ZRedDotLotteryReminders.h"

#include <cstdint>

#include "activity/lottery/GoldDrawMgr.h"
#include "activity/lottery/UIPrayDataMgr.h"
#include "activity/lottery/XunLongMgr.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

namespace RedDot {

ORRIN_REGISTER {
    ZRedDotMgr::RegisterReminder<ZRedDotPray>(ZRedDotEnum::PrayReminder);
    ZRedDotMgr::RegisterReminder<ZRedDotLotteryKeyReminder>(ZRedDotEnum::LotteryKeyReminder);
    ZRedDotMgr::RegisterReminder<ZRedDotXunLongReward>(ZRedDotEnum::XunLong);
}

bool ZRedDotPray::CheckDotState() {
    const auto& records = UIPrayDataMgr::instance().DicPrayData;
    if (records.empty())
        return false;
    // Either kind is enough. With times at 2 for coin and 1 for gold the dot is lit; with 2 and 3
    // it is not.
    for (PrayType type : {PrayType::CoinPray, PrayType::GoldPray}) {
        const auto it = records.find(type);
        if (it != records.end() && (it->second.times() == 0 || it->second.times() == 1))
            return true;
    }
    return false;
}

bool ZRedDotLotteryKeyReminder::CheckDotState() {
    const std::int32_t key = GameHelpers::GetConstInt(eConstDefine::LotteryKey);
    return !GameHelpers::playerData().m_items.GetPackageIDItem(key).empty();
}

bool ZRedDotGoldDraw::CheckDotState() {
    return GoldDrawMgr::instance().HaveCanTakeReward();
}

// More than a plain read: the call fetches the activity list again and rebuilds tiers until it
// finds a claimable one.
bool ZRedDotXunLongReward::CheckDotState() {
    return XunLongMgr::instance().HaveCanTakeReward();
}

}  // namespace RedDot
