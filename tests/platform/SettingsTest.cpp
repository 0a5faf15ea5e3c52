/*
 * Checks how settings are read from JSON text or a file, overridden from the command line, and
 * replaced by defaults when a value is missing or of the wrong kind, and how the log records lines
 * and calls listeners. Settings and Log are used through static calls and keep their state between
 * tests, so the fixture resets both before a test. Many checks look for the logged message as well
 * as the returned value.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        Engine::Settings::Reset();
    }
    // Leaves no values behind for other tests in the same process.
    void TearDown() override { Engine::Settings::Reset(); }
};

TEST_F(SettingsTest, FileValuesAreReadByType) {
    ASSERT_TRUE(Engine::Settings::LoadText(
        R"({"serverListUrl":"http://127.0.0.1:1/world/worldInfo.php","channelId":100,"scale":1.5,"openUrls":true})"));
    EXPECT_EQ(Engine::Settings::GetString("serverListUrl"), "http://127.0.0.1:1/world/worldInfo.php");
    EXPECT_EQ(Engine::Settings::GetInt("channelId"), 100);
    EXPECT_DOUBLE_EQ(Engine::Settings::GetDouble("scale"), 1.5);
    EXPECT_TRUE(Engine::Settings::GetBool("openUrls"));
    EXPECT_EQ(Engine::Settings::GetInt("missing", 7), 7);
    EXPECT_FALSE(Engine::Settings::Has("missing"));
}

TEST_F(SettingsTest, CommandLineOverrideWinsWhateverTheOrder) {
    // Set before the file is loaded, and still the 100 from the file does not replace it. The text
    // "200" is converted when read as an integer.
    Engine::Settings::Override("channelId", "200");
    ASSERT_TRUE(Engine::Settings::LoadText(R"({"channelId":100})"));
    EXPECT_EQ(Engine::Settings::GetInt("channelId"), 200);
    EXPECT_TRUE(Engine::Settings::OverrideFromArgument("version=1.2.3"));
    EXPECT_EQ(Engine::Settings::GetString("version"), "1.2.3");
    // An argument needs a name before the equals sign, and the sign itself; otherwise it is
    // refused with false.
    EXPECT_FALSE(Engine::Settings::OverrideFromArgument("=x"));
    EXPECT_FALSE(Engine::Settings::OverrideFromArgument("novalue"));
}

TEST_F(SettingsTest, WrongKindFallsBackWithAWarning) {
    ASSERT_TRUE(Engine::Settings::LoadText(R"({"channelId":"abc","flag":[1]})"));
    EXPECT_EQ(Engine::Settings::GetInt("channelId", 100), 100);
    EXPECT_FALSE(Engine::Settings::GetBool("flag", false));
    EXPECT_TRUE(Engine::Log::Contains("\"channelId\" is not an integer", Engine::LogSeverity::Warning));
}

TEST_F(SettingsTest, IntegerSwitch_OnlyZeroAndOneReadWithoutAWarning) {
    ASSERT_TRUE(Engine::Settings::LoadText(R"({"mShowLog":7,"on":1,"off":0,"neg":-1})"));
    // The default passed is the opposite of the stored value here and on the next line, so the
    // result can only have come from the file.
    EXPECT_TRUE(Engine::Settings::GetBool("on", false));
    EXPECT_FALSE(Engine::Settings::GetBool("off", true));
    // Has to come before the reads of 7 and -1, since the log accumulates and those add this very
    // message.
    EXPECT_FALSE(Engine::Log::Contains("is not a switch"));
    // 7 gives the default false, so a nonzero number is not simply taken as true; -1 likewise
    // gives its own default.
    EXPECT_FALSE(Engine::Settings::GetBool("mShowLog", false));
    EXPECT_TRUE(Engine::Settings::GetBool("neg", true));
    EXPECT_TRUE(Engine::Log::Contains("\"mShowLog\" is not a switch", Engine::LogSeverity::Warning));
    EXPECT_TRUE(Engine::Log::Contains("\"neg\" is not a switch", Engine::LogSeverity::Warning));
}

TEST_F(SettingsTest, FileCutShort_SaysWhereAndDoesNotClaimToGoOn) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    auto dir = std::filesystem::temp_directory_path() / ("orrin-settings-cut-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The text stops inside a string value. The temporary stream is destroyed at the end of this
    // statement, so the file is written out and closed before it is loaded.
    std::ofstream(dir / "settings.json") << R"({"serverListUrl": "http://127.0.0.1:1/wor)";
    EXPECT_FALSE(Engine::Settings::LoadFile(dir / "settings.json"));
    EXPECT_TRUE(Engine::Log::Contains("settings.json is not a JSON object (damaged or cut short at byte",
                                      Engine::LogSeverity::Error));
    EXPECT_FALSE(Engine::Log::Contains("keep their defaults"));
    // A number no kind can hold is an error too, never an escape.
    EXPECT_FALSE(Engine::Settings::LoadText(R"({"a":1E400})"));
    EXPECT_TRUE(Engine::Log::Contains("a value in it cannot be read", Engine::LogSeverity::Error));
    std::filesystem::remove_all(dir);
}

TEST_F(SettingsTest, BrokenFileIsAnErrorAndMissingFileIsNot) {
    auto dir = std::filesystem::temp_directory_path() / ("orrin-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Having no settings file is a normal case and counts as success; only a file that exists but
    // cannot be parsed gives false.
    EXPECT_TRUE(Engine::Settings::LoadFile(dir / "absent.json"));
    { std::ofstream(dir / "bad.json") << "[1, 2"; }
    EXPECT_FALSE(Engine::Settings::LoadFile(dir / "bad.json"));
    EXPECT_TRUE(Engine::Log::Contains("is not a JSON object", Engine::LogSeverity::Error));
    std::filesystem::remove_all(dir);
}

TEST(LogTest, KeepsLinesForTestsAndCallsListeners) {
    Engine::Log::SetEcho(false);
    // This test has no fixture, and the final count of three lines holds only if the log starts
    // empty.
    Engine::Log::Clear();
    int seen = 0;
    int handle = Engine::Log::AddListener([&](const Engine::LogLine& line) {
        if (line.severity == Engine::LogSeverity::Error)
            ++seen;
    });
    Engine::Log::Error("boom");
    Engine::Log::Message("fine");
    // Removed before the second error, so seen stays at 1 although two errors are logged. The
    // listener also refers to a local variable and must not outlive this test.
    Engine::Log::RemoveListener(handle);
    Engine::Log::Error("after");
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(Engine::Log::Count("boom", Engine::LogSeverity::Error), 1u);
    EXPECT_FALSE(Engine::Log::Contains("fine", Engine::LogSeverity::Error));
    EXPECT_EQ(Engine::Log::Lines().size(), 3u);
}

}  // namespace
