/*
 * Declares one handler for each of three rebirth replies, tied to its message type and command id.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// Rebirth has no manager: its replies speak to the rebirth page through UI events.
class Processergs2c_gs2c_zs_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_zs_info, Processergs2c_gs2c_zs_info> {
public:
    // Taken from the protocol enum, so a renumbered command needs no change here.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_zs_info);
    void process() override;
    // Repeats the class name as text, so the two have to be renamed together.
    const char* ClassName() const override { return "Processergs2c_gs2c_zs_info"; }
};

// Its process posts texts and raises no UI event, so the page is not redrawn from here.
class Processergs2c_gs2c_zs_exchange
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_zs_exchange, Processergs2c_gs2c_zs_exchange> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_zs_exchange);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_gs2c_zs_exchange"; }
};

// The one reply of the three that updates a red dot, on return code 0.
class Processergs2c_gs2c_zs_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_zs_level_up, Processergs2c_gs2c_zs_level_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_zs_level_up);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_gs2c_zs_level_up"; }
};

}  // namespace NetWorkMessage
