#pragma once

#include <string>

#include "core/SingleInstance.h"
#include "core/ThreadBase.h"
#include "net/GlobalServerConnection.h"

// The login-server connection for the whole run. Each connect runs on a fresh connection object
// and thread; a dropped one ends by itself.
class GlobalServer : public ThreadBase<GlobalServerConnection>,
                     public OrrinCommon::SingleInstance::SingleInstance<GlobalServer> {
public:
    void ConnectionServer(const std::string& IPString, int port);
    void DisConnect();
    template <class M, class Id>
    void Send(const M* data, Id codeID) {
        if (auto worker = m_worker) {
            worker->Send(data, codeID);
            if (worker->IsConnected())
                AwaitAnswer(static_cast<int>(codeID));
        }
    }
    bool IsConnected() const { return m_worker && m_worker->IsConnected(); }
    void DisconnectTest();

private:
    // The requests of the login road are answered; each answer is timed (LoginAnswer).
    void AwaitAnswer(int requestId);
};

class GlobalServerInstance : public OrrinCommon::SingleInstance::SingleInstance<GlobalServer> {};
