#pragma once

#include <cstdint>

#include "core/SingleInstance.h"

// The persistent entry object. Only the server clock and the repeating heartbeat are here so far;
// the start-up code completes it.
class WinMain : public SingleInstance::ComponentSingleInstanceDontDestroy<WinMain> {
public:
    // The server clock in milliseconds: the last heartbeat reply's value advanced by a monotonic
    // clock; before any reply, the UTC time in milliseconds since 1970. Readable from the game
    // server's worker while the application is paused.
    static std::int64_t ServerTime();
    static void set_ServerTime(std::int64_t value);
    static std::int64_t DelayServerTime() { return ServerTime() - 300; }
    // Forgets the last reply (tests).
    static void ResetServerTime();

    // A heartbeat 0.1 s from now and then every 10 s, and the heartbeat check opened.
    static void StartSendHearttime();
    // The repeating heartbeat cancelled and the check closed.
    static void EndSendHearttime();
    static void SendHeartBeat();
};
