/*
 * Opens and drops the login server connection, leaving socket work to m_worker and the awaited
 * answer to LoginAnswer.
 */
#include "net/GlobalServer.h"

#include "core/DebugHelper.h"
#include "net/LoginAnswer.h"
#include "platform/sdk/DesktopChannel.h"

void GlobalServer::ConnectionServer(const std::string& IPString, int port) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::OtherLog,
                         "connection ip:" + IPString + ",port:" + std::to_string(port));
    Engine::Sdk::DesktopChannel::NoteLoginServer(IPString);
    // Has to come before m_worker is used on the next line.
    StartThread();
    m_worker->ConnectServer(IPString, port);
}

void GlobalServer::DisConnect() {
    // Forgotten before the drop, so a deliberate disconnect leaves no answer awaited.
    LoginAnswer::Forget();
    Drop();
}

void GlobalServer::AwaitAnswer(int requestId) {
    LoginAnswer::Await(LoginAnswer::AnswerOf(requestId));
}

void GlobalServer::DisconnectTest() {
    if (m_worker) {
        m_worker->DisconnectTest();
        m_worker->OnNetWorkError();
    }
}
