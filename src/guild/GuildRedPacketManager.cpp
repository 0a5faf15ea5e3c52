/*
 * Keeps the red-packet records and the number of packets that can be taken, and tells the UI when
 * either changes. Pushed records go through AddSMS, which adjusts the count by itself, while a
 * full list from the server replaces both records and count. Taking packets only sends a request;
 * the count drops to zero when the reply reports success.
 */
#include "guild/GuildRedPacketManager.h"

#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

GuildRedPacketManager::GuildRedPacketManager() {
    if (const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(
            static_cast<std::int32_t>(eConstDefine::GuildRedPacketPrice)))
        m_basePrice = row->m_value_int;
    // Without a positive price the manager still works: AddSMS keeps the records but skips its
    // division, and the count then comes from the server's full list.
    if (m_basePrice <= 0)
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              "GuildRedPacketManager: no red-packet price; records add none");
}

// Callers update the records and the count first, so listeners that read them during the event see
// the new values.
void GuildRedPacketManager::Changed() {
    UIEM::instance().OnEvent(UIEventEnum::GuildRedPacketChange);
    using RedDot::ZRedDotEnum;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        {ZRedDotEnum::GuildRedPacket, ZRedDotEnum::GuildBuild, ZRedDotEnum::Guild});
}

void GuildRedPacketManager::SetRedPacketCount(std::int32_t count) {
    m_redPacketCount = count;
    Changed();
}

void GuildRedPacketManager::AddSMS(const ProtoNetWorkMessage::league_redpacket_record& sms) {
    m_redpacketSMSList.push_back(sms);
    while (m_redpacketSMSList.size() > static_cast<std::size_t>(m_maxSMSCount))
        m_redpacketSMSList.pop_front();
    // With a base price of 100, a record of 250 adds 2 packets and the remaining 50 is not carried
    // over. The sum is made in 64 bits and clamped, so a large amount cannot wrap the count.
    if (m_basePrice > 0)
        m_redPacketCount = ClampInt32(std::int64_t{m_redPacketCount} + sms.money() / m_basePrice);
    Changed();
}

void GuildRedPacketManager::RequestData() {
    if (!GuildInfo::instance().m_haveGuild)
        return;
    const ProtoNetWorkMessage::c2gs_league_redpacket_records request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_league_redpacket_records);
}

void GuildRedPacketManager::RequestTakeRedPacket() {
    if (m_redPacketCount < 1) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011670));
        return;
    }
    ProtoNetWorkMessage::c2gs_league_get_redpacket request;
    // Asks for the whole count at once; the local count stays until ReceiveTakeRedPacket sees code
    // 0.
    request.set_count(m_redPacketCount);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_league_get_redpacket);
}

void GuildRedPacketManager::ReceiveData(const ProtoNetWorkMessage::gs2c_league_redpacket_records& msg) {
    m_redpacketSMSList.clear();
    for (const auto& record : msg.records())
        AddSMS(record);
    // Must follow the loop: AddSMS has raised the count for each record, and the server's own
    // figure overrides that sum.
    SetRedPacketCount(msg.red_packet());
}

void GuildRedPacketManager::ReceiveTakeRedPacket(const ProtoNetWorkMessage::gs2c_league_get_redpacket& msg) {
    switch (msg.ret_code()) {
        case 0:
            SetRedPacketCount(0);
            break;
        case 1:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011396));
            break;
        case 2:
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(10071));
            break;
        default:
            break;
    }
    UIEM::instance().OnEvent(UIEventEnum::GuildRedPacketChange);
}

void GuildRedPacketManager::ReceiveSMS(const ProtoNetWorkMessage::gs2c_push_league_redpacket& msg) {
    // An unset protobuf submessage reads as a default object, which would otherwise enter the list
    // as an empty record.
    if (!msg.has_record()) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "gs2c_push_league_redpacket without its record");
        return;
    }
    AddSMS(msg.record());
    DebugHelper::Log(DebugTypeEnum::OtherLog, "添加sms");
}

void GuildRedPacketManager::ClearRecords() {
    m_redpacketSMSList.clear();
    SetRedPacketCount(0);
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("GuildRedPacketManager",
                                         [] { EnterGameSteps::Forget<GuildRedPacketManager>(); });
    EnterGameSteps::FirstRequests().Register("GuildRedPacketManager.RequestData",
                                             [] { GuildRedPacketManager::instance().RequestData(); });
}
