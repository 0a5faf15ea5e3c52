/*
 * Checks which addresses may be opened, how they are written to the log, and how the desktop
 * opener starts an external program. That program is replaced by a small script that records its
 * arguments in a temporary folder, so no browser starts. Settings, log and the shared opener are
 * global, so SetUp() resets all three before each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"

namespace {

namespace fs = std::filesystem;

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        Engine::Settings::Reset();
        Engine::UrlOpener::Reset();
        std::string pattern = (fs::path(::testing::TempDir()) / "urlopener-XXXXXX").string();
        // mkdtemp() replaces the X characters in place, so the string must be writable and holds
        // the real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        Engine::UrlOpener::Reset();
        Engine::Settings::Reset();
        std::error_code ec;
        // The overload with an error code does not throw when removal fails.
        fs::remove_all(m_root, ec);
    }

    // A stand-in for the desktop's opener that writes down the arguments it was given.
    fs::path MakeRecorderProgram() {
        auto program = m_root / "opener";
        // Writes the argument count, then the first argument. The file gets its final name only
        // once it is complete, because WaitForFile() reads it as soon as it exists.
        std::ofstream(program) << "#!/bin/sh\n"
                                  "printf '%s\\n%s' \"$#\" \"$1\" > \"$0.tmp\"\n"
                                  "mv \"$0.tmp\" \"$0.out\"\n";
        fs::permissions(program, fs::perms::owner_all);
        return program;
    }

    // A bounded wait on the real child process.
    static std::string WaitForFile(const fs::path& file) {
        // Waits at most 500 times 10 ms, about 5 s. If the file never appears, the result is an
        // empty string.
        for (int i = 0; i < 500 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_root;
};

TEST_F(UrlOpenerTest, IsOpenable_TakesWebAddressesOnly) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"http://example.test/pay?order=1", true},
        {"https://example.test", true},
        {"HTTPS://example.test/a#b", true},
        {"", false},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"example.test", false},
        {"http://a b", false},
        {"http://a\nb", false},
        {"ftp://example.test", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::UrlOpener::IsOpenable(c.url), c.openable) << c.url;
    }
    // The form is valid, so the length of 9009 characters alone must cause the refusal.
    EXPECT_FALSE(Engine::UrlOpener::IsOpenable("http://a/" + std::string(9000, 'x')));
}

TEST_F(UrlOpenerTest, ForLog_HidesQueryAndFragment) {
    // Everything from the first "?" or "#" becomes "?...", as tokens may stand there. A line break
    // turns into "?", so an address cannot start a log line of its own.
    EXPECT_EQ(Engine::UrlOpener::ForLog("https://pay.test/order?token=secret"), "https://pay.test/order?...");
    EXPECT_EQ(Engine::UrlOpener::ForLog("https://a.test/page#sess=1"), "https://a.test/page?...");
    EXPECT_EQ(Engine::UrlOpener::ForLog("https://a.test/x"), "https://a.test/x");
    EXPECT_EQ(Engine::UrlOpener::ForLog("http://a\nforged line"), "http://a?forged line");
}

TEST_F(UrlOpenerTest, Desktop_SettingOff_LogsAndStartsNothing) {
    auto program = MakeRecorderProgram();
    // A working program is configured, so the refusal can only come from the setting openUrls.
    Engine::Settings::Override("urlOpener", program.string());
    Engine::DesktopUrlOpener opener;
    EXPECT_FALSE(opener.Open("https://example.test/news?t=secret"));
    EXPECT_TRUE(
        Engine::Log::Contains("https://example.test/news?... (not opened: the setting openUrls is off)"));
    EXPECT_FALSE(Engine::Log::Contains("secret"));
}

TEST_F(UrlOpenerTest, Desktop_SettingOn_HandsTheAddressOverAsOneArgumentWithoutAShell) {
    auto program = MakeRecorderProgram();
    Engine::Settings::Override("openUrls", "true");
    Engine::Settings::Override("urlOpener", program.string());
    // Full of characters a shell would act on. The recorded text must be "1", a line break and the
    // unchanged address; a shell would have split or rewritten it.
    const std::string url = "https://example.test/a?x=$(touch%20pwned)&y=`id`;z='q'";
    {
        Engine::DesktopUrlOpener opener;
        EXPECT_TRUE(opener.Open(url));
        EXPECT_EQ(WaitForFile(program.string() + ".out"), "1\n" + url);
    }
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    EXPECT_TRUE(Engine::Log::Contains("UrlOpener: opening https://example.test/a?..."));
}

TEST_F(UrlOpenerTest, Desktop_RefusesOtherSchemesAndReportsAMissingOpener) {
    auto program = MakeRecorderProgram();
    Engine::Settings::Override("openUrls", "true");
    Engine::Settings::Override("urlOpener", program.string());
    Engine::DesktopUrlOpener opener;
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(Engine::Log::Contains("refused to open \"file:///etc/passwd\"", Engine::LogSeverity::Error));

    Engine::Settings::Override("urlOpener", (m_root / "no-such-opener").string());
    EXPECT_FALSE(opener.Open("https://example.test"));
    EXPECT_TRUE(Engine::Log::Contains("could not start", Engine::LogSeverity::Error));
    // The recorder was configured for the first call, so a missing output file shows that the
    // refused address never reached it.
    EXPECT_FALSE(fs::exists(program.string() + ".out"));
}

TEST_F(UrlOpenerTest, Instance_DefaultRecordsWhatWasAsked) {
    auto& opener = Engine::UrlOpener::Instance();
    ASSERT_NE(dynamic_cast<Engine::RecordingUrlOpener*>(&opener), nullptr);
    EXPECT_TRUE(opener.Open("https://store.test/app"));
    // The recording opener notes whatever it is given and does not check the form.
    EXPECT_TRUE(opener.Open("not even an address"));
    auto& recorder = static_cast<Engine::RecordingUrlOpener&>(opener);
    EXPECT_EQ(recorder.Opened(), (std::vector<std::string>{"https://store.test/app", "not even an address"}));
    // After a reset the instance is fetched anew, and its list must be empty.
    Engine::UrlOpener::Reset();
    EXPECT_TRUE(static_cast<Engine::RecordingUrlOpener&>(Engine::UrlOpener::Instance()).Opened().empty());
}

}  // namespace
