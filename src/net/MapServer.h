#pragma once

#include <string>

#include "core/SingleInstance.h"
#include "core/ThreadBase.h"
#include "net/AnswerWatch.h"
#include "net/MapServerConnection.h"
#include "net/ServerEcho.h"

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
            ServerEcho::Sent();
            worker->Send(data, codeID);
        }
    }
    template <class M>
    void ImmediatelySend(const M* data, ProtoNetWorkMessage::GameCode codeID) {
        if (auto worker = m_worker) {
            ServerEcho::Sent();
            worker->ImmediatelySend(data, codeID);
        }
    }
    bool IsConnected() const { return m_worker && m_worker->IsConnected(); }
    void DisconnectTest();
    void SendHeart();
    // A heartbeat with this time below zero: an echo (net/ServerEcho.h), counted as no request.
    void SendEcho(std::int64_t time);
    void SetSendHeart(bool state);
};

class MapServerConnectionInstance : public OrrinCommon::SingleInstance::SingleInstance<MapServer> {};
