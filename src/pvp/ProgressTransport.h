#pragma once

#include <cstdint>

// The timed castle-war transport beside a transport NPC; the castle-war feature drives it.
class ProgressTransport {
public:
    enum class State { None, Pre, Start };

    // Breaks off a transport that runs: tells the server and closes the progress bar.
    static void Stop();

    inline static State m_state = State::None;
    inline static std::int64_t m_npcId = 0;
};
