/*
 * Creates, finds, removes and reports the units of the world by id, leaving the units themselves
 * to one manager per kind. A created unit is also filed in m_players, the map across kinds that
 * the search by distance walks, so creation and removal must keep that map and the managers in
 * step. Lookup by id does not use that map: it tries the player's own controller, then the shared
 * UnitIndex, and asks the managers one by one only when an id is held by more than one.
 * WorldReport writes the same registries out as text.
 */
#include "world/units/CharacterManager.h"

#include <cstdio>

#include "config/MonsterPropertyDefManager.h"
#include "core/DebugHelper.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/Wing.h"
#include "world/scene/Trap.h"
#include "world/scene/TrapManager.h"
#include "world/units/CarriageBase.h"
#include "world/units/MineManager.h"
#include "world/units/MonsterManager.h"
#include "world/units/NpcManager.h"
#include "world/units/PetManager.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitHooks.h"
#include "world/units/UnitIndex.h"

// Returns false when the manager yields no unit, and m_players is then left as it was.
bool CharacterManager::CreateCharacterUnit(std::int64_t id,
                                           const ProtoNetWorkMessage::gs2c_look_info_player& msg) {
    PlayerBase* unit = PlayerManager::instance().Create(id, msg);
    if (!unit)
        return false;
    // Any entry already under this id is dropped first, so the id names the new unit. The key is
    // the id in the unit's record, not the argument.
    m_players.Remove(unit->Info().m_ID);
    m_players.Add(unit->Info().m_ID, unit);
    return true;
}

bool CharacterManager::CreateMonsterUnit(std::int64_t id,
                                         const ProtoNetWorkMessage::gs2c_look_info_monster& msg) {
    // The table row is needed before anything is created, as it decides which kind of unit the
    // message stands for.
    const MonsterPropertyDef* row =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(msg.monster_data_id());
    if (!row) {
        // The failure is returned either way; the flag only decides whether it is logged.
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "客户端没有找到怪物配置. MonsterID = " +
                                                               std::to_string(msg.monster_data_id()));
        return false;
    }
    // Type 17 is a carriage and is created through the hook; the rest go to the monster manager.
    // The casts give both branches the common pointer type the conditional needs.
    CharacterBase* unit = row->m_monster_type == 17
                              ? static_cast<CharacterBase*>(UnitHooks::CreateCarriage()(id, msg, row))
                              : static_cast<CharacterBase*>(MonsterManager::instance().Create(id, msg, row));
    if (!unit)
        return false;
    m_players.Remove(unit->Info().m_ID);
    m_players.Add(unit->Info().m_ID, unit);
    return true;
}

bool CharacterManager::CreatePetUnit(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_pet& msg) {
    PetBase* unit = PetManager::instance().Create(id, msg);
    if (!unit)
        return false;
    m_players.Remove(unit->Info().m_ID);
    m_players.Add(unit->Info().m_ID, unit);
    return true;
}

bool CharacterManager::CreateNPCUnit(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_npc& msg) {
    NPCBase* unit = NpcManager::instance().Create(id, msg);
    if (!unit)
        return false;
    m_players.Remove(unit->Info().m_ID);
    m_players.Add(unit->Info().m_ID, unit);
    return true;
}

// Returns null for an id nobody holds. The own controller is checked first, so it wins over any
// other unit with the same id.
CharacterBase* CharacterManager::GetCharacter(std::int64_t id) const {
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* control = own->m_control.Get(); control && control->Info().m_ID == id)
            return control;
    // Most ids are held by one registry: one probe of the index of them all.
    UnitIndex::Hit hit;
    if (!UnitIndex::Get().Find(id, hit))
        return nullptr;
    // An id with a single holder resolves straight from its handle. The cast is unchecked, so the
    // index must hold nothing but CharacterBase units.
    if (!hit.shared)
        return static_cast<CharacterBase*>(Engine::detail::Handles::Resolve(hit.handle));
    // For a shared id the order decides: player, monster, pet, NPC, carriage, and the first match
    // is returned. HasInstance keeps a mere lookup from touching a manager that does not exist
    // yet.
    if (PlayerManager::HasInstance())
        if (CharacterBase* u = PlayerManager::instance().Find(id))
            return u;
    if (MonsterManager::HasInstance())
        if (CharacterBase* u = MonsterManager::instance().Find(id))
            return u;
    if (PetManager::HasInstance())
        if (CharacterBase* u = PetManager::instance().Find(id))
            return u;
    if (NpcManager::HasInstance())
        if (CharacterBase* u = NpcManager::instance().Find(id))
            return u;
    if (const UnitMap<CarriageBase>* carriages = UnitHooks::Carriages()())
        if (CharacterBase* u = carriages->Find(id))
            return u;
    return nullptr;
}

// The entry in m_players goes first, whatever kind the unit is. The managers are then asked in
// turn until one reports that it removed the id.
void CharacterManager::DelCharacterUnit(std::int64_t id) {
    m_players.Remove(id);
    if (PlayerManager::instance().Del(id))
        return;
    if (MonsterManager::instance().Del(id))
        return;
    // The mine manager's result is not used, so the search goes on to the NPCs either way.
    MineManager::instance().Del(id);
    if (NpcManager::instance().Del(id))
        return;
    if (UnitHooks::DeleteCarriage()(id))
        return;
    PetManager::instance().Del(id);
}

// m_players is emptied whole, pet entries included, while the pet manager's own units are left for
// the caller to deal with.
void CharacterManager::ClearExceptPet() {
    m_players.Clear();
    PlayerManager::instance().Clear();
    MonsterManager::instance().Clear();
    NpcManager::instance().Clear();
    UnitHooks::ClearCarriages()();
}

void CharacterManager::Clear() {
    ClearExceptPet();
    PetManager::instance().Clear();
}

// Differs from Clear only in the last step, where the pet manager's ClearX takes the place of its
// Clear.
void CharacterManager::ClearX() {
    ClearExceptPet();
    PetManager::instance().ClearX();
}

// Measures from the position in each unit's record, not from its transform. The range is
// inclusive, so with a range of 5 a unit exactly 5 away is returned; entries whose unit is gone
// are skipped.
std::vector<CharacterBase*> CharacterManager::GetNearCharacters(Engine::Vector3 position, float range) const {
    std::vector<CharacterBase*> near;
    for (const auto& [id, ref] : m_players)
        if (CharacterBase* unit = ref.Get();
            unit && Engine::Vector3::Distance(unit->Info().m_pos, position) <= range)
            near.push_back(unit);
    return near;
}

namespace {

const char* KindName(eObjectType kind) {
    switch (kind) {
        case eObjectType::NTYPE_PLAYER:
            return "player";
        case eObjectType::NTYPE_MONSTER:
            return "monster";
        case eObjectType::NTYPE_NPC:
            return "npc";
        case eObjectType::NTYPE_PET:
            return "pet";
        case eObjectType::NTYPE_CARRIAGE:
            return "carriage";
        default:
            return "unit";
    }
}

// Works on any map from id to a reference to a character unit. Unlike the distance search it reads
// the transform, so the report shows where the model stands.
template <class Map>
void ReportUnits(const Map& map, std::vector<std::string>& lines) {
    for (const auto& [id, ref] : map)
        if (const CharacterBase* unit = ref.Get()) {
            const Engine::Vector3 p = unit->transform()->position();
            char line[160];
            // The casts fit the arguments to the format, since a 64-bit id is not a long long on
            // every platform. snprintf never writes past the buffer.
            std::snprintf(line, sizeof line, "unit %lld %s %.2f %.2f %.2f\n", static_cast<long long>(id),
                          KindName(unit->Info().m_objType), static_cast<double>(p.x),
                          static_cast<double>(p.y), static_cast<double>(p.z));
            lines.emplace_back(line);
        }
}

}  // namespace

// Lines are collected before the output is built because the first line states how many there are.
std::string CharacterManager::WorldReport() const {
    std::vector<std::string> lines;
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* control = own->m_control.Get()) {
            const Engine::Vector3 p = control->transform()->position();
            char line[160];
            std::snprintf(line, sizeof line, "unit %lld self %.2f %.2f %.2f\n",
                          static_cast<long long>(control->Info().m_ID), static_cast<double>(p.x),
                          static_cast<double>(p.y), static_cast<double>(p.z));
            lines.emplace_back(line);
        }
    if (PlayerManager::HasInstance())
        ReportUnits(PlayerManager::instance().m_dic, lines);
    if (MonsterManager::HasInstance())
        ReportUnits(MonsterManager::instance().m_dic, lines);
    if (PetManager::HasInstance())
        ReportUnits(PetManager::instance().m_dic, lines);
    if (NpcManager::HasInstance())
        ReportUnits(NpcManager::instance().m_dic, lines);
    if (const UnitMap<CarriageBase>* carriages = UnitHooks::Carriages()())
        ReportUnits(*carriages, lines);
    // Traps are no part of the lookup above but are listed and counted here, under a fixed word.
    if (TrapManager::HasInstance())
        for (const auto& [id, ref] : TrapManager::instance().m_dic)
            if (const Trap* trap = ref.Get()) {
                const Engine::Vector3 p = trap->transform()->position();
                char line[160];
                std::snprintf(line, sizeof line, "unit %lld trap %.2f %.2f %.2f\n",
                              static_cast<long long>(id), static_cast<double>(p.x), static_cast<double>(p.y),
                              static_cast<double>(p.z));
                lines.emplace_back(line);
            }
    // Counts position lines only: the own character, two monsters and a trap give "world 4 units".
    // The wing, shield and state lines that follow are not included.
    std::string out = "world " + std::to_string(lines.size()) + " units\n";
    for (const std::string& l : lines)
        out += l;
    // The model the player's own wing wears, when it has one.
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* control = own->m_control.Get())
            if (const Wing* wing = control->m_wing.Get())
                out += "wing self " +
                       (wing->m_resourceName.empty() ? std::string("-") : wing->m_resourceName) + "\n";
    // The shield the own character carries, while its status holds one.
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* control = own->m_control.Get())
            if (control->m_shieldEffect.Get())
                out += "shield self fs_gyd_l\n";
    // Other players' status bits as their server last told them, and the shields they carry.
    if (PlayerManager::HasInstance())
        for (const auto& [id, ref] : PlayerManager::instance().m_dic)
            if (const CharacterBase* unit = ref.Get()) {
                // A state of 0 is left out, so a listed player without a state line has no bits
                // set.
                if (unit->Info().m_state != 0)
                    out += "state " + std::to_string(id) + " " + std::to_string(unit->Info().m_state) + "\n";
                // Tests the effect object, not the status bits, so the state line and the shield
                // line can be compared with each other.
                if (unit->m_shieldEffect.Get())
                    out += "shield " + std::to_string(id) + " fs_gyd_l\n";
            }
    return out;
}
