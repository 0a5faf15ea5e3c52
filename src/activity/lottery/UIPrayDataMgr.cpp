#include "activity/lottery/UIPrayDataMgr.h"

#include "activity/lottery/PrayProcessers.h"
#include "core/Finder.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pray_data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pray_rewards);

void UIPrayDataMgr::InitData(const ProtoNetWorkMessage::gs2c_pray_data& message) {
    for (const auto& record : message.data())
        SetData(record);
    UIEM::instance().OnEvent(UIEventEnum::PrayShow);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::PrayReminder);
}

void UIPrayDataMgr::InitData(const std::vector<ProtoNetWorkMessage::pray_data_info>& records) {
    for (const auto& record : records) {
        SetData(record);
        UIEM::instance().OnEvent(UIEventEnum::PrayShowRef, static_cast<PrayType>(record.type()));
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::PrayReminder);
}

namespace NetWorkMessage {

void Processergs2c_pray_data::process() {
    UIPrayDataMgr::instance().InitData(*m_ProtoObj);
}

void Processergs2c_pray_rewards::process() {
    if (m_ProtoObj->ret_code() != 0)
        return;
    UIPrayDataMgr::instance().InitData(std::vector<ProtoNetWorkMessage::pray_data_info>(
        m_ProtoObj->data().begin(), m_ProtoObj->data().end()));
}

}  // namespace NetWorkMessage
