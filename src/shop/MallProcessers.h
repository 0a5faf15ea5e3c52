#pragma once

#include "app/net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_21xxx.pb.h"

namespace NetWorkMessage {

// A shop list: filed in the mall.
class Processergs2c_get_shop_items
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_shop_items, Processergs2c_get_shop_items> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_shop_items);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_shop_items"; }
};

}  // namespace NetWorkMessage
