#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "guild/GuildActivityData.h"

class LeagueDef;

namespace ProtoNetWorkMessage {
class league_info;
class league_member;
class gs2c_get_league_info;
class gs2c_create_league;
class gs2c_get_league_member;
class gs2c_open_apply_league;
class gs2c_change_leader_league;
class gs2c_agree_join_league;
class gs2c_server_boss_info;
class gs2c_server_boss_league_info_add;
class gs2c_server_boss_player_info_add;
class gs2c_server_boss_update_damage;
class gs2c_server_boss_update_rate;
class gs2c_server_boss_speedup;
class gs2c_server_boss_slow;
class gs2c_league_pvp_rank;
class gs2c_league_pvp_score_update;
class server_boss_league_info;
class server_boss_player_info;
class pvp_league_score_info;
class pvp_player_score_info;
class shabake_war_league_info;
class gs2c_shabake_war_host;
class gs2c_shabake_war_apply_list;
class gs2c_get_shabake_war_award;
class gs2c_open_copy_league;
class gs2c_copy_league;
}  // namespace ProtoNetWorkMessage

// One guild on the guild boss's list; its damage is always the sum of its players'.
class server_boss_league_info_mode {
public:
    explicit server_boss_league_info_mode(std::shared_ptr<ProtoNetWorkMessage::server_boss_league_info> info)
        : m_info(std::move(info)) {}
    const ProtoNetWorkMessage::server_boss_league_info* Info() const { return m_info.get(); }
    ProtoNetWorkMessage::server_boss_league_info* Info() { return m_info.get(); }
    bool IsMyLeague() const;
    bool HadUpOrSlow() const;
    std::int32_t Damage() const;

private:
    std::shared_ptr<ProtoNetWorkMessage::server_boss_league_info> m_info;
};

// A guild role: 1 and 2 lead, 6 is the bottom rank.
enum class League_Role : std::int32_t { leader = 1, role2 = 2, role3 = 3, role4 = 4, role5 = 5, bottom = 6 };

// One member or applicant.
struct GuildMemberInfo {
    std::int64_t m_id = 0;
    std::string m_name;
    std::int32_t m_level = 0;
    std::int32_t m_career = 0;
    std::int32_t m_fight = 0;
    std::int32_t m_role = 0;
    std::int32_t m_totalDevote = 0;
    std::int32_t m_online = 0;
    std::int64_t m_teamID = 0;

    static GuildMemberInfo From(const ProtoNetWorkMessage::league_member& member);
};

// The player's own guild: its facts, the player's role and contribution, members and applicants,
// and the checks behind the guild reminders. First touched after the tables have loaded.
class GuildInfo : public SingleInstance::SingleInstance<GuildInfo> {
public:
    struct GuildFlagInfo {
        std::int32_t flagId = 0;
        std::optional<std::string> flagModel;
        std::vector<std::string> attribute;
    };

    GuildInfo();

    bool m_haveGuild = false;
    std::string m_name;
    std::int32_t m_level = 0;
    std::int64_t m_leaderId = 0;
    std::string m_leaderName;
    std::int32_t m_camp = 0;
    std::int32_t m_count = 0;
    std::int32_t m_maxCount = 0;
    std::int32_t m_fight = 0;
    std::int32_t m_rank = 0;
    std::int32_t m_fund = 0;
    std::int32_t m_wuzi = 0;
    std::int32_t m_flag = 0;
    std::int32_t m_flagColor = 0;
    std::int32_t m_badge = 0;
    std::int32_t m_badge_color = 0;
    // Donations made, counted against the level's and the VIP level's allowance.
    std::int32_t m_devote = 0;
    std::int32_t m_guildTaskNum = 0;
    // The player's spendable contribution.
    std::int32_t m_roleDevote = 0;
    std::int32_t m_roleTotalDevote = 0;
    std::int32_t m_role = static_cast<std::int32_t>(League_Role::bottom);
    std::int32_t m_WareHouseNum = 0;
    std::int32_t limit_role = 5;
    std::int32_t limit_lvl = 1;
    OrderedMap<std::int64_t, GuildMemberInfo> m_memberInfo;
    OrderedMap<std::int64_t, GuildMemberInfo> m_applyInfo;
    std::map<std::int64_t, std::string> m_leagueName;
    // Only the first applicant list of the run may raise the applicant notice.
    bool isFirstGetApply = true;
    // The price in gold of finishing a guild task at once.
    std::int32_t GuildTaskGold = 0;

    std::int32_t m_jiaSuPrice = 0, m_zhiCaiPrice = 0, m_jiaSuBuff = 0, m_zhiCaiBuff = 0;
    std::int32_t m_jiaSuPercent = 0, m_zhiCaiPercent = 0, m_minBuff = 0;
    std::map<std::int32_t, std::int32_t> m_copyInfo;
    std::vector<std::int32_t> m_copyreward{80000001, 80000005, 80000014};
    std::int32_t m_endtime = 0;
    std::int32_t m_currentDamage = 0;
    bool m_isKill = false;

    // The guild id; a non-zero id means the player is in a guild. Setting 0 forgets only that and
    // the name: the rest stays until a reply overwrites it.
    std::int64_t Leagueid() const { return m_leagueId; }
    void set_Leagueid(std::int64_t id);
    std::int64_t GuildId() const { return m_leagueId; }
    void set_LeagueLevel(std::int32_t level);
    const std::string& Announcement() const { return announcement; }
    // A guild's own notice shows only once the server has been open for more than 7 days.
    void set_Announcement(const std::string& text);
    static bool CanChangeAnnouncement();

    // In a guild: asks for its info and opens the window with `command` when it comes. Without
    // one, with `isOpen`: asks for the next guild-list page and opens the window at once.
    void SendMsgToGetGuildInfo(bool isOpen, const std::string& command);
    void SendMsgGetMemberInfo(std::int32_t page);
    void SendMsgGetApplyInfo(std::int32_t page);
    void SendOpenShabakeMsg();
    void SendOpenCopyLeagueMsg();

    void InitInfo(const ProtoNetWorkMessage::gs2c_get_league_info& msg);
    void InitInfo(const ProtoNetWorkMessage::gs2c_create_league& msg);
    void SetMemberInfo(const ProtoNetWorkMessage::gs2c_get_league_member& msg);
    void SetApplyInfo(const ProtoNetWorkMessage::gs2c_open_apply_league& msg);
    void setApplyInfo2(const ProtoNetWorkMessage::league_member& apply);
    void SetChangeLeader(const ProtoNetWorkMessage::gs2c_change_leader_league& msg);
    void RemoveMember(std::int64_t id);
    void JoinLeague(const ProtoNetWorkMessage::gs2c_agree_join_league& msg);

    const GuildMemberInfo* GetMember(std::int64_t id) const { return m_memberInfo.Find(id); }
    // The cached name of a guild, or empty.
    std::string GetLeagueName(std::int64_t id) const {
        const auto it = m_leagueName.find(id);
        return it == m_leagueName.end() ? std::string() : it->second;
    }
    // Forgets the members and the guild boss and battlefield standings.
    void Clear();
    bool checkLeagueLeader() const { return m_role == 1 || m_role == 2; }
    // Refused (with a notice) inside castle-war, guild boss and battlefield maps.
    bool CheckCanDissolveOrExitGuildOrKickOut() const;
    // The guild function is unlocked and the player has a camp; with `show` a refusal says why.
    bool GetIsUnLock(bool show) const;
    std::optional<GuildFlagInfo> GetGuildFlag();

    std::int32_t LeftDonatinTime() const;
    std::int32_t GetDonationTimesTotal() const;
    bool HavCanDonation() const;
    bool HaveCanLevelUp() const;

    // Castle war: the holder, the player's position, the four award states (1 claimable, 2 taken),
    // the activity state (0 closed, 1 and 2 open) and the guilds that applied.
    std::string host_player_name, host_league_name;
    std::int32_t host_player_award = 0, winer_award = 0, loser_award = 0, host_league_daily_award = 0;
    std::int32_t war_round_type = 0;
    // Castle host replies taken so far: the castle tab refills its rows when one came after it
    // last filled them.
    std::int32_t m_hostReplies = 0;
    std::int32_t m_HostType = 0;
    std::int32_t m_ApplyState = 1;
    std::int32_t m_ActivityState = 0;
    bool m_RefApplyList = false;
    std::vector<std::shared_ptr<ProtoNetWorkMessage::shabake_war_league_info>> m_ShabakeApplyList;
    void SendShabakeApplyListMsg();
    void SendApplyShabakeMsg();
    void SendGetShabakeAward(std::int32_t type);
    void GetOpenShabakeMsg(const ProtoNetWorkMessage::gs2c_shabake_war_host& msg);
    void ChangeSandWarState(std::int32_t activityState);
    void GetShabakeApplyListMsg(const ProtoNetWorkMessage::gs2c_shabake_war_apply_list& msg);
    void GetShabakeAwardRecard(const ProtoNetWorkMessage::gs2c_get_shabake_war_award& msg);
    // Inside the application window (both ends excluded) with the war running, or an award to take.
    bool HavCanApplyShabake() const;
    // Guild copies: the copy being looked at and the one entered.
    const LeagueDef* m_currentDef = nullptr;
    const LeagueDef* m_currentSelectDef = nullptr;
    // A copy this client asked to open; only its own reply tells the guild chat.
    std::int32_t m_copyOpenRequested = 0;
    void SendCopyLeague(std::int32_t id);
    void SendPreEnterCopyLeague(std::int32_t id);
    void OpenCopyLeagueMsgRecaver(const ProtoNetWorkMessage::gs2c_open_copy_league& msg);
    void CopyLeague(const ProtoNetWorkMessage::gs2c_copy_league& msg);
    void SetCurSelectDef() { m_currentSelectDef = m_currentDef; }
    bool HaveCanOpenCopyFace() const;
    bool HaveOpenCopyFace() const;
    std::int32_t GetCurrentCopyFaceIndex() const;

private:
    // Steps 2 to 6 of filling from a league record, shared by the info and creation replies.
    void FillLeague(const ProtoNetWorkMessage::league_info& league);
    void InitGuildBossConstDefine();

    std::int64_t m_leagueId = 0;
    std::string announcement;
    mutable bool isShowCanApplyRed = false;
    bool IsOpenGuild = false;
    std::string Command;
    // Weak, so that a role change emptying the activity manager leaves no stale entry.
    std::weak_ptr<::GuildBossActivityData> m_GuildBossActivityData;
    std::weak_ptr<::GuildPVPActivityData> m_GuildPVPActivityData;
    std::int32_t m_endPVPMapId = 0;

public:
    // Guild boss: the guilds and players taking part, the guilds slowed, the speed-up bought.
    std::vector<server_boss_league_info_mode> m_guildBossList;
    std::vector<std::shared_ptr<ProtoNetWorkMessage::server_boss_player_info>> m_guildPlayerList;
    std::vector<std::int64_t> m_hadSetLeagueList;
    bool m_speedUp = false;
    // Guild battlefield rankings as last pushed.
    std::vector<std::shared_ptr<ProtoNetWorkMessage::pvp_league_score_info>> m_PVPLeagueList;
    std::vector<std::shared_ptr<ProtoNetWorkMessage::pvp_player_score_info>> m_PVPPlayerList;

    void RequestSpeedUp();
    void RequestSlowGuild(std::int64_t guildId);
    // The sum of the players' damage of that guild, wrapping like the server's 32 bits.
    std::int32_t GetLeagueDamageByID(std::int64_t leagueId) const;
    void ClearGuildBossInfo();
    void ReceiveGuildBossInfo(const ProtoNetWorkMessage::gs2c_server_boss_info& msg);
    void ReceiveAddLeague(const ProtoNetWorkMessage::gs2c_server_boss_league_info_add& msg);
    void ReceiveAddPlayer(const ProtoNetWorkMessage::gs2c_server_boss_player_info_add& msg);
    void ReceiveUpdateServerBossDamage(const ProtoNetWorkMessage::gs2c_server_boss_update_damage& msg);
    void ReceiveUpdateServerBossRate(const ProtoNetWorkMessage::gs2c_server_boss_update_rate& msg);
    void ReceiveSpeedUp(const ProtoNetWorkMessage::gs2c_server_boss_speedup& msg);
    void ReceiveSlowGuild(const ProtoNetWorkMessage::gs2c_server_boss_slow& msg);
    void ClearGuildPVPInfo();
    void ReceiveLeaguePVPRank(const ProtoNetWorkMessage::gs2c_league_pvp_rank& msg);
    void ReceiveLeaguePVPScore(const ProtoNetWorkMessage::gs2c_league_pvp_score_update& msg);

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
};
