#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"

namespace {

// The real client on the desktop publisher bridge: the recent-server window after the login shows
// the logo the bridge names, and the further line takes the place of the legal line the bridge
// does not give.
TEST(LoginArtworkRunTest, RecentServerWindowShowsTheBridgesLogo) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string window = kUiAnchors + "Anchor(Center)/UIRecentServer/UIRecentServer(Clone)/";
    std::ofstream(script) << "waitfor " << window << "Server/Name 60\nwait 1\nquit\n";
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--input-script",
                    script.string(), "--ui-dump", dump.string(), "--frames", "1800"},
                   120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const nlohmann::json& logo = objects[window + "Logo"];
    EXPECT_TRUE(logo.value("activeInHierarchy", false)) << run.output;
    const std::string texture = logo.value("texture", std::string());
    EXPECT_EQ(texture.rfind("file://", 0), 0u) << texture;
    EXPECT_NE(texture.find("/UIApp/ui_logo.png"), std::string::npos) << texture;
    EXPECT_FALSE(run.Printed("Init steam error")) << run.output;
    EXPECT_TRUE(objects.count(window + "Legal/OtherText"));
}

}  // namespace
