#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_323xx.pb.h"

namespace NetWorkMessage {

// Every fashion the player owns.
class Processergs2c_fashion_list
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_fashion_list, Processergs2c_fashion_list> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_fashion_list);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_fashion_list"; }
};

// The answer to a put-on or take-off; the change itself comes with the next list.
class Processergs2c_equip_fashion
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_equip_fashion, Processergs2c_equip_fashion> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_equip_fashion);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_equip_fashion"; }
};

}  // namespace NetWorkMessage
