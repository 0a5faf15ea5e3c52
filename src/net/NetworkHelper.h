#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/TimeTask.h"

// Opens and drops the two connections on the main thread and reacts to their results: the wait
// mask, the network hints, the reconnect and the full re-login.
//
// The wait mask, the common hint and the login road's data are reached through NetworkHooks, which
// their owners fill. `bridge()` lets a test put a double in place of any of them, and holds the
// steps of the world above this layer (leaving the world, the clean-up after a reconnect), which
// WorldExit fills at start: unfilled, those do nothing but a log line.
class NetworkHelper {
public:
    // A common hint with one centre button.
    struct Hint {
        int type = 36;  // centre button and text
        int textId = 0;
        std::string text;  // shown instead of the language text when not empty
        int buttonTextId = 70001;
        std::function<void()> onButton;
    };
    struct Bridge {
        // Test doubles of the wait mask, the common hint and the game state machine.
        std::function<void()> openHoldOn;
        std::function<void()> closeHoldOn;
        std::function<void(const Hint&)> openHint;
        std::function<void()> closeHint;
        // The current game state (GameStateEnum value, -1 for none); game play is 0.
        std::function<int()> gameState;
        // GS_Login, or GS_SDKLogin when a channel SDK owns the login.
        std::function<void()> toLoginState;
        // Leaving the world for a re-login: units removed, the player's controller destroyed,
        // per-role managers reset, timers released, the hot-update leave hook, auto route stopped.
        std::function<void()> leaveWorld;
        // After a reconnect the server took: every unit removed, the pet information kept.
        std::function<void()> reconnected;
        // Test doubles of the login flow's connect to the current login-server record and of
        // quitting the application.
        std::function<void()> connectLoginServer;
        std::function<void()> quit;
    };
    static Bridge& bridge();
    static void ResetStatics();

    static void LoginServiceConnection();
    static void LoginServiceConnectionSuccessful();
    static void LoginServiceConnectionFailed();
    static void GameServiceConnection(const std::string& ip, int port);
    static void GameServiceConnectionSuccessful();
    static void GameServiceConnectionFailed();

    static void OpenHoldOn();
    static void CloseHoldOn();
    static void NotReachable();
    static void CloseNotReachable() {}
    static void CloseCommonHint(const std::string& text = {});

    // A network error of the game connection.
    static void NetworkException(const std::any& o);
    // A network error of the login connection: outside game play the hint with its retry, in game
    // play a log line; the game connection is left alone.
    static void LoginNetworkException(const std::any& o);
    static void ReConnectedServer(const std::any& oo);
    static void DoReconnect();
    static void CloseTimeTask();
    static void RepeatLogin();
    static void OpenCommonHint(const std::string& text, bool b);
    static void OpenTimeout();
    static void CloseTimeout() {}

    static std::shared_ptr<TimeTask> task;
    static bool IsReconnected;

    // Owners of the one pending error call per connection on the action list.
    static const char kLoginErrorOwner;
    static const char kGameErrorOwner;

private:
    static void ConnectLoginRetryHint();
    static void SendReconnectOnConnect(bool forgetKey);
};
