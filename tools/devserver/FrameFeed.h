#pragma once

#include <mutex>
#include <string>

#include "GameServer.h"
#include "LoginServer.h"

namespace DevServer {

// Frames handed to a server's handlers on the caller's thread, as its connection thread hands
// them over, without a socket: the fuzz target of the handlers drives them this way. Replies to
// a connection number that has no socket go nowhere.
struct FrameFeed {
    static void Open(GameServer& server, int conn) { server.OnConnection(conn, true); }
    static void Close(GameServer& server, int conn) { server.OnConnection(conn, false); }
    static void Frame(GameServer& server, int conn, int id, const std::string& body) {
        server.OnFrame(conn, id, body);
    }
    // Whether the role of the connection is in the world.
    static bool InWorld(GameServer& server, int conn) {
        std::lock_guard<std::recursive_mutex> lock(server.m_lock);
        const auto it = server.m_sessions.find(conn);
        return it != server.m_sessions.end() && it->second.inWorld;
    }
    static void Frame(LoginServer& server, int conn, int id, const std::string& body) {
        server.OnFrame(conn, id, body);
    }
    static void Close(LoginServer& server, int conn) {
        std::lock_guard<std::mutex> lock(server.m_lock);
        server.m_sessions.erase(conn);
    }
};

}  // namespace DevServer
