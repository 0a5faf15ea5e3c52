/*
 * Turns a role's property record and its worn pieces' attributes into fight fields, one power
 * number and a smaller update message. AddWorn changes the record in place, so a second call adds
 * the pieces again. Of takes only HP from the map and reads attack and defence from the record, so
 * those count the pieces only once AddWorn has run.
 */
#include "CombatPower.h"

#include <algorithm>
#include <cstdint>

#include "protocol/block_12xxx.pb.h"

namespace DevServer::CombatPower {

namespace {

using Property = ProtoNetWorkMessage::gs2c_player_property;

// An id that is not worn counts as 0.
int Worn(const std::map<int, int>& worn, int id) {
    const auto it = worn.find(id);
    return it == worn.end() ? 0 : it->second;
}

}  // namespace

void AddWorn(const std::map<int, int>& worn, Property& p) {
    p.set_phy_attack_bottom(p.phy_attack_bottom() + Worn(worn, 6));
    p.set_phy_attack_top(p.phy_attack_top() + Worn(worn, 7));
    p.set_magic_attack_bottom(p.magic_attack_bottom() + Worn(worn, 8));
    p.set_magic_attack_top(p.magic_attack_top() + Worn(worn, 9));
    p.set_dow_attack_bottom(p.dow_attack_bottom() + Worn(worn, 10));
    p.set_dow_attack_top(p.dow_attack_top() + Worn(worn, 11));
    p.set_phy_defence(p.phy_defence() + Worn(worn, 12));
    p.set_magic_defence(p.magic_defence() + Worn(worn, 13));
}

int Of(const Property& p, const std::map<int, int>& worn) {
    // Every kind of attack counts, another career's too (a mage wielding a sword is stronger for it).
    const long long attack =
        (std::int64_t{p.phy_attack_bottom()} + p.phy_attack_top() + p.magic_attack_bottom() +
         p.magic_attack_top() + p.dow_attack_bottom() + p.dow_attack_top()) /
        2;
    // Physical attack 100 and 200, defences 30 and 20, HP 1000 with 50 worn, crit 60 and hit 40
    // give 600 + 100 + 210 + 10 = 920.
    const long long power = attack * 4 + (std::int64_t{p.phy_defence()} + p.magic_defence()) * 2 +
                            (std::int64_t{p.hp_total()} + Worn(worn, 2)) / 5 +
                            (std::int64_t{p.crit()} + p.hit()) / 10;
    // The sums are 64-bit, so the clamp comes before the narrowing to int.
    return static_cast<int>(std::clamp<long long>(power, 0, 2000000000));
}

ProtoNetWorkMessage::gs2c_player_fight_property Update(const Property& p) {
    ProtoNetWorkMessage::gs2c_player_fight_property update;
    const auto* to = update.GetDescriptor();
    const auto* from = p.GetDescriptor();
    for (int i = 0; i < to->field_count(); ++i) {
        const auto* field = to->field(i);
        const auto* source = from->FindFieldByName(field->name());
        // Reflection's int32 calls need a single int32 field on both sides; others keep their
        // default.
        if (source && !source->is_repeated() &&
            source->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 &&
            field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32)
            update.GetReflection()->SetInt32(&update, field, p.GetReflection()->GetInt32(p, source));
    }
    return update;
}

}  // namespace DevServer::CombatPower
