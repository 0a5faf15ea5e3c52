/*
 * Declares the handlers of the two baptize replies. Each binds a message type to its command
 * number through ID, and process() runs on the decoded message.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

class Processergs2c_equip_xilian
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_xilian, Processergs2c_equip_xilian> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_xilian);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_xilian"; }
};

class Processergs2c_equip_replace_prop
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_replace_prop, Processergs2c_equip_replace_prop> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_replace_prop);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_replace_prop"; }
};

}  // namespace NetWorkMessage
