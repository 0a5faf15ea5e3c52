#include "app/WinMain.h"

#include <chrono>
#include <mutex>

#include "app/net/MapServer.h"
#include "app/net/NetworkCheck.h"

namespace {

std::mutex g_clockLock;
bool g_clockSet = false;
std::int64_t g_serverTime = 0;
std::chrono::steady_clock::time_point g_setAt;

std::int64_t UnixMillisNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

constexpr const char* kHeartBeat = "SendHeartBeat";

}  // namespace

std::int64_t WinMain::ServerTime() {
    std::lock_guard<std::mutex> lock(g_clockLock);
    if (!g_clockSet)
        return UnixMillisNow();
    using namespace std::chrono;
    return g_serverTime + duration_cast<milliseconds>(steady_clock::now() - g_setAt).count();
}

void WinMain::set_ServerTime(std::int64_t value) {
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_serverTime = value;
    g_setAt = std::chrono::steady_clock::now();
    g_clockSet = true;
}

void WinMain::ResetServerTime() {
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_clockSet = false;
    g_serverTime = 0;
}

void WinMain::StartSendHearttime() {
    instance()->InvokeRepeating(kHeartBeat, 0.1f, 10.0f, [] { SendHeartBeat(); });
    NetworkCheck::instance()->OpenHeartBeatCheck();
}

void WinMain::EndSendHearttime() {
    if (HasInstance())
        instance()->CancelInvoke(kHeartBeat);
    NetworkCheck::instance()->CloseHeartbeatCheck();
}

void WinMain::SendHeartBeat() {
    MapServer::instance().SendHeart();
    NetworkCheck::instance()->OnSendHeartBeat();
}
