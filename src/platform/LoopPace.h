#pragma once

namespace Engine {

// With the setting framesBackToBack on (a test run), Loop::Run starts each frame as soon as the
// last one is over, each one frame period of game time: what a paced run waits through passes as
// fast as it is computed. A frame that waits on what comes from outside (a server on the real
// clock) calls PaceNextFrame, and the frame after it comes one real frame period later.
void PaceNextFrame() noexcept;

// How many seconds of real time (Time::realTime, and the frames' pace) pass in a second of the
// machine's clock: 1 but in a test run that speeds the client's clock and the local server's
// together (the setting clockRate, read by Loop::Run).
void SetRealClockRate(double rate) noexcept;
double RealClockRate() noexcept;

}  // namespace Engine
