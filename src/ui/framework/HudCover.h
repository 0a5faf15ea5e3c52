#pragma once

#include <vector>

#include "ui/framework/ScreenBox.h"

namespace Engine::UI {
class Widget;
}

// What the main view hides of the world beneath it: the boxes on the screen of its opaque parts
// (strips, buttons, panels) and its texts, outside every window. A name over a unit that one of
// them would cut is not drawn: half a name under a button reads as neither.
namespace hud_cover {

// The boxes, none older than nine frames.
const std::vector<screen_box::ScreenBox>& Boxes();

// Where the widget draws on the screen; false when it draws nothing.
bool Place(Engine::UI::Widget& widget, screen_box::ScreenBox& box);

// Whether any box of the main view meets `box`.
bool Covers(const screen_box::ScreenBox& box);

}  // namespace hud_cover
