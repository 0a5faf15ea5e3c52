/*
 * Handles the server messages about mining, monster ownership and equipment changes. Mining and
 * ownership messages go on to their managers, with the player id deciding between the player's own
 * path and another's where it matters. An equipment change is either stored in the player's
 * equipment or written into the other unit's record, after which that unit rebuilds the model from
 * the record.
 */
#include "world/units/KindProcessers.h"

#include "config/ItemDefManager.h"
#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "items/store/EquipMents.h"
#include "world/player/PlayerData.h"
#include "world/units/CharacterManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/MineManager.h"
#include "world/units/MonsterManager.h"
#include "world/units/PlayerManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_mine);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mine);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mine_action);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mine_change);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mine_hp);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_monster_owner);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_sync_equip_event);

namespace NetWorkMessage {

namespace {

std::int64_t OwnId() {
    return GameHelpers::playerInfo().m_ID;
}

}  // namespace

void Processergs2c_pre_mine::process() {
    MineManager::instance().Process(*m_ProtoObj);
}

void Processergs2c_mine::process() {
    MineManager::instance().ProcessGs2cMine(*m_ProtoObj);
}

void Processergs2c_mine_action::process() {
    // The player's own digging is not replayed from the server's echo; only other ids reach
    // OtherPlayMine.
    if (m_ProtoObj->player_id() != OwnId())
        MineManager::instance().OtherPlayMine(*m_ProtoObj);
}

void Processergs2c_mine_change::process() {
    if (m_ProtoObj->mines().empty())
        return;
    if (m_ProtoObj->player_id() != OwnId())
        PlayerManager::instance().ChangeSpecialMine(*m_ProtoObj);
    else
        MineManager::instance().ChangeSpecialMine(*m_ProtoObj);
}

void Processergs2c_mine_hp::process() {
    MineManager::instance().UpdateMineList(m_ProtoObj->npc_id(), m_ProtoObj->hp());
}

void Processergs2c_update_monster_owner::process() {
    MonsterManager::instance().UpdateMonsterOwner(m_ProtoObj->id(), m_ProtoObj->owner_name(),
                                                  m_ProtoObj->last_owner_time());
}

void Processergs2c_sync_equip_event::process() {
    const auto& msg = *m_ProtoObj;
    if (msg.player_id() == OwnId()) {
        GameHelpers::playerData().m_equips.SetEquipMent(msg);
        return;
    }
    // The cast gives null both when no unit has this id and when the unit is of another class, so
    // one test covers both.
    auto* unit =
        dynamic_cast<MessageCharacterController*>(CharacterManager::instance().GetCharacter(msg.player_id()));
    if (!unit)
        return;
    GamePlayerInfo& info = unit->Info();
    if (msg.part() == static_cast<int>(EquipPart::Clothe)) {
        info.m_configID = msg.equip_data_id();
        if (const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(msg.equip_data_id())) {
            info.m_modelName = std::string(row->m_equipMesh.view());
            // With m_usecareer 0 the mesh text holds one entry per career: career 2 gives index 1
            // and takes parts[1]. A career outside 1 to 3, or a list too short, leaves the name
            // empty.
            if (row->m_usecareer == 0) {
                const std::vector<std::string> parts = GameHelpers::NormalDecode(info.m_modelName);
                const int index = info.m_career - 1;
                info.m_modelName = index >= 0 && index < 3 && static_cast<std::size_t>(index) < parts.size()
                                       ? parts[static_cast<std::size_t>(index)]
                                       : std::string();
            }
        } else {
            // An id without a table row puts the unit back in the starting look of its career and
            // sex.
            info.m_modelName = GameHelpers::SelectModels(info.m_career, info.m_sex, "Init");
        }
        // ChangeModelMesh reads the name from the record, so the record must be complete before
        // this call.
        unit->ChangeModelMesh();
    } else if (msg.part() == static_cast<int>(EquipPart::Weapon)) {
        info.m_weaponConfigID = msg.equip_data_id();
        info.m_weaponStrong = msg.strong_level();
        unit->ChangeWeaponMesh();
    }
}

}  // namespace NetWorkMessage
