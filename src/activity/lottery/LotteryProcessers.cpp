#include "activity/lottery/LotteryProcessers.h"

#include "activity/lottery/LotteryManager.h"
#include "core/Finder.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_lottery_bag);

namespace NetWorkMessage {

void Processergs2c_get_lottery_bag::process() {
    LotteryManager::instance().InitData(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::RefreshLotteryWarehouse);
}

}  // namespace NetWorkMessage
