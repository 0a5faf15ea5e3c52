/*
 * Declares one handler class for each of the three special ring messages. Each passes its protobuf
 * type and itself to ProcesserBase, takes its ID from the protocol's GameCode enum and does its
 * work in process().
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// The levels of the player's special rings.
class Processergs2c_special_ring_infos
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_special_ring_infos, Processergs2c_special_ring_infos> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_special_ring_infos);
    // Does nothing when there is no parsed message.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_special_ring_infos"; }
};

// The answer to a ring activation.
class Processergs2c_special_ring_activate
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_special_ring_activate,
                           Processergs2c_special_ring_activate> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_special_ring_activate);
    // Ring data changes only when ret_code is 0 and the message carries a record.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_special_ring_activate"; }
};

// The answer to a ring level-up.
class Processergs2c_special_ring_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_special_ring_level_up,
                           Processergs2c_special_ring_level_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_special_ring_level_up);
    // Has the same two conditions as activation, but on success it reopens the level-up page for
    // the ring.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_special_ring_level_up"; }
};

}  // namespace NetWorkMessage
