#pragma once

#include <cstdint>
#include <deque>

#include "core/SingleInstance.h"
#include "protocol/block_29xxx.pb.h"

// The guild red packets of the role in play: the records the server sent (the newest 20) and the
// packets the player may take now; dropped at each role change.
class GuildRedPacketManager : public SingleInstance::SingleInstance<GuildRedPacketManager> {
public:
    static constexpr std::int32_t m_maxSMSCount = 20;

    GuildRedPacketManager();

    std::int32_t m_redPacketCount = 0;
    // The amount that makes one packet.
    std::int32_t m_basePrice = 0;
    std::deque<ProtoNetWorkMessage::league_redpacket_record> m_redpacketSMSList;

    const std::deque<ProtoNetWorkMessage::league_redpacket_record>& RedpacketSMSList() const {
        return m_redpacketSMSList;
    }
    std::int32_t RedPacketCount() const { return m_redPacketCount; }
    std::int32_t BasePrice() const { return m_basePrice; }
    bool CanTakeRedPacket() const { return m_redPacketCount > 0; }
    // Raises GuildRedPacketChange and re-evaluates the red-packet, build and guild reminders.
    void SetRedPacketCount(std::int32_t count);
    // Beyond 20 records the oldest goes; each record adds money / base price packets.
    void AddSMS(const ProtoNetWorkMessage::league_redpacket_record& sms);
    // Only a guild member has red packets to ask for.
    void RequestData();
    void RequestTakeRedPacket();
    // A full list replaces the records held.
    void ReceiveData(const ProtoNetWorkMessage::gs2c_league_redpacket_records& msg);
    void ReceiveTakeRedPacket(const ProtoNetWorkMessage::gs2c_league_get_redpacket& msg);
    void ReceiveSMS(const ProtoNetWorkMessage::gs2c_push_league_redpacket& msg);
    // Leaving the guild leaves no records of it behind.
    void ClearRecords();

private:
    void Changed();
};
