#include "net/MapServer.h"

void MapServer::ConnectionServer(const std::string& IPString, int port) {
    StartThread();
    m_worker->ConnectServer(IPString, port);
}

void MapServer::DisConnect() {
    AnswerWatch::Clear();
    Drop();
}

void MapServer::DisconnectTest() {
    if (m_worker) {
        m_worker->DisconnectTest();
        m_worker->OnNetWorkError();
    }
}

void MapServer::SendHeart() {
    if (m_worker)
        m_worker->SendHeart();
}

void MapServer::SetSendHeart(bool state) {
    if (m_worker)
        m_worker->m_startHeartBeatByBackgroud = state;
}
