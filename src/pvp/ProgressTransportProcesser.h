#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// 1 starts the 3 s channel; anything else lets the player ask again.
class Processergs2c_newsabac_start_trans
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_newsabac_start_trans,
                           Processergs2c_newsabac_start_trans> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_newsabac_start_trans);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_newsabac_start_trans"; }
};

}  // namespace NetWorkMessage
