#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

enum class SabacType : int { None = 0, Sabac = 2 };

// The castle worship data of the role in play. Only the per-role cache and its clean-up are
// here so far; the castle siege subsystem completes it.
class SabacWorshipDataMgr : public SingleInstance::SingleInstance<SabacWorshipDataMgr> {
public:
    // Role ids already worshipped today.
    std::vector<std::int64_t> m_worshipped;

    // The castle the next worship request is about.
    SabacType CurSabacType = SabacType::None;
    // Asks for the worship state of CurSabacType.
    void ReqSabacOpen();

    // Forgets the cache of the current role.
    void Destroy() { m_worshipped.clear(); }
};
