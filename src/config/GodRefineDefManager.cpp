/*
 * Keeps a second index, by place and level, beside the base table's own. Loading fills it row by
 * row, and the lookup composes the same key. It holds pointers to the rows, not copies.
 */
#include "config/GodRefineDefManager.h"

#include <string>

#include "config/ComposedKey.h"
#include "platform/Log.h"

GodRefineDefManager::GodRefineDefManager() : TableDefManager("GodRefineDef") {}

GodRefineDefManager::~GodRefineDefManager() = default;

void GodRefineDefManager::OnRowAdded(const GodRefineDef& row, TableReader& reader) {
    if (m_dataEx.size() == 0)
        ReserveExpected(m_dataEx, reader);
    // Place 2 at level 15 gives 2015; a level of 1000 or more would run into the next place's
    // keys.
    const std::int32_t key = ComposedKey(row.m_place, 1000, row.m_level);
    if (!m_dataEx.Add(key, &row))
        reader.Fail("duplicate place and level " + std::to_string(row.m_place) + "," +
                    std::to_string(row.m_level));
}

const GodRefineDef* GodRefineDefManager::GetDataBySoltAndLv(std::int32_t slot, std::int32_t level) const {
    if (const GodRefineDef* const* row = m_dataEx.Find(ComposedKey(slot, 1000, level)))
        return *row;
    Engine::Log::Error("GodRefineDef has no row for place and level " + std::to_string(slot) + "," +
                       std::to_string(level));
    return nullptr;
}
