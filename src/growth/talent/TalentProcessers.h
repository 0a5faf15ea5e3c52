/*
 * Declares the handler that ties the talent level-up message code to its protobuf type; the class
 * passes itself to ProcesserBase and keeps no state of its own.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

class Processergs2c_gs2c_talent_level_up
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_talent_level_up, Processergs2c_gs2c_talent_level_up> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_talent_level_up);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_gs2c_talent_level_up"; }
};

}  // namespace NetWorkMessage
