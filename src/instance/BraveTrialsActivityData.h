#pragma once

#include <cstdint>

#include "activity/hub/ActivityDataBase.h"

// The brave trials' daily run; its count is written by the map messages and read by the trials
// panel at its next refresh.
class BraveTrialsActivityData : public DailyUsualActivityDataBase {
public:
    std::int32_t number() const { return m_number; }
    void set_number(std::int32_t v) { m_number = v; }

    std::int32_t m_number = 0;
};
