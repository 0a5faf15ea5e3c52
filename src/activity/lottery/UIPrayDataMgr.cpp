/*
 * Stores the server's pray records and announces changes as UI events and a red dot update.
 * Records come either as the full list or as the answer to one pray, and each is stored before its
 * event goes out. A paid pray leaves a pending spend between ReqPray and OnPrayRewards, which
 * reports it or drops it.
 */
#include "activity/lottery/UIPrayDataMgr.h"

#include "activity/lottery/PrayProcessers.h"
#include "core/Finder.h"
#include "core/TrackEventManager.h"
#include "login/EnterGameSteps.h"
#include "login/sdk/TrackGameSDKManager.h"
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
        // A listener that looks this kind up in DicPrayData already gets the new record. Kinds the
        // answer leaves out keep their old one.
        UIEM::instance().OnEvent(UIEventEnum::PrayShowRef, static_cast<PrayType>(record.type()));
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::PrayReminder);
}

void UIPrayDataMgr::ReqPray(PrayType type, std::int32_t price, std::string name) {
    ProtoNetWorkMessage::c2gs_pray_rewards request;
    request.set_type(static_cast<std::int32_t>(type));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pray_rewards);
    // A price of 0 or less is a free pray: clearing the slot keeps an older spend from being
    // reported with this answer.
    if (price >= 1)
        m_pendingSpend = PendingSpend{std::move(name), price};
    else
        m_pendingSpend.reset();
}

void UIPrayDataMgr::OnPrayRewards(const ProtoNetWorkMessage::gs2c_pray_rewards& message) {
    // Moving from an optional leaves it engaged, so the reset is what empties the slot. Both come
    // before the result check, so a refused pray drops its spend too.
    std::optional<PendingSpend> spent = std::move(m_pendingSpend);
    m_pendingSpend.reset();
    if (message.ret_code() != 0)
        return;
    // Both prays are priced in ingots: the spend is reported only once the server took it.
    if (spent)
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, spent->name, 1,
                                    static_cast<float>(spent->price), AssetType::Gold);
    InitData(std::vector<ProtoNetWorkMessage::pray_data_info>(message.data().begin(), message.data().end()));
}

namespace NetWorkMessage {

void Processergs2c_pray_data::process() {
    UIPrayDataMgr::instance().InitData(*m_ProtoObj);
}

void Processergs2c_pray_rewards::process() {
    UIPrayDataMgr::instance().OnPrayRewards(*m_ProtoObj);
}

}  // namespace NetWorkMessage

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("UIPrayDataMgr", [] { EnterGameSteps::Forget<UIPrayDataMgr>(); });
    EnterGameSteps::FirstRequests().Register(
        "UIPrayDataMgr.ReqPrayData", [] { UIPrayDataMgr::instance().ReqPrayData(PrayType::PrayFun); });
}
