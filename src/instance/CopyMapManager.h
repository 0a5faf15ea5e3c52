#pragma once

#include <cstdint>
#include <map>

#include "config/tables/Instances.h"
#include "core/SingleInstance.h"

// One copy map as the player stands with it today. Only what the task tracker and the entries
// read so far.
class CopyMap {
public:
    std::int32_t m_mapID = 0;
    // Free entries left today.
    std::int32_t m_remainCount = 0;
    const Copy_infoDef* m_info = nullptr;
};

// The copy maps by id. Only the look-up and the copy about to be entered so far.
class CopyMapManager : public SingleInstance::SingleInstance<CopyMapManager> {
public:
    // The copy of an id, or null.
    CopyMap* Get(std::int32_t id) {
        const auto it = m_copies.find(id);
        return it == m_copies.end() ? nullptr : &it->second;
    }
    std::map<std::int32_t, CopyMap> m_copies;
    // The copy about to be entered, set before the enter request.
    const CopyMap* m_curItem = nullptr;
    // The boss asked for with the last boss-copy entry.
    std::int32_t nowBossId = 0;
};
