#pragma once

#include <cstdint>
#include <map>
#include <string>

// One member of the role's team as the team feature reports it.
struct TeamMemberInfo {
    std::int64_t m_id = 0;
    std::string m_name;
};

// The members by player id.
using TeamMembers = std::map<std::int64_t, TeamMemberInfo>;
