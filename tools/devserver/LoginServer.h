#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "FrameServer.h"
#include "Realm.h"
#include "platform/sdk/ChannelToken.h"

namespace DevServer {

class FrameLog;

// Told of every frame a server receives ("game", id, body size).
using Observer = std::function<void(const std::string& server, int id, std::size_t size)>;

// Refusal codes of the account login.
inline constexpr int kLoginBadAccount = -1;
inline constexpr int kLoginWrongPassword = -2;
// The platform id of a login through the desktop channel SDK, whose sign is the channel's token.
inline constexpr int kChannelPlatform = 364;
// Refusal codes of the registration.
inline constexpr int kRegisterTaken = 1;
inline constexpr int kRegisterInvalid = 2;
// Answers to a server choice besides success and the queue.
inline constexpr int kChoiceUnknownServer = 2;
inline constexpr int kChoiceNotLoggedIn = 3;

// The login road: the announcement, account login and registration, the game-server list with
// the account's role on each server, and the server choice, whose answer names the game server
// and carries the sign it checks.
class LoginServer {
public:
    LoginServer(Realm& realm, Observer observer, FrameLog* log);
    bool Start(int port, int gamePort);
    FrameServer& frames() { return *m_frames; }

    // A non-zero code refuses every account login with it; 0: the store decides.
    void SetLoginCode(int code) { m_loginCode = code; }
    // While on, server choices are answered with the queue (ret_code 1).
    void SetQueue(bool on, int rank = 12, int seconds = 150) {
        m_queueRank = rank;
        m_queueSeconds = seconds;
        m_queue = on;
    }
    // While on, account logins are taken and their answers held; turned off, each held one is
    // answered as it would have been (a login window a test must look at stays up meanwhile).
    void SetHoldLogin(bool on);
    // Pushes the quick-registration switch to the latest client.
    bool PushHide(int hide);
    // The secret the desktop channel's login tokens are keyed with (the client's "channelSecret").
    void SetChannelSecret(std::string secret) { m_channelSecret = std::move(secret); }

private:
    friend struct FrameFeed;
    struct Session {
        std::int64_t userId = 0;
    };
    void OnFrame(int conn, int id, const std::string& body);
    // Under m_lock.
    void AnswerLogin(int conn, Session& session, const std::string& body);
    template <class M>
    void Reply(int conn, int id, const M& message);

    Realm& m_realm;
    Observer m_observer;
    int m_gamePort = 0;
    std::string m_channelSecret{Engine::Sdk::kDefaultChannelSecret};
    std::atomic<int> m_loginCode{0};
    std::atomic<bool> m_queue{false};
    std::atomic<int> m_queueRank{0};
    std::atomic<int> m_queueSeconds{0};
    std::mutex m_lock;
    std::map<int, Session> m_sessions;
    bool m_holdLogin = false;
    std::vector<std::pair<int, std::string>> m_heldLogins;  // connection, request body
    std::unique_ptr<FrameServer> m_frames;
};

}  // namespace DevServer
