#pragma once

// The login server's answers are timed as the game server's heartbeats are. Each request that went
// to it keeps the wait mask up until the reply of its own kind comes, and is timed from its own
// send: a push of the server (the quick-registration switch) answers nothing. Past the time the
// connection is closed and the player gets the retry hint (an automatic re-login falls back to the
// full re-login instead). Main thread only.
namespace LoginAnswer {

inline constexpr float kSeconds = 8.0f;

// The message id that answers a login-server request; 0 for a request without an answer.
int AnswerOf(int requestId);
// A request went out whose answer carries the message id `answerId` (0: nothing to wait for).
void Await(int answerId);
// A reply of the login server came: it answers the oldest request that waits for its id.
void Answered(int answerId);
// The login connection was closed on purpose: nothing waits for an answer any more.
void Forget();
bool Awaiting();

}  // namespace LoginAnswer

// The game login is timed the same way: sent on a game connection, it waits `LoginAnswer::kSeconds`
// for its reply; past that the connection is closed and the player gets the network hint (an
// automatic re-login falls back to the full re-login instead). Main thread only.
namespace GameLoginAnswer {

// A game login went out.
void Await();
// Its reply came.
void Answered();
// The game connection was dropped or lost: the login waits no more.
void Forget();
bool Awaiting();

}  // namespace GameLoginAnswer
