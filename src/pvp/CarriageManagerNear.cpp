/*
 * Answers distance queries over the carriage registry for targeting lists and the radar. Each
 * search walks m_dic, passes over dead units and measures from the unit's transform, except that
 * the radar query leaves the walk to RadarDots. The map form of GetNearList is a wrapper around
 * the list form. The searches that fill a container add to what the caller passed and do nothing
 * when it is null.
 */
#include "config/MonsterPropertyDefManager.h"
#include "core/DebugHelper.h"
#include "platform/Transform.h"
#include "pvp/CarriageManager.h"
#include "world/units/RadarDots.h"

// Two limits apply: `range` is inclusive, the starting best of 20 is not. With range 30 a carriage
// at 25 is passed over; with range 10 one at exactly 10 counts. On a tie the first one visited
// stays.
CarriageBase* CarriageManager::GetNear(Engine::Vector3 v, float range) const {
    CarriageBase* nearest = nullptr;
    float best = 20.0f;
    for (const auto& [id, ref] : m_dic) {
        CarriageBase* carriage = ref.Get();
        if (!carriage || carriage->m_bDead)
            continue;
        const float d = Engine::Vector3::Distance(carriage->transform()->position(), v);
        if (d <= range && d < best) {
            best = d;
            nearest = carriage;
        }
    }
    return nearest;
}

void CarriageManager::GetNearList(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 pos,
                                  float range) {
    if (!dic)
        return;
    UnitDistanceList found;
    GetNearList(&found, pos, range);
    // insert leaves existing keys alone, so a unit already in the map keeps the distance it had.
    dic->insert(found.begin(), found.end());
}

void CarriageManager::GetNearList(UnitDistanceList* list, Engine::Vector3 pos, float range) {
    if (!list)
        return;
    std::lock_guard lock(m_lock);
    for (const auto& [id, ref] : m_dic) {
        if (id == m_CarriageId)
            continue;
        CarriageBase* carriage = ref.Get();
        if (!carriage) {
            // A unit destroyed behind the registry's back: forget it and end the walk.
            m_dic.Remove(id);
            return;
        }
        if (carriage->m_bDead)
            continue;
        const float d = Engine::Vector3::Distance(carriage->transform()->position(), pos);
        if (d <= range)
            list->emplace_back(carriage, d);
    }
}

void CarriageManager::GetFocuscarriages(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 v,
                                        float range) {
    if (!dic)
        return;
    std::lock_guard lock(m_lock);
    for (const auto& [id, ref] : m_dic) {
        CarriageBase* carriage = ref.Get();
        if (!carriage || carriage->m_bDead)
            continue;
        const MonsterPropertyDef* row =
            MonsterPropertyDefManagerInstance::instance().GetDataByID(carriage->Info().m_configID);
        if (!row)
            continue;
        const int kind = row->m_monster_type;
        // The kind comes from the config row, so a carriage without a row is never listed.
        if (kind != 2 && kind != 3 && kind != 6 && kind != 11 && kind != 12)
            continue;
        const float d = Engine::Vector3::Distance(carriage->transform()->position(), v);
        if (d <= range)
            dic->emplace(carriage, d);
    }
}

std::vector<MiniPosInfo> CarriageManager::GetcarriagePos(float distance) {
    std::lock_guard lock(m_lock);
    return RadarDots(m_dic, eObjectType::NTYPE_CARRIAGE, 5, distance,
                     [](const auto& u) { return u.transform()->position(); });
}
