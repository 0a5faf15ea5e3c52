#pragma once

#include <cstdint>
#include <string>

// The login road's run-wide fields, kept with the connections that read them; `Game` names the
// very same fields.
struct LoginRoad {
    // The login flow logs in again by itself.
    static bool m_autoLogin;
    static bool m_autoLoginState;
    // The game server last chosen, reused by the automatic re-login.
    static std::int32_t m_serverID;
    // The login server's address, copied from the login-server record before connecting.
    static std::string IP;
    static int Port;
};
