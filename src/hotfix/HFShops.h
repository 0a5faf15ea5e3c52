#pragma once

#include <cstdint>

#include "platform/module/Value.h"

namespace HotFix {

// The answers of the discount shop, the score shop and the mystery shop, which only the module
// hears: nothing in this edition shows those shops, so each frame is logged and dropped.
class HFShops {
public:
    // True when the frame is one of those shops' answers.
    static bool Handle(std::int32_t id, const Engine::Module::Bytes& body);
};

}  // namespace HotFix
