#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "support/ShippedText.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kBottom = kAnchors + "Anchor(Bottom)/";
const std::string kGuide = kAnchors + "Anchor(Center)/UIGuide/UIGuide(Clone)/";

class GuideOverRoadTest : public ::testing::Test {
protected:
    GuideOverRoadTest() {
        m_log = client.dataDir().parent_path() / (client.dataDir().filename().string() + "-guide.jsonl");
        std::filesystem::remove(m_log);
    }
    ~GuideOverRoadTest() override {
        std::error_code ec;
        std::filesystem::remove(m_log, ec);
    }
    // The guide records the client sent, in order.
    std::vector<std::string> Records() const {
        std::vector<std::string> out;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("id", 0) == 20003 && j.value("dir", "") == "recv")
                out.push_back(j["fields"].value("guide", std::string()));
        }
        return out;
    }

    ClientProcess client;
    std::filesystem::path m_log;
};

// A role entering at level 30 meets the sample data's level-30 step, whose overlay darkens the
// screen and takes every touch. The player presses its over button at once: the step ends there
// (its search for the target is given up, not timed out), the record goes to the server, and the
// HUD takes touches again: the bottom bar's buttons can be tapped.
TEST_F(GuideOverRoadTest, TheOverButtonEndsTheStepAndTheHudAnswersAgain) {
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    server.Command("entry-role 29 1000 1000 500 500 0");
    const std::string account =
        "guide" + std::to_string(::getpid()) +
        std::to_string(std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    std::ofstream(script) << "waitfor " << kGuide << "OverBtn 120\n"
                          << "tap " << kGuide << "OverBtn 5\n"
                          << "waitgone " << kGuide << "OverBtn 5\n"
                          << "wait 3\n"
                          << "tap " << kBottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << kBottom << "BottomBtn/GameObject/ForgeButton 10\n"
                          << "wait 9\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "5000"},
            180000);
    });
    // Level 30 reached in the world starts the step; a level-up that lands before the main view is
    // up is read as the first level, so the next one is pushed until the client has read one.
    const bool entered = server.WaitForCount("recv game 25007", 1, 90000) == 1;
    bool levelled = false;
    for (int level = 30; entered && !levelled && level < 40; ++level) {
        server.Command("level-up " + std::to_string(level));
        levelled = server.WaitForCount("recv game 32120", 1, 1500) == 1;
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    EXPECT_TRUE(levelled) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    // A tap goes through only where the touch reaches the button: the HUD takes touches again.
    EXPECT_TRUE(run.Printed("input script: tap " + kBottom + "BottomBtn/GameObject/ForgeButton"))
        << run.output;
    // Ended by the button: the search never ran out (the run lasts past its 8 s).
    EXPECT_FALSE(run.Printed("找不到路径")) << run.output;
    const std::vector<std::string> records = Records();
    std::string sentRecords;
    for (const auto& r : records)
        sentRecords += r + " ";
    ASSERT_FALSE(records.empty()) << run.output;
    // New roles here start past the first two steps (the road harness's record).
    EXPECT_EQ(records.back(), "_1_2_3@0") << sentRecords;

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const auto shown = [&](const std::string& path) {
        const auto it = objects.find(path);
        return it != objects.end() && it->second.value("activeInHierarchy", false);
    };
    EXPECT_FALSE(shown(kGuide + "OverBtn")) << "the overlay is gone";
}

// The level-30 step says what to do: its text stands by the auto-fight button it frames, read from
// the step's row, and the picture is kept for a look.
TEST_F(GuideOverRoadTest, TheLevelStepSaysWhatToDo) {
    DevServerProcess server({"--log", m_log.string()});
    ASSERT_GT(server.httpPort(), 0);
    server.Command("entry-role 29 1000 1000 500 500 0");
    // The server is this test's own: the process id keeps the account apart from any other.
    const std::string account = "guidetext" + std::to_string(::getpid());
    const std::string say = ShippedText(9100031);
    ASSERT_FALSE(say.empty());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "guide.json";
    std::ofstream(script) << "waitfor " << kGuide << "OverBtn 120\n"
                          << "waittext " << say << " 20\n"
                          << "dump " << dump.string() << "\n"
                          << "picture " << (client.dataDir() / "guide.png").string() << "\n"
                          << "quit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string() + ".end", "--frames",
             "5000", "--screenshot", (client.dataDir() / "end.png").string()},
            180000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 90000) == 1;
    // In play, not under the loading screen: the step is met where the player plays.
    if (entered)
        std::this_thread::sleep_for(std::chrono::seconds(6));
    bool levelled = false;
    for (int level = 30; entered && !levelled && level < 40; ++level) {
        server.Command("level-up " + std::to_string(level));
        levelled = server.WaitForCount("recv game 32120", 1, 1500) == 1;
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::string shown;
    for (const auto& e : tree["objects"])
        if (e.value("path", "") == kGuide + "DescLabel" && e.value("activeInHierarchy", false))
            shown = e.value("label", std::string());
    EXPECT_EQ(shown, say);
}

}  // namespace
