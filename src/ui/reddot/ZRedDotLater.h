#pragma once

#include <cstddef>
#include <initializer_list>

#include "ui/reddot/ZRedDotEnum.h"

// Red dots evaluated after the frame's late update instead of at once: a bag change re-evaluates
// a dozen reminders, and a frame may bring a hundred changes. Each key asked for is evaluated
// once however often it was asked, in the order first asked, with the state at the frame's end.
// Main thread only.
namespace RedDot::Later {

void Update(std::initializer_list<ZRedDotEnum> keys);
// What waits, evaluated now (the frame's pump calls it).
void Flush();
std::size_t Count();

}  // namespace RedDot::Later
