#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "login/ServerInfo2.h"

// Keeps the login-server record of the last server list read and connects to its login server.
class LoginServerMgr : public SingleInstance::SingleInstance<LoginServerMgr> {
public:
    // None until a server list has been read.
    const std::shared_ptr<ServerInfo2>& CurrentServer() const { return currentServer; }
    void set_CurrentServer(std::shared_ptr<ServerInfo2> server) { currentServer = std::move(server); }

    // The record's address into Game.IP and Game.Port, then the login-server connection. Without a
    // record, or with a port that is not a decimal number, it logs and connects nowhere.
    void ConnectServer();

private:
    std::shared_ptr<ServerInfo2> currentServer;
};
