#pragma once

#include "protocol/block_28xxx.pb.h"

namespace DevServer {

// What the player view's other pages show of a player looked at: a rebirth level, a treasure of
// the first kind and one 'ba' suit piece.
inline void AddSampleCarried(ProtoNetWorkMessage::gs2c_rank_look& reply) {
    reply.set_zs_level(1);
    auto* treasure = reply.add_cimelia_list();
    treasure->set_id(11010);
    treasure->set_type(1);
    auto* suit = reply.add_ba_equips();
    suit->set_type(1);
    auto* piece = suit->add_items();
    piece->set_item_id(8081003);
    piece->set_index(3);
}

}  // namespace DevServer
