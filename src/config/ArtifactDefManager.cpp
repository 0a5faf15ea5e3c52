/*
 * Keeps a second index of the artifact rows by career, type and level, and picks from it by the
 * player's career. OnRowRead refuses a duplicate key before OnRowAdded stores a pointer to the
 * row, so the rows must stay in place while the index is in use.
 */
#include "config/ArtifactDefManager.h"

#include <string>

#include "config/ComposedKey.h"
#include "core/GameServices.h"

ArtifactDefManager::ArtifactDefManager() : TableDefManager("ArtifactDef") {
    m_TLdata.Reserve(200);
}

ArtifactDefManager::~ArtifactDefManager() = default;

namespace {

constexpr std::int32_t kAnyCareer = 4;

std::int32_t TypeLevelKey(std::int32_t career, std::int32_t type, std::int32_t level) {
    // Career 1, type 2, level 30 gives 102030. Keys stay distinct only for types 0 to 99 and
    // levels 0 to 999: type 1 at level 1000 would equal type 2 at level 0.
    return ComposedKey(ComposedKey(career, 100, type), 1000, level);
}

}  // namespace

void ArtifactDefManager::OnClear() {
    m_TLdata.Clear();
    m_TLdata.Reserve(200);
}

void ArtifactDefManager::OnRowRead(const ArtifactDef& row, TableReader& reader) {
    if (m_TLdata.contains(TypeLevelKey(row.m_career, row.m_type, row.m_level)))
        reader.Fail("duplicate career, type and level " + std::to_string(row.m_career) + "," +
                    std::to_string(row.m_type) + "," + std::to_string(row.m_level));
}

void ArtifactDefManager::OnRowAdded(const ArtifactDef& row, TableReader&) {
    m_TLdata.Add(TypeLevelKey(row.m_career, row.m_type, row.m_level), &row);
}

const ArtifactDef* ArtifactDefManager::GetDataByTypeAndLevel(std::int32_t type, std::int32_t level) const {
    const std::int32_t career = GameServices::Get().PlayerCareer();
    if (const ArtifactDef* const* row = m_TLdata.Find(TypeLevelKey(career, type, level)))
        return *row;
    const ArtifactDef* const* row = m_TLdata.Find(TypeLevelKey(kAnyCareer, type, level));
    return row ? *row : nullptr;
}

bool ArtifactDef::GetAttackAtts(std::int32_t& min, std::int32_t& max) const {
    min = 0;
    max = 0;
    const std::int32_t career = GameServices::Get().PlayerCareer();
    // The career picks the pair, and only its minimum is tested: a minimum of 0 gives false and
    // leaves both results 0, even if the maximum is positive.
    if (m_atk_min > 0 && career == 1) {
        min = m_atk_min;
        max = m_atk_max;
    } else if (m_magic_min > 0 && career == 2) {
        min = m_magic_min;
        max = m_magic_max;
    } else if (m_dow_min >= 1 && career == 3) {
        min = m_dow_min;
        max = m_dow_max;
    } else {
        return false;
    }
    return true;
}
