/*
 * Ties the id cmd_gs2c_icon_state to the handler whose process() works on the decoded message; the
 * base takes the message type and the handler's own type as template arguments.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The server's feature switches by icon id.
class Processergs2c_icon_state
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_icon_state, Processergs2c_icon_state> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_icon_state);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_icon_state"; }
};

}  // namespace NetWorkMessage
