#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "FrameServer.h"

namespace DevServer {

// Told of every frame a server receives ("game", id, body size).
using Observer = std::function<void(const std::string& server, int id, std::size_t size)>;

// The login road: the announcement, the account login, the game-server list and the choice, whose
// answer names the game server below.
class LoginServer {
public:
    explicit LoginServer(Observer observer);
    bool Start(int port, int gamePort);
    FrameServer& frames() { return *m_frames; }

private:
    void OnFrame(int id, const std::string& body);

    Observer m_observer;
    int m_gamePort = 0;
    std::unique_ptr<FrameServer> m_frames;
};

// Game entry and the heartbeat: the game login, entering the game and the map, reconnects.
class GameServer {
public:
    explicit GameServer(Observer observer);
    bool Start(int port);
    FrameServer& frames() { return *m_frames; }

    void SetAnswerHeartbeats(bool on) { m_answerHeartbeats = on; }
    void SetReconnectCode(int code) { m_reconnectCode = code; }
    static constexpr std::int64_t kReconnectKey = 777;
    static constexpr std::int64_t kPlayerId = 5001;

private:
    void OnFrame(int id, const std::string& body);

    Observer m_observer;
    std::atomic<bool> m_answerHeartbeats{true};
    std::atomic<int> m_reconnectCode{0};
    std::unique_ptr<FrameServer> m_frames;
};

}  // namespace DevServer
