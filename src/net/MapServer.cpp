/*
 * Passes calls on to the current worker and skips them when there is none.
 */
#include "net/MapServer.h"

#include "protocol/block_20xxx.pb.h"

void MapServer::ConnectionServer(const std::string& IPString, int port) {
    // Has to come first: the next line uses m_worker without a null check.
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

// Goes straight to the worker, past MapServer::Send, so neither AnswerWatch::Sent nor
// ServerEcho::Sent is called for it.
void MapServer::SendEcho(std::int64_t time) {
    if (!m_worker)
        return;
    ProtoNetWorkMessage::c2gs_heart_beat beat;
    beat.set_servertime(time);
    m_worker->Send(&beat, ProtoNetWorkMessage::GameCode::cmd_c2gs_heart_beat);
}

void MapServer::SetSendHeart(bool state) {
    if (m_worker)
        m_worker->m_startHeartBeatByBackgroud = state;
}
