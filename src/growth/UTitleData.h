#pragma once

#include <cstdint>
#include <set>

#include "core/SingleInstance.h"

// The titles of the role in play; dropped at each role change. Only what the entry into the
// world needs is here so far.
class UTitleData : public SingleInstance::SingleInstance<UTitleData> {
public:
    std::set<std::int32_t> m_ownTitles;
    // The worn title; 0 for none.
    std::int32_t m_wearTitle = 0;

    // The castle lord wears the castle-lord title without being asked.
    void AutoEquipShaChengBaZhuTitle();
};
