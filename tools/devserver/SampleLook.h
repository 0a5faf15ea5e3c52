#pragma once

#include "protocol/block_28xxx.pb.h"

namespace DevServer {

// What the player view shows of a player looked at beyond the boards' figures: attributes that
// grow with the level, worn equipment, a rebirth level, a treasure of the first kind and one 'ba'
// suit piece.
inline void AddSampleLook(ProtoNetWorkMessage::gs2c_rank_look& reply, int career, int sex, int level) {
    auto* attr = reply.mutable_attr();
    attr->set_career(career);
    attr->set_sex(sex);
    attr->set_hp(100 * level);
    attr->set_mp(50 * level);
    attr->set_hit(155);
    attr->set_crit(150);
    // Each career reads its own attack: all three grow, so no sheet shows "0-0".
    attr->set_phy_attack_bottom(level);
    attr->set_phy_attack_top(2 * level);
    attr->set_magic_attack_bottom(level);
    attr->set_magic_attack_top(2 * level);
    attr->set_dow_attack_bottom(level);
    attr->set_dow_attack_top(2 * level);
    attr->set_phy_defence(3 * level);
    attr->set_magic_defence(2 * level);
    attr->set_dodge(30);
    attr->set_speed(6);
    reply.set_zs_level(1);
    // The career's level-50 set on head, clothes, belt, left bracelet and weapon, by worn part.
    if (career >= 1 && career <= 3) {
        const int kinds[][2] = {{0, 10040050}, {1, 10020050}, {2, 10050050}, {3, 10080050}, {5, 10010050}};
        for (const auto& [part, base] : kinds) {
            auto* worn = reply.add_equips();
            worn->set_id(900000 + part);
            worn->set_item_id(base + career - 1);
            worn->set_type(3);
            worn->set_count(1);
            worn->set_index(part);
        }
    }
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
