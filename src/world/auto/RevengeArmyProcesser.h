#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_22xxx.pb.h"

namespace NetWorkMessage {

// Where the enemy being hunted stands: the player flies there with the transfer-shoe jump.
class Processergs2c_revenge_army
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_revenge_army, Processergs2c_revenge_army> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_revenge_army);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_revenge_army"; }
};

}  // namespace NetWorkMessage
