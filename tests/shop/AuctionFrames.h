#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../instance/InstanceTestSupport.h"
#include "protocol/block_26xxx.pb.h"

// The frames of one id sent so far, parsed.
template <class M>
std::vector<M> SentOf(const SentFrames& sent, int id) {
    std::vector<M> out;
    for (const auto& f : sent.Frames())
        if (f.id == id) {
            M m;
            m.ParseFromString(f.body);
            out.push_back(m);
        }
    return out;
}

// One listing record of `count` pieces of item `itemId` at a unit price.
inline ProtoNetWorkMessage::auction_info Listing(std::int64_t id, std::int32_t price, std::int32_t count = 1,
                                                 std::int32_t itemId = 1001, std::int32_t costType = 2) {
    ProtoNetWorkMessage::auction_info a;
    a.set_id(id);
    a.set_owner_name("seller");
    a.set_price(price);
    a.set_total_price(price * count);
    a.set_expire(7200);
    a.set_cost_type(costType);
    a.mutable_item()->set_id(9000 + id);
    a.mutable_item()->set_item_id(itemId);
    a.mutable_item()->set_count(count);
    return a;
}
