#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The high rewards of the role in play; made empty again after logout or a return to role
// choice. The activity subsystem completes it.
class HighAwardsManager : public SingleInstance::SingleInstance<HighAwardsManager> {
public:
    // The reward state of each day (1: can take); empty until the server's list arrives.
    std::vector<std::int32_t> stateList;
    // The index of today's entry in stateList.
    std::int32_t m_curDay = 0;
    bool hasStateList() const { return !stateList.empty(); }

    // Today's reward can be taken.
    bool HasRedDot() const {
        return m_curDay >= 0 && static_cast<std::size_t>(m_curDay) < stateList.size() &&
               stateList[m_curDay] == 1;
    }
};
