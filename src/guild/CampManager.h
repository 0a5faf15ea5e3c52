#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/SingleInstance.h"

class Military_rankDef;

// The player's camp and military rank; a player without a camp cannot use guilds.
class CampManager : public SingleInstance::SingleInstance<CampManager> {
public:
    std::int32_t m_level = 0;
    // 0 without a camp.
    std::int32_t m_campID = 0;
    std::array<std::string, 6> m_leaderNames;
    std::int32_t m_thisWeekHonor = 0;
    std::int32_t m_lastWeekHonor = 0;
    std::int32_t m_haveHonor = 0;
    std::int32_t m_honorRank = 0;
    std::int32_t m_todayKill = 0;
    std::int32_t m_yesterdayKill = 0;
    std::int32_t m_thisWeekKill = 0;
    std::int32_t m_lastWeekKill = 0;
    std::int32_t m_totalKill = 0;
    std::int32_t m_honor = 0;
    std::int32_t m_feats = 0;
    std::array<std::int32_t, 4> m_attribute{};
    const Military_rankDef* m_def = nullptr;
    const Military_rankDef* m_nextDef = nullptr;

    // Each camp owns a block of 12 rank rows: camp 2, level 3 reads row 15.
    void SetMilitary(std::int32_t level);
    void SetLeaderName(const std::array<std::string, 6>& names) { m_leaderNames = names; }
    float GetExpPer() const;
    std::string GetExpString() const;

private:
    const Military_rankDef* ProgressRow() const;
};
