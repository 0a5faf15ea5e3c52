/*
 * Runs a client by input script against a local server and judges the walk from two sides: the
 * messages on the server's side and the interface tree the client dumped. The first test counts
 * received messages while the client plays on a second thread; the second runs the client on the
 * test's own thread and reads the server's log file afterwards. Both turn a dump into a map keyed
 * by object path, so where two objects share a path the later one is kept.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kTreasure = kAnchors + "Anchor(Center)/UICimelia/UICimelia(Clone)/";
const std::string kRing = kAnchors + "Anchor(Center)/UISpecialRing/UISpecialRing(Clone)/";

// The real client opens the treasure window from the bottom bar and levels the blood jade once on
// the local server's material (100, the first level costs 10), closes it, opens the special rings
// and activates the first ring, which is free. The page's material count and the server's answer
// agree, and the activated ring offers its level-up.
TEST(TreasureRingRoadTest, LevelATreasureOnce_ThenActivateARing) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    // The process id keeps account names apart between test processes running at the same time.
    const std::string account = "jade" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    // The stream is a temporary that closes at the end of this statement, so the whole script is
    // on disk before the client starts.
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << bottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << bottom << "BottomBtn/GameObject/TreasureButton 10\n"
                          << "waitfor " << kTreasure << "CimeliaItem/LvUpBtn 30\n"
                          << "wait 1\n"
                          << "tap " << kTreasure << "CimeliaItem/LvUpBtn\n"
                          << "wait 2\n"
                          << "tap " << kTreasure << "PanelFrame/BtnClose\n"
                          << "wait 2\n"
                          << "tap " << bottom << "BottomBtn/GameObject/SpecialRingBtn 10\n"
                          << "waitfor " << kRing << "SpecialRingItem/BtnInfos/ActivateBtn 30\n"
                          << "wait 1\n"
                          << "tap " << kRing << "SpecialRingItem/BtnInfos/ActivateBtn\n"
                          << "wait 2\nquit\n";
    // The player thread writes this result, so nothing may read it until the join below.
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "9000"},
            240000);
    });
    // Both waits run while the client is still playing. Their results are checked only after the
    // join: a fatal assertion returns from the test at once, and destroying a thread that is still
    // joinable ends the whole process.
    const int levelUps = server.WaitForCount("recv game 26033", 1, 150000);
    const int activations = server.WaitForCount("recv game 32043", 1, 60000);
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_EQ(levelUps, 1) << run.output;
    EXPECT_EQ(activations, 1) << run.output;

    std::ifstream in(dump);
    // With exceptions turned off, a missing or broken dump gives a discarded value, which the next
    // line reports along with the client's output.
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const auto label = [&objects](const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value("label", std::string());
    };
    // A missing path counts as not shown, so the last check below holds whether the activate
    // button is hidden or absent, while the level-up button has to exist and be active.
    const auto shown = [&objects](const std::string& path) {
        const auto it = objects.find(path);
        return it != objects.end() && it->second.value("activeInHierarchy", false);
    };
    // 100 held, 10 paid for level 1; level 2 costs 11.
    EXPECT_EQ(label(kTreasure + "CimeliaItem/ConsumMaterial/ConsumSlider/ConsumNum"), "90/11") << run.output;
    EXPECT_TRUE(shown(kRing + "SpecialRingItem/BtnInfos/LvUpBtn")) << run.output;
    EXPECT_FALSE(shown(kRing + "SpecialRingItem/BtnInfos/ActivateBtn"));
}

// A role of level 10 takes the level-10 forecast's prize (霸者精华 5 and 血玉值 100): the blood jade
// reaches its purse beside the 100 it starts with, so ten level-ups (10 to 19 each, 145 in all) raise
// the blood jade to level 10, its first full step, with 55 left. The character window's blood-jade
// slot then opens the description panel, which names its step with its word and reads clear.
TEST(TreasureRingRoadTest, TheLevel10ForecastPaysItsBloodJade_TheTreasureReachesLevel10_ItsPanelOpens) {
    constexpr int kMoneyChanged = 16015, kForecastClaim = 32116, kBloodJadeMoney = 11;
    // The server needs this path on its command line before the client and its data directory
    // exist, so the log goes to the system's temporary directory, with the process id in its name
    // to keep parallel runs apart.
    std::filesystem::path logFile =
        std::filesystem::temp_directory_path() / ("forecast-frames-" + std::to_string(::getpid()) + ".jsonl");
    DevServerProcess server(
        {"--start-level", "10", "--guide-record", "_1_2_3_13@0", "--log", logFile.string()});
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const std::string account = "forecast" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const auto panel = client.dataDir() / "treasure.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    const std::string forecast = kAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/ForecastPanel/";
    const std::string character = kAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/";
    // Setting WALK_PICTURES sends the picture to a directory of the caller's choice; otherwise it
    // goes to the client's data directory.
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : client.dataDir();
    {
        // The enclosing braces end the stream's life here, which flushes and closes the script
        // before the client is started.
        std::ofstream out(script);
        out << "waitfor " << bottom << "HpMp/back 120\nwait 3\n"
            << "tap " << forecast << "ForecastBtn 20\n"
            << "waitfor " << forecast << "RewardPreView/ReciveBtn 10\nwait 1\n"
            << "tap " << forecast << "RewardPreView/ReciveBtn\nwait 2\n"
            << "tap " << bottom << "HpMp/back\nwait 1\n"
            << "tap " << bottom << "BottomBtn/GameObject/TreasureButton 10\n"
            << "waitfor " << kTreasure << "CimeliaItem/LvUpBtn 30\nwait 1\n";
        // The level-up's cool-down is half a second.
        for (int i = 0; i < 10; ++i)
            out << "tap " << kTreasure << "CimeliaItem/LvUpBtn\nwait 1\n";
        // The material count is dumped now, while the treasure window is open; the dump read as
        // the end state shows the character window instead.
        out << "dump " << panel.string() << "\n"
            << "tap " << kTreasure << "PanelFrame/BtnClose\nwait 2\n"
            << "tap " << bottom << "BottomBtn/GameObject/RoleButton 10\n"
            << "waitfor " << character << "Right/Close 20\nwait 2\n"
            << "tap " << character << "Left/BaoWu/BaoWu1 5\n"
            << "waitfor " << character << "Left/CimeliaDes/Name 10\nwait 1\n"
            << "picture " << (pictures / "TreasureDescription.png").string() << "\nquit\n";
    }
    const ClientRun run = client.Run(
        {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
         "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
         account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "9000", "--set",
         "autoFight=false", "--screenshot", (client.dataDir() / "end.png").string()},
        240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;

    // The claim's blood jade comes as its own money kind, on the claim's reason: 100 + 100.
    std::vector<long long> jade;
    // The log holds one JSON record per line. Lines that do not parse, and messages other than a
    // sent money change, are passed over.
    std::ifstream frames(logFile);
    for (std::string line; std::getline(frames, line);) {
        const nlohmann::json f = nlohmann::json::parse(line, nullptr, false);
        if (f.is_discarded() || f.value("dir", "") != "send" || f.value("id", 0) != kMoneyChanged)
            continue;
        const auto& fields = f["fields"];
        // Kind and reason must both match, so blood jade changes with another cause stay out of
        // the list. The recorded value is the balance after the claim, 200, and not the 100
        // gained; a second payment would add an entry and fail the comparison.
        if (fields.value("money_type", 0) == kBloodJadeMoney &&
            fields.value("change_reason", 0) == kForecastClaim)
            jade.push_back(fields.value("money_value", 0LL));
    }
    // Nothing else in the test clears this file away, and its records are already held in the
    // list.
    std::filesystem::remove(logFile);
    EXPECT_EQ(jade, (std::vector<long long>{200})) << run.output;

    // An unreadable dump gives an empty map instead of an exception, so the text checks below fail
    // with a plain <not shown>.
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        std::map<std::string, nlohmann::json> objects;
        const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"])
                objects[e.value("path", "")] = e;
        return objects;
    };
    // Unlike the first test's label lookup, this one treats a hidden object as missing, so a
    // matching text also proves that the object is active.
    const auto text = [](const std::map<std::string, nlohmann::json>& objects, const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() || !it->second.value("activeInHierarchy", false)
                   ? std::string("<not shown>")
                   : it->second.value("label", std::string());
    };
    const auto page = read(panel);
    // The right-hand figure is the price of the next level-up, one more than the 19 paid for the
    // tenth.
    EXPECT_EQ(text(page, kTreasure + "CimeliaItem/ConsumMaterial/ConsumSlider/ConsumNum"), "55/20");
    const auto end = read(dump);
    const std::string des = character + "Left/CimeliaDes/";
    EXPECT_EQ(text(end, des + "Name"), "血玉");
    EXPECT_EQ(text(end, des + "Level/Word"), "阶数:");
    EXPECT_EQ(text(end, des + "Level/Value"), "1");
    // The rule text lies below the attribute rows and above the button, none drawn over another.
    std::vector<std::pair<std::string, std::array<float, 4>>> shown;
    // Only active objects under the description panel that have a rectangle are gathered, and of
    // these only the ones with a text, plus the upgrade button even if its own label is empty.
    // Bare frames and backgrounds would overlap the texts by design.
    for (const auto& [path, e] : end)
        if (path.starts_with(des) && e.value("activeInHierarchy", false) && e.contains("rect") &&
            (!e.value("label", std::string()).empty() || path.ends_with("UpgradeBtn"))) {
            const auto& r = e["rect"];
            shown.emplace_back(path, std::array<float, 4>{r[0].get<float>(), r[1].get<float>(),
                                                          r[2].get<float>(), r[3].get<float>()});
        }
    // Guards the comparison below, which would pass with nothing to compare if the panel were
    // missing or nearly empty.
    EXPECT_GE(shown.size(), 10u);
    // Rectangles meet only if they overlap by more than one unit on both axes, so touching edges
    // and rounding do not count. If one ends at 100 and the other begins at 99.5, the test 99.5 <
    // 99 fails and they are apart; beginning at 98 they would meet, provided the other axis
    // overlaps too.
    const auto meet = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[0] < b[2] - 1 && b[0] < a[2] - 1 && a[1] < b[3] - 1 && b[1] < a[3] - 1;
    };
    // Compares every pair once and skips those where one object lies inside the other, such as a
    // button and its own label, which overlap rightly. The added slash limits this to true
    // descendants: a sibling whose name merely begins with the same letters is still compared.
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            if (!shown[b].first.starts_with(shown[a].first + "/") &&
                !shown[a].first.starts_with(shown[b].first + "/"))
                EXPECT_FALSE(meet(shown[a].second, shown[b].second))
                    << shown[a].first << " over " << shown[b].first;
}

}  // namespace
