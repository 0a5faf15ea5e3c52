#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/SingleInstance.h"

// The guard experience: the reward by player level and the claim multipliers from the constant
// table, and the experience the server has credited and that waits to be claimed at the NPC.
// Dropped at each role change.
class ShouWeiWuShengMgr : public SingleInstance::SingleInstance<ShouWeiWuShengMgr> {
public:
    struct DataMode {
        std::int32_t m_level = 0;
        std::int64_t m_exp = 0;
        std::int32_t m_beiLv = 0;
        std::int32_t m_cost = 0;
        bool operator==(const DataMode&) const = default;
    };

    ShouWeiWuShengMgr();

    // The free single claim first, then the table's multipliers.
    const std::vector<DataMode>& CostList() const { return m_costList; }
    const std::vector<DataMode>& ExpList() const { return m_expList; }
    // The last reward entry in table order; a neutral entry when the table has none.
    DataMode MaxLvExp() const { return m_expList.empty() ? DataMode{} : m_expList.back(); }
    std::int64_t GuardExp() const { return m_guardExp; }
    void SetGuardExp(std::int64_t exp) { m_guardExp = exp; }

    std::int64_t GetRewardExpByCurrentLv() const;
    // The entry after the last one the player has reached; the last entry once every one is
    // reached; a neutral entry when the table is too short to have one.
    DataMode GetNextLevelExp() const;

    // For tests: parses the two constant rows' texts as the constructor does.
    void Load(std::string_view rewards, std::string_view costs);

private:
    std::vector<DataMode> m_expList;
    std::vector<DataMode> m_costList;
    std::int64_t m_guardExp = 0;
};
