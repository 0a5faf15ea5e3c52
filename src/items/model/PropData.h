#pragma once

#include <cstdint>

#include "config/ItemDefManager.h"

// A reward or cost entry: item id, count, bound. Only what the shared helpers read is here so
// far; the items subsystem completes it.
class PropData {
public:
    PropData(std::int32_t propId, std::int32_t number_, bool binding_)
        : id(propId),
          number(number_),
          binding(binding_),
          def(ItemDefManagerInstance::instance().GetDataByID(propId)) {}

    std::int32_t id = 0;
    std::int32_t number = 0;
    bool binding = false;
    // The item row, or null.
    const ItemDef* def = nullptr;
};
