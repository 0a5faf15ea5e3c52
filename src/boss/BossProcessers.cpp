/*
 * Passes boss messages from the server on to the two objects that hold boss state. Field, ancient
 * and essence bosses and opening times go to WorldBossManager; the boss home and the world map
 * refresh data go to BossHomeData. The handlers keep nothing themselves. Those for field and
 * ancient bosses also raise a UI event, after the state is stored, so that listeners read the new
 * values.
 */
#include "boss/BossProcessers.h"

#include "boss/BossHomeData.h"
#include "boss/WorldBossManager.h"
#include "core/Finder.h"
#include "ui/framework/UIEventManager.h"

// Each class declared in the header has its own line here; a new handler needs the declaration,
// this line and a process() body.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_all_boss_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_boss_info_update);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_all_old_boss_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_old_boss_info_update);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_essence_refresh_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_essence_refresh_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_boss_refresh_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_boss_refresh_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_boss_config_list);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_buy_boss_home);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_boss_home_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_boss_home_status);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_boss_home_dead_notice);

namespace NetWorkMessage {

namespace {

WorldBossManager& Bosses() {
    return WorldBossManager::instance();
}

}  // namespace

// The event comes once after the loop, not once per boss, and is raised for an empty list too.
void Processergs2c_all_boss_info::process() {
    for (const auto& info : m_ProtoObj->boss_infos())
        Bosses().ChangeBossState(info);
    UIEM::instance().OnEvent(UIEventEnum::Ref_WorldRef);
}

void Processergs2c_boss_info_update::process() {
    // An unset protobuf submessage reads as default values, so without this test an empty update
    // would be applied as a boss with zeroed fields. The event goes out either way.
    if (m_ProtoObj->has_boss_info())
        Bosses().ChangeBossState(m_ProtoObj->boss_info());
    UIEM::instance().OnEvent(UIEventEnum::Ref_WorldRef);
}

void Processergs2c_all_old_boss_info::process() {
    for (const auto& info : m_ProtoObj->old_boss_infos())
        Bosses().ChangeOldBossState(info);
    UIEM::instance().OnEvent(UIEventEnum::Ref_OldBoss);
}

void Processergs2c_old_boss_info_update::process() {
    if (m_ProtoObj->has_old_boss_info())
        Bosses().ChangeOldBossState(m_ProtoObj->old_boss_info());
    UIEM::instance().OnEvent(UIEventEnum::Ref_OldBoss);
}

// No UI event is raised here, unlike in the field and ancient boss handlers; the whole message is
// handed over.
void Processergs2c_get_essence_refresh_info::process() {
    Bosses().GetAllEssenceBossInfo(*m_ProtoObj);
}

void Processergs2c_update_essence_refresh_info::process() {
    Bosses().UpdateEssenceBossInfo(*m_ProtoObj);
}

void Processergs2c_boss_refresh_info::process() {
    BossHomeData::instance().UpdateWorldMapBossData(*m_ProtoObj);
}

void Processergs2c_update_boss_refresh_info::process() {
    BossHomeData::instance().UpdateWorldMapBossState(*m_ProtoObj);
}

void Processergs2c_get_boss_config_list::process() {
    for (const auto& config : m_ProtoObj->boss_config_list())
        Bosses().SetOpenTime(config);
}

void Processergs2c_buy_boss_home::process() {
    // Only code 0 confirms the purchase. With any other code BuySuccess does not run, so nothing
    // is counted as bought here.
    if (m_ProtoObj->ret_code() == 0)
        BossHomeData::instance().BuySuccess();
}

void Processergs2c_boss_home_info::process() {
    BossHomeData::instance().UpdateData(*m_ProtoObj);
}

void Processergs2c_boss_home_status::process() {
    BossHomeData::instance().UpdateStatus(*m_ProtoObj);
}

// The notice removes a single monster by id and leaves the other live ones alone, whereas
// boss_home_status hands over its whole message.
void Processergs2c_boss_home_dead_notice::process() {
    BossHomeData::instance().RemoveLiveMonster(m_ProtoObj->monster_id());
}

}  // namespace NetWorkMessage
