/*
 * Keeps a bounded history of log lines, echoes new ones to stderr and passes them to listeners.
 * Everything shared sits in one LogState behind one mutex. Write stores the line and copies the
 * listeners under the lock, then calls the copies once it is released. Lines, Contains and Count
 * see only what the history still holds.
 */
#include "platform/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> lines;
    std::size_t capacity = 4096;
    bool echo = true;
    int nextHandle = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State() {
    static LogState state;
    return state;
}

// Without a severity any line qualifies, and an empty fragment is found in every text.
bool Matches(const LogLine& line, std::string_view fragment, std::optional<LogSeverity> severity) {
    if (severity && line.severity != *severity)
        return false;
    return line.text.find(fragment) != std::string::npos;
}

}  // namespace

const char* ToString(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Message:
            return "message";
        case LogSeverity::Warning:
            return "warning";
        case LogSeverity::Error:
            return "error";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

void Log::Write(LogSeverity severity, std::string_view text) {
    std::vector<Listener> listeners;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // The length is passed along because a string_view need not end in a zero byte.
        if (s.echo)
            std::fprintf(stderr, "[%s] %.*s\n", ToString(severity), static_cast<int>(text.size()),
                         text.data());
        // A full history writes the new line into the oldest one's text: a line logged thousands
        // of lines ago is long out of the caches, and freeing it and making another read more of
        // memory than writing over it (a crowd's fight logs a line a cast).
        if (s.lines.size() >= s.capacity && !s.lines.empty()) {
            LogLine reused = std::move(s.lines.front());
            s.lines.pop_front();
            reused.severity = severity;
            reused.text.assign(text);
            s.lines.push_back(std::move(reused));
        } else {
            s.lines.push_back({severity, std::string(text)});
        }
        while (s.lines.size() > s.capacity)
            s.lines.pop_front();
        // Copies let a listener add or remove listeners while it is being called. One removed
        // meanwhile by another thread may still receive this line.
        listeners.reserve(s.listeners.size());
        for (auto& [handle, listener] : s.listeners)
            listeners.push_back(listener);
    }
    if (listeners.empty())
        return;
    // Built from the argument, not from the stored line, which another thread may already have
    // pushed out of the history.
    const LogLine line{severity, std::string(text)};
    // Listeners run outside the lock: one that logs must not deadlock.
    for (auto& listener : listeners) {
        // A listener that throws neither stops the others nor disturbs the code that logged.
        try {
            listener(line);
        } catch (...) {
        }
    }
}

// Answers a copy, oldest line first, which later writes do not change.
std::vector<LogLine> Log::Lines() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return {s.lines.begin(), s.lines.end()};
}

bool Log::Contains(std::string_view fragment, std::optional<LogSeverity> severity) {
    return Count(fragment, severity) > 0;
}

std::size_t Log::Count(std::string_view fragment, std::optional<LogSeverity> severity) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (const auto& line : s.lines)
        if (Matches(line, fragment, severity))
            ++n;
    return n;
}

void Log::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::SetCapacity(std::size_t lines) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Zero is raised to one, so the newest line is always kept. Lowering the capacity drops the
    // oldest lines at once: from 4096 full lines to 100, the last 100 remain.
    s.capacity = lines == 0 ? 1 : lines;
    while (s.lines.size() > s.capacity)
        s.lines.pop_front();
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Handles count up from 1 and are not given out again after removal, so an old handle cannot
    // remove a newer listener.
    int handle = s.nextHandle++;
    s.listeners.emplace_back(handle, std::move(listener));
    return handle;
}

// An unknown handle changes nothing.
void Log::RemoveListener(int handle) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [handle](const auto& entry) { return entry.first == handle; });
}

}  // namespace Engine
