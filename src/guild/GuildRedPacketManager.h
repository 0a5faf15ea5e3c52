#pragma once

#include "core/SingleInstance.h"

// The guild red packets of the role in play; dropped at each role change. Only the first request
// is here so far.
class GuildRedPacketManager : public SingleInstance::SingleInstance<GuildRedPacketManager> {
public:
    // Red packets waiting to be taken.
    std::int32_t m_redPacketCount = 0;
    bool CanTakeRedPacket() const { return m_redPacketCount > 0; }
    // Only a guild member has red packets to ask for.
    void RequestData();
};
