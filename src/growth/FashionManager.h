#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// The appearance preview data; made afresh for every role, starting as a male warrior.
class FashionManager : public SingleInstance::SingleInstance<FashionManager> {
public:
    std::int32_t m_career = 1;
    std::int32_t m_sex = 1;
};
