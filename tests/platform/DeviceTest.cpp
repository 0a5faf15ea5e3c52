/*
 * Exercises the device layer in its desktop and test forms: the stored device id, version and
 * screen values from settings, pause and quit listeners, and the replaceable global instance. The
 * log, settings, paths and installed device are state shared by the whole process, so the fixture
 * resets them before each test and points the data folder into a temporary directory of its own.
 * Several tests read the log to see that a problem was reported while the call still returned a
 * usable value.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace {

namespace fs = std::filesystem;

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        Engine::Settings::Reset();
        Engine::Device::Reset();
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable
        // string; afterwards it holds the real folder name.
        std::string pattern = (fs::path(::testing::TempDir()) / "device-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        Engine::Paths::SetPersistentData(m_root / "data");
    }
    void TearDown() override {
        Engine::Device::Reset();
        Engine::Paths::Reset();
        Engine::Settings::Reset();
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    // Gives the first line only, without its newline; a file that cannot be opened gives an empty
    // string, which then differs from any valid id.
    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file);
        std::string text;
        std::getline(in, text);
        return text;
    }

    fs::path m_root;
};

// The size test is needed because find_first_not_of alone would accept an empty string.
bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DeviceTest, DeviceId_IsMadeOnceAndStablePerDataFolder) {
    Engine::DesktopDevice device;
    auto id = device.DeviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(device.DeviceUniqueIdentifier(), id);
    EXPECT_EQ(ReadFile(Engine::Paths::EngineData() / Engine::DesktopDevice::kIdFileName), id);

    // A later run on the same folder reads the same id.
    Engine::DesktopDevice nextRun;
    EXPECT_EQ(nextRun.DeviceUniqueIdentifier(), id);

    // Another data folder is another device.
    Engine::Paths::SetPersistentData(m_root / "other");
    // The same object must notice that the folder changed, so an id it remembers has to be tied to
    // the folder it came from. Going back to the first folder below must give the first id again.
    auto other = device.DeviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(other));
    EXPECT_NE(other, id);
    Engine::Paths::SetPersistentData(m_root / "data");
    EXPECT_EQ(device.DeviceUniqueIdentifier(), id);
}

// Four forked processes ask for the id while none is stored yet, and each sends its answer through
// its own pipe. The parent asks only after all have ended, so it cannot have made the id for them.
TEST_F(DeviceTest, DeviceId_ProcessesStartingTogetherAgreeOnOneId) {
    constexpr int kChildren = 4;
    std::vector<std::pair<pid_t, int>> children;
    for (int i = 0; i < kChildren; ++i) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit, so it never runs on into the parent's checks or into
        // TearDown, which would delete the folder while its siblings still use it.
        if (pid == 0) {
            ::close(fds[0]);
            Engine::DesktopDevice device;
            auto id = device.DeviceUniqueIdentifier();
            bool ok = ::write(fds[1], id.data(), id.size()) == static_cast<ssize_t>(id.size());
            ::_exit(ok ? 0 : 1);
        }
        ::close(fds[1]);
        children.emplace_back(pid, fds[0]);
    }
    std::vector<std::string> ids;
    for (auto [pid, fd] : children) {
        std::string id(64, '\0');
        // Blocks until the child writes or ends. The parent closed its own write end after the
        // fork, so a child that dies early gives end of file and n is 0 instead of the read
        // hanging.
        auto n = ::read(fd, id.data(), id.size());
        ::close(fd);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        id.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        ids.push_back(id);
    }
    Engine::DesktopDevice device;
    for (const auto& id : ids)
        EXPECT_EQ(id, device.DeviceUniqueIdentifier());
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(Engine::Paths::EngineData())) {
        EXPECT_EQ(entry.path().filename(), Engine::DesktopDevice::kIdFileName);
    }
}

TEST_F(DeviceTest, DeviceId_BrokenFileIsReplacedWithAWarning) {
    // An output stream does not create missing folders, so without this the broken file would not
    // be written and the test would only see a first run.
    fs::create_directories(Engine::Paths::EngineData());
    std::ofstream(Engine::Paths::EngineData() / Engine::DesktopDevice::kIdFileName) << "not an id";
    Engine::DesktopDevice device;
    auto id = device.DeviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(id));
    EXPECT_TRUE(Engine::Log::Contains("does not hold a device id", Engine::LogSeverity::Warning));
    // Asking through a fresh object shows that the replacement outlives the object that made it.
    EXPECT_EQ(Engine::DesktopDevice().DeviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, DeviceId_UnwritableFolderKeepsAnIdForTheRunAndSaysSo) {
    // The data folder is a plain file, so the engine's folder cannot be made in it.
    std::ofstream(m_root / "blocked") << "x";
    Engine::Paths::SetPersistentData(m_root / "blocked");
    Engine::DesktopDevice device;
    auto id = device.DeviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(id));
    // With nothing on disk to read back, the id can only repeat because it is kept in memory.
    EXPECT_EQ(device.DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(Engine::Log::Contains("could not store the device id", Engine::LogSeverity::Error));
}

TEST_F(DeviceTest, DesktopDevice_ReadsVersionAndScreenFromSettings) {
    struct Case {
        const char* settings;
        const char* version;
        int width;
        int height;
        bool warns;
    };
    // The last row expects the default for each size that is not positive, with a warning: 0
    // becomes 1280 and -5 becomes 720. Absent sizes give the same defaults in silence.
    const Case cases[] = {
        {"{}", "1.0.0", 1280, 720, false},
        {R"({"version":"1.2.3","screenWidth":1920,"screenHeight":1080})", "1.2.3", 1920, 1080, false},
        {R"({"screenWidth":0,"screenHeight":-5})", "1.0.0", 1280, 720, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Engine::Settings::Reset();
        Engine::Log::Clear();
        ASSERT_TRUE(Engine::Settings::LoadText(c.settings));
        Engine::DesktopDevice device;
        EXPECT_EQ(device.Version(), c.version);
        EXPECT_EQ(device.ScreenWidth(), c.width);
        EXPECT_EQ(device.ScreenHeight(), c.height);
        EXPECT_EQ(Engine::Log::Contains("is not a screen size", Engine::LogSeverity::Warning), c.warns);
        EXPECT_EQ(device.Platform(), Engine::RuntimePlatform::LinuxDesktop);
        EXPECT_FALSE(device.IsEditor());
        EXPECT_EQ(device.InternetReachability(), Engine::NetworkReachability::ViaLocalNetwork);
        EXPECT_FALSE(device.NetworkAddress().empty());
        EXPECT_EQ(device.PersistentDataPath(), Engine::Paths::PersistentData());
    }
}

TEST_F(DeviceTest, PauseListeners_HearChangesOnlyAndSurviveAFailingListener) {
    Engine::TestDevice device;
    std::vector<std::string> heard;
    // Registered first, so the listeners after it are heard only if its exception is caught for
    // each call separately.
    device.AddPauseListener([](bool) { throw std::runtime_error("boom"); });
    // Filled in after the second listener exists; the lambda captures it by reference and so sees
    // the real handle when the raise runs.
    int removed = 0;
    int second = device.AddPauseListener([&](bool paused) {
        heard.push_back(paused ? "a:pause" : "a:resume");
        device.RemovePauseListener(removed);  // removed during the raise: not called in it
        // A listener added during a raise waits for the next change. Each call here adds one more,
        // so the second listener is removed before resuming and a single late:resume is expected.
        device.AddPauseListener([&](bool p) { heard.push_back(p ? "late:pause" : "late:resume"); });
    });
    removed = device.AddPauseListener([&](bool) { heard.push_back("removed"); });

    device.SetPaused(true);
    device.SetPaused(true);  // no change, nobody hears
    EXPECT_TRUE(device.IsPaused());
    EXPECT_EQ(heard, (std::vector<std::string>{"a:pause"}));
    EXPECT_TRUE(Engine::Log::Contains("pause listener failed: boom", Engine::LogSeverity::Error));

    device.RemovePauseListener(second);
    device.SetPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:pause", "late:resume"}));
}

TEST_F(DeviceTest, Quit_IsARequestAndTheQuitEventIsRaisedOnce) {
    Engine::TestDevice device;
    int quits = 0;
    device.AddQuitListener([&] { ++quits; });
    // Adding 100 makes a call to this removed listener stand out: the final count would be 101
    // rather than 1.
    int gone = device.AddQuitListener([&] { quits += 100; });
    device.RemoveQuitListener(gone);
    EXPECT_FALSE(device.QuitRequested());
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
    // Quit only records the request; the listeners wait for RaiseQuitting, whose second call
    // reaches nobody.
    EXPECT_EQ(quits, 0);
    device.RaiseQuitting();
    device.RaiseQuitting();
    EXPECT_EQ(quits, 1);
}

TEST_F(DeviceTest, Instance_DefaultsToTheTestDeviceAndIsReplaceable) {
    auto& first = Engine::Device::Instance();
    EXPECT_NE(dynamic_cast<Engine::TestDevice*>(&first), nullptr);
    EXPECT_EQ(first.TargetFrameRate(), -1);
    EXPECT_EQ(first.SleepTimeout(), Engine::Device::kSystemSleepSetting);
    EXPECT_FALSE(first.RunInBackground());
    first.SetTargetFrameRate(30);
    first.SetSleepTimeout(Engine::Device::kNeverSleep);
    first.SetRunInBackground(true);

    auto test = std::make_unique<Engine::TestDevice>();
    test->SetPlatform(Engine::RuntimePlatform::Android);
    test->SetInternetReachability(Engine::NetworkReachability::NotReachable);
    test->SetScreenSize(1920, 1080);
    // Install takes ownership, so the local pointer is empty after the move and the device is
    // reached through Instance from here on.
    Engine::Device::Install(std::move(test));
    auto& installed = Engine::Device::Instance();
    EXPECT_EQ(installed.Platform(), Engine::RuntimePlatform::Android);
    EXPECT_EQ(installed.InternetReachability(), Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(installed.ScreenHeight(), 1080);
    // The 30 set earlier went to the replaced device; the new one starts from its own default.
    EXPECT_EQ(installed.TargetFrameRate(), -1);

    Engine::Device::Reset();
    EXPECT_EQ(Engine::Device::Instance().Platform(), Engine::RuntimePlatform::LinuxDesktop);
    EXPECT_FALSE(Engine::Device::Instance().RunInBackground());
}

TEST_F(DeviceTest, SetResolution_ChangesTheScreenSize_RefusesEmptySizes) {
    Engine::DesktopDevice desktop;
    Engine::TestDevice test;
    for (Engine::Device* device :
         {static_cast<Engine::Device*>(&desktop), static_cast<Engine::Device*>(&test)}) {
        EXPECT_FALSE(device->FullScreen());
        EXPECT_TRUE(device->SetResolution(960, 540, true));
        EXPECT_EQ(device->ScreenWidth(), 960);
        EXPECT_EQ(device->ScreenHeight(), 540);
        EXPECT_TRUE(device->FullScreen());
        // Cleared so that the error found below comes from these refusals and not from the
        // previous device's turn.
        Engine::Log::Clear();
        EXPECT_FALSE(device->SetResolution(0, 540, false));
        EXPECT_FALSE(device->SetResolution(960, -1, false));
        EXPECT_TRUE(Engine::Log::Contains("refused screen resolution", Engine::LogSeverity::Error));
        // A refused call changes nothing: the size stays, and so does full screen, though both
        // refused calls passed false.
        EXPECT_EQ(device->ScreenWidth(), 960);
        EXPECT_TRUE(device->FullScreen());
    }
}

}  // namespace
