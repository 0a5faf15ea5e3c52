/*
 * Names the client's top-level states and turns a state into text. The values run from 0 to 11
 * without gaps and ToString uses them as indexes, so a new state needs its name at the same
 * position in the table.
 */
#pragma once

#include <array>
#include <string>

// The top-level states of the client. AutoLogin has no state class.
enum class GameStateEnum : int {
    Game_Play = 0,
    Logo = 1,
    Init = 2,
    LoginServerList = 3,
    Login = 4,
    AutoLogin = 5,
    AutoSelectRole = 6,
    SDKLogin = 7,
    Recent_Server = 8,
    Choice_Server = 9,
    Create_Role = 10,
    Choice_Role = 11,
};

inline std::string ToString(GameStateEnum key) {
    static constexpr std::array<const char*, 12> kNames = {
        "Game_Play",      "Logo",     "Init",          "LoginServerList", "Login",       "AutoLogin",
        "AutoSelectRole", "SDKLogin", "Recent_Server", "Choice_Server",   "Create_Role", "Choice_Role",
    };
    // Login is 4 and gives "Login"; a value past the table, such as 12, gives its digits.
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}
