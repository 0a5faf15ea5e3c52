#pragma once

#include <cstdint>

// Whether the game server has answered all the client sent it. An echo (a heartbeat whose time is
// below zero) sent after the requests comes back after their answers and after the pushes of the
// server's next tick: the local server answers a connection's frames in order. A scripted run
// settles on it (app/InputScript.cpp); a player's client sends no echo.
namespace ServerEcho {

enum class Reply {
    Answered,      // all the client sent is answered, and no web transfer is under way
    Awaited,       // connected, and an answer (or a web transfer) is still to come
    NotConnected,  // no game server to wait on
};

// A request went to the game server (any thread).
void Sent();
// How many requests went to the game server so far (a scripted run tells a tap that asked the
// server something from one that did nothing).
std::uint64_t SentCount();
// An echo came back with this time (main thread, after every frame that came before it).
void Heard(std::int64_t time);
// Main thread, once a frame: Answered once an echo sent since the last Forget, and after the last
// request, has come back, while no web transfer is under way. Sends an echo when one is due and
// none is on its way, and asks again when one has been out for seconds (lost with a dropped
// connection, it would never come back).
Reply Check();
inline bool Answered() {
    return Check() == Reply::Answered;
}
// The next Check asks the server afresh (a new wait begins).
void Forget();

}  // namespace ServerEcho
