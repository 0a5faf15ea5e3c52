#include "world/units/KindProcessers.h"

#include "core/Finder.h"
#include "helpers/GameHelpers.h"
#include "world/units/MineManager.h"
#include "world/units/MonsterManager.h"
#include "world/units/PlayerManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_pre_mine);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mine);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mine_action);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mine_change);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_mine_hp);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_monster_owner);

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

}  // namespace NetWorkMessage
