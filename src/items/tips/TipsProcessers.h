#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_29xxx.pb.h"

namespace NetWorkMessage {

// The answer to deleting an item from the guild warehouse (the tips' delete button).
class Processergs2c_remove_league_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_remove_league_item, Processergs2c_remove_league_item> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_remove_league_item);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_remove_league_item"; }
};

}  // namespace NetWorkMessage
