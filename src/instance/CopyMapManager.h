#pragma once

#include <cstdint>
#include <map>

#include "core/SingleInstance.h"

class Copy_infoDef;

// A copy the player may enter, by its row.
struct CopyMapItem {
    std::int32_t m_id = 0;
    const Copy_infoDef* m_def = nullptr;
};

// The copies as the instances feature keeps them. Only the look-up and the copy about to be
// entered are here so far.
class CopyMapManager : public SingleInstance::SingleInstance<CopyMapManager> {
public:
    // The record of a copy id, or null for an id without a Copy_infoDef row.
    const CopyMapItem* Get(std::int32_t id);
    // The copy about to be entered, set before the enter request.
    const CopyMapItem* m_curItem = nullptr;

private:
    std::map<std::int32_t, CopyMapItem> m_items;
};
