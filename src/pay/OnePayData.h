#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// The one-yuan purchase state of the role in play: 0 not bought, 1 bought and its reward to take,
// 2 taken; any other value is kept without effect.
class OnePayData : public SingleInstance::SingleInstance<OnePayData> {
public:
    std::int32_t Bought() const { return m_nBought; }
    void set_Bought(std::int32_t value);

private:
    std::int32_t m_nBought = 0;
};
