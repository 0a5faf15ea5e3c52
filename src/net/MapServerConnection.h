#pragma once

#include <atomic>
#include <chrono>

#include "net/SocketClientConnection.h"

// The connection to the game server. While the application is paused its worker sends the
// heartbeats itself.
class MapServerConnection : public SocketClientConnection {
public:
    void Work() override;
    void ConnectFail() override;
    void ConnectSucceed() override;
    std::string GetConnectType() const override { return "MapServer"; }

    // Appends one heartbeat stamped with the server clock in seconds.
    void SendHeart();

    std::atomic<bool> m_startHeartBeatByBackgroud{false};
    // Local time of the last heartbeat the worker sent; never yet: the earliest date.
    bool m_hasSentBackground = false;
    std::chrono::system_clock::time_point m_currentTime{};

    // The seconds part (0 to 59) of the time since the last background heartbeat; above 10 the
    // worker sends the next one.
    int BackgroundSecondsComponent(std::chrono::system_clock::time_point now) const;

protected:
    // While the worker sends the heartbeats itself it steps on the short pause.
    int IdleWaitMs() const override { return m_startHeartBeatByBackgroud ? kPauseMs : kIdleWaitMs; }
    void QueueNetworkError() override;
    bool AcceptsId(int id) const override { return !MessageCreater::IsLoginServerId(id); }
};
