#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

namespace fs = std::filesystem;

// The client program started as a player starts it, on a resource folder that is the test tree's
// with some files damaged, or against a login server that takes the connection and never answers:
// each run ends with words on the screen (in the UI dump) within its frames, never on an empty
// screen or a crash.
class StartFaultTest : public ::testing::Test {
protected:
    // A resource folder of links to the test tree's, but for the files given, which are written
    // with the bytes given (their folders are real folders of links).
    // Beside the data folder, never inside it (the client refuses folders that overlap).
    fs::path Resources(const std::map<std::string, std::string>& damaged) {
        m_resources = client.dataDir().string() + "-res";
        fs::remove_all(m_resources);
        Mirror(ClientProcess::Resources(), m_resources, damaged, "");
        return m_resources;
    }
    ~StartFaultTest() override {
        std::error_code ec;
        if (!m_resources.empty())
            fs::remove_all(m_resources, ec);
    }
    static void Mirror(const fs::path& from, const fs::path& to,
                       const std::map<std::string, std::string>& damaged, const std::string& prefix) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string name = prefix + entry.path().filename().string();
            if (const auto it = damaged.find(name); it != damaged.end()) {
                std::ofstream(to / entry.path().filename(), std::ios::binary) << it->second;
                continue;
            }
            bool holdsDamaged = false;
            for (const auto& [file, bytes] : damaged)
                holdsDamaged = holdsDamaged || file.rfind(name + "/", 0) == 0;
            if (entry.is_directory() && holdsDamaged)
                Mirror(entry.path(), to / entry.path().filename(), damaged, name + "/");
            else
                fs::create_symlink(entry.path(), to / entry.path().filename());
        }
    }
    static std::string FileBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    ClientRun Run(DevServerProcess& server, int frames, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"--server-list",
                                      server.HttpBase() + "/world/worldInfo.php",
                                      "--set",
                                      "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                                      "--auto",
                                      "--account",
                                      "fault" + std::to_string(::getpid()),
                                      "--ui-dump",
                                      Dump().string(),
                                      "--frames",
                                      std::to_string(frames)};
        args.insert(args.end(), extra.begin(), extra.end());
        return client.Run(args, 120000);
    }
    fs::path Dump() const { return client.dataDir() / "ui.json"; }
    // The text of every shown label whose object's path holds `part`.
    std::vector<std::string> ShownLabels(const std::string& part) const {
        std::ifstream in(Dump());
        const auto dump = nlohmann::json::parse(in, nullptr, false);
        std::vector<std::string> texts;
        if (dump.is_discarded())
            return texts;
        for (const auto& o : dump["objects"]) {
            const std::string path = o.value("path", "");
            if (o.value("activeInHierarchy", false) && o.contains("label") &&
                path.find(part) != std::string::npos)
                texts.push_back(o["label"].get<std::string>());
        }
        return texts;
    }
    static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
        for (const auto& t : texts)
            if (t.find(part) != std::string::npos)
                return true;
        return false;
    }

    ClientProcess client;
    fs::path m_resources;
};

TEST_F(StartFaultTest, DamagedResourcePathList_StopsAtTheSplashWithTheReason) {
    DevServerProcess server;
    const std::string list = FileBytes(ClientProcess::Resources() + "/ResourcePathList.xml");
    ASSERT_GT(list.size(), 200u);
    const fs::path resources = Resources({{"ResourcePathList.xml", list.substr(0, list.size() / 2)}});
    const ClientRun run = Run(server, 150, {"--resources", resources.string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Holds(ShownLabels("/UISplash/Label"), "ResourcePathList.xml")) << run.output;
    EXPECT_TRUE(run.Printed("Splash 启动失败")) << run.output;
    EXPECT_FALSE(run.Printed("Splash Loading(20 %)")) << run.output;
    EXPECT_EQ(server.CountSeen("recv login"), 0);
}

TEST_F(StartFaultTest, ModuleCutShort_IsRefusedAndTheClientPlaysWithoutIt) {
    DevServerProcess server;
    const std::string module = FileBytes(ClientProcess::Resources() + "/HotFix/OtherGameRes.so");
    ASSERT_GT(module.size(), 4096u);
    const fs::path resources = Resources({{"HotFix/OtherGameRes.so", module.substr(0, module.size() / 2)}});
    const ClientRun run = Run(server, 600, {"--resources", resources.string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("is refused: it is cut short")) << run.output;
    EXPECT_TRUE(run.Printed("the client runs without it")) << run.output;
    // Into the world all the same: the map entered, the HUD on the screen.
    EXPECT_GE(server.CountSeen("recv game 25007"), 1) << run.output;
    EXPECT_TRUE(run.Printed("arrived on map ")) << run.output;
}

TEST_F(StartFaultTest, SilentLoginServer_TheRetryHintWithinTheAnswerTime) {
    DevServerProcess server;
    server.Command("silent login on");
    ASSERT_FALSE(server.WaitFor("ok silent", 2000).empty());
    // 15 s of paced frames: the start-up, the connect and the 8 s the answer has.
    const ClientRun run = Run(server, 450);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("the login server has not answered for 8 s")) << run.output;
    EXPECT_TRUE(Holds(ShownLabels("/UICommonHint/"), "连接登录服务器失败")) << run.output;
}

// A server list that takes the request and never answers: before its own failure the player is
// never told a connection was lost (none exists yet); the list's own message is what shows.
TEST_F(StartFaultTest, SilentServerList_OnlyTheListsOwnFailureShows) {
    DevServerProcess server;
    server.Command("http-silent on");
    ASSERT_FALSE(server.WaitFor("ok http-silent", 2000).empty());
    const fs::path script = client.dataDir() / "script.txt";
    // The first line must fail (the script then ends and the frames run out); were the lost
    // connection told, the run would quit there, before the list's own failure.
    std::ofstream(script) << "waittext 与服务器的连接已断开 14\nquit\n";
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--input-script",
                    script.string(), "--ui-dump", Dump().string(), "--frames", "660"},
                   120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.Printed("\"与服务器的连接已断开\" was not shown")) << run.output;
    EXPECT_TRUE(run.Printed("the server list has not answered yet")) << run.output;
    EXPECT_TRUE(Holds(ShownLabels("/UICommonHint/"), "获取服务器列表失败")) << run.output;
    EXPECT_EQ(server.CountSeen("recv login"), 0) << run.output;
}

// A machine without the picture and web libraries: a run that asks for a picture and fetches its
// server list says what it cannot load and goes on without them, never crashing.
TEST_F(StartFaultTest, NoPictureOrWebLibraries_EachFeatureFailsWithTheReason) {
    DevServerProcess server;
    const fs::path lookFirst = client.dataDir() / "lib";
    fs::create_directories(lookFirst);
    for (const char* name : {"libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libcurl.so.4"})
        std::ofstream(lookFirst / name) << "not a library";
    client.SetEnvironment("LD_LIBRARY_PATH=" + lookFirst.string());
    const fs::path shot = client.dataDir() / "shot.png";
    const ClientRun run = Run(server, 150, {"--screenshot", shot.string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("cannot load libSDL2-2.0.so.0")) << run.output;
    EXPECT_TRUE(run.Printed("cannot write the screenshot")) << run.output;
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_TRUE(run.Printed("cannot load libcurl.so.4")) << run.output;
    EXPECT_EQ(server.CountSeen("recv login"), 0) << run.output;
}

// The main view's layouts damaged: the role enters the world, and instead of a world without a stick,
// a HUD or a skill bar the player reads why the game cannot go on, as for the login road's windows.
TEST_F(StartFaultTest, DamagedHudLayout_StopsInTheWorldWithTheReason) {
    const std::string main = FileBytes(ClientProcess::Resources() + "/UI/UIMain.xml");
    const std::string bar = FileBytes(ClientProcess::Resources() + "/UI/SkillButton.xml");
    ASSERT_GT(main.size(), 1000u);
    ASSERT_GT(bar.size(), 200u);
    struct Case {
        const char* file;
        std::string bytes;
        const char* layout;
    };
    for (const Case& c : {Case{"UI/UIMain.xml", main.substr(0, main.size() / 2), "UIMain"},
                          Case{"UI/SkillButton.xml", "<Prefab><Object name=", "SkillButton"}}) {
        SCOPED_TRACE(c.file);
        DevServerProcess server;
        const fs::path resources = Resources({{c.file, c.bytes}});
        const ClientRun run = Run(server, 600, {"--resources", resources.string()});
        ASSERT_FALSE(run.timedOut) << run.output;
        EXPECT_GE(server.CountSeen("recv game 25007"), 1) << "into the world\n" << run.output;
        const std::string reason = std::string("启动失败: 界面 ") + c.layout + " 无法读取, 请重新安装游戏";
        EXPECT_TRUE(Holds(ShownLabels("/StartProblem"), reason)) << run.output;
        EXPECT_TRUE(run.Printed("start-up stopped: " + reason)) << run.output;
    }
}

// The layouts a player meets only after the login road (a returning player's role choice, every
// hint, every floating notice) damaged: the start stops at the splash and names the layout,
// instead of leaving the player later on an empty screen with a line in the log.
TEST_F(StartFaultTest, DamagedLaterLayout_StopsAtTheSplashWithTheReason) {
    const std::string role = FileBytes(ClientProcess::Resources() + "/UI/UIChoiceRole.xml");
    const std::string message = FileBytes(ClientProcess::Resources() + "/UI/UIMessage.xml");
    ASSERT_GT(role.size(), 200u);
    ASSERT_GT(message.size(), 200u);
    struct Case {
        const char* file;
        std::string bytes;
        const char* layout;
    };
    for (const Case& c : {Case{"UI/UIChoiceRole.xml", role.substr(0, role.size() / 2), "UIChoiceRole"},
                          Case{"UI/UICommonHint.xml", "\x89PNG junk", "UICommonHint"},
                          Case{"UI/UIMessage.xml", message.substr(0, message.size() / 2), "UIMessage"}}) {
        SCOPED_TRACE(c.file);
        DevServerProcess server;
        const fs::path resources = Resources({{c.file, c.bytes}});
        const ClientRun run = Run(server, 150, {"--resources", resources.string()});
        ASSERT_FALSE(run.timedOut) << run.output;
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::string reason = std::string("启动失败: 界面 ") + c.layout + " 无法读取, 请重新安装游戏";
        EXPECT_TRUE(Holds(ShownLabels("/UISplash/Label"), reason)) << run.output;
        EXPECT_TRUE(run.Printed("Splash " + reason)) << run.output;
        EXPECT_EQ(server.CountSeen("recv login"), 0) << run.output;
    }
}

// A window asked for where no display is: the client says why and ends with an error, rather than
// playing on in a window nobody sees.
TEST_F(StartFaultTest, WindowWithoutADisplay_SaysWhyAndExitsWithAnError) {
    DevServerProcess server;
    for (const char* unset : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="})
        client.SetEnvironment(unset);
    const ClientRun run = Run(server, 30, {"--window"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("orrin-client: --window: ")) << run.output;
    EXPECT_TRUE(run.Printed("no display for a window")) << run.output;
    EXPECT_EQ(server.CountSeen("recv login"), 0) << "no play behind an unseen window";
}

// DISPLAY names a display that is not there: the reason names that display, instead of saying none
// was named.
TEST_F(StartFaultTest, WindowOnADisplayThatIsNotThere_SaysWhichAndExitsWithAnError) {
    DevServerProcess server;
    int number = 87;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    const std::string display = ":" + std::to_string(number);
    for (const std::string& set :
         {"DISPLAY=" + display, std::string("WAYLAND_DISPLAY="), std::string("SDL_VIDEODRIVER=")})
        client.SetEnvironment(set);
    const ClientRun run = Run(server, 30, {"--window"});
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed("orrin-client: --window: no display for a window: DISPLAY names \"" + display +
                            "\" (no X server runs there), which cannot be opened"))
        << run.output;
    EXPECT_FALSE(run.Printed("name none")) << run.output;
    EXPECT_EQ(server.CountSeen("recv login"), 0) << "no play behind an unseen window";
}

}  // namespace
