#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"

namespace NetWorkMessage {

// The finished-steps record of the tutorial guide, at login.
class Processergs2c_new_handler_guide
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_new_handler_guide, Processergs2c_new_handler_guide> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_new_handler_guide);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_new_handler_guide"; }
};

}  // namespace NetWorkMessage
