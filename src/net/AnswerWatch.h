#pragma once

#include <cstdint>

#include "core/Hooks.h"

// The requests sent to the game server, each waiting for the message the local server's request
// manifest names as its answer (net/RequestAnswers.inc, written with tools/devserver/requests.tsv).
// One unanswered within the wait mask's time ends in a message instead of silence, however sent.
namespace AnswerWatch {

// The wait mask's own wait (HoldOn): the time a player is asked to wait for any answer.
constexpr float kWaitSeconds = 15;

// A request sent now (a tap, a window asking as it opens, an answer that asks on); watched when
// the manifest names its answer.
void Sent(int requestId);
// The same at a given time (for tests).
void Watch(int requestId, double now);
// A frame of the game server arrived (any thread).
void Heard(int id);
// Each frame on the main thread: the requests whose wait is over are told to NoAnswer.
void Tick();
void TickAt(double now);
// Forgets every watch (a connection dropped, a re-login).
void Clear();
// The connection is declared lost and the player told so: every watch is forgotten, and nothing
// sent is watched until the game server is heard again, so one silence reads as one hint.
void Lost();
// The answer the manifest names for a request; 0 for none.
int AnswerOf(int requestId);

// What the player is told of a request that got no answer; the windows fill it.
Hooks::Hook<void(int requestId)>& NoAnswer();

}  // namespace AnswerWatch
