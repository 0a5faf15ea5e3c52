#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"

namespace NetWorkMessage {

// The daily task's new star, for the accept window.
class Processergs2c_refresh_daily_task_star
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_refresh_daily_task_star,
                           Processergs2c_refresh_daily_task_star> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_refresh_daily_task_star);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_refresh_daily_task_star"; }
};

// A refused friend request tells why; success changes nothing (friends come with their lists).
class Processergs2c_add_friend
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_add_friend, Processergs2c_add_friend> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_add_friend);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_add_friend"; }
};

class Processergs2c_add_friend_by_name
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_add_friend_by_name, Processergs2c_add_friend_by_name> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_add_friend_by_name);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_add_friend_by_name"; }
};

// Another player invites the player into a team: asks, and answers through the team events.
class Processergs2c_team_invite
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_team_invite, Processergs2c_team_invite> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_team_invite);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_team_invite"; }
};

// The text of a refused friend request's code (-1 to -6); empty for any other code.
std::string AddFriendRefusal(int retCode);

}  // namespace NetWorkMessage
