#pragma once

#include <cstdint>
#include <string>

#include "core/OrderedMap.h"

namespace ProtoNetWorkMessage {
class team_member_info;
}

// One member of the role's team as the server last reported it.
struct TeamMemberInfo {
    TeamMemberInfo() = default;
    explicit TeamMemberInfo(const ProtoNetWorkMessage::team_member_info& info);

    std::int64_t m_memberID = 0;
    std::string m_name;
    std::int32_t m_level = 0;
    std::int32_t m_career = 0;
    std::int32_t m_sex = 0;
    std::int32_t m_HP = 0;
    std::int32_t m_maxHP = 0;
    std::int32_t m_fight = 0;
    std::int32_t m_weapon = 0;
    std::int32_t m_weapon_strong = 0;
    std::int32_t m_coat = 0;
    std::int32_t m_wing = 0;
    std::int32_t m_wingView = 0;
    std::int32_t m_joinTime = 0;
    // No message fills it.
    std::int64_t m_guildID = 0;
};

// The members by player id, in member order: a member added after removals takes the place of the
// member removed last.
using TeamMembers = OrderedMap<std::int64_t, TeamMemberInfo>;
