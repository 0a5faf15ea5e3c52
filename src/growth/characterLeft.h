#pragma once

// The character window's model view. Only whether it is open is here so far; the character
// window completes it.
class characterLeft {
public:
    inline static bool IsOpen = false;
};
