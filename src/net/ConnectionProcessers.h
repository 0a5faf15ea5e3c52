#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

namespace NetWorkMessage {

// The heartbeat's answer: sets the server clock and tells the heartbeat check.
class Processergs2c_servertime
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_servertime, Processergs2c_servertime> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_servertime);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_servertime"; }
};

// The role key for a later reconnect.
class Processergs2c_reconnect_key
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reconnect_key, Processergs2c_reconnect_key> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reconnect_key);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reconnect_key"; }
};

// The server's verdict on a reconnect: 0 took the role back.
class Processergs2c_reconnect
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reconnect, Processergs2c_reconnect> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reconnect);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reconnect"; }
};

}  // namespace NetWorkMessage
