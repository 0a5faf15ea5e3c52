/*
 * Applies the server's team messages to the client: each handler reads its decoded message from
 * m_ProtoObj, passes the content to TeamManager or FriendManager, and raises notices and UI events
 * as needed. Where a handler changes the members, the refresh comes after the change, so a redraw
 * reads the new state. The file-local helpers are shared: Notice shows a language text,
 * TeamRefresh redraws the team views, and Copy turns a repeated field into a vector. Several
 * handlers only report the result of a request and change no member.
 */
#include "social/TeamProcessers.h"

#include <vector>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/ui/Markup.h"
#include "social/FriendManager.h"
#include "social/TeamManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/units/PlayerBase.h"
#include "world/units/PlayerManager.h"

namespace NetWorkMessage {

// One line for each handler class the header declares; a new class needs its own line here too.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_invite_team);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_add_team_member);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_remove_team_member);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_exit_team);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_remove_team);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_change_team_set);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_kick_out_member);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_member_property_sync);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_info_list_all);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_info_list_nearby);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_apply);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_invite_agree);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_apply_agree);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_target_id_change);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_team_player_list_nearby);

namespace {

std::int64_t OwnId() {
    return GameGlobalData::instance().playerData().m_info.m_ID;
}

void Notice(int id) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(id));
}

// Names are other players' text: shown literally, never as mark-up.
void Notice(int id, const std::string& name) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                             Format(GameHelpers::Language(id), Engine::UI::EscapeMarkup(name)));
}

// Call this after the team state has changed, not before. Processergs2c_remove_team raises its own
// set of events instead, without Show_MyTeam.
void TeamRefresh() {
    UIEM::instance().OnEvent(UIEventEnum::Show_MyTeam);
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    TeamManager::instance().UpdateUI();
}

// A player in view answers with his name.
void NoticeKnownPlayer(int id, std::int64_t playerId) {
    // When the player is not found there is no name to show, and the notice is dropped without a
    // trace.
    if (const PlayerBase* player = PlayerManager::instance().Find(playerId))
        Notice(id, player->Info().m_name);
}

// The result holds its own elements, so the receiving manager does not depend on the lifetime of
// the message.
template <class R>
std::vector<typename R::value_type> Copy(const R& repeated) {
    return std::vector<typename R::value_type>(repeated.begin(), repeated.end());
}

}  // namespace

void Processergs2c_invite_team::process() {
    TeamManager::instance().OnInviteAnswered(m_ProtoObj->ret_code());
}

void Processergs2c_team_info::process() {
    const ProtoNetWorkMessage::gs2c_team_info& msg = *m_ProtoObj;
    TeamManager& team = TeamManager::instance();
    // Adds the members first and creates the team afterwards. With an empty list no team is
    // created, and the state stays as it was before the call.
    const auto rebuild = [&] {
        for (const auto& member : msg.member_list())
            team.AddMember(member);
        if (msg.member_list_size() > 0)
            team.CreateTeam(msg.team_id(), msg.leader_id());
    };
    if (team.HaveTeam()) {
        // Only the counts are compared. With 3 members held and 4 reported, the team is cleared
        // and rebuilt; with 3 and 3 the member records stay as they are and only the leader is
        // checked.
        if (team.Count() != msg.member_size()) {
            team.Clear();
            rebuild();
        } else if (msg.member_size() != 0 && msg.leader_id() != team.m_leaderID) {
            // Must be set before TeamRefresh below, so that the redraw finds the new leader.
            team.m_leaderID = msg.leader_id();
            Notice(21129000, msg.leader_name());
        }
    } else {
        rebuild();
        // No notice when the role leads the team itself or when the message names no leader.
        if (msg.leader_id() != 0 && msg.leader_id() != OwnId()) {
            std::string leaderName;
            // The name is looked up in the member list; if the leader is not in it, the notice is
            // still shown, with an empty name.
            for (const auto& member : msg.member_list())
                if (member.id() == msg.leader_id()) {
                    leaderName = member.name();
                    break;
                }
            Notice(21135000, leaderName);
        }
    }
    TeamRefresh();
    // Requests and target are taken from each message on both paths, whether or not the members
    // changed.
    team.SetRequestList(Copy(msg.apply_member_info_list()));
    team.SetTeamTarget(msg.target_id());
    PlayerManager::instance().ShowPlayerTypeChange();
}

void Processergs2c_add_team_member::process() {
    const ProtoNetWorkMessage::gs2c_add_team_member& msg = *m_ProtoObj;
    // Reading an unset protobuf submessage yields a default instance, which would otherwise be
    // added as a member.
    if (!msg.has_member()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "gs2c_add_team_member without its member; no change");
        return;
    }
    TeamManager::instance().AddMember(msg.member());
    // The role's own joining gives no notice, but the views are still refreshed.
    if (msg.member().id() != OwnId())
        Notice(21126000, msg.member().name());
    TeamRefresh();
}

void Processergs2c_remove_team_member::process() {
    const ProtoNetWorkMessage::gs2c_remove_team_member& msg = *m_ProtoObj;
    TeamManager& team = TeamManager::instance();
    // An id that is not in the team ends here, with neither a notice nor a refresh.
    const TeamMemberInfo* member = team.GetTeamMmeber(msg.member_id());
    if (!member)
        return;
    // Copied because `member` points at the manager's own record, which Clear or RemoveMember may
    // drop.
    const std::string name = member->m_name;
    const bool self = msg.member_id() == OwnId();
    // The reason picks the notice. For the role itself 2 shows a notice and clears the team, while
    // 0 clears it silently. An unknown reason gives no notice, yet the member is still removed
    // below.
    switch (msg.reason()) {
        case 2:
            if (self) {
                Notice(21127000);
                team.Clear();
            } else {
                Notice(21153000, name);
            }
            break;
        case 1:
            Notice(21152000, name);
            break;
        case 0:
            if (self)
                team.Clear();
            else
                Notice(21151000, name);
            break;
        default:
            break;
    }
    // Also reached after Clear, when the id may already be gone.
    team.RemoveMember(msg.member_id());
    TeamRefresh();
}

void Processergs2c_exit_team::process() {
    // A non-zero code leaves the team untouched.
    if (m_ProtoObj->ret_code() != 0)
        return;
    TeamManager::instance().Clear();
    TeamRefresh();
}

void Processergs2c_remove_team::process() {
    TeamManager::instance().Clear();
    UIEM::instance().OnEvent(UIEventEnum::Refresh_TeamInfo);
    UIEM::instance().OnEvent(UIEventEnum::UPdate_QuickteamBtn);
    UIEM::instance().OnEvent(UIEventEnum::Update_NearteamBtn);
    TeamManager::instance().UpdateUI();
}

void Processergs2c_change_team_set::process() {
    TeamManager::instance().SetTeamSet(m_ProtoObj->team_set());
}

// Changes no member; the handler here that drops a single one is Processergs2c_remove_team_member.
void Processergs2c_team_kick_out_member::process() {
    TeamRefresh();
}

void Processergs2c_team_member_property_sync::process() {
    const ProtoNetWorkMessage::gs2c_team_member_property_sync& msg = *m_ProtoObj;
    TeamManager::instance().ChangeInfo(msg.player_id(), msg.type(), msg.value());
    // A changed value needs no Show_MyTeam or Refresh_TeamInfo event from here, so TeamRefresh is
    // not used.
    TeamManager::instance().UpdateUI();
}

void Processergs2c_team_info_list_all::process() {
    TeamManager::instance().SetAllTeamList(Copy(m_ProtoObj->team_info_list()));
}

void Processergs2c_team_info_list_nearby::process() {
    TeamManager::instance().SetNearTeamList(Copy(m_ProtoObj->team_info_list()));
}

// The one handler here that feeds FriendManager instead of TeamManager.
void Processergs2c_team_player_list_nearby::process() {
    FriendManager::instance().UpdateNearby(Copy(m_ProtoObj->player_list()));
}

void Processergs2c_team_apply::process() {
    TeamManager::instance().OnApplyAnswered(m_ProtoObj->ret_code());
}

void Processergs2c_team_invite_agree::process() {
    // A failure names the team's leader, but only if PlayerManager can find him.
    if (m_ProtoObj->ret_code() == 0)
        TeamRefresh();
    else
        NoticeKnownPlayer(70022, m_ProtoObj->team_leader_id());
}

void Processergs2c_team_apply_agree::process() {
    if (m_ProtoObj->ret_code() == 0)
        TeamRefresh();
    else
        NoticeKnownPlayer(21134000, m_ProtoObj->player_id());
}

void Processergs2c_team_target_id_change::process() {
    TeamManager::instance().SetTeamTarget(m_ProtoObj->target_id());
}

}  // namespace NetWorkMessage
