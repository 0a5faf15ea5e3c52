#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace NetWorkMessage {

// Someone asks to join the player's team: a team notice on the main view.
class Processergs2c_team_apply_add
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_apply_add, Processergs2c_team_apply_add> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_apply_add);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_apply_add"; }
};

// A guild invites the player: a guild-invitation notice on the main view.
class Processergs2c_notice_league_invite
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_notice_league_invite,
                           Processergs2c_notice_league_invite> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_notice_league_invite);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_notice_league_invite"; }
};

}  // namespace NetWorkMessage
