#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace {

using Engine::Log;
using Engine::LogLine;
using Engine::LogSeverity;

// A full history keeps the newest lines, oldest first, each with its own severity, and every
// listener still hears every line, long or short.
TEST(LogTest, FullHistoryKeepsTheNewestLinesAndListenersHearEveryOne) {
    Log::SetEcho(false);
    Log::Clear();
    Log::SetCapacity(3);
    std::vector<std::string> heard;
    const int handle = Log::AddListener([&](const LogLine& line) { heard.push_back(line.text); });
    const std::string longer(200, 'x');
    Log::Message("one");
    Log::Warning("two, a line longer than a short string keeps inside itself");
    Log::Error("three");
    Log::Message(longer);
    Log::Warning("five");
    Log::RemoveListener(handle);
    const std::vector<LogLine> lines = Log::Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "three");
    EXPECT_EQ(lines[0].severity, LogSeverity::Error);
    EXPECT_EQ(lines[1].text, longer);
    EXPECT_EQ(lines[1].severity, LogSeverity::Message);
    EXPECT_EQ(lines[2].text, "five");
    EXPECT_EQ(lines[2].severity, LogSeverity::Warning);
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[3], longer);
    Log::SetCapacity(1);
    EXPECT_EQ(Log::Lines().size(), 1u);
    Log::SetCapacity(4096);
    Log::Clear();
}

}  // namespace
