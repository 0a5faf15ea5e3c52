/*
 * Holds HP and MP by player id. Of is the one method here that adds a role; the others look it up
 * and report an unknown one by false or null, so Of has to run first.
 */
#include "RoleVitals.h"

#include <algorithm>

#include "WorldData.h"

namespace DevServer {

// Career and level count only when the entry is made. A known role is returned unchanged, so new
// maxima after a level come in through Set.
RoleVitals::Vitals& RoleVitals::Of(std::int64_t playerId, int career, int level, const WorldData& data) {
    auto it = m_roles.find(playerId);
    if (it != m_roles.end())
        return it->second;
    Vitals v;
    if (const auto maxima = data.RoleMaxima(career, level)) {
        // At least 1, or a role would count as dead from the moment it was made.
        v.maxHp = std::max(1, maxima->first);
        v.maxMp = std::max(0, maxima->second);
    } else {
        v.maxHp = 100 * std::max(1, level);
        v.maxMp = 50 * std::max(1, level);
    }
    v.hp = v.maxHp;
    v.mp = v.maxMp;
    return m_roles.emplace(playerId, v).first->second;
}

const RoleVitals::Vitals* RoleVitals::Find(std::int64_t playerId) const {
    const auto it = m_roles.find(playerId);
    return it == m_roles.end() ? nullptr : &it->second;
}

bool RoleVitals::Dead(std::int64_t playerId) const {
    const Vitals* v = Find(playerId);
    return v && v->dead();
}

bool RoleVitals::Hurt(std::int64_t playerId, int amount) {
    auto it = m_roles.find(playerId);
    if (it == m_roles.end() || amount < 0)
        return false;
    it->second.hp = std::max(0, it->second.hp - amount);
    return true;
}

bool RoleVitals::Heal(std::int64_t playerId, int hp, int mp) {
    auto it = m_roles.find(playerId);
    // Dead roles are turned away, so healing cannot bring one back; that takes Revive or Set.
    if (it == m_roles.end() || it->second.dead() || hp < 0 || mp < 0)
        return false;
    Vitals& v = it->second;
    // Summed in 64 bits so a huge heal cannot overflow int before the cap: 90 of 100 plus 25 gives
    // 100.
    v.hp = static_cast<int>(std::min<std::int64_t>(std::int64_t{v.hp} + hp, v.maxHp));
    v.mp = static_cast<int>(std::min<std::int64_t>(std::int64_t{v.mp} + mp, v.maxMp));
    return true;
}

bool RoleVitals::Revive(std::int64_t playerId) {
    auto it = m_roles.find(playerId);
    if (it == m_roles.end())
        return false;
    it->second.hp = it->second.maxHp;
    it->second.mp = it->second.maxMp;
    return true;
}

bool RoleVitals::Set(std::int64_t playerId, const Vitals& vitals) {
    auto it = m_roles.find(playerId);
    if (it == m_roles.end())
        return false;
    // Stored whole and unclamped, so this can also kill a role or raise a dead one.
    it->second = vitals;
    return true;
}

}  // namespace DevServer
