/*
 * Applies the server's unit messages to the client's world: units appear, leave, change a
 * property, walk, stop, jump or are pushed. Units are created, found and removed by server id
 * through CharacterManager, while PetManager keeps the pet records. The walk and stop handlers
 * look up through Driven and so pass over the player's own unit; property, position, teleport and
 * push messages reach that one too. An id without a unit is passed over, though a teleport still
 * does its work on the map flag and the player.
 */
#include "world/units/UnitProcessers.h"

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/AutoPick.h"
#include "world/auto/AutoRealize.h"
#include "world/drops/DropItem.h"
#include "world/player/MainCharacter.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/TrapManager.h"
#include "world/units/CharacterManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/PetManager.h"
#include "world/units/UnitHooks.h"
#include "world/units/UnitIndex.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_look_info_player);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_look_info_monster);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_look_info_npc);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_look_info_pet);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_actor_disapearlist);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_player_single_property_sync);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, ProcessergS2c_player_move);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, ProcessergS2c_player_stop_move);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_player_sync_pos);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_monster_move_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_monster_stop_move);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pet_move_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pet_stop_move);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_teleport);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_skill_push_role_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_remove_pet);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pet_info);

namespace NetWorkMessage {
namespace {

// Positions read in this file go through here, so that the reading of wire coordinates stays in
// one place.
Engine::Vector3 S2C(std::int32_t x, std::int32_t y, std::int32_t z) {
    return GameCharacterInfo::WirePosition(x, y, z);
}

// The server-driven unit of an id, or null (absent, or the player's own unit).
MessageCharacterController* Driven(std::int64_t id) {
    CharacterBase* unit = CharacterManager::instance().GetCharacter(id);
    return unit ? unit->AsDriven() : nullptr;
}

// Asked by the player walk and stop handlers alone; monsters, pets and position syncs go through
// on this map type too.
bool OnFightLand() {
    return SceneHelper::s_currentMapType == Map_Type::FightLand;
}

}  // namespace

void Processergs2c_look_info_player::process() {
    CharacterManager::instance().CreateCharacterUnit(m_ProtoObj->id(), *m_ProtoObj);
}

void Processergs2c_look_info_monster::process() {
    CharacterManager::instance().CreateMonsterUnit(m_ProtoObj->id(), *m_ProtoObj);
}

void Processergs2c_look_info_npc::process() {
    CharacterManager::instance().CreateNPCUnit(m_ProtoObj->id(), *m_ProtoObj);
}

void Processergs2c_look_info_pet::process() {
    CharacterManager::instance().CreatePetUnit(m_ProtoObj->id(), *m_ProtoObj);
    // Growth comes after the creation, as it needs the pet to exist. If no pet stands under the
    // id, nothing grows.
    if (m_ProtoObj->first() == 1)
        if (PetBase* pet = PetManager::instance().Find(m_ProtoObj->id()))
            pet->SetGrow();
}

void Processergs2c_actor_disapearlist::process() {
    for (const std::int64_t id : m_ProtoObj->id_list()) {
        // The id itself tells its kind: 6 goes to the drops, 12 to the traps, any other value to
        // the character units.
        switch (CharacterManager::KindBits(id)) {
            case 6:
                // Without a drop manager there is no drop to take away, and the id is passed over.
                if (DropItemManager::HasInstance())
                    DropItemManager::instance().Del(id);
                break;
            case 12:
                if (TrapManager::HasInstance())
                    TrapManager::instance().Remove(id);
                break;
            default:
                CharacterManager::instance().DelCharacterUnit(id);
                break;
        }
    }
}

void Processergs2c_player_single_property_sync::process() {
    CharacterBase* unit = CharacterManager::instance().GetCharacter(m_ProtoObj->player_id());
    if (!unit)
        return;
    const std::int32_t type = m_ProtoObj->type();
    // The unit is told first and the interface after, so that the events below follow the change.
    unit->ChangeStates(type, m_ProtoObj->value(), false);
    // The same number as UnitProperty::Hp.
    constexpr std::int32_t kHp = 6;
    const eObjectType kind = unit->Info().m_objType;
    // The owner is not checked: hit points of any pet unit raise the event, which carries no
    // value.
    if (kind == eObjectType::NTYPE_PET && type == kHp)
        UIEM::instance().OnEvent(UIEventEnum::UpdateHeroHPBar);
    if ((kind == eObjectType::NTYPE_MONSTER || kind == eObjectType::NTYPE_CARRIAGE) && type == kHp &&
        GameGlobalData::HasInstance()) {
        MessageCharacterController* selected = GameGlobalData::instance().m_seleteChatacter().Get();
        if (selected && selected != unit &&
            (selected->Info().m_objType == eObjectType::NTYPE_MONSTER ||
             selected->Info().m_objType == eObjectType::NTYPE_CARRIAGE)) {
            unit->Info().m_HP = static_cast<std::int32_t>(m_ProtoObj->value());
            UIEM::instance().OnEvent(UIEventEnum::BindMonsterHpInfoChang, unit->Info().m_HP,
                                     unit->Info().m_maxHP);
        }
    }
}

void ProcessergS2c_player_move::process() {
    if (OnFightLand())
        return;
    MessageCharacterController* unit = Driven(m_ProtoObj->player_id());
    if (!unit)
        return;
    // The message holds a point with its time and, in pos_infos, a second point with its own. Move
    // takes both points, then both times.
    const auto& next = m_ProtoObj->pos_infos();
    unit->Move(S2C(m_ProtoObj->pos_x(), m_ProtoObj->pos_y(), m_ProtoObj->pos_z()),
               S2C(next.x(), next.y(), next.z()), m_ProtoObj->time(), next.time());
}

void ProcessergS2c_player_stop_move::process() {
    if (OnFightLand())
        return;
    MessageCharacterController* unit = Driven(m_ProtoObj->player_id());
    if (!unit)
        return;
    const Engine::Vector3 p = S2C(m_ProtoObj->pos_x(), m_ProtoObj->pos_y(), m_ProtoObj->pos_z());
    // Stop takes the same four values as Move; a stop has one point and one time, so each is given
    // twice.
    unit->Stop(p, p, m_ProtoObj->time(), m_ProtoObj->time());
}

void Processergs2c_player_sync_pos::process() {
    CharacterBase* unit = CharacterManager::instance().GetCharacter(m_ProtoObj->player_id());
    if (!unit)
        return;
    const Engine::Vector3 p = S2C(m_ProtoObj->pos_x(), m_ProtoObj->pos_y(), m_ProtoObj->pos_z());
    // The agent is off while the position is written, so that it has no part in the jump, and ends
    // switched on whatever it was before. The cast gives null for an absent agent or one that is
    // no Behaviour; the position is then simply set.
    Engine::Behaviour* agent = dynamic_cast<Engine::Behaviour*>(unit->m_agent.Get());
    if (agent)
        agent->set_enabled(false);
    // Record and transform are set together, or readers of the two would get different positions.
    unit->Info().m_pos = p;
    unit->transform()->set_position(p);
    if (agent)
        agent->set_enabled(true);
}

// Warms the cache for the look-up in process(): step 0 fetches the id's slot in the index, step 1
// the entry its handle names, which reads that slot. No unit changes, and process() gives the same
// result without it.
void Processergs2c_monster_move_info::LookAhead(int step) const {
    UnitIndex::Get().Prefetch(m_ProtoObj->id(), step);
}

void Processergs2c_monster_stop_move::LookAhead(int step) const {
    UnitIndex::Get().Prefetch(m_ProtoObj->id(), step);
}

// Pets share one index with the monsters, so the same two steps serve them.
void Processergs2c_pet_move_info::LookAhead(int step) const {
    UnitIndex::Get().Prefetch(m_ProtoObj->id(), step);
}

void Processergs2c_pet_stop_move::LookAhead(int step) const {
    UnitIndex::Get().Prefetch(m_ProtoObj->id(), step);
}

void Processergs2c_monster_move_info::process() {
    // Monsters walk without times: both are passed as 0, where a player's walk passes those of its
    // message.
    if (MessageCharacterController* unit = Driven(m_ProtoObj->id())) {
        const auto& next = m_ProtoObj->pos_infos();
        unit->Move(S2C(m_ProtoObj->pos_x(), m_ProtoObj->pos_y(), m_ProtoObj->pos_z()),
                   S2C(next.x(), next.y(), next.z()), 0, 0);
    }
}

void Processergs2c_monster_stop_move::process() {
    if (MessageCharacterController* unit = Driven(m_ProtoObj->id())) {
        const Engine::Vector3 p = S2C(m_ProtoObj->pos_x(), m_ProtoObj->pos_y(), m_ProtoObj->pos_z());
        unit->Stop(p, p, 0, 0);
    }
}

void Processergs2c_pet_move_info::process() {
    if (MessageCharacterController* unit = Driven(m_ProtoObj->id())) {
        const auto& next = m_ProtoObj->pos_infos();
        unit->Move(S2C(m_ProtoObj->pos_x(), m_ProtoObj->pos_y(), m_ProtoObj->pos_z()),
                   S2C(next.x(), next.y(), next.z()), 0, 0);
    }
}

void Processergs2c_pet_stop_move::process() {
    // A pet already removed by an earlier message gives null here, and its late stop is dropped.
    if (MessageCharacterController* unit = Driven(m_ProtoObj->id())) {
        const Engine::Vector3 p = S2C(m_ProtoObj->pos_x(), m_ProtoObj->pos_y(), m_ProtoObj->pos_z());
        unit->Stop(p, p, 0, 0);
    }
}

void Processergs2c_teleport::process() {
    // Cleared before the look-up, so that the flag falls even when the id has no unit.
    if (GameGlobalData::HasInstance())
        GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    if (CharacterBase* unit = CharacterManager::instance().GetCharacter(m_ProtoObj->id())) {
        unit->Teleport(S2C(m_ProtoObj->pos_x(), m_ProtoObj->pos_y(), m_ProtoObj->pos_z()));
        UIEM::instance().OnEvent(UIEventEnum::WorldBossTalkToNPC);
    }
    // Either the character or its controller can be missing; control is then null and the handler
    // ends after placing the unit.
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* control = own ? own->m_control.Get() : nullptr;
    // Whoever moved, the player may now stand inside or outside a safe area.
    if (control)
        control->CheckInSafe(false);
    // What follows is for the player's own jump alone.
    if (!control || control->Info().m_ID != m_ProtoObj->id())
        return;
    if (AutoPick::HasInstance() && AutoPick::instance().enabled()) {
        AutoPick::instance().Stop();
        AutoHooks::StopTaskRun()();
    }
    AutoRealize& autoPlay = AutoRealize::instance();
    // A jump to an NPC or a map point counts only with the flag set, a Task jump by itself. With
    // type NPC and the flag false, no hook is called and only the reset below takes place.
    const bool forWeaponSoul =
        (autoPlay.m_useType == eShoesUseType::NPC || autoPlay.m_useType == eShoesUseType::MapPos) &&
        autoPlay.m_isWuHunTask;
    if (autoPlay.m_useType == eShoesUseType::Task || forWeaponSoul) {
        // Used up by this jump: left set, the next jump to an NPC or a map point would count as
        // well.
        autoPlay.m_isWuHunTask = false;
        // The task's walk goes on once the jump has settled.
        UnitHooks::TaskJumpLanded()();
    }
    // Reset after the hook, which can thus still read what the jump was for. A later teleport with
    // no use behind it finds None and calls no hook.
    autoPlay.m_useType = eShoesUseType::None;
    autoPlay.m_useId = 0;
}

void Processergs2c_skill_push_role_list::process() {
    for (const auto& role : m_ProtoObj->affect_roles()) {
        CharacterBase* unit = CharacterManager::instance().GetCharacter(role.id());
        if (!unit)
            continue;
        // A push target has two coordinates in the message; the third is passed as 0.
        const Engine::Vector3 target = S2C(role.target_x(), role.target_y(), 0);
        // One unit's failure must not keep the others where they stand.
        try {
            // The caster may stand in its own list. With castid 7 and roles 7 and 9, unit 7 gets
            // OnSkillMove and unit 9 gets OnPushMove with 7 as the source.
            if (role.id() == m_ProtoObj->castid())
                unit->OnSkillMove(target, m_ProtoObj->skill_id());
            else
                unit->OnPushMove(m_ProtoObj->castid(), target, m_ProtoObj->skill_id());
        } catch (const std::exception& e) {
            // Exceptions derived from std::exception end here and the loop goes on with the next
            // role; others leave the handler.
            DebugHelper::LogError(DebugTypeEnum::Skill,
                                  "push of unit " + std::to_string(role.id()) + " failed: " + e.what());
        }
    }
}

void Processergs2c_remove_pet::process() {
    // Unit and record both go. The disappear list makes only the first of these calls, for a pet
    // that merely left view.
    CharacterManager::instance().DelCharacterUnit(m_ProtoObj->id());
    PetManager::instance().DelPetInfo(m_ProtoObj->id());
}

void Processergs2c_pet_info::process() {
    PetManager::instance().InitInfo(*m_ProtoObj);
}

}  // namespace NetWorkMessage
