#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogSeverity { Message, Warning, Error };

struct LogLine {
    LogSeverity severity;
    std::string text;
};

// The engine's log output. Any thread may write; the last lines are kept so that tests can
// read what was logged, and listeners (the game's own log files) see every line.
class Log {
public:
    static void Write(LogSeverity severity, std::string_view text);
    static void Message(std::string_view text) { Write(LogSeverity::Message, text); }
    static void Warning(std::string_view text) { Write(LogSeverity::Warning, text); }
    static void Error(std::string_view text) { Write(LogSeverity::Error, text); }

    // Copy of the kept lines, oldest first.
    static std::vector<LogLine> Lines();
    static bool Contains(std::string_view fragment, std::optional<LogSeverity> severity = std::nullopt);
    static std::size_t Count(std::string_view fragment, std::optional<LogSeverity> severity = std::nullopt);
    static void Clear();

    // Echo each line to stderr (on by default; tests turn it off to keep their output short).
    static void SetEcho(bool echo);
    static void SetCapacity(std::size_t lines);

    using Listener = std::function<void(const LogLine&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);
};

const char* ToString(LogSeverity severity);

}  // namespace Engine
