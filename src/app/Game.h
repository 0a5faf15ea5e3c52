#pragma once

#include <string>

// The game object. Only the class-level fields the connections read and write are here so far;
// the start-up code completes it.
class Game {
public:
    // The login server's address, copied from the login-server record before connecting.
    static std::string IP;
    static int Port;
    // The login flow logs in again by itself.
    static bool m_autoLogin;
    static bool m_autoLoginState;

    // The class-level fields back to their start values (tests).
    static void ResetStatics();
};
