#pragma once

#include <cstdint>

// What a transfer-shoes trip is for.
enum class eShoesUseType : int { None = 0, NPC = 1 };

// Auto play's routing state, as far as the travel helpers read it; auto play completes it.
class AutoRealize {
public:
    // The use type and id of the transfer-shoes trip in progress.
    inline static eShoesUseType m_useType = eShoesUseType::None;
    inline static std::int32_t m_useId = 0;
};
