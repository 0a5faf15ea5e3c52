#pragma once

#include <cstdint>
#include <map>

#include "WorldData.h"

namespace DevServer {

// The summon arrow's calls: a guild member uses an arrow on a field map and its guild's members
// in the world are called to where it stands. A call lasts as long as the client shows it, and
// takes a limited number of answers. Not thread-safe; the game server holds its lock.
class ArrowCalls {
public:
    static constexpr std::int64_t kLifeMs = 30000;
    static constexpr int kMostAnswers = 20;
    // gs2c_respond_arrow's codes: go (the move follows), the move failed, the caller has left.
    static constexpr int kGo = 0, kFailed = 1, kCallerGone = 2;

    struct Call {
        std::int64_t guild = 0;
        int map = 0;
        Ground at;
        std::int64_t madeMs = 0;
        int answers = 0;
    };
    // A new call of the caller replaces its last one.
    void Add(std::int64_t caller, const Call& call) { m_calls[caller] = call; }
    // The caller left the world: its call is gone with it.
    void Drop(std::int64_t caller) { m_calls.erase(caller); }

    struct Answer {
        int code = kFailed;
        int map = 0;
        Ground at;
    };
    // A member's answer to the caller's call: where to go, or why not. `callerHere`: the caller
    // is still in the world; `guild`: the answering role's guild.
    Answer Take(std::int64_t caller, bool callerHere, std::int64_t guild, std::int64_t nowMs);

private:
    std::map<std::int64_t, Call> m_calls;
};

}  // namespace DevServer
