#pragma once

#include <cstdint>

#include "core/Hooks.h"

// The requests a player's tap sends, each waiting for the message the local server's request
// manifest names as its answer (net/RequestAnswers.inc, written with tools/devserver/requests.tsv).
// One whose answer has not come within the wait mask's time ends in a message instead of silence.
namespace AnswerWatch {

// The wait mask's own wait (HoldOn): the time a player is asked to wait for any answer.
constexpr float kWaitSeconds = 15;

// A request sent now; watched when a tap sent it (its click's handlers are running) and the
// manifest names its answer.
void Sent(int requestId);
// The same at a given time, tap or not (for tests).
void Watch(int requestId, double now);
// A frame of the game server arrived (any thread).
void Heard(int id);
// Each frame on the main thread: the requests whose wait is over are told to NoAnswer.
void Tick();
void TickAt(double now);
// Forgets every watch (a connection dropped, a re-login).
void Clear();
// The answer the manifest names for a request; 0 for none.
int AnswerOf(int requestId);

// What the player is told of a request that got no answer; the windows fill it.
Hooks::Hook<void(int requestId)>& NoAnswer();

}  // namespace AnswerWatch
