#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

extern char** environ;

namespace {

// A virtual X display of the reference screen's size for the length of a test.
class VirtualDisplay {
public:
    VirtualDisplay() : m_number(90 + static_cast<int>(::getpid() % 100)) {
        std::string display = ":" + std::to_string(m_number);
        std::vector<std::string> args{"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        const auto socket = "/tmp/.X11-unix/X" + std::to_string(m_number);
        for (int i = 0; i < 100 && m_pid > 0 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_up = m_pid > 0 && std::filesystem::exists(socket);
    }
    ~VirtualDisplay() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool up() const { return m_up; }
    std::string name() const { return ":" + std::to_string(m_number); }

private:
    int m_number;
    pid_t m_pid = -1;
    bool m_up = false;
};

// A person at the window: the mouse pressed and released at a point of the screen.
bool ClickAt(const std::string& display, int x, int y) {
    const std::string command = "DISPLAY=" + display + " xdotool mousemove " + std::to_string(x) + " " +
                                std::to_string(y) + " click 1 >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A person at the keyboard: xdotool's key words ("key f", "keydown Right").
bool Keys(const std::string& display, const std::string& words) {
    const std::string command = "DISPLAY=" + display + " xdotool " + words + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The dumped UI objects whose path ends with `tail`.
std::vector<nlohmann::json> Dumped(const std::filesystem::path& dump, const std::string& tail) {
    std::vector<nlohmann::json> out;
    std::ifstream in(dump);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded())
        return out;
    for (const auto& o : j.value("objects", nlohmann::json::array())) {
        const std::string path = o.value("path", "");
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
            out.push_back(o);
    }
    return out;
}

// The pixels of a PNG the client wrote (8-bit RGBA, unfiltered rows) as 0xRRGGBB; empty when the
// file is not one.
std::vector<std::uint32_t> ReadPng(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto be32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    std::string packed;
    width = height = 0;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = be32(at);
        const std::string type = bytes.substr(at + 4, 4);
        if (at + 12 + length > bytes.size())
            return {};
        if (type == "IHDR") {
            width = static_cast<int>(be32(at + 8));
            height = static_cast<int>(be32(at + 12));
        } else if (type == "IDAT") {
            packed += bytes.substr(at + 8, length);
        }
        at += 12 + length;
    }
    if (width <= 0 || height <= 0)
        return {};
    // zlib is the platform library's own, not on this binary's link line: taken from the system's.
    using Uncompress = int (*)(unsigned char*, unsigned long*, const unsigned char*, unsigned long);
    void* zlib = ::dlopen("libz.so.1", RTLD_NOW);
    auto uncompress = zlib ? reinterpret_cast<Uncompress>(::dlsym(zlib, "uncompress")) : nullptr;
    if (!uncompress)
        return {};
    std::vector<unsigned char> raw(static_cast<std::size_t>(height) * (1 + 4 * width));
    unsigned long size = raw.size();
    const int status =
        uncompress(raw.data(), &size, reinterpret_cast<const unsigned char*>(packed.data()), packed.size());
    ::dlclose(zlib);
    if (status != 0 || size != raw.size())
        return {};
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = raw.data() + static_cast<std::size_t>(y) * (1 + 4 * width);
        if (row[0] != 0)
            return {};
        for (int x = 0; x < width; ++x)
            out.push_back(row[1 + 4 * x] << 16 | row[2 + 4 * x] << 8 | row[3 + 4 * x]);
    }
    return out;
}

// The road played by itself leaves a picture of each state: role creation's shows its window
// (the auto player's Create closes it some frames before the state ends).
TEST(WindowRunTest, TheRoleCreationPictureShowsItsWindow) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto pictures = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-png");
    std::filesystem::remove_all(pictures);
    const ClientRun run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                                      "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                                      "--account", "picture" + std::to_string(::getpid()), "--auto",
                                      "--frames", "240", "--screenshot-every", "100000", pictures.string()},
                                     180000);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::filesystem::path picture;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        if (entry.path().filename().string().rfind("state-Create_Role-", 0) == 0)
            picture = entry.path();
    ASSERT_FALSE(picture.empty()) << "no picture of role creation\n" << run.output;
    int width = 0, height = 0;
    const auto pixels = ReadPng(picture, width, height);
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);
    ASSERT_EQ(pixels.size(), 1280u * 720u);
    // The window's backdrop fills the screen (its corner is the backdrop's colour); on it stand
    // the careers, the sexes, the name field and the buttons. The middle, where the role's model
    // stands, shows the backdrop: what the window draws is counted over the whole screen.
    const std::uint32_t backdrop = pixels[0];
    int drawn = 0, all = 0;
    for (int y = 0; y < 720; y += 4)
        for (int x = 0; x < 1280; x += 4, ++all)
            drawn += pixels[static_cast<std::size_t>(y) * 1280 + x] != backdrop;
    EXPECT_GT(drawn, all / 10) << picture;
    std::filesystem::remove_all(pictures);
}

TEST(WindowRunTest, TheWindowOpensTakesAMouseClickOnTheLoginWindowAndClosesCleanly) {
    VirtualDisplay display;
    ASSERT_TRUE(display.up()) << "Xvfb did not start (scripts/setup installs it)";
    ::setenv("DISPLAY", display.name().c_str(), 1);
    // SDL's X and D-Bus libraries keep blocks the leak checker cannot follow into them; the
    // client's own leaks are checked by every other run.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);

    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto dump = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-ui.json");
    std::filesystem::remove(dump);
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--account",
                          "window" + std::to_string(::getpid()), "--window", "--ui-dump", dump.string(),
                          "--frames", "5400"},
                         240000);
    });
    // The login window shows the announcement over the recent server; without a click nobody
    // enters.
    const bool announced = server.WaitForCount("http GET /world/notice.php", 1, 60000) == 1;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const bool idle = server.WaitForCount("recv game ", 1, 0) == 0;
    // The announcement's button and then the recent server's enter button both lie under this
    // point: a click closes the one, the next presses the other.
    bool entered = false;
    for (int i = 0; announced && i < 30 && !entered; ++i) {
        ClickAt(display.name(), 640, 550);
        entered = server.WaitForCount("recv game ", 1, 1500) == 1;
    }
    client.RequestStop();
    player.join();
    ::unsetenv("DISPLAY");
    if (asan)
        ::setenv("ASAN_OPTIONS", asan, 1);
    else
        ::unsetenv("ASAN_OPTIONS");

    EXPECT_TRUE(announced) << run.output;
    EXPECT_TRUE(idle) << "entered before any click\n" << run.output;
    EXPECT_TRUE(entered) << "the clicks did not enter the game server\n" << run.output;
    EXPECT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.Printed("--window:")) << run.output;
    std::filesystem::remove(dump);
}

// In the world, at the keyboard: the login road walked by itself (auto fight left off), then the
// arrow keys hold the joystick (the walk reaches the server) and F taps the main view's auto-fight
// button; Escape, the back key, ends the run through the channel's exit. The keys wait for the main view: its
// script walks a step once the auto-fight button shows, and that walk reaches the server.
TEST(WindowRunTest, InTheWorldTheKeysWalkSwitchAutoFightAndQuit) {
    VirtualDisplay display;
    ASSERT_TRUE(display.up()) << "Xvfb did not start (scripts/setup installs it)";
    ::setenv("DISPLAY", display.name().c_str(), 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);

    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto dump = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-ui.json");
    const auto script =
        client.dataDir().parent_path() / (client.dataDir().filename().string() + "-script.txt");
    std::filesystem::remove(dump);
    std::ofstream(script)
        << "waitfor UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(BottomRight)/RightButtons/"
           "GJ(Button) 150\nmove 0 1\nwait 1\nstop\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--account",
             "keys" + std::to_string(::getpid()), "--auto", "--set", "autoFight=false", "--input-script",
             script.string(), "--window", "--ui-dump", dump.string(), "--frames", "5400"},
            240000);
        ended = true;
    });
    const bool hud = server.WaitForCount("recv game 14001", 1, 150000) >= 1;
    bool quitByEscape = false;
    bool moved = false;
    if (hud) {
        // The script's step has ended once its stop reaches the server (no more walks come).
        int before = server.WaitForCount("recv game 14001", 1 << 30, 0);
        for (int quiet = 0; quiet < 3;) {
            const int now = server.WaitForCount("recv game 14001", before + 1, 1000);
            quiet = now > before ? 0 : quiet + 1;
            before = std::max(before, now);
        }
        Keys(display.name(), "keydown Right");
        moved = server.WaitForCount("recv game 14001", before + 1, 10000) > before;
        Keys(display.name(), "keyup Right");
        Keys(display.name(), "key f");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_FALSE(ended) << "the run ended before the back key";
        Keys(display.name(), "key Escape");
        for (int i = 0; i < 100 && !ended; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        quitByEscape = ended;
    }
    if (!ended)
        client.RequestStop();
    player.join();
    ::unsetenv("DISPLAY");
    if (asan)
        ::setenv("ASAN_OPTIONS", asan, 1);
    else
        ::unsetenv("ASAN_OPTIONS");

    EXPECT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(hud) << "the main view's script walked no step\n" << run.output;
    EXPECT_TRUE(moved) << "the held arrow key did not walk\n" << run.output;
    const auto button = Dumped(dump, "RightButtons/GJ(Button)");
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0].value("sprite", ""), "Ui_Main_Icon_zidong") << "F switched auto fight on";
    EXPECT_FALSE(run.Printed("auto fight: the HUD's button is not shown")) << run.output;
    // Escape, the back key, asks the channel's exit dialog; the desktop channel answers at once,
    // and the client quits.
    EXPECT_TRUE(quitByEscape) << "the back key did not end the run\n" << run.output;
    std::filesystem::remove(dump);
    std::filesystem::remove(script);
}

}  // namespace
