#pragma once

#include <cstdint>
#include <deque>

#include "core/SingleInstance.h"

// The queue of summon-arrow calls from guild mates. Only its preparation is here so far; the
// social subsystem completes it.
class AcrossCloudArrowManager : public SingleInstance::SingleInstance<AcrossCloudArrowManager> {
public:
    // Role ids of the callers, oldest first.
    std::deque<std::int64_t> m_calls;
    bool m_inited = false;

    // Starts the queue empty.
    void Init() {
        m_calls.clear();
        m_inited = true;
    }
};
