/*
 * Declares one handler class per dragon-ball message, each binding a protobuf type to its message
 * code through ProcesserBase, with process() doing the work on the received object.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_322xx.pb.h"

namespace NetWorkMessage {

// The whole dragon-ball record.
class Processergs2c_dragon_ball_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_dragon_ball_info, Processergs2c_dragon_ball_info> {
public:
    // Taken from the protocol's GameCode and not written as a number, so it follows the protocol
    // when codes change.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_dragon_ball_info);
    void process() override;
    // A plain literal: renaming the class does not change it, so the two must be edited together.
    const char* ClassName() const override { return "Processergs2c_dragon_ball_info"; }
};

// The answer to a ball activation or the summon.
class Processergs2c_dragon_ball_activate
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_dragon_ball_activate,
                           Processergs2c_dragon_ball_activate> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_dragon_ball_activate);
    // Must look at ret_code first, since this answer can also report a refusal.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_dragon_ball_activate"; }
};

// The answer to a wish.
class Processergs2c_dragon_ball_wish
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_dragon_ball_wish, Processergs2c_dragon_ball_wish> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_dragon_ball_wish);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_dragon_ball_wish"; }
};

}  // namespace NetWorkMessage
