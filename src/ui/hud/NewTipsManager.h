#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The new-notice prompts of the main view. Only their clearing is here so far; the HUD completes it.
class NewTipsManager : public SingleInstance::SingleInstance<NewTipsManager> {
public:
    std::vector<std::int32_t> m_tips;

    void ClearData() { m_tips.clear(); }
};
