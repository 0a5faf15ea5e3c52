#pragma once

#include "net/SocketClientConnection.h"

// The connection to the login server. Every connection starts with the announcement request.
class GlobalServerConnection : public SocketClientConnection {
public:
    void ConnectFail() override;
    void ConnectSucceed() override;
    std::string GetConnectType() const override { return "GlobalServer"; }

protected:
    void QueueNetworkError() override;
    bool AcceptsId(int id) const override { return MessageCreater::IsLoginServerId(id); }
};
