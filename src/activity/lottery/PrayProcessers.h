/*
 * Declares the handlers for two pray messages, each tying a protobuf type to its message id and a
 * process() override.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// The pray records of every kind.
class Processergs2c_pray_data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pray_data, Processergs2c_pray_data> {
public:
    // Taken from the protocol's own enum, so the id follows the message definition and is not
    // repeated as a number.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pray_data);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pray_data"; }
};

// A pray's answer; a refusal changes nothing.
class Processergs2c_pray_rewards
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pray_rewards, Processergs2c_pray_rewards> {
public:
    // Must name the same message as the template argument above, or the handler's id and its
    // payload type would disagree.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pray_rewards);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pray_rewards"; }
};

}  // namespace NetWorkMessage
