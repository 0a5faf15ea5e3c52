#include "world/player/PlayerData.h"

#include "guild/GuildInfo.h"

std::int32_t PlayerData::m_league_devote() const {
    return GuildInfo::instance().m_roleDevote;
}
