#pragma once

#include <map>

namespace ProtoNetWorkMessage {
class gs2c_player_property;
class gs2c_player_fight_property;
}  // namespace ProtoNetWorkMessage

namespace DevServer {

// A role's combat power and the fight properties behind it, as the full record (12008) and the
// fight update (12009) carry them: its level's own attributes with its worn pieces' base
// attributes on top.
namespace CombatPower {

// Adds worn base attributes (property id to value: attack pairs 6/7, 8/9, 10/11, defences 12 and
// 13) to the record's fight fields. Their HP (2) is not added: the role's vitals keep its total.
void AddWorn(const std::map<int, int>& worn, ProtoNetWorkMessage::gs2c_player_property& property);
// The combat power of a record, with the HP its worn pieces give: every kind of attack counts most,
// then the defences and the HP.
int Of(const ProtoNetWorkMessage::gs2c_player_property& property, const std::map<int, int>& worn);
// The fight update of a record: every field of the update that the record has by name.
ProtoNetWorkMessage::gs2c_player_fight_property Update(
    const ProtoNetWorkMessage::gs2c_player_property& property);

}  // namespace CombatPower

}  // namespace DevServer
