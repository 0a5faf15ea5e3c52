#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "protocol/block_23xxx.pb.h"
#include "social/TeamManager.h"

// A member record as the server sends it.
inline ProtoNetWorkMessage::team_member_info TeamMember(std::int64_t id, const std::string& name = {},
                                                        std::int32_t joinTime = 0) {
    ProtoNetWorkMessage::team_member_info m;
    m.set_id(id);
    m.set_name(name);
    m.set_join_time(joinTime);
    return m;
}

// Replaces the held members by these ids, in this order; the team itself is left as it is.
inline void SetTeamMembers(std::initializer_list<std::int64_t> ids) {
    TeamManager& team = TeamManager::instance();
    team.m_teamInfo.Clear();
    for (std::int64_t id : ids)
        team.AddMember(TeamMember(id));
}

// A member map of these ids and names, in this order.
inline TeamMembers MembersOf(std::initializer_list<std::pair<std::int64_t, const char*>> members) {
    TeamMembers out;
    for (const auto& [id, name] : members) {
        TeamMemberInfo info;
        info.m_memberID = id;
        info.m_name = name;
        out.Set(id, info);
    }
    return out;
}
