#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "items/model/Item.h"

namespace ProtoNetWorkMessage {
class gs2c_add_item_exp;
}

// The exp-ball state. The auto-play subsystem completes it.
class ExpBallData {
public:
    ExpBallData() : m_item(std::make_shared<Item>()) {}

    // Stores the update, then takes the bag item of the ball's id as the current item (none when the
    // bag has no such item).
    void UpdateExpData(const ProtoNetWorkMessage::gs2c_add_item_exp& msg);
    const std::shared_ptr<Item>& CurrentItem() const { return m_item; }

    // The bag's look-up by item id, given by the items subsystem; without it no item is found.
    static std::function<std::shared_ptr<Item>(std::int64_t)> s_findBagItem;

    std::int64_t m_id = 0;
    int m_exp = 0;
    int m_limit = 0;
    int m_currentCount = 0;

private:
    std::shared_ptr<Item> m_item;
};
