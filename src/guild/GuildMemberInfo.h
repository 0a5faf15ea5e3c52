#pragma once

#include <cstdint>
#include <string>

// One member of the player's guild, as the member list reports it.
struct GuildMemberInfo {
    std::int64_t m_id = 0;
    std::string m_name;
    std::int32_t m_level = 0;
    std::int32_t m_career = 0;
    std::int32_t m_fight = 0;
    // -1 while online; otherwise the seconds since the member went offline.
    std::int32_t m_online = 0;
    // 0 when not in a team.
    std::int64_t m_teamID = 0;
};
