/*
 * Keeps the map's NPC units by id, from the look message that introduces one until it is deleted
 * or the registry is cleared. Create chooses the unit's class from the first number of its row's
 * functions, fills its record, places it and registers it. Lookups by config id walk the whole
 * registry and pass over references whose unit is gone. The hook registered at the end lets a
 * helper start the same OnClick by config id.
 */
#include "world/units/NpcManager.h"

#include <optional>

#include "platform/Transform.h"
#include "world/player/MainCharacter.h"

#include <string>

#include "config/NpcDefManager.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/HelperHooks.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/units/MineManager.h"
#include "world/units/RadarDots.h"

namespace {

int FirstFunction(const NpcDef* row) {
    if (!row || row->m_function.empty())
        return 0;
    try {
        // Without a comma find gives npos and substr takes the whole text, so "27,3" and "27" both
        // give 27; text that does not start with a number ends in the catch as 0.
        return std::stoi(row->m_function.substr(0, row->m_function.find(',')));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

NPCBase* NpcManager::Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_npc& msg) {
    if (m_dic.Contains(id))
        return nullptr;
    const int function = FirstFunction(NpcDefManagerInstance::instance().GetDataByID(msg.npc_data_id()));
    NPCBase* unit = nullptr;
    if (function == 27) {
        auto* mine = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCMine>();
        mine->mine_hp = msg.hp();
        // A mine is listed twice, here and in m_dic, so Clear has to empty both.
        MineManager::instance().AddMine(mine);
        unit = mine;
    } else if (function == 29) {
        unit = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCTransport>();
    } else {
        unit = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCBase>();
    }
    unit->Info().SetInfo(msg);
    unit->transform()->set_position(unit->Info().m_pos);
    if (!msg.city_name().empty() && !msg.league_name().empty()) {
        unit->Info().m_name = msg.city_name();
        unit->Info().m_leagueName = msg.league_name();
    }
    m_dic.Add(id, unit);
    return unit;
}

NPCBase* NpcManager::Find(std::int32_t configId) const {
    NPCBase* found = nullptr;
    for (const auto& [id, ref] : m_dic)
        if (NPCBase* n = ref.Get(); n && n->Info().m_configID == configId)
            found = n;
    return found;
}

void NpcManager::SetState(std::int32_t startNpcId, std::int32_t endNpcId) const {
    for (const auto& [id, ref] : m_dic)
        if (NPCBase* n = ref.Get();
            n && (n->Info().m_configID == startNpcId || n->Info().m_configID == endNpcId))
            n->SetState();
}

bool NpcManager::Del(std::int64_t id) {
    if (!m_dic.Contains(id))
        return false;
    // An entry whose unit is gone already is still removed, and the result is still true.
    if (NPCBase* unit = m_dic.Find(id))
        unit->Destroy();
    m_dic.Remove(id);
    return true;
}

void NpcManager::Clear() {
    for (const auto& [id, ref] : m_dic)
        if (NPCBase* n = ref.Get())
            n->Destroy();
    m_dic.Clear();
    CurrentNpc.Reset();
    if (MineManager::HasInstance())
        MineManager::instance().MineList.clear();
}

std::vector<MiniPosInfo> NpcManager::GetNpcPos(float distance) const {
    return RadarDots(m_dic, eObjectType::NTYPE_NPC, 3, distance,
                     [](const auto& u) { return u.Info().m_pos; });
}

ORRIN_REGISTER {
    HelperHooks::ClickNpc().Set([](std::int32_t npcId) {
        NpcManager& npcs = NpcManager::instance();
        NPCBase* npc = npcs.Find(npcId);
        if (!npc)
            return;
        npcs.CurrentNpc = npc;
        // Windows close before the click, since closing them afterwards would also take away one
        // that the click opened.
        UIManager::instance().CloseAllUI();
        UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
        npc->OnClick();
    });
}
