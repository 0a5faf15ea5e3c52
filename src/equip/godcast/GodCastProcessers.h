/*
 * Declares the handlers for the cast reply and the revert reply. Each gives ProcesserBase its
 * message type and itself as template arguments, and its ID is the GameCode of that same message,
 * so type and ID must be changed together.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

class Processergs2c_equip_godcast
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_godcast, Processergs2c_equip_godcast> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_godcast);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_godcast"; }
};

class Processergs2c_equip_godcast_revert
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_godcast_revert,
                           Processergs2c_equip_godcast_revert> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_godcast_revert);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_godcast_revert"; }
};

}  // namespace NetWorkMessage
