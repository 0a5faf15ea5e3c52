/*
 * Declares the handler type that binds the gs2c_guard_exp message to its command code through ID,
 * with process() run on the parsed message.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// The guard experience the server has credited.
class Processergs2c_guard_exp
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_guard_exp, Processergs2c_guard_exp> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_guard_exp);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_guard_exp"; }
};

}  // namespace NetWorkMessage
