/*
 * Registers the three lottery replies and hands the warehouse and draw results to LotteryManager.
 */
#include "activity/lottery/LotteryProcessers.h"

#include "activity/lottery/LotteryManager.h"
#include "core/Finder.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_lottery_bag);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_lottery_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_lucky_lottery);

namespace NetWorkMessage {

void Processergs2c_get_lottery_bag::process() {
    // The manager is filled before the event goes out, so listeners read the new warehouse.
    LotteryManager::instance().InitData(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::RefreshLotteryWarehouse);
}

void Processergs2c_lucky_lottery::process() {
    LotteryManager::instance().OnLuckyLottery(*m_ProtoObj);
}

}  // namespace NetWorkMessage
