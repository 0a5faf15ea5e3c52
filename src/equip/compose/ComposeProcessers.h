#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The compose entries the player may use; opens the compose window.
class Processergs2c_receive_compose_data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_receive_compose_data,
                           Processergs2c_receive_compose_data> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_receive_compose_data);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_receive_compose_data"; }
};

// A compose's outcome: 1 done, 0 too few items, 3 no such entry.
class Processergs2c_get_compose_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_compose_item, Processergs2c_get_compose_item> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_compose_item);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_compose_item"; }
};

}  // namespace NetWorkMessage
