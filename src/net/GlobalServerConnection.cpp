/*
 * Hands the outcome of a login-server connect to m_actions as NetworkHelper calls instead of
 * making them here. A successful connect also sends the announcement straight from this
 * connection.
 */
#include "net/GlobalServerConnection.h"

#include <string>

#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "net/NetworkHelper.h"
#include "protocol/block_10xxx.pb.h"

namespace {

void NetLog(const char* text) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::NetWorkLog, text);
}

}  // namespace

void GlobalServerConnection::ConnectSucceed() {
    NetLog("全局服务器连接成功");
    m_actions->Add([] { NetworkHelper::LoginServiceConnectionSuccessful(); });
    ProtoNetWorkMessage::c2ls_announcement announcement;
    Send(&announcement, ProtoNetWorkMessage::GameCode::CMD_C2LS_Announcement);
}

void GlobalServerConnection::ConnectFail() {
    NetLog("全局服务器连接失败");
    m_actions->Add([] { NetworkHelper::LoginServiceConnectionFailed(); });
}

// Passes the address of kLoginErrorOwner, where the game connection passes kGameErrorOwner, so the
// two errors carry different owners.
void GlobalServerConnection::QueueNetworkError() {
    m_actions->Add(
        &NetworkHelper::kLoginErrorOwner, &NetworkHelper::kLoginErrorOwner,
        [](const std::any& o) { NetworkHelper::LoginNetworkException(o); }, std::string("网络错误"));
}
