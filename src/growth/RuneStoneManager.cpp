/*
 * Finds the lowest unlock level by scanning the whole unlock table on each call.
 */
#include "growth/RuneStoneManager.h"

#include <algorithm>
#include <optional>

#include "config/tables/FourImagesRefining.h"

std::int32_t RuneStoneManager::MinLevel() {
    // Empty until the first row sets it: levels 30, 10 and 20 give 10, where a start value of 0
    // would always win.
    std::optional<std::int32_t> lowest;
    for (const auto& [key, row] : Soul_unlockDefManagerInstance::instance().data())
        lowest = lowest ? std::min(*lowest, row.m_level) : row.m_level;
    return lowest.value_or(0);
}
