#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kMain = kAnchors + "Anchor(Center)/UIMain/UIMain(Clone)";
const std::string kLine = kMain + "/Mission_Party/Task/Line0";
const std::string kHead = kAnchors + "Anchor(TopLeft)/HeadInfo";

std::string Language(int id) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/ConfigFiles/LanguageDef.txt");
    const std::string key = std::to_string(id) + "\t";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size());
    return {};
}

// The real client enters the world on the local server, which pushes the task list after entry;
// a level-up pushed once the main view is up shows in the head panel and asks for achievements.
TEST(HudEntryTest, EntryShowsTheTrackerLine_ALevelUpShowsInTheHeadPanel) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    std::ofstream(script) << "waitfor " << kLine << "/Name 60\nwait 6\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                          "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto",
                          "--account", "hud" + std::to_string(::getpid()), "--input-script", script.string(),
                          "--ui-dump", dump.string(), "--frames", "2400"},
                         120000);
    });
    const bool entered = server.WaitForCount("recv game 25007", 1, 60000) == 1;
    // A level-up that lands before the head panel starts is read as its first level, not as a
    // change: go on one level at a time until the panel reports one.
    int level = 12;
    bool asked = false;
    while (entered && !asked && level < 20) {
        server.Command("level-up " + std::to_string(++level));
        asked = server.WaitForCount("recv game 32120", 1, 1500) == 1;
    }
    player.join();
    ASSERT_TRUE(entered) << run.output;
    EXPECT_TRUE(asked) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    auto label = [&](const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value("label", std::string());
    };
    EXPECT_EQ(label(kHead + "/Level"), std::to_string(level));
    EXPECT_EQ(label(kLine + "/Name"), Language(9100001));
    EXPECT_EQ(label(kLine + "/Count"), "[09e127]([d71212]3[-]/10)");
}

}  // namespace
