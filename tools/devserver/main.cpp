// orrin-devserver: a login server, a game server and the HTTP server list on 127.0.0.1 for tests
// and the demo.
//
//   orrin-devserver [--login-port N] [--game-port N] [--http-port N]   (0, the default: any free port)
//                   [--list-mode normal|maintenance|404] [--maintenance-text TEXT]
//
// Prints "login-port N", "game-port N" and "http-port N" once listening, then "recv <server> <id>
// <size>" for every frame received and "http <method> <path?query> <status>" for every HTTP
// request answered. Reads controls from standard input, one per line:
//   list <normal|maintenance|404> [text]  how the server lists answer (the text: the maintenance one)
//   push <login|game> <id> [hex body]   send any message
//   drop <login|game>                   close the client's connection
//   refuse <login|game> <on|off>        accept new connections and close them at once
//   heartbeat <on|off>                  answer heartbeats or not
//   reconnect-code <n>                  the ret_code of the reconnect answer
//   malformed <login|game>              send a frame whose length cannot be cut
//   quit
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "DevServers.h"
#include "HttpServer.h"

namespace {

std::mutex g_out;

void Print(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_out);
    std::cout << line << std::endl;
}

std::string Unhex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)));
    return out;
}

int PortArg(int argc, char** argv, const std::string& name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name)
            return std::atoi(argv[i + 1]);
    return 0;
}

std::string TextArg(int argc, char** argv, const std::string& name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == name)
            return argv[i + 1];
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const DevServer::Observer observer = [](const std::string& server, int id, std::size_t size) {
        Print("recv " + server + " " + std::to_string(id) + " " + std::to_string(size));
    };
    DevServer::GameServer game(observer);
    DevServer::LoginServer login(observer);
    if (!game.Start(PortArg(argc, argv, "--game-port"))) {
        std::cerr << "game server: port not available\n";
        return 1;
    }
    if (!login.Start(PortArg(argc, argv, "--login-port"), game.frames().port())) {
        std::cerr << "login server: port not available\n";
        return 1;
    }
    DevServer::HttpServer http([](const std::string& method, const std::string& target, int status) {
        Print("http " + method + " " + target + " " + std::to_string(status));
    });
    DevServer::ListMode mode = DevServer::ListMode::Normal;
    const std::string modeArg = TextArg(argc, argv, "--list-mode");
    if (!modeArg.empty() && !DevServer::ParseListMode(modeArg, mode)) {
        std::cerr << "--list-mode takes normal, maintenance or 404, not \"" << modeArg << "\"\n";
        return 2;
    }
    http.SetListMode(mode);
    http.SetMaintenanceText(TextArg(argc, argv, "--maintenance-text"));
    if (!http.Start(PortArg(argc, argv, "--http-port"), login.frames().port())) {
        std::cerr << "http server: port not available\n";
        return 1;
    }
    Print("login-port " + std::to_string(login.frames().port()));
    Print("game-port " + std::to_string(game.frames().port()));
    Print("http-port " + std::to_string(http.port()));

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command, target;
        in >> command >> target;
        DevServer::FrameServer& server = target == "login" ? login.frames() : game.frames();
        if (command == "quit") {
            break;
        } else if (command == "push") {
            int id = 0;
            std::string hex;
            in >> id >> hex;
            Print(std::string(server.SendFrame(id, Unhex(hex)) ? "ok" : "no-client") + " push");
        } else if (command == "drop") {
            server.Drop();
            Print("ok drop");
        } else if (command == "refuse") {
            std::string on;
            in >> on;
            server.SetRefusing(on == "on");
            Print("ok refuse");
        } else if (command == "heartbeat") {
            game.SetAnswerHeartbeats(target == "on");
            Print("ok heartbeat");
        } else if (command == "reconnect-code") {
            game.SetReconnectCode(std::atoi(target.c_str()));
            Print("ok reconnect-code");
        } else if (command == "malformed") {
            Print(std::string(server.SendRaw({0x03, 0x00, 0x00}) ? "ok" : "no-client") + " malformed");
        } else if (command == "list") {
            DevServer::ListMode next;
            if (!DevServer::ParseListMode(target, next)) {
                Print("bad list " + target);
                continue;
            }
            std::string text;
            std::getline(in >> std::ws, text);
            http.SetListMode(next);
            if (next == DevServer::ListMode::Maintenance)
                http.SetMaintenanceText(text);
            Print("ok list");
        } else if (!command.empty()) {
            Print("unknown " + command);
        }
    }
    http.Stop();
    login.frames().Stop();
    game.frames().Stop();
    return 0;
}
