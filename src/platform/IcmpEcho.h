#pragma once

#include <memory>
#include <string>
#include <thread>

namespace Engine {

// One ICMP echo to an IPv4 literal, answered on a thread of its own. It goes through the
// unprivileged ICMP datagram socket; where the system does not allow one (or the address is not
// a literal, or no answer comes within the time limit) the echo finishes with time -1 and says why.
// Poll isDone() from the owner's thread; destroying the object stops the echo.
class IcmpEcho {
public:
    static constexpr int kTimeLimitMs = 2000;

    explicit IcmpEcho(std::string ip, int timeLimitMs = kTimeLimitMs);
    // Waits at most one poll slice for the echo thread to notice and end.
    virtual ~IcmpEcho();
    IcmpEcho(const IcmpEcho&) = delete;
    IcmpEcho& operator=(const IcmpEcho&) = delete;

    virtual bool isDone() const;
    // Round-trip time in milliseconds, -1 while not done or when the echo failed.
    virtual int time() const;
    // Why the echo failed, empty otherwise (read once done).
    virtual std::string error() const;

    // What the echo thread shares with its owner.
    struct State;

protected:
    // For test doubles: nothing is sent.
    IcmpEcho() = default;

private:
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

}  // namespace Engine
