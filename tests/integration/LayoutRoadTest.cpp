#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "support/LayoutControls.h"
#include "support/LayoutGeometry.h"

namespace {

struct Screen {
    int width, height;
};

class LayoutRoadTest : public ::testing::TestWithParam<Screen> {};

// The demo's road at a reference screen: the real client enters the world on the local server by
// itself, the task tracker filled by the server's task list, and plays a while; what its UI shows
// then has nothing cut at the screen's edge, no label over another and no tap taken by another
// widget; every control says what it is and shows against what it lies on, and every window
// draws its own background.
TEST_P(LayoutRoadTest, TheMainViewInPlay_StaysOnTheScreen_WithNoLabelOrTapOverAnother) {
    const Screen screen = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string line =
        "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(TopLeft)/Mission_Party/Task/View/Grid/Line0";
    std::ofstream(script) << "waitfor " << line << "/Name 60\nwait 8\nquit\n";
    const ClientRun run =
        client.Run({"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
                    "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--set",
                    "screenWidth=" + std::to_string(screen.width), "--set",
                    "screenHeight=" + std::to_string(screen.height), "--auto", "--auto-map", "1002",
                    "--account", "layout" + std::to_string(::getpid()) + "w" + std::to_string(screen.width),
                    "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "3000"},
                   120000);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    ASSERT_EQ(tree["screen"][0].get<int>(), screen.width);
    bool tracked = false;
    for (const auto& e : tree["objects"])
        tracked = tracked || (e.value("path", "") == line + "/Name" && e.contains("rect"));
    EXPECT_TRUE(tracked) << "the tracker shows no task line";
    const auto layouts = std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI";
    const auto marks = layout_geometry::Marks::Load(layouts);
    for (const std::string& fault : layout_geometry::Check(tree, marks))
        ADD_FAILURE() << fault;
    for (const std::string& fault :
         layout_geometry::CheckControls(tree, marks, layout_geometry::FloatingLayouts(layouts)))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(ReferenceScreens, LayoutRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
