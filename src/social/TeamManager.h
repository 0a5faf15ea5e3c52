#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "helpers/DateTime.h"
#include "protocol/block_23xxx.pb.h"
#include "world/units/TeamMemberInfo.h"

enum class ChatChannel_Type : int;

// The pages of the team window; TeamController::ShowType names it.
enum class TeamController_ShowType : int {
    None = -1,
    MyTeam = 1,
    NearTeam = 2,
    InvitationTeam = 3,
    QuickTeam = 4,
    RequestList = 5
};

// The team of the role in play: members, leader, the team lists and join requests last received,
// the settings and the target. It sends every team request; the team handlers are its writers.
class TeamManager : public SingleInstance::SingleInstance<TeamManager> {
public:
    enum class TeamSetType : int { autoTeam = 1, autoTeamNeverTips = 2, autoAllow = 3, autoJoin = 4 };
    enum class TeamTargetType : int {
        noType = 0,
        bossType = 1,
        activityType = 2,
        taskType = 3,
        otherType = 4
    };

    using TeamList = std::vector<ProtoNetWorkMessage::gs2c_team_info>;
    using RequestMap = OrderedMap<std::int64_t, ProtoNetWorkMessage::apply_member_info>;

    TeamManager();
    ~TeamManager();
    TeamManager(const TeamManager&) = delete;
    TeamManager& operator=(const TeamManager&) = delete;

    std::int64_t m_teamID = 0;
    std::int64_t m_leaderID = 0;
    bool m_isCreate = false;
    TeamMembers m_teamInfo{5};
    TeamList m_NearTeamList;
    TeamList m_AllTeamList;
    RequestMap m_RequsetList;
    OrderedMap<std::int64_t, DateTime> m_inviteInterval;
    bool IsAutoJoin = true;
    bool IsAutoAllow = false;
    bool IsAutoTeam = false;
    std::int32_t teamSet = 0;
    bool IsChangeMap = false;
    bool IsRequestJoinAllTeam = false;
    TeamController_ShowType selectedType = TeamController_ShowType::MyTeam;
    std::int32_t m_curSelectTeamTargetID = 0;
    bool m_bChangeTeamTarget = false;

    // Queries.
    bool HaveTeam() const { return m_isCreate; }
    int Count() const { return static_cast<int>(m_teamInfo.size()); }
    std::vector<std::int64_t> GetMemberList() const;
    const TeamMembers& GetMemberDic() const { return m_teamInfo; }
    const TeamMemberInfo* GetTeamMmeber(std::int64_t id) const { return m_teamInfo.Find(id); }
    bool HaveID(std::int64_t id) const { return m_teamInfo.ContainsKey(id); }
    bool IsTeamLeader() const;
    const TeamList& GetNearTeamList() const { return m_NearTeamList; }
    const TeamList& GetAllTeamList() const { return m_AllTeamList; }
    const RequestMap& GetRequestList() const { return m_RequsetList; }
    std::int32_t GetTeamTarget() const { return m_curSelectTeamTargetID; }
    bool check2BinaryPosition(TeamSetType type) const;
    OrderedMap<std::int64_t, DateTime>& inviteInterval() { return m_inviteInterval; }
    bool IsRememberTip() const { return m_isRememberTip; }
    void set_IsRememberTip(bool value) { m_isRememberTip = value; }

    // State changes.
    void CreateTeam(std::int64_t teamID, std::int64_t leaderID);
    void AddMember(const ProtoNetWorkMessage::team_member_info& msg);
    void RemoveMember(std::int64_t id);
    // No team: the voice room is told, members, lists and requests are emptied, the target is -1.
    void Clear();
    void SetTeamSet(std::int32_t set);
    void SetTeamTarget(std::int32_t targetID);
    void SetRequestList(const std::vector<ProtoNetWorkMessage::apply_member_info>& list);
    void AddRequestPlayer(const ProtoNetWorkMessage::apply_member_info& info);
    void RemoveRequestPlayer(const ProtoNetWorkMessage::apply_member_info& info);
    void ChangeInfo(std::int64_t id, std::int32_t type, std::int64_t data);
    void SetNearTeamList(TeamList list);
    void SetAllTeamList(TeamList list);
    // Game event Team_Info with the members and the leader.
    void UpdateUI() const;

    // Requests.
    void CreateMyTeam();
    void RequsetNearTeamList();
    void RequsetAllTeamList();
    void RequestJoinAllTeam();
    void RequestJoinTeam(std::int64_t TeamId);
    // The quick page's rows: their notice follows the answer.
    void RequestJoinTeam(std::int64_t TeamId, bool fromQuickRow);
    void LeaveTeam();
    void KickMember(std::int64_t Index);
    void ChangeLeaderToPlayer(std::int64_t playerID);
    void AgreePlayer(std::int64_t playerID, bool isAgree);
    void AgreeInvite(std::int64_t inviterID);
    void RefusingInvite(std::int64_t inviterID);
    void AgreeJoin();
    void RefusingJoin();
    void ChangeTeamSet(TeamSetType type, bool isTrue);
    void ReqChangeTeamTarget();
    void InvitePlayer(std::int64_t inviterID);
    void ShouPlayerForChatChannel(ChatChannel_Type ChatChannelType);
    void ShouPlayerForTarget(std::int32_t targetID);
    void RequsetAutoJoinNearTeam();

    // The answers to the invitations and join requests sent, in the order they were sent.
    void OnInviteAnswered(std::int32_t retCode);
    void OnApplyAnswered(std::int32_t retCode);

    static constexpr int kInviteSent = 300500001;
    static constexpr int kInviteRefused = 300500002;
    static constexpr int kApplySent = 70008;
    static constexpr int kApplySentFromQuickRow = 21124000;
    static constexpr int kApplyRefused = 21124001;

private:
    void ShouPlayer(ChatChannel_Type channel);

    int m_pendingInvites = 0;
    std::deque<bool> m_pendingApplies;

    bool m_isRememberTip = false;
};
