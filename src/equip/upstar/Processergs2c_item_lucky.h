#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_16xxx.pb.h"

namespace NetWorkMessage {

// An item's new lucky value, or the code of a failed attempt when the uuid is 0 or less.
class Processergs2c_item_lucky
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_item_lucky, Processergs2c_item_lucky> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_item_lucky);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_item_lucky"; }
};

}  // namespace NetWorkMessage
