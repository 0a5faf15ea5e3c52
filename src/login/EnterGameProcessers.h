#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_25xxx.pb.h"

namespace NetWorkMessage {

// The answer to entering the world with a role: where the role stands, and the game-play state;
// or the refusal, after which the role choice is offered again.
class Processergs2c_enter_game_ret
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_enter_game_ret, Processergs2c_enter_game_ret> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_enter_game_ret);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_enter_game_ret"; }
};

// Back to role choice: the role's managers are reset and the account's roles listed afresh.
class Processergs2c_return_select_role
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_return_select_role, Processergs2c_return_select_role> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_return_select_role);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_return_select_role"; }
};

}  // namespace NetWorkMessage
