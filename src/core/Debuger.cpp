#include "core/Debuger.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Singletons.h"
#include "platform/TcpSocket.h"

namespace {

std::unique_ptr<Debuger>& Slot() {
    static auto* p = new std::unique_ptr<Debuger>;
    return *p;
}

std::mutex& SlotLock() {
    static auto* m = new std::mutex;
    return *m;
}

const int g_reset = Engine::Singletons::AddReset([] { Debuger::Reset(); });

// "Namespace::Class::Method(...)" -> "Class"; free functions give "".
std::string CallerClass(const char* function) {
    std::string f(function);
    const auto paren = f.find('(');
    if (paren != std::string::npos)
        f.erase(paren);
    const auto space = f.rfind(' ');
    if (space != std::string::npos)
        f.erase(0, space + 1);
    const auto last = f.rfind("::");
    if (last == std::string::npos)
        return {};
    f.erase(last);
    const auto prev = f.rfind("::");
    return prev == std::string::npos ? f : f.substr(prev + 2);
}

std::string Now() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &tm);
    return buf;
}

}  // namespace

Debuger::Debuger() : m_client(std::make_shared<Engine::TcpSocket>()) {}

Debuger::~Debuger() {
    Stop();
}

Debuger& Debuger::instance() {
    (void)g_reset;
    std::lock_guard lock(SlotLock());
    if (!Slot())
        Slot().reset(new Debuger());
    return *Slot();
}

void Debuger::Reset() {
    std::unique_ptr<Debuger> old;
    {
        std::lock_guard lock(SlotLock());
        old = std::move(Slot());
    }
}

void Debuger::Start() {
    if (m_started.load())
        return;
    if (!Engine::Settings::GetBool("debugLogSender", false)) {
        Engine::Log::Message("log sender is off (setting debugLogSender)");
        return;
    }
    const std::string host = Engine::Settings::GetString("debugLogHost");
    const Engine::ResolveResult found = Engine::TcpSocket::Resolve(host);
    if (!found.ok() || found.addresses.empty())
        throw std::runtime_error("log host " + host + ": " +
                                 (found.error.empty() ? "no address" : found.error));
    if (!m_client || !m_client->IsConnected())
        m_client = std::make_shared<Engine::TcpSocket>();
    m_started = true;
    m_stopThread = false;
    m_thread = std::thread([this] { Run(); });
    const int port = static_cast<int>(Engine::Settings::GetInt("debugLogPort", kPort));
    const Engine::SocketResult r = m_client->Connect(found.addresses.front(), port, 3000);
    if (!r.ok())
        Stop();
}

void Debuger::Stop() {
    {
        std::lock_guard lock(m_lock);
        m_stopThread = true;
    }
    m_queued.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    Send();
    if (m_client)
        m_client->Close();
    m_started = false;
}

void Debuger::Run() {
    while (!m_stopThread.load()) {
        Send();
        // Asleep until a line comes: a sender waking every few milliseconds with nothing to send
        // costs a context switch each time. Bytes the connection did not take yet are tried
        // again shortly.
        bool left = false;
        {
            std::lock_guard sending(m_sendLock);
            left = !m_pending.empty();
        }
        std::unique_lock lock(m_lock);
        // Woken once per line queued since the last wait, not while lines are queued: lines held
        // for a connection that is not up would wake it again and again.
        const bool queued = m_queued.wait_for(lock, std::chrono::milliseconds(left ? 3 : 1000),
                                              [this] { return m_stopThread.load() || m_lineQueued; });
        m_lineQueued = false;
        // A burst of lines goes in one send, a few milliseconds after its first.
        if (queued)
            m_queued.wait_for(lock, std::chrono::milliseconds(3), [this] { return m_stopThread.load(); });
    }
}

void Debuger::Log(std::string_view message) {
    Engine::Log::Message(message);
}

void Debuger::LogWarning(std::string_view message, LogSourceLocation where) {
    DebugLog(LogType::LogWarning, message, where);
}

void Debuger::LogError(std::string_view message, LogSourceLocation where) {
    DebugLog(LogType::LogError, message, where);
}

void Debuger::DebugLog(LogType logType, std::string_view message, LogSourceLocation where) {
    Debuger& d = instance();
    if (!d.started())
        return;
    const char* type = logType == LogType::LogWarning ? "LogWarning"
                       : logType == LogType::LogError ? "LogError"
                                                      : "Log";
    d.Send("[" + Now() + "," + CallerClass(where.function_name()) + "," + std::to_string(where.line()) + "," +
           type + "]," + std::string(message));
}

void Debuger::Send(std::string message) {
    std::lock_guard lock(m_lock);
    if (!m_started.load())
        return;
    m_message.push_back(std::move(message));
    m_lineQueued = true;
    m_queued.notify_one();
}

void Debuger::Send() {
    std::lock_guard sending(m_sendLock);
    if (!m_client || !m_client->IsConnected())
        return;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(m_lock);
        lines.swap(m_message);
    }
    for (const std::string& line : lines) {
        // UTF-8 sequences: one '?' per character, as an ASCII encoder gives.
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            if (c < 0x80) {
                m_pending += static_cast<char>(c);
            } else if ((c & 0xC0) != 0x80) {
                m_pending += '?';
            }
        }
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kSendWaitMs);
    std::size_t sent = 0;
    while (sent < m_pending.size()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        const Engine::SocketResult r =
            m_client->Send(m_pending.data() + sent, m_pending.size() - sent, static_cast<int>(left));
        if (r.status == Engine::SocketStatus::WouldBlock || r.status == Engine::SocketStatus::TimedOut)
            break;  // the rest waits for the next pass
        if (!r.ok()) {
            sent = m_pending.size();  // the connection is gone: so are its bytes
            break;
        }
        sent += r.bytes;
    }
    m_pending.erase(0, sent);
    if (m_pending.size() > kMaxPendingBytes)
        m_pending.erase(0, m_pending.size() - kMaxPendingBytes);
}

std::size_t Debuger::QueuedCount() const {
    std::lock_guard lock(m_lock);
    return m_message.size();
}
