/*
 * Declares the handlers for the two forecast messages, each joining a protobuf type to its message
 * id and to a process() step defined in the source file.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The forecasts already claimed.
class Processergs2c_get_foreshow_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_foreshow_info, Processergs2c_get_foreshow_info> {
public:
    // The id has to belong to the message type given to ProcesserBase, because process() reads the
    // body as that type.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_foreshow_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_foreshow_info"; }
};

// The answer to a forecast claim; 1 is success.
class Processergs2c_get_foreshow_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_foreshow_award, Processergs2c_get_foreshow_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_foreshow_award);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_foreshow_award"; }
};

}  // namespace NetWorkMessage
