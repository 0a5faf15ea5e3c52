#pragma once

#include <algorithm>
#include <array>

#include "platform/Vector.h"

// A box on the screen, in pixels, grown point by point from what a widget draws: the UI dump
// writes it, the floating notices keep their lines out of the boxes beneath them.
namespace screen_box {

using ScreenBox = std::array<float, 4>;  // left, bottom, right, top in screen pixels

inline void Grow(ScreenBox& box, bool& any, Engine::Vector3 p) {
    if (!any) {
        box = {p.x, p.y, p.x, p.y};
        any = true;
        return;
    }
    box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
}

}  // namespace screen_box
