#pragma once

// The login server's answers are timed as the game server's heartbeats are. A request that went to
// it keeps the wait mask up, timed from the oldest request still unanswered; any frame of the
// login server answers. Past the time the connection is closed and the player gets the retry hint
// (an automatic re-login starts over instead). Main thread only.
namespace LoginAnswer {

inline constexpr float kSeconds = 8.0f;

void Await();
void Answered();
// The login connection was closed on purpose: nothing waits for an answer any more.
void Forget();
bool Awaiting();

}  // namespace LoginAnswer
