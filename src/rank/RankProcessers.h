#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_28xxx.pb.h"

namespace NetWorkMessage {

// A board's first page: stored, then the board is finished or its further pages are asked for.
class Processergs2c_rank_open
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_rank_open, Processergs2c_rank_open> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_rank_open);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_rank_open"; }
};

// One further page of a board.
class Processergs2c_rank_flip
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_rank_flip, Processergs2c_rank_flip> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_rank_flip);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_rank_flip"; }
};

}  // namespace NetWorkMessage
