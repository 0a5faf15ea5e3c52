/*
 * Keeps the client's picture of the player's team and turns team actions into server requests.
 * Requests do not change the member list or leader themselves: the stored state moves when
 * CreateTeam, AddMember, RemoveMember, ChangeInfo or Clear is called, and UpdateUI then publishes
 * it as an event. UI events reach the request methods through handlers bound in the constructor,
 * while the hooks registered at the bottom let scene, player and unit code query the same
 * instance. Join and invite requests leave a pending mark, so an answer can be matched to what was
 * asked.
 */
#include "social/TeamManager.h"

#include <algorithm>
#include <cmath>

#include "config/tables/GuildTeamChat.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "platform/Time.h"
#include "protocol/block_15xxx.pb.h"
#include "social/Chat.h"
#include "social/SMSManager.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/player/Property_Type.h"
#include "world/scene/SceneServices.h"
#include "world/units/UnitHooks.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// Same number that m_teamInfo is constructed with in the header. Here it only stops recruiting
// messages for a full team; AddMember does not check it.
constexpr int kMaxMembers = 5;
// Replies the server still owes; a lost reply must not grow the queue for ever.
constexpr std::size_t kMaxPending = 32;

// Read afresh on each call, so the id follows the player data if the role changes.
std::int64_t OwnId() {
    return GameGlobalData::instance().playerData().m_info.m_ID;
}

using FloatingText::Notice;

// The message goes out by address and callers pass locals or temporaries, so the pointer is good
// only until this call returns.
template <class M>
void Send(const M& message, GameCode code) {
    MapServer::instance().Send(&message, code);
}

}  // namespace

// Each binding here has a twin in the destructor with the same event, object and method. Add or
// remove them in pairs, or the event manager is left holding a handler to a destroyed object.
TeamManager::TeamManager() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::Invite_Team, this, &TeamManager::InvitePlayer);
    ui.AddEvent(UIEventEnum::Refuse_Invite, this, &TeamManager::RefusingInvite);
    ui.AddEvent(UIEventEnum::Agree_Invite, this, &TeamManager::AgreeInvite);
    ui.AddEvent(UIEventEnum::Refuse_Join, this, &TeamManager::RefusingJoin);
    ui.AddEvent(UIEventEnum::Agree_Join, this, &TeamManager::AgreeJoin);
    ui.AddEvent(UIEventEnum::Leave_Team, this, &TeamManager::LeaveTeam);
    ui.AddEvent(UIEventEnum::Kick_Member, this, &TeamManager::KickMember);
}

TeamManager::~TeamManager() {
    // At shutdown the event manager may be destroyed first. Its handlers are then gone with it,
    // and instance() must not be reached.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::Invite_Team, this, &TeamManager::InvitePlayer);
    ui.RemoveEvent(UIEventEnum::Refuse_Invite, this, &TeamManager::RefusingInvite);
    ui.RemoveEvent(UIEventEnum::Agree_Invite, this, &TeamManager::AgreeInvite);
    ui.RemoveEvent(UIEventEnum::Refuse_Join, this, &TeamManager::RefusingJoin);
    ui.RemoveEvent(UIEventEnum::Agree_Join, this, &TeamManager::AgreeJoin);
    ui.RemoveEvent(UIEventEnum::Leave_Team, this, &TeamManager::LeaveTeam);
    ui.RemoveEvent(UIEventEnum::Kick_Member, this, &TeamManager::KickMember);
}

// Returns a copy of the ids in the map's own order, so a caller can go on iterating while members
// are added or removed.
std::vector<std::int64_t> TeamManager::GetMemberList() const {
    std::vector<std::int64_t> ids;
    ids.reserve(m_teamInfo.size());
    for (const auto& [id, member] : m_teamInfo)
        ids.push_back(id);
    return ids;
}

bool TeamManager::IsTeamLeader() const {
    const std::int64_t own = OwnId();
    // Zero stands for no leader in m_leaderID. Without the first test, a player id not yet loaded
    // (0) would equal the empty leader id and count as leader.
    return own != 0 && own == m_leaderID;
}

// Setting values start at 1 while bits start at 0, hence the subtraction. With teamSet 5 (binary
// 101), autoTeam (1) reads bit 0 and is on, autoAllow (3) reads bit 2 and is on, and autoJoin (4)
// reads bit 3 and is off. The range check keeps the shift defined for values outside 1 to 32, and
// the unsigned cast keeps the sign bit from smearing.
bool TeamManager::check2BinaryPosition(TeamSetType type) const {
    const int bit = static_cast<int>(type) - 1;
    return bit >= 0 && bit < 32 && ((static_cast<std::uint32_t>(teamSet) >> bit) & 1u) != 0;
}

// The ids and m_isCreate are stored before the events go out, so listeners that ask HaveTeam or
// read m_teamID see the new team. Members are not touched here; they arrive through AddMember.
void TeamManager::CreateTeam(std::int64_t teamID, std::int64_t leaderID) {
    m_teamID = teamID;
    m_leaderID = leaderID;
    m_isCreate = true;
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Team_Create);
    UICBE::instance().OnEvent(ChatBroadcast::VoiceRoomIDRefesh, ChatChannel_Type::Team);
}

void TeamManager::AddMember(const ProtoNetWorkMessage::team_member_info& msg) {
    // A member already present keeps the existing record, so a repeated message does not overwrite
    // values that ChangeInfo has since updated.
    if (m_teamInfo.ContainsKey(msg.id()))
        return;
    m_teamInfo.Set(msg.id(), TeamMemberInfo(msg));
}

void TeamManager::RemoveMember(std::int64_t id) {
    m_teamInfo.Remove(id);
}

void TeamManager::Clear() {
    UICBE::instance().OnEvent(ChatBroadcast::VoiceRoomIDRefesh, ChatChannel_Type::Team);
    m_teamInfo.Clear();
    m_NearTeamList.clear();
    m_AllTeamList.clear();
    m_RequsetList.Clear();
    m_teamID = 0;
    m_leaderID = 0;
    m_isCreate = false;
    m_curSelectTeamTargetID = -1;
}

// teamSet must be stored first, because check2BinaryPosition reads the field and not the argument.
// The three flags are cached copies; writing teamSet directly would leave them stale.
void TeamManager::SetTeamSet(std::int32_t set) {
    teamSet = set;
    IsAutoTeam = check2BinaryPosition(TeamSetType::autoTeam);
    IsAutoAllow = check2BinaryPosition(TeamSetType::autoAllow);
    IsAutoJoin = check2BinaryPosition(TeamSetType::autoJoin);
}

// The change flag is raised only when the id differs, and the comparison has to come before the
// assignment. The UI event goes out even for an unchanged target.
void TeamManager::SetTeamTarget(std::int32_t targetID) {
    if (targetID != m_curSelectTeamTargetID)
        m_bChangeTeamTarget = true;
    m_curSelectTeamTargetID = targetID;
    UIEM::instance().OnEvent(UIEventEnum::Set_Team_Target);
}

// Merges into the stored requests without emptying them first, so applicants missing from this
// list stay until RemoveRequestPlayer or Clear.
void TeamManager::SetRequestList(const std::vector<ProtoNetWorkMessage::apply_member_info>& list) {
    for (const ProtoNetWorkMessage::apply_member_info& info : list)
        m_RequsetList.Set(info.id(), info);
}

void TeamManager::AddRequestPlayer(const ProtoNetWorkMessage::apply_member_info& info) {
    // The first request from a player is kept; a repeat with the same id changes nothing.
    if (!m_RequsetList.ContainsKey(info.id()))
        m_RequsetList.Set(info.id(), info);
}

void TeamManager::RemoveRequestPlayer(const ProtoNetWorkMessage::apply_member_info& info) {
    m_RequsetList.Remove(info.id());
}

// Copies one changed property into the stored member. Ids outside the team and other property
// types are ignored. No event is raised, so the caller follows up with UpdateUI.
void TeamManager::ChangeInfo(std::int64_t id, std::int32_t type, std::int64_t data) {
    TeamMemberInfo* member = m_teamInfo.Find(id);
    if (!member)
        return;
    // Keeps the low 32 bits and reinterprets them as signed: 0x100000064 becomes 100, and -1 stays
    // -1.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(data)));
    switch (static_cast<CommonEnum::Property_Type>(type)) {
        case CommonEnum::Property_Type::Level:
            member->m_level = low;
            break;
        case CommonEnum::Property_Type::Hp:
            member->m_HP = low;
            break;
        case CommonEnum::Property_Type::HpMax:
            member->m_maxHP = low;
            break;
        default:
            break;
    }
}

void TeamManager::SetNearTeamList(TeamList list) {
    m_NearTeamList = std::move(list);
    // Set by RequsetAutoJoinNearTeam. In that mode the list is used to apply to teams and
    // Team_GetNearTeam is not raised. Three teams nearby mean three join requests, while an empty
    // list means asking for a team of one's own.
    if (IsChangeMap) {
        if (!m_NearTeamList.empty()) {
            for (const auto& team : m_NearTeamList)
                RequestJoinTeam(team.team_id());
            IsChangeMap = false;
        } else {
            CreateMyTeam();
        }
        return;
    }
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Team_GetNearTeam, m_NearTeamList);
}

void TeamManager::SetAllTeamList(TeamList list) {
    m_AllTeamList = std::move(list);
    // Oldest team first, which is also the order in which the join requests below go out. Teams
    // with equal creation times keep the order they were received in.
    std::stable_sort(m_AllTeamList.begin(), m_AllTeamList.end(),
                     [](const auto& a, const auto& b) { return a.create_ts() < b.create_ts(); });
    // Marks a list fetched by RequestJoinAllTeam and is cleared after one use, so a later plain
    // refresh does not apply to every team again. Unlike the nearby list, the event below is
    // raised in either case.
    if (IsRequestJoinAllTeam) {
        if (m_AllTeamList.empty())
            CreateMyTeam();
        else
            for (const auto& team : m_AllTeamList)
                RequestJoinTeam(team.team_id());
        IsRequestJoinAllTeam = false;
    }
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Team_GetAllTeam, m_AllTeamList);
}

void TeamManager::UpdateUI() const {
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Team_Info, m_teamInfo, m_leaderID);
}

// Only asks the server. m_isCreate stays false until CreateTeam is called, so two quick calls can
// both send.
void TeamManager::CreateMyTeam() {
    if (m_isCreate)
        return;
    Send(ProtoNetWorkMessage::c2gs_team_create(), GameCode::cmd_c2gs_team_create);
}

void TeamManager::RequsetNearTeamList() {
    Send(ProtoNetWorkMessage::c2gs_team_info_list_nearby(), GameCode::cmd_c2gs_team_info_list_nearby);
}

void TeamManager::RequsetAllTeamList() {
    Send(ProtoNetWorkMessage::c2gs_team_info_list_all(), GameCode::cmd_c2gs_team_info_list_all);
}

// The flag is raised before the request, so that SetAllTeamList finds it when the list arrives.
void TeamManager::RequestJoinAllTeam() {
    IsRequestJoinAllTeam = true;
    RequsetAllTeamList();
}

void TeamManager::RequestJoinTeam(std::int64_t TeamId) {
    RequestJoinTeam(TeamId, false);
}

void TeamManager::RequestJoinTeam(std::int64_t TeamId, bool fromQuickRow) {
    ProtoNetWorkMessage::c2gs_team_apply request;
    request.set_team_leader_id(TeamId);
    Send(request, GameCode::cmd_c2gs_team_apply);
    // One flag is queued per request, telling OnApplyAnswered where it came from. At 32 unanswered
    // requests the oldest flag makes room for the new one.
    if (m_pendingApplies.size() >= kMaxPending)
        m_pendingApplies.pop_front();
    m_pendingApplies.push_back(fromQuickRow);
}

// Takes the oldest flag, which relies on answers arriving in the order the requests were sent.
// With nothing queued, the answer is treated as not coming from a quick row. A refusal is shown
// for quick rows only, so applying to a whole list does not raise a notice per refusing team.
void TeamManager::OnApplyAnswered(std::int32_t retCode) {
    bool fromQuickRow = false;
    if (!m_pendingApplies.empty()) {
        fromQuickRow = m_pendingApplies.front();
        m_pendingApplies.pop_front();
    }
    if (retCode == 0) {
        if (fromQuickRow)
            Notice(kApplySentFromQuickRow);
        Notice(kApplySent);
    } else if (fromQuickRow) {
        Notice(kApplyRefused);
    }
}

void TeamManager::OnInviteAnswered(std::int32_t retCode) {
    // An answer the client did not ask for (another device, a replay) shows nothing.
    if (m_pendingInvites == 0)
        return;
    --m_pendingInvites;
    Notice(retCode == 0 ? kInviteSent : kInviteRefused);
}

void TeamManager::LeaveTeam() {
    ProtoNetWorkMessage::c2gs_exit_team request;
    request.set_team_id(m_teamID);
    Send(request, GameCode::cmd_c2gs_exit_team);
}

// Index is sent as the member's id; it is not a position in the list.
void TeamManager::KickMember(std::int64_t Index) {
    ProtoNetWorkMessage::c2gs_team_kick_out_member request;
    request.set_member_id(Index);
    Send(request, GameCode::cmd_c2gs_team_kick_out_member);
}

void TeamManager::ChangeLeaderToPlayer(std::int64_t playerID) {
    ProtoNetWorkMessage::c2gs_team_leader_change request;
    request.set_player_id(playerID);
    Send(request, GameCode::cmd_c2gs_team_leader_change);
}

// Answers an applicant. Here, as in the invitation replies, type 0 means yes and 1 means no, the
// reverse of is_approve in AgreeJoin and RefusingJoin.
void TeamManager::AgreePlayer(std::int64_t playerID, bool isAgree) {
    if (playerID == OwnId())
        return;
    ProtoNetWorkMessage::c2gs_team_apply_agree request;
    request.set_player_id(playerID);
    request.set_type(isAgree ? 0 : 1);
    Send(request, GameCode::cmd_c2gs_team_apply_agree);
}

void TeamManager::AgreeInvite(std::int64_t inviterID) {
    ProtoNetWorkMessage::c2gs_team_invite_agree request;
    request.set_team_leader_id(inviterID);
    request.set_type(0);
    Send(request, GameCode::cmd_c2gs_team_invite_agree);
}

void TeamManager::RefusingInvite(std::int64_t inviterID) {
    ProtoNetWorkMessage::c2gs_team_invite_agree request;
    request.set_team_leader_id(inviterID);
    request.set_type(1);
    Send(request, GameCode::cmd_c2gs_team_invite_agree);
}

// Carries no player or team id, just the decision, with 1 for approval and 0 for refusal.
void TeamManager::AgreeJoin() {
    ProtoNetWorkMessage::c2gs_aprove_or_refuse_join_team request;
    request.set_is_approve(1);
    Send(request, GameCode::cmd_c2gs_aprove_or_refuse_join_team);
}

void TeamManager::RefusingJoin() {
    ProtoNetWorkMessage::c2gs_aprove_or_refuse_join_team request;
    request.set_is_approve(0);
    Send(request, GameCode::cmd_c2gs_aprove_or_refuse_join_team);
}

// Sends the setting's number, not a bit mask: autoAllow goes out as 3. The local flags change only
// through SetTeamSet.
void TeamManager::ChangeTeamSet(TeamSetType type, bool isTrue) {
    ProtoNetWorkMessage::c2gs_change_team_set request;
    request.set_team_set(static_cast<std::int32_t>(type));
    request.set_type(isTrue ? 1 : 0);
    Send(request, GameCode::cmd_c2gs_change_team_set);
}

void TeamManager::ReqChangeTeamTarget() {
    if (!m_bChangeTeamTarget)
        return;
    ProtoNetWorkMessage::c2gs_team_target_id_change request;
    request.set_target_id(m_curSelectTeamTargetID);
    Send(request, GameCode::cmd_c2gs_team_target_id_change);
}

// inviterID is the player being invited. Inviting is open to the leader and to a player without a
// team (leader id 0); other members get a notice and no request is sent.
void TeamManager::InvitePlayer(std::int64_t inviterID) {
    const std::int64_t own = OwnId();
    if (m_leaderID != 0 && m_leaderID != own) {
        Notice(300500007);
    } else {
        if (inviterID == own)
            return;
        ProtoNetWorkMessage::c2gs_invite_team request;
        request.set_invitee_id(inviterID);
        Send(request, GameCode::cmd_c2gs_invite_team);
        // The "sent" notice waits for the server's answer, which may refuse.
        if (m_pendingInvites < static_cast<int>(kMaxPending))
            ++m_pendingInvites;
    }
    m_inviteInterval.Set(inviterID, GameHelpers::DTServerTime());
}

void TeamManager::ShouPlayerForChatChannel(ChatChannel_Type ChatChannelType) {
    ShouPlayer(ChatChannelType);
}

void TeamManager::ShouPlayerForTarget(std::int32_t targetID) {
    SetTeamTarget(targetID);
    ShouPlayer(ChatChannel_Type::Recruit);
}

// Posts a recruiting line to a chat channel. The checks run from cooldown to leadership, free
// places and guild membership, and the first that fails shows its message and ends the call. The
// cooldown starts only after a send, so a failed attempt costs no waiting time.
void TeamManager::ShouPlayer(ChatChannel_Type channel) {
    const auto key = static_cast<std::int32_t>(channel);
    // One clock reading serves both the cooldown check and MarkSent at the end.
    const float now = GameHelpers::time();
    Chat::InitChatTime();
    if (const int left = Chat::SecondsLeft(key, now); left > 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, Format(GameHelpers::Language(70033), left));
        return;
    }
    const std::int64_t own = OwnId();
    if (m_leaderID != 0 && m_leaderID != own) {
        Notice(300500007);
        return;
    }
    const int n = Count();
    if (n >= kMaxMembers) {
        Notice(300500005);
        return;
    }
    if (channel == ChatChannel_Type::Faction && !GuildInfo::instance().m_haveGuild) {
        Notice(760014);
        return;
    }
    // Ids below 1 mean no target, which covers the initial 0 and the -1 left by Clear. These, and
    // ids the table does not know, use the text that has only the member count.
    const TeamTargetDef* target =
        m_curSelectTeamTargetID < 1
            ? nullptr
            : TeamTargetDefManagerInstance::instance().GetDataByID(m_curSelectTeamTargetID);
    const std::string text = target ? Format(GameHelpers::Language(21149001), n, target->m_name)
                                    : Format(GameHelpers::Language(21149000), n);
    ProtoNetWorkMessage::c2gs_chat request;
    request.set_channel_id(key);
    request.set_msg(text);
    request.set_sub_type(0);
    request.set_team_id(m_teamID);
    Send(request, GameCode::cmd_c2gs_chat);
    Notice(300500003);
    Chat::MarkSent(key, now);
}

// Swaps the current team for one nearby when automatic teaming is on. The work finishes in
// SetNearTeamList, which sees IsChangeMap when the list arrives. The player is asked first unless
// an earlier confirmation was made with the remember box ticked.
void TeamManager::RequsetAutoJoinNearTeam() {
    if (!IsAutoTeam) {
        IsChangeMap = false;
        return;
    }
    IsChangeMap = true;
    if (m_isRememberTip) {
        LeaveTeam();
        RequsetNearTeamList();
        return;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // Shared by two callbacks that run after this function has returned: the checkbox writes it
    // and the confirm button reads it. A local captured by reference would be dead by then.
    auto remember = std::make_shared<bool>(false);
    const auto close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    hint->SetHint(
        HintType::Text | HintType::Remember | HintType::Both, GameHelpers::Language(21154000),
        GameHelpers::Language(70002), close, GameHelpers::Language(70001),
        [this, remember, close] {
            // Leaving is sent before the list is requested, so the exit precedes the join requests
            // that the list sets off. The remembered choice is stored only on confirmation;
            // ticking the box and then cancelling changes nothing.
            LeaveTeam();
            RequsetNearTeamList();
            m_isRememberTip = *remember;
            close();
        },
        false, GameHelpers::Language(21155000), [remember](bool on) { *remember = on; });
}

// Ties Clear to the role reset, so one role's team, lists and requests do not carry over to the
// next.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("TeamManager.Clear", [] { TeamManager::instance().Clear(); });
}

ORRIN_REGISTER {
    Scene::SceneServices::Installers().Add([](Scene::SceneServices& s) {
        // Looks the manager up when called and not at registration, so installing the services
        // does not need it to exist yet.
        s.copies.joinNearTeam = [] { TeamManager::instance().RequsetAutoJoinNearTeam(); };
    });
    PlayerHooks::HaveTeam().Set([] { return TeamManager::instance().HaveTeam(); });
    PlayerHooks::IsTeammate().Set([](std::int64_t id) { return TeamManager::instance().HaveID(id); });
}

// Lets unit code read and update the team through hooks. State changes are dropped without a team;
// otherwise UpdateUI runs after each one, even when ChangeInfo ignored the id or the property.
// InTeamRecord checks HasInstance first and answers false when there is no manager.
ORRIN_REGISTER {
    UnitHooks::OwnTeamStateChanged().Set([](std::int64_t id, std::int32_t type, std::int64_t data) {
        TeamManager& team = TeamManager::instance();
        if (!team.HaveTeam())
            return;
        team.ChangeInfo(id, type, data);
        team.UpdateUI();
    });
    UnitHooks::TeamMembers().Set([] { return TeamManager::instance().GetMemberList(); });
    UnitHooks::TeamId().Set([] { return TeamManager::instance().m_teamID; });
    UnitHooks::InTeamRecord().Set(
        [](std::int64_t id) { return TeamManager::HasInstance() && TeamManager::instance().HaveID(id); });
}
