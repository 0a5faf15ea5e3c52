#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#include <version>

namespace Engine {
class TcpSocket;
}

#if defined(__cpp_lib_source_location)
using LogSourceLocation = std::source_location;
#else
// The standard library has no source_location for this compiler (clang 14 with libstdc++ 12): the
// compiler's builtins give the line and the bare function name, so lines carry no class name.
struct LogSourceLocation {
    static constexpr LogSourceLocation current(const char* function = __builtin_FUNCTION(),
                                               unsigned line = __builtin_LINE()) noexcept {
        return {function, line};
    }
    constexpr const char* function_name() const noexcept { return m_function; }
    constexpr unsigned line() const noexcept { return m_line; }
    const char* m_function = "";
    unsigned m_line = 0;
};
#endif

// Pushes log lines over TCP to a log host on the local network. Off in normal running: Start does
// nothing unless the setting "debugLogSender" is on, and lines are queued only while it is started.
// The host is the setting "debugLogHost"; the port is 9600 (the setting "debugLogPort").
class Debuger {
public:
    enum class LogType : int { Log = 0, LogWarning = 1, LogError = 2 };
    static constexpr int kPort = 9600;

    static Debuger& instance();

    // A failed host look-up raises std::runtime_error; a failed connection ends in Stop.
    void Start();
    void Stop();

    // Printed to the engine's log output; nothing is queued.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message, LogSourceLocation where = LogSourceLocation::current());
    static void LogError(std::string_view message, LogSourceLocation where = LogSourceLocation::current());
    static void DebugLog(LogType logType, std::string_view message,
                         LogSourceLocation where = LogSourceLocation::current());

    void Send(std::string message);
    // Sends every queued line as ASCII (other characters become '?'), nothing between them, and
    // clears the queue; nothing while not connected. Waits at most kSendWaitMs for a slow log
    // host: what it has not taken yet goes first in the next pass (up to kMaxPendingBytes, the
    // oldest beyond that are dropped). Queueing never waits for the network.
    void Send();
    static constexpr int kSendWaitMs = 200;
    static constexpr std::size_t kMaxPendingBytes = std::size_t{4} << 20;

    bool started() const { return m_started.load(); }
    std::size_t QueuedCount() const;

    // Back to a fresh, stopped sender with an empty queue (tests).
    static void Reset();

    ~Debuger();

private:
    Debuger();
    void Run();

    std::shared_ptr<Engine::TcpSocket> m_client;
    std::thread m_thread;
    std::vector<std::string> m_message;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_stopThread{false};
    mutable std::mutex m_lock;         // the queue
    std::condition_variable m_queued;  // a line was queued, or the sender stops
    bool m_lineQueued = false;         // under m_lock
    std::mutex m_sendLock;             // the connection's sending and the bytes it has not taken yet
    std::string m_pending;
};
