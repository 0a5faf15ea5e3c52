/*
 * Declares the handlers for the team messages the server sends, one class for each message. Each
 * derives from ProcesserBase, giving it the protobuf message type and the class itself as template
 * arguments, and supplies the same three things: the message code, the work to do and a printable
 * name. The work reads the message through m_ProtoObj and passes it on to the team or friend
 * manager, raises UI events, or both. The classes add no data members, so whatever lasts beyond a
 * message lives in those managers.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_23xxx.pb.h"

namespace NetWorkMessage {

// The answer to an invitation: its notice follows the code.
class Processergs2c_invite_team
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_invite_team, Processergs2c_invite_team> {
public:
    // Taken from the protocol's own enum at compile time, so the number is not repeated here.
    // Being static, it can be read without a handler object.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_invite_team);
    // Works on m_ProtoObj, which must be set before the call. The code is passed on to
    // TeamManager, which picks the reaction.
    void process() override;
    // Written out by hand, so renaming the class means changing this string as well.
    const char* ClassName() const override { return "Processergs2c_invite_team"; }
};

// The team's state: rebuilt when the member count changed, the leader taken over otherwise.
class Processergs2c_team_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_info, Processergs2c_team_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_info);
    // Chooses between rebuilding and keeping the members by comparing counts, then refreshes the
    // views and sets the join requests and the target in either case.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_info"; }
};

// A member joined.
class Processergs2c_add_team_member
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_add_team_member, Processergs2c_add_team_member> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_add_team_member);
    // A message without its member changes nothing. The notice is left out when the new member is
    // the role itself.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_add_team_member"; }
};

// A member left, was kicked or was dropped.
class Processergs2c_remove_team_member
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_remove_team_member, Processergs2c_remove_team_member> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_remove_team_member);
    // Looks the member up first, because the notice needs the name before the record is dropped.
    // The reason code selects the notice, and for the role itself the codes 0 and 2 clear the
    // whole team.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_remove_team_member"; }
};

// The answer to leaving the team.
class Processergs2c_exit_team
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_exit_team, Processergs2c_exit_team> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_exit_team);
    // Clears the local team only when the return code is 0.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_exit_team"; }
};

// The team is gone.
class Processergs2c_remove_team
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_remove_team, Processergs2c_remove_team> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_remove_team);
    // Clears the team without reading any field, then also updates the quick-team and nearby-team
    // buttons.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_remove_team"; }
};

// The team settings as a bit set.
class Processergs2c_change_team_set
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_change_team_set, Processergs2c_change_team_set> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_change_team_set);
    // Passes the bits on unchanged; TeamManager does the interpreting.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_change_team_set"; }
};

// The answer to a kick.
class Processergs2c_team_kick_out_member
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_kick_out_member,
                           Processergs2c_team_kick_out_member> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_kick_out_member);
    // Refreshes the views whatever the answer says, since the message is not read.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_kick_out_member"; }
};

// A member's level or hit points changed.
class Processergs2c_team_member_property_sync
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_member_property_sync,
                           Processergs2c_team_member_property_sync> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_member_property_sync);
    // Hands player id, property type and value to TeamManager::ChangeInfo, then has the manager
    // update its UI.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_member_property_sync"; }
};

// Every team.
class Processergs2c_team_info_list_all
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_info_list_all, Processergs2c_team_info_list_all> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_info_list_all);
    // Copies the list out of the message before handing it over. No UI event is raised from here.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_info_list_all"; }
};

// The teams nearby.
class Processergs2c_team_info_list_nearby
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_info_list_nearby,
                           Processergs2c_team_info_list_nearby> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_info_list_nearby);
    // Works like the handler for all teams but fills a separate list, so the two do not overwrite
    // each other.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_info_list_nearby"; }
};

// The players nearby, for the invitation page.
class Processergs2c_team_player_list_nearby
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_player_list_nearby,
                           Processergs2c_team_player_list_nearby> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_player_list_nearby);
    // The result goes to FriendManager::UpdateNearby, not to TeamManager.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_player_list_nearby"; }
};

// The answer to a join request.
class Processergs2c_team_apply
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_apply, Processergs2c_team_apply> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_apply);
    // Passes the code on to TeamManager, just as the handler for an invitation's answer does.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_apply"; }
};

// The answer to an invitation's acceptance or refusal.
class Processergs2c_team_invite_agree
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_invite_agree, Processergs2c_team_invite_agree> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_invite_agree);
    // Code 0 refreshes the team views; any other code gives a notice with the team leader's name,
    // if he is known to PlayerManager.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_invite_agree"; }
};

// The answer to the leader's decision on a join request.
class Processergs2c_team_apply_agree
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_apply_agree, Processergs2c_team_apply_agree> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_apply_agree);
    // Same pattern as for the invitation, but a failure names the player given by player_id.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_apply_agree"; }
};

// The team's target.
class Processergs2c_team_target_id_change
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_target_id_change,
                           Processergs2c_team_target_id_change> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_target_id_change);
    // Sets the same target that Processergs2c_team_info sets, for a change that comes without the
    // rest of the team state.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_target_id_change"; }
};

}  // namespace NetWorkMessage
