#pragma once

namespace Engine {

// With the setting framesBackToBack on (a test run), Loop::Run starts each frame as soon as the
// last one is over, each one frame period of game time: what a paced run waits through passes as
// fast as it is computed. A frame that waits on what comes from outside (a server on the real
// clock) calls PaceNextFrame, and the frame after it comes one real frame period later.
void PaceNextFrame() noexcept;

}  // namespace Engine
