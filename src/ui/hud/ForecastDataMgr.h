#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The function forecast of the main view. Only its reset is here so far; the HUD completes it.
class ForecastDataMgr : public SingleInstance::SingleInstance<ForecastDataMgr> {
public:
    std::vector<std::int32_t> m_forecasts;
    std::int32_t m_curId = -1;

    void Reset() {
        m_forecasts.clear();
        m_curId = -1;
    }
};
