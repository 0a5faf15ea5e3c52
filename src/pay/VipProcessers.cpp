/*
 * Sends VIP gift claims to the map server and passes the answers on. SendGetVipAward builds the
 * request; a gift answer becomes an event on UIVIPBE and then a red dot update, while the three
 * card answers go unchanged to VIPCardManager, which this code leaves to judge them.
 */
#include "pay/VipProcessers.h"

#include "core/Finder.h"
#include "net/MapServer.h"
#include "pay/VIPCardManager.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_vip_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_VIPCard_Data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_BuyVIPCard);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_CardTakeReward);

void SendGetVipAward(int type, int vipLevel) {
    ProtoNetWorkMessage::c2gs_get_vip_award request;
    request.set_type(type);
    request.set_vip_level(vipLevel);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_vip_award);
}

namespace NetWorkMessage {

void Processergs2c_get_vip_award::process() {
    // A non-zero code ends here, before any event or red dot update.
    if (m_ProtoObj->ret_code() != 0)
        return;
    // Type 1 sends no level with its event; another type passes on the answer's level, as for the
    // daily gift.
    if (m_ProtoObj->type() == 1)
        UIVIPBE::instance().OnEvent(VIPBroadcast::RefreshAwardState);
    else
        UIVIPBE::instance().OnEvent(VIPBroadcast::GetDailyReward, static_cast<int>(m_ProtoObj->vip_level()));
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {RedDot::ZRedDotEnum::VIP, RedDot::ZRedDotEnum::RechargeVipReward});
}

void Processergs2c_VIPCard_Data::process() {
    VIPCardManager::instance().ReceiveCardData(*m_ProtoObj);
}

void Processergs2c_BuyVIPCard::process() {
    VIPCardManager::instance().ReceiveBuyCard(*m_ProtoObj);
}

void Processergs2c_CardTakeReward::process() {
    VIPCardManager::instance().ReceiveTakeReward(*m_ProtoObj);
}

}  // namespace NetWorkMessage
