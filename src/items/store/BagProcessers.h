#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"

namespace NetWorkMessage {

// A whole package as the server holds it.
class Processergs2c_bag_items
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_bag_items, Processergs2c_bag_items> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_bag_items);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_bag_items"; }
};

// One item arrived in a package.
class Processergs2c_bag_add_item
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_bag_add_item, Processergs2c_bag_add_item> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_bag_add_item);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_bag_add_item"; }
};

// Slots of a package emptied.
class Processergs2c_bag_delete_items
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_bag_delete_items, Processergs2c_bag_delete_items> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_bag_delete_items);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_bag_delete_items"; }
};

// Bag cells unlocked.
class Processergs2c_open_bag
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_open_bag, Processergs2c_open_bag> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_open_bag);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_open_bag"; }
};

// Counts of an item in a slot changed.
class Processergs2c_item_change
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_item_change, Processergs2c_item_change> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_item_change);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_item_change"; }
};

// The details of a linked item, or that it is gone.
class Processergs2c_item_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_item_info, Processergs2c_item_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_item_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_item_info"; }
};

// The answer to a sale: the open shop lists the bag again.
class Processergs2c_bag_sell_items
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_bag_sell_items, Processergs2c_bag_sell_items> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_bag_sell_items);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_bag_sell_items"; }
};

}  // namespace NetWorkMessage
