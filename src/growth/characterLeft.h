#pragma once

// The character window's left half (equipment and the player's model).
class characterLeft {
public:
    // True while the left half is open; models shown in it draw in the window's order.
    inline static bool IsOpen = false;
};
