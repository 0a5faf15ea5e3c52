#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The people-boss fight of the open-server panel. Only what its reminders read is here so far.
class PeopleBossPkMgr : public SingleInstance::SingleInstance<PeopleBossPkMgr> {
public:
    // The reward state of each team entry (1: to take).
    std::vector<std::int32_t> m_teamRewardStates;
    bool GetPeopleBossPkState() const {
        for (std::int32_t state : m_teamRewardStates)
            if (state == 1)
                return true;
        return false;
    }
    // The people-boss fight's window, server seconds; open strictly between the two.
    std::int64_t m_startTime = 0;
    std::int64_t m_endTime = 0;
    bool GetPeopleBossIsOpen(std::int64_t now) const { return m_startTime < now && now < m_endTime; }
};
