/*
 * Tracks the transmigration challenge from server messages. A progress message sets the round and
 * adds its monsters to a table keyed by monster id, count messages update the kills in that table,
 * and the result message stores the outcome and opens the result window. The table grows across
 * messages until Clear empties it. Other code follows along through UI events and the round getter
 * registered at the end.
 */
#include "instance/TransManager.h"

#include "config/MonsterPropertyDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/Instances.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "instance/CopyMap.h"
#include "instance/TransProcessers.h"
#include "instance/UITransResult.h"
#include "tasks/TaskHooks.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processerg2cs_start_to_transmigrate);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_transmigrate_progress);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_transcopy_monster_count);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_transmigrate_result);

namespace {

std::int32_t Stage() {
    const PlayerExpDef* row = PlayerExpDefManagerInstance::instance().GetDataByID(
        GameGlobalData::instance().playerData().m_info.m_level);
    // No table row for the player's level gives -1, which differs from a real stage 0;
    // SetupChallenge stops on it and InitStage turns it into none.
    return row ? row->m_trans_stage : -1;
}

}  // namespace

void TransManager::SetupChallenge(const ProtoNetWorkMessage::gs2c_transmigrate_progress& msg) {
    CurrentRound = msg.round();
    const std::int32_t stage = Stage();
    // Rows are numbered in blocks of five rounds per stage: round 2 at stage 3 reads row 2 + 3 * 5
    // = 17. The 5 matches totalRound.
    const TransmigrateDef* row =
        stage < 0 ? nullptr : TransmigrateDefManagerInstance::instance().GetDataByID(msg.round() + stage * 5);
    // The new round is already stored at this point, but no monsters are added and no refresh is
    // sent.
    if (!row)
        return;
    for (std::string_view entry : CopyLists::Split(row->m_monster_info, ';')) {
        const auto parts = CopyLists::Split(entry, ',');
        // Only the first value of an entry matters here, and an entry whose id does not parse is
        // skipped without stopping the rest.
        const auto id = parts.empty() ? std::nullopt : CopyLists::Strict(parts[0]);
        if (!id)
            continue;
        // Each entry counts as one monster. A new kind starts with a total of 1, so the ids 101,
        // 101, 205 give totals of 2 and 1. Ids without a monster definition are left out.
        if (auto it = m_monster.find(*id); it != m_monster.end()) {
            it->second.accumulateTotal();
        } else if (const MonsterPropertyDef* monster =
                       MonsterPropertyDefManagerInstance::instance().GetDataByID(*id)) {
            m_monster.emplace(*id, TransMonster(monster->m_name));
        }
    }
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_Refresh_MissionUI);
}

void TransManager::updateCurrentCount(const ProtoNetWorkMessage::gs2c_transcopy_monster_count& msg) {
    // The message carries the number remaining, and the kills are derived from the total: with 4
    // in total and a count of 1, 3 are killed. Counts for unknown ids are ignored.
    if (auto it = m_monster.find(msg.monster_data_id()); it != m_monster.end())
        it->second.updateCurrent(msg.count());
}

void TransManager::ShowResult(bool res) {
    // Stored before the window opens and the events go out, so whoever reacts to them already
    // reads the new result.
    IsSuccess = res;
    UIManager::instance().OpenUI<UITransResult>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_Show_Result, IsSuccess);
    UIEM::instance().OnEvent(UIEventEnum::Transmigrate_Stop);
}

// Keeps IsSuccess, RewardNpcID and the stage; the result has its own ResetState.
void TransManager::Clear() {
    m_monster.clear();
    m_monsterTotal.clear();
    CurrentRound = 0;
}

void TransManager::InitStage() {
    m_currentStage = static_cast<Trans_Stage>(std::max(0, Stage()));
}

namespace NetWorkMessage {

void Processerg2cs_start_to_transmigrate::process() {
    (void)m_ProtoObj->ret_code();
}

void Processergs2c_transmigrate_progress::process() {
    TransManager::instance().SetupChallenge(*m_ProtoObj);
}

void Processergs2c_transcopy_monster_count::process() {
    TransManager::instance().updateCurrentCount(*m_ProtoObj);
}

void Processergs2c_transmigrate_result::process() {
    // Only 0 (lost) and 1 (won) are results; any other code changes nothing and opens no window.
    switch (m_ProtoObj->ret_code()) {
        case 0:
            TransManager::instance().ShowResult(false);
            break;
        case 1:
            TransManager::instance().ShowResult(true);
            break;
        default:
            break;
    }
}

}  // namespace NetWorkMessage

// The getter reads CurrentRound on each call, so the task code sees the present round, and 0 after
// Clear.
ORRIN_REGISTER {
    TaskHooks::TrialRound().Set([] { return TransManager::instance().CurrentRound; });
}
