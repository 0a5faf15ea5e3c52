#include "net/ServerEcho.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "net/MapServer.h"
#include "platform/WebRequest.h"

namespace ServerEcho {

namespace {

// An echo not back after this long on the machine's clock is asked again: the local server
// answers within a tick, so this is long only for a loaded machine or a lost echo.
constexpr std::chrono::seconds kAskAgainAfter{3};

std::atomic<std::uint64_t> g_sent{0};
// Echoes are numbered from 1 and sent as their number below zero.
std::int64_t g_lastEcho = 0;
std::int64_t g_lastHeard = 0;
std::uint64_t g_sentAtEcho = 0;
bool g_asked = false;
std::chrono::steady_clock::time_point g_echoSentAt{};

void Ask(std::uint64_t sent) {
    g_sentAtEcho = sent;
    g_asked = true;
    g_echoSentAt = std::chrono::steady_clock::now();
    MapServer::instance().SendEcho(-++g_lastEcho);
}

}  // namespace

void Sent() {
    g_sent.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t SentCount() {
    return g_sent.load(std::memory_order_relaxed);
}

void Heard(std::int64_t time) {
    g_lastHeard = std::max(g_lastHeard, -time);
}

Reply Check() {
    if (!MapServer::instance().IsConnected())
        return Reply::NotConnected;
    const std::uint64_t sent = g_sent.load(std::memory_order_relaxed);
    if (g_lastHeard < g_lastEcho) {
        // A later echo answers for the earlier ones too.
        if (std::chrono::steady_clock::now() - g_echoSentAt >= kAskAgainAfter)
            Ask(sent);
        return Reply::Awaited;
    }
    if (Engine::WebRequest::Instance().ActiveCount() > 0)
        return Reply::Awaited;
    if (g_asked && sent == g_sentAtEcho)
        return Reply::Answered;
    Ask(sent);
    return Reply::Awaited;
}

void Forget() {
    g_asked = false;
}

}  // namespace ServerEcho
