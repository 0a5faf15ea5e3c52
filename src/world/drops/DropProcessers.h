#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace NetWorkMessage {

// A drop came into view.
class Processergs2c_look_info_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_look_info_item, Processergs2c_look_info_item> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_look_info_item);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_look_info_item"; }
};

// The answer to a pick-up: on success the drop leaves the ground.
class Processergs2c_pick_up_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pick_up_item, Processergs2c_pick_up_item> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pick_up_item);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pick_up_item"; }
};

}  // namespace NetWorkMessage
