#pragma once

#include <cstdint>

// The mall's server side. Only the shop-list request is here so far; the shops subsystem
// completes it.
class MallManager {
public:
    // Asks for the goods of one mall tab; 0 asks for every shop.
    static void SendGetShop(std::int32_t shopType);
};
