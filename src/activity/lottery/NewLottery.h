#pragma once

// The treasure-lottery window's page state.
class NewLottery {
public:
    // The window opens on its credit-shop tab.
    inline static bool IsCreditShopPanel = false;
};
