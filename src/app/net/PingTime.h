#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/SingleInstance.h"
#include "platform/Color.h"

// One ICMP echo to an IPv4 literal, answered on a thread of its own. It goes through the
// unprivileged ICMP datagram socket; where the system does not allow one (or the address is not
// a literal, or no answer comes within the time limit) the echo finishes with time -1 and says why.
class IcmpPing {
public:
    static constexpr int kTimeLimitMs = 2000;

    explicit IcmpPing(std::string ip, int timeLimitMs = kTimeLimitMs);
    // Waits at most one poll slice for the echo thread to notice and end.
    virtual ~IcmpPing();
    IcmpPing(const IcmpPing&) = delete;
    IcmpPing& operator=(const IcmpPing&) = delete;

    virtual bool isDone() const;
    // Round-trip time in milliseconds, -1 while not done or when the echo failed.
    virtual int time() const;
    // Why the echo failed, empty otherwise (read once done).
    virtual std::string error() const;

    // What the echo thread shares with its owner.
    struct State;

protected:
    // For test doubles: nothing is sent.
    IcmpPing() = default;

private:
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

// The debug latency overlay: pings the login-server address every 3 s and shows the last
// round-trip time. Only a scene that holds it runs it.
class PingTime : public SingleInstance::ComponentSingleInstanceDontDestroy<PingTime> {
public:
    using Starter = std::function<std::unique_ptr<IcmpPing>(const std::string& ip)>;
    // Replaces how a ping is started (tests); an empty starter restores the ICMP echo.
    static void SetStarter(Starter starter);

    // For the host's GUI pass, while it exists.
    void OnGUI();
    // The label the overlay shows and its colour (red while no time is known, else green).
    std::string LabelText() const;
    Engine::Color LabelColor() const;

    std::unique_ptr<IcmpPing> m_p;
    float m_timeCounter = 0;
    int m_time = -1;

protected:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void StartPing();
};
