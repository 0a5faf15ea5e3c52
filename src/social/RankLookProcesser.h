#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_28xxx.pb.h"

namespace NetWorkMessage {

// Another player's look, as asked for by some window: the player view opens on it.
class Processergs2c_rank_look
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_rank_look, Processergs2c_rank_look> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_rank_look);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_rank_look"; }
};

}  // namespace NetWorkMessage
