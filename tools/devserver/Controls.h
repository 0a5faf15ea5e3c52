#pragma once

#include <string>

namespace DevServer {

class GameServer;
class HttpServer;
class LoginServer;

// The controls a test or a person gives the running server, one line each, from standard input
// or the control port. Each answers one line ("ok <control>", "no-client <control>", "bad ...",
// "unknown ...").
class Controls {
public:
    Controls(LoginServer& login, GameServer& game, HttpServer& http)
        : m_login(login), m_game(game), m_http(http) {}

    // The answer to one line; empty for a blank line. `quit` answers "quit".
    std::string Run(const std::string& line);

    // The control lines, for --help.
    static const char* Help();

private:
    LoginServer& m_login;
    GameServer& m_game;
    HttpServer& m_http;
};

}  // namespace DevServer
