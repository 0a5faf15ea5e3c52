/*
 * Declares one handler class for each of seven server messages. Each names its message type and
 * itself as template arguments of ProcesserBase, carries the message id as ID, and does its work
 * in process(), which reads the received message from m_ProtoObj. The handlers add no fields of
 * their own, so what must outlast a call is kept in the managers or unit records.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The answer to a pre-mine request.
class Processergs2c_pre_mine
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_pre_mine, Processergs2c_pre_mine> {
public:
    // Taken from the protocol's GameCode enum, so the id follows the protocol definition and is
    // known at compile time.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_pre_mine);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_pre_mine"; }
};
// The answer to a round's mine request.
class Processergs2c_mine : public ProcesserBase<ProtoNetWorkMessage::gs2c_mine, Processergs2c_mine> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_mine);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_mine"; }
};
// Another player starts or stops digging.
class Processergs2c_mine_action
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_mine_action, Processergs2c_mine_action> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_mine_action);
    // Messages carrying the player's own id are ignored here.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_mine_action"; }
};
// Special mines won or given up, the player's own or another's.
class Processergs2c_mine_change
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_mine_change, Processergs2c_mine_change> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_mine_change);
    // An empty mine list ends the call before either manager is asked.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_mine_change"; }
};
// A mine's hit points.
class Processergs2c_mine_hp : public ProcesserBase<ProtoNetWorkMessage::gs2c_mine_hp, Processergs2c_mine_hp> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_mine_hp);
    // Finds the mine by the message's npc id, not by a player id.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_mine_hp"; }
};
// Who a monster belongs to.
class Processergs2c_update_monster_owner
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_update_monster_owner,
                           Processergs2c_update_monster_owner> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_update_monster_owner);
    // Passes on the owner's name and the last owner time together, so the two change in one call.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_update_monster_owner"; }
};

// Another player put on or took off clothes or a weapon.
class Processergs2c_sync_equip_event
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_sync_equip_event, Processergs2c_sync_equip_event> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_sync_equip_event);
    // Parts other than clothes and weapon change nothing on another player's unit, while the
    // player's own message is stored whatever its part.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_sync_equip_event"; }
};

}  // namespace NetWorkMessage
