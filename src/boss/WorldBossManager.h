#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/SingleInstance.h"

// A field boss of the boss hub.
struct WorldBossInfo {
    bool m_bAlive = false;
    std::int32_t m_id = 0;
};

// The world bosses. Only what the reminders read is here so far.
class WorldBossManager : public SingleInstance::SingleInstance<WorldBossManager> {
public:
    // A personal boss copy (map type 20): with or without a bought privilege card.
    struct PersonBoss {
        bool m_vipCard = false;
        std::int32_t m_leftTimes = 0;
        bool m_refreshing = false;
        std::int32_t m_needLevel = 0;
        // The rebirth level that enters instead of the level; 0 when the level decides.
        std::int32_t m_needZsLevel = 0;
    };
    std::vector<WorldBossInfo> m_oldList;
    std::vector<PersonBoss> m_personBosses;
    // Daily open times in seconds after midnight, by boss row id.
    std::map<std::int32_t, std::vector<std::int32_t>> m_BossOpenTime;
    // The boss the boss hub selects when it opens next.
    std::int32_t m_searchBossId = 0;

    std::vector<WorldBossInfo> GetList() const { return m_oldList; }
    bool CheckCanPkOldBoss() const;
    bool CheckCanPkPersonBoss() const;
    bool CheckCanPkVIPCardBoss() const;
};
