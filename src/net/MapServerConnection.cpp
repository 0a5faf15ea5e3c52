/*
 * Reports the outcome of a game-server connect through m_actions and, while
 * m_startHeartBeatByBackgroud is set, sends heartbeats from the worker's own Work step. That step
 * checks the time since the last one it sent, then runs the base class's work in either case.
 */
#include "net/MapServerConnection.h"

#include <string>

#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "core/ServerClock.h"
#include "net/NetworkHelper.h"
#include "protocol/block_20xxx.pb.h"

namespace {

void NetLog(const char* text) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::NetWorkLog, text);
}

}  // namespace

void MapServerConnection::ConnectSucceed() {
    NetLog("游戏服务器连接成功");
    m_actions->Add([] { NetworkHelper::GameServiceConnectionSuccessful(); });
}

void MapServerConnection::ConnectFail() {
    NetLog("游戏服务器连接失败");
    m_actions->Add([] { NetworkHelper::GameServiceConnectionFailed(); });
}

void MapServerConnection::QueueNetworkError() {
    m_actions->Add(
        &NetworkHelper::kGameErrorOwner, &NetworkHelper::kGameErrorOwner,
        [](const std::any& o) { NetworkHelper::NetworkException(o); }, std::string("网络错误"));
}

void MapServerConnection::SendHeart() {
    ProtoNetWorkMessage::c2gs_heart_beat beat;
    beat.set_servertime(ServerClock::Now() / 1000);
    Send(&beat, ProtoNetWorkMessage::GameCode::cmd_c2gs_heart_beat);
}

int MapServerConnection::BackgroundSecondsComponent(std::chrono::system_clock::time_point now) const {
    using namespace std::chrono;
    // Never sent: measured from 0001-01-01, as the original clock's earliest date.
    constexpr long long kYearOneToUnix = 62135596800LL;
    // The constant is a whole number of minutes, so before the first send the result is the
    // current UTC second within its minute: 5 waits, 30 sends.
    const long long elapsed = m_hasSentBackground
                                  ? duration_cast<seconds>(now - m_currentTime).count()
                                  : duration_cast<seconds>(now.time_since_epoch()).count() + kYearOneToUnix;
    // A clock set back leaves a negative remainder, which adding 60 lifts into range: -5 becomes
    // 55.
    return static_cast<int>(((elapsed % 60) + 60) % 60);
}

void MapServerConnection::Work() {
    if (m_startHeartBeatByBackgroud) {
        const auto now = std::chrono::system_clock::now();
        if (BackgroundSecondsComponent(now) > 10) {
            // Stamped before sending, so the following steps count from 0 again and the next
            // heartbeat waits for 11 whole seconds.
            m_currentTime = now;
            m_hasSentBackground = true;
            SendHeart();
        }
    }
    SocketClientConnection::Work();
}
