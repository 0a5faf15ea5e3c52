#pragma once

#include <string>

#include "core/SingleInstance.h"
#include "core/ThreadBase.h"
#include "net/AnswerWatch.h"
#include "net/MapServerConnection.h"

// The game-server connection for the whole run; Send is how every feature sends a request.
class MapServer : public ThreadBase<MapServerConnection>,
                  public OrrinCommon::SingleInstance::SingleInstance<MapServer> {
public:
    void ConnectionServer(const std::string& IPString, int port);
    void DisConnect();
    template <class M, class Id>
    void Send(const M* data, Id codeID) {
        if (auto worker = m_worker) {
            AnswerWatch::Sent(static_cast<int>(codeID));
            worker->Send(data, codeID);
        }
    }
    template <class M>
    void ImmediatelySend(const M* data, ProtoNetWorkMessage::GameCode codeID) {
        if (auto worker = m_worker)
            worker->ImmediatelySend(data, codeID);
    }
    bool IsConnected() const { return m_worker && m_worker->IsConnected(); }
    void DisconnectTest();
    void SendHeart();
    void SetSendHeart(bool state);
};

class MapServerConnectionInstance : public OrrinCommon::SingleInstance::SingleInstance<MapServer> {};
