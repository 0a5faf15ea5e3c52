#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/SingleInstance.h"

// The player's guild. Only the fields other subsystems read are here so far; the guild
// subsystem completes it with its requests and windows.
class GuildInfo : public SingleInstance::SingleInstance<GuildInfo> {
public:
    std::int64_t Leagueid = 0;
    // The player belongs to a guild.
    bool m_haveGuild = false;
    std::string m_name;
    // The player's contribution.
    std::int32_t m_roleDevote = 0;
    std::int32_t m_currentDamage = 0;
    std::map<std::int32_t, std::int32_t> m_copyInfo;

    // In a guild: asks for its information and keeps `isOpen` and `command` for the reply.
    // Without one: when `isOpen`, asks for the guild list and opens the guild window.
    void SendMsgToGetGuildInfo(bool isOpen, std::function<void()> command);
    // Who holds the castle war.
    void SendOpenShabakeMsg();
    // Whether the guild copy is open.
    void SendOpenCopyLeagueMsg();

    bool m_isOpen = false;
    // The members, the guild PvP standing and the guild boss, by player id.
    std::vector<std::int64_t> m_members;
    std::map<std::int32_t, std::int32_t> m_pvpInfo;
    std::map<std::int32_t, std::int32_t> m_bossInfo;

    // The own guild's member with that id, or null.
    const std::int64_t* GetMember(std::int64_t id) const {
        for (const std::int64_t& m : m_members)
            if (m == id)
                return &m;
        return nullptr;
    }

    // Forgets the members, the guild PvP and the guild boss.
    void Clear() {
        m_members.clear();
        m_pvpInfo.clear();
        m_bossInfo.clear();
    }
    std::function<void()> m_command;

    // Guild names the client has heard of, by guild id.
    std::map<std::int64_t, std::string> m_leagueNames;
    // The known name of a guild, or empty.
    std::string GetLeagueName(std::int64_t id) const {
        const auto it = m_leagueNames.find(id);
        return it == m_leagueNames.end() ? std::string() : it->second;
    }
};
