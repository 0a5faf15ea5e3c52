#pragma once

#include <cstdint>
#include <map>

#include "core/SingleInstance.h"

// The treasures of the role in play. Only the per-role cache and its clean-up are here so far;
// the treasures subsystem completes it.
class UICimeliaDataMgr : public SingleInstance::SingleInstance<UICimeliaDataMgr> {
public:
    // Owned amount per eCimeliaType.
    std::map<std::int32_t, std::int64_t> m_own;

    // Forgets the cache of the current role.
    void Destroy() { m_own.clear(); }
};
