#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_21xxx.pb.h"

namespace NetWorkMessage {

// A goods list: stored in the mall, which may open the mall window.
class Processergs2c_get_shop_items
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_shop_items, Processergs2c_get_shop_items> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_shop_items);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_shop_items"; }
};

// The shop row the server sells a missing item in: opens the quick buy on it.
class Processergs2c_get_single_shop_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_single_shop_item,
                           Processergs2c_get_single_shop_item> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_single_shop_item);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_single_shop_item"; }
};

}  // namespace NetWorkMessage
