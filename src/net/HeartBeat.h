#pragma once

// The game connection's heartbeat, repeated on the entry object so that it runs whatever window
// is open.
namespace HeartBeat {

// A heartbeat 0.1 s from now and then every 10 s, and the heartbeat check opened.
void Start();
// The repeating heartbeat cancelled and the check closed.
void End();
void Send();

}  // namespace HeartBeat
