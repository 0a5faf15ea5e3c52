/*
 * Declares the handlers for the server's messages about units: coming into view, leaving, state,
 * movement and pet records. Each class ties one protocol message type to its number through
 * ProcesserBase, which also takes the class itself as an argument, and does its work in process()
 * on the message held in m_ProtoObj. The monster and pet walk and stop handlers also override
 * LookAhead, which prepares the look-up by id that their process() begins with.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"

namespace NetWorkMessage {

// Another player came into view.
class Processergs2c_look_info_player
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_look_info_player, Processergs2c_look_info_player> {
public:
    // Taken from the protocol's enumeration, so the number follows the protocol. It must name the
    // same message as the first argument of ProcesserBase, or the class would be paired with
    // another message's number.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_look_info_player);
    void process() override;
    // A literal, not derived from the class: renaming the class means changing it here too.
    const char* ClassName() const override { return "Processergs2c_look_info_player"; }
};

// A monster or an escort carriage came into view.
class Processergs2c_look_info_monster
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_look_info_monster, Processergs2c_look_info_monster> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_look_info_monster);
    // One message serves both sorts; this handler does not tell them apart and leaves that to
    // CharacterManager.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_look_info_monster"; }
};

// An NPC came into view.
class Processergs2c_look_info_npc
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_look_info_npc, Processergs2c_look_info_npc> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_look_info_npc);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_look_info_npc"; }
};

// A pet or hero came into view; a first appearance grows in.
class Processergs2c_look_info_pet
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_look_info_pet, Processergs2c_look_info_pet> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_look_info_pet);
    // Growth hangs on the message's first() being 1; with another value this handler only creates
    // the unit.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_look_info_pet"; }
};

// Units, drops and traps that left view.
class Processergs2c_actor_disapearlist
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_actor_disapearlist, Processergs2c_actor_disapearlist> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_actor_disapearlist);
    // One message can carry ids of mixed kinds; each goes to the manager of its kind, in the order
    // of the list.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_actor_disapearlist"; }
};

// One property of a unit changed.
class Processergs2c_player_single_property_sync
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_player_single_property_sync,
                           Processergs2c_player_single_property_sync> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_single_property_sync);
    // Reaches the player's own unit as well as the others. Hit points of pets, monsters and
    // carriages can also raise interface events; other properties end with the unit's own
    // ChangeStates.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_player_single_property_sync"; }
};

// Another player walks.
class ProcessergS2c_player_move
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_player_move, ProcessergS2c_player_move> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_move);
    // Does nothing on the FightLand map type or when the id is the player's own unit.
    void process() override;
    const char* ClassName() const override { return "ProcessergS2c_player_move"; }
};

// Another player stopped.
class ProcessergS2c_player_stop_move
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_player_stop_move, ProcessergS2c_player_stop_move> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_stop_move);
    // Dropped under the same two conditions as the walk, so that a walk and its stop are taken or
    // left together.
    void process() override;
    const char* ClassName() const override { return "ProcessergS2c_player_stop_move"; }
};

// A unit is put at a position at once.
class Processergs2c_player_sync_pos
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_player_sync_pos, Processergs2c_player_sync_pos> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_player_sync_pos);
    // Sets the position without a walk between. Unlike the walk and stop handlers it takes the
    // player's own unit too, and it works on each map type.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_player_sync_pos"; }
};

// A monster walks.
class Processergs2c_monster_move_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_monster_move_info, Processergs2c_monster_move_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_monster_move_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_monster_move_info"; }
    // Steps run 0, then 1: the second reads what the first has fetched. An id not in the index is
    // harmless, as step 1 then ends at a free slot.
    void LookAhead(int step) const override;
};

// A monster stopped.
class Processergs2c_monster_stop_move
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_monster_stop_move, Processergs2c_monster_stop_move> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_monster_stop_move);
    // Halts the monster at the message's point, which is given as both start and end.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_monster_stop_move"; }
    void LookAhead(int step) const override;
};

// A pet walks.
class Processergs2c_pet_move_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pet_move_info, Processergs2c_pet_move_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pet_move_info);
    // Handled as a monster's walk is, through the same look-up; a change to one most likely
    // belongs in the other.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pet_move_info"; }
    void LookAhead(int step) const override;
};

// A pet stopped.
class Processergs2c_pet_stop_move
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pet_stop_move, Processergs2c_pet_stop_move> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pet_stop_move);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pet_stop_move"; }
    // Must use the same id as process(), or the wrong slot is fetched and the look-up gains
    // nothing.
    void LookAhead(int step) const override;
};

// A unit was moved within the map.
class Processergs2c_teleport
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_teleport, Processergs2c_teleport> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_teleport);
    // Does more than place the unit: it ends the map-changing state, has the player's safe area
    // checked again whoever moved, and for the player's own jump stops automatic picking and lets
    // a task's walk go on.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_teleport"; }
};

// A skill pushed units about.
class Processergs2c_skill_push_role_list
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_skill_push_role_list,
                           Processergs2c_skill_push_role_list> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_skill_push_role_list);
    // Roles are handled one by one in the order of the message; one without a unit, or whose move
    // throws a standard exception, does not hold up the rest.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_skill_push_role_list"; }
};

// A pet is gone for good.
class Processergs2c_remove_pet
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_remove_pet, Processergs2c_remove_pet> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_remove_pet);
    // Removes the unit in view and then the pet's record, both by the same id.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_remove_pet"; }
};

// The record of one of the player's pets.
class Processergs2c_pet_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pet_info, Processergs2c_pet_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pet_info);
    // Hands the whole message to PetManager and creates no unit itself; a pet's unit comes with
    // its look message.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pet_info"; }
};

}  // namespace NetWorkMessage
