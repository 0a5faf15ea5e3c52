#pragma once

#include <cstdint>

#include "activity/hub/ActivityDataBase.h"

// The brave trials' entry in the activity hub, with the count the server reports in the trial's
// map.
class BraveTrialsActivityData : public DailyUsualActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    std::int32_t number() const { return m_number; }
    void set_number(std::int32_t v) { m_number = v; }

    std::int32_t m_number = 0;
};
