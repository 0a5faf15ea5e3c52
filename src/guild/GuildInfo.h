#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "guild/GuildActivityData.h"
#include "guild/GuildMemberInfo.h"

// The player's guild. Only the fields other subsystems read are here so far; the guild
// subsystem completes it with its requests and windows.
class GuildInfo : public SingleInstance::SingleInstance<GuildInfo> {
public:
    std::int64_t Leagueid = 0;
    // The player belongs to a guild.
    bool m_haveGuild = false;
    // The guild's task gold, and the guild tasks counted since the guild list last came.
    std::int32_t GuildTaskGold = 0;
    std::int32_t m_guildTaskNum = 0;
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
    // A page of the join requests.
    void SendMsgGetApplyInfo(std::int32_t page);
    // The guild function is unlocked and the player belongs to a camp; with `show` a locked
    // function tells why.
    bool GetIsUnLock(bool show) const;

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

    // The player's guild role (1 leader, 2 deputy).
    std::int32_t m_roleType = 0;
    std::int32_t m_donationLeft = 0;
    // The castle-war period runs now, and the guild's castle-war state.
    bool m_shabakeRunning = false;
    std::int32_t m_shabakeState = 0;
    // The castle-war award states (host player, winner, loser, host guild's daily; 1: ready).
    std::vector<std::int32_t> m_shabakeAwardStates;
    // The guild fund, and the current level's level-up fund when a next level exists.
    std::int64_t m_fund = 0;
    std::optional<std::int64_t> m_levelUpFund;
    std::int32_t m_level = 0;
    struct GuildCopy {
        // 1: open.
        std::int32_t m_state = 0;
        std::int64_t m_cost = 0;
        std::int32_t m_needLevel = 0;
    };
    std::vector<GuildCopy> m_copies;
    // Pending member applications, by player id.
    std::map<std::int64_t, std::string> m_applyInfo;

    bool checkLeagueLeader() const { return m_roleType == 1 || m_roleType == 2; }
    bool HavCanDonation() const { return m_haveGuild && m_donationLeft > 0; }
    bool HavCanApplyShabake() const {
        if (!m_haveGuild)
            return false;
        if (m_shabakeRunning && m_shabakeState == 2)
            return true;
        for (std::int32_t state : m_shabakeAwardStates)
            if (state == 1)
                return true;
        return false;
    }
    bool HaveCanLevelUp() const { return m_levelUpFund && m_fund >= *m_levelUpFund; }
    bool HaveCanOpenCopyFace() const {
        for (const GuildCopy& copy : m_copies)
            if (copy.m_state != 1 && m_fund >= copy.m_cost && m_level >= copy.m_needLevel)
                return true;
        return false;
    }
    bool HaveOpenCopyFace() const {
        for (const GuildCopy& copy : m_copies)
            if (copy.m_state == 1)
                return true;
        return false;
    }
    // Guild names the client has heard of, by guild id.
    std::map<std::int64_t, std::string> m_leagueNames;
    // The members by player id, in the order the member list gave them.
    OrderedMap<std::int64_t, GuildMemberInfo> m_memberInfo;
    // Asks for a page of the member list.
    void SendMsgGetMemberInfo(std::int32_t page);

private:
    // Weak, so that a role change emptying the activity manager leaves no stale entry.
    std::weak_ptr<::GuildBossActivityData> m_GuildBossActivityData;
    std::weak_ptr<::GuildPVPActivityData> m_GuildPVPActivityData;
    std::int32_t m_endPVPMapId = 0;

public:
    // The guild boss and battlefield activities, once the activity manager has them.
    ::GuildBossActivityData* GuildBossActivityData();
    ::GuildPVPActivityData* GuildPVPActivityData();
    // Enter the guild boss map and the battlefield's first layer; nothing without the activity.
    void EnterGuildBossMap();
    void EnterGuildPVPMap();
    // Server seconds left of the battlefield (negative after its end, 0 without the activity).
    std::int64_t GuildPVPLimitTime();
    // The last battlefield layer's map; 0 with no layers.
    std::int32_t EndPVPMapId();
    // The player may move on to the next layer now; with `showTips` a refusal says why.
    bool CheckCanTransToNextMap(bool showTips);
    MyPVPInfo m_myPVPInfo;

    // The known name of a guild, or empty.
    std::string GetLeagueName(std::int64_t id) const {
        const auto it = m_leagueNames.find(id);
        return it == m_leagueNames.end() ? std::string() : it->second;
    }
};
