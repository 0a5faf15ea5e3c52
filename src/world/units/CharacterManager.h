#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Vector.h"
#include "world/units/UnitMap.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_player;
class gs2c_look_info_monster;
class gs2c_look_info_pet;
class gs2c_look_info_npc;
}  // namespace ProtoNetWorkMessage
class CharacterBase;

// The world unit registry by 64-bit server id. The kind registries own the units; this one
// creates them through the right kind, finds a unit by id across all of them and clears them.
class CharacterManager : public SingleInstance::SingleInstance<CharacterManager> {
public:
    bool CreateCharacterUnit(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_player& msg);
    bool CreateMonsterUnit(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg);
    bool CreatePetUnit(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_pet& msg);
    bool CreateNPCUnit(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_npc& msg);

    // The player's own unit, players, monsters, pets, NPCs and carriages, in that order.
    CharacterBase* GetCharacter(std::int64_t id) const;
    void DelCharacterUnit(std::int64_t id);
    void ClearExceptPet();
    // Everything, the pets' info records too (back to login or role choice).
    void Clear();
    // Everything but the pets' info records (a map change, an accepted reconnect).
    void ClearX();
    std::vector<CharacterBase*> GetNearCharacters(Engine::Vector3 position, float range) const;
    // One line per unit, the player's own first ("unit <id> <kind> <x> <y> <z>"), after a
    // "world <count> units" line.
    std::string WorldReport() const;

    // Bits 47 to 51 of a server id: 6 a ground drop, 12 a trap, anything else a character unit.
    static int KindBits(std::int64_t id) {
        return static_cast<int>((static_cast<std::uint64_t>(id) >> 47) & 31);
    }

    UnitMap<CharacterBase> m_players;
};
