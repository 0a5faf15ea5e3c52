#pragma once

#include "protocol/block_28xxx.pb.h"

namespace DevServer {

// What the player view shows of a player looked at beyond the boards' figures: attributes that
// grow with the level, a rebirth level, a treasure of the first kind and one 'ba' suit piece.
inline void AddSampleLook(ProtoNetWorkMessage::gs2c_rank_look& reply, int career, int sex,
                          int level) {
    auto* attr = reply.mutable_attr();
    attr->set_career(career);
    attr->set_sex(sex);
    attr->set_hp(100 * level);
    attr->set_mp(50 * level);
    attr->set_hit(155);
    attr->set_crit(150);
    attr->set_phy_attack_bottom(level);
    attr->set_phy_attack_top(2 * level);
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
