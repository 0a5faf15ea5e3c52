#include "net/ServerEcho.h"

#include <algorithm>
#include <atomic>

#include "net/MapServer.h"
#include "platform/WebRequest.h"

namespace ServerEcho {

namespace {

std::atomic<std::uint64_t> g_sent{0};
// Echoes are numbered from 1 and sent as their number below zero.
std::int64_t g_lastEcho = 0;
std::int64_t g_lastHeard = 0;
std::uint64_t g_sentAtEcho = 0;
bool g_asked = false;

}  // namespace

void Sent() {
    g_sent.fetch_add(1, std::memory_order_relaxed);
}

void Heard(std::int64_t time) {
    g_lastHeard = std::max(g_lastHeard, -time);
}

bool Answered() {
    if (!MapServer::instance().IsConnected() || Engine::WebRequest::Instance().ActiveCount() > 0)
        return false;
    // One lost with a dropped connection keeps every later wait on the real clock.
    if (g_lastHeard < g_lastEcho)
        return false;
    const std::uint64_t sent = g_sent.load(std::memory_order_relaxed);
    if (g_asked && sent == g_sentAtEcho)
        return true;
    g_sentAtEcho = sent;
    g_asked = true;
    MapServer::instance().SendEcho(-++g_lastEcho);
    return false;
}

void Forget() {
    g_asked = false;
}

}  // namespace ServerEcho
