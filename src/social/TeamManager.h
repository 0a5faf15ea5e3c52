#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The team of the role in play. Only its reset is here so far; the social subsystem completes it.
class TeamManager : public SingleInstance::SingleInstance<TeamManager> {
public:
    std::vector<std::int64_t> m_members;
    std::vector<std::int64_t> m_nearTeams;
    std::vector<std::int64_t> m_allTeams;
    std::vector<std::int64_t> m_joinRequests;
    std::int64_t m_teamId = 0;
    std::int64_t m_leaderId = 0;
    bool m_isCreated = false;
    std::int32_t m_selectTarget = -1;

    // No team: the voice room is told, every list is emptied.
    void Clear();
    // The member ids in team order; empty without a team.
    std::vector<std::int64_t> GetMemberList() const { return m_members; }
    bool HaveID(std::int64_t id) const {
        for (std::int64_t member : m_members)
            if (member == id)
                return true;
        return false;
    }
    bool HaveTeam() const { return m_teamId != 0; }
    // The role in play leads its team.
    bool IsTeamLeader() const;
};
