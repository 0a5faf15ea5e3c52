#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The castle worship data of the role in play. Only the per-role cache and its clean-up are
// here so far; the castle siege subsystem completes it.
class SabacWorshipDataMgr : public SingleInstance::SingleInstance<SabacWorshipDataMgr> {
public:
    // Role ids already worshipped today.
    std::vector<std::int64_t> m_worshipped;

    // Forgets the cache of the current role.
    void Destroy() { m_worshipped.clear(); }
};
