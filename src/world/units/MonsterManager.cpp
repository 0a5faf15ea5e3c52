#include "world/units/MonsterManager.h"

#include "config/MonsterPropertyDefManager.h"
#include "core/resources/GameUnitCreater.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"

MonsterBase* MonsterManager::Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg,
                                    const MonsterPropertyDef* def) {
    if (m_dic.Contains(id))
        return nullptr;
    MonsterBase* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<MonsterBase>();
    unit->Info().SetInfo(msg, eObjectType::NTYPE_MONSTER, false, def);
    unit->transform()->set_position(unit->Info().m_pos);
    unit->SwitchState(msg.charstate());
    m_dic.Add(id, unit);
    if (!msg.posinfos().empty()) {
        const auto& first = msg.posinfos(0);
        unit->Move(unit->Info().m_pos, GameCharacterInfo::WirePosition(first.x(), first.y(), 0), 0, 0);
    }
    if (!msg.league_name().empty())
        unit->Info().m_leagueName = msg.league_name();
    return unit;
}

bool MonsterManager::Del(std::int64_t id) {
    std::lock_guard lock(m_lock);
    if (!m_dic.Contains(id))
        return false;
    if (MonsterBase* unit = m_dic.Find(id))
        unit->Destroy();
    m_dic.Remove(id);
    return true;
}

void MonsterManager::Clear() {
    for (const auto& [id, unit] : m_dic)
        if (MonsterBase* m = unit.Get())
            m->Destroy();
    m_dic.Clear();
}

MonsterBase* MonsterManager::GetNearFlag(Engine::Vector3 pos) const {
    (void)pos;
    MonsterBase* flag = nullptr;
    for (const auto& [id, ref] : m_dic) {
        MonsterBase* m = ref.Get();
        if (!m || m->m_bDead)
            continue;
        const MonsterPropertyDef* def =
            m->m_def ? m->m_def
                     : MonsterPropertyDefManagerInstance::instance().GetDataByID(m->Info().m_configID);
        if (def && def->m_monster_type == kNewShaBaKeOuterFlag)
            flag = m;
    }
    return flag;
}
