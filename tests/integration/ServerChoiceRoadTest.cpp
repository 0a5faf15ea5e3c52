#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"

namespace {

// The real client against the local server's list of two servers in two regions: the change
// button of the recent-server window opens the server choice, whose first tab is the later
// region; a tap on its server's row through the pointer path chooses it, and the recent-server
// window shows it. Then the other tab and its server, so that the one shown at the end is chosen
// whichever the window offered first.
TEST(ServerChoiceRoadTest, ChangeOpensTheChoice_ATapOnATabShowsItsServers_ATapOnARowChoosesOne) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string recent = kUiAnchors + "Anchor(Center)/UIRecentServer/UIRecentServer(Clone)/";
    const std::string choice = kUiAnchors + "Anchor(Center)/UIChoiceServer/UIChoiceServer(Clone)/";
    std::ofstream(script) << "waitfor " << recent << "Server/Name 60\n"
                          << "wait 1\n"
                          << "tap " << recent << "Change 30\n"
                          << "waitfor " << choice << "ServerPanel/Grid/Server 30\n"
                          << "waittext 本地二服 10\n"
                          << "wait 0.5\n"
                          << "tap " << choice << "ServerPanel/Grid/Server 10\n"
                          << "waitfor " << recent << "Server/Name 30\n"
                          << "wait 1\n"
                          << "tap " << recent << "Change 30\n"
                          << "tap " << choice << "AreaPanel/Grid/Area(Clone) 30\n"
                          << "wait 0.5\n"
                          << "tap " << choice << "ServerPanel/Grid/Server 10\n"
                          << "waitfor " << recent << "Server/Name 30\n"
                          << "wait 1\n"
                          << "quit\n";
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--input-script",
                    script.string(), "--ui-dump", dump.string(), "--frames", "2400"},
                   120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const nlohmann::json& name = objects[recent + "Server/Name"];
    EXPECT_TRUE(name.value("activeInHierarchy", false)) << run.output;
    EXPECT_EQ(name.value("label", std::string()), "本地一服") << name.dump();
}

}  // namespace
