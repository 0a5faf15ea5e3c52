/*
 * Indexes the composable war soul rows by one integer built from career, type and level, and works
 * out attack ranges for the player's career. During a load, OnRowRead refuses a taken key and
 * OnRowAdded then enters the row. The lookups ask GameServices for the career on each call, so a
 * change of career needs no rebuild.
 */
#include "config/WarSoulDefManager.h"

#include <string>

#include "config/ComposedKey.h"
#include "core/GameServices.h"

WarSoulDefManager::WarSoulDefManager() : TableDefManager("WarSoulDef") {
    m_TLdata.Reserve(200);
}

WarSoulDefManager::~WarSoulDefManager() = default;

namespace {

constexpr std::int32_t kAnyCareer = 4;

// By the key layout, career 2, type 3, level 15 gives 203015. A type of 100 or a level of 1000
// would spill into the digits before it and could meet another row's key.
std::int32_t TypeLevelKey(std::int32_t career, std::int32_t type, std::int32_t level) {
    return ComposedKey(ComposedKey(career, 100, type), 1000, level);
}

}  // namespace

void WarSoulDefManager::OnClear() {
    m_TLdata.Clear();
    m_TLdata.Reserve(200);
}

void WarSoulDefManager::OnRowRead(const WarSoulDef& row, TableReader& reader) {
    // Only what can be composed is found by type and level.
    if (!row.m_compose.empty() && m_TLdata.contains(TypeLevelKey(row.m_career, row.m_type, row.m_level)))
        reader.Fail("duplicate career, type and level " + std::to_string(row.m_career) + "," +
                    std::to_string(row.m_type) + "," + std::to_string(row.m_level));
}

void WarSoulDefManager::OnRowAdded(const WarSoulDef& row, TableReader&) {
    // The index holds the row's address and not a copy, so the row must stay in place for as long
    // as its entry does.
    if (!row.m_compose.empty())
        m_TLdata.Add(TypeLevelKey(row.m_career, row.m_type, row.m_level), &row);
}

const WarSoulDef* WarSoulDefManager::GetDataByTypeAndLevel(std::int32_t type, std::int32_t level) const {
    const std::int32_t career = GameServices::Get().PlayerCareer();
    if (const WarSoulDef* const* row = m_TLdata.Find(TypeLevelKey(career, type, level)))
        return *row;
    // Reached only when the player's own career has no such row, so a career's row hides the one
    // for any career.
    const WarSoulDef* const* row = m_TLdata.Find(TypeLevelKey(kAnyCareer, type, level));
    return row ? *row : nullptr;
}

WarSoulDefManager::TypeLevelIndex WarSoulDefManager::GetDataByType(std::int32_t type) const {
    const std::int32_t career = GameServices::Get().PlayerCareer();
    TypeLevelIndex result;
    for (const auto& [key, row] : m_TLdata) {
        // Unlike GetDataByTypeAndLevel, both rows are returned when a level has one for the career
        // and one for any career.
        if (row->m_type == type && (row->m_career == career || row->m_career == kAnyCareer))
            result.Add(key, row);
    }
    return result;
}

bool WarSoulDef::GetAttackAtts(float& min, float& max) const {
    min = 0;
    max = 0;
    const std::int32_t career = GameServices::Get().PlayerCareer();
    std::int32_t low = 0;
    std::int32_t high = 0;
    // The minimum decides: a row with minimum 0 returns false and leaves both outputs 0, even if
    // its maximum is positive.
    if (m_atk_min > 0 && career == 1) {
        low = m_atk_min;
        high = m_atk_max;
    } else if (m_magic_min > 0 && career == 2) {
        low = m_magic_min;
        high = m_magic_max;
    } else if (m_dow_min >= 1 && career == 3) {
        low = m_dow_min;
        high = m_dow_max;
    } else {
        return false;
    }
    // War soul attributes are stored times 100.
    min = static_cast<float>(low / 100.0);
    // Dividing by 100.0 keeps the fraction: 1250 becomes 12.5, where integer division would give
    // 12.
    max = static_cast<float>(high / 100.0);
    return true;
}
