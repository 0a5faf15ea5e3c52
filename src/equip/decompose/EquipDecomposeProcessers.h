#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

// The answer to a decomposition: the open shop lists the bag again.
class Processergs2c_equip_decompose
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_decompose, Processergs2c_equip_decompose> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_decompose);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_decompose"; }
};

}  // namespace NetWorkMessage
