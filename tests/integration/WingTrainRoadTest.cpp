#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "FrameLogFile.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kWing = kAnchors + "Anchor(Center)/UIWing/UIWing(Clone)/Wing/Left/";

// The real client opens the wing window from the bottom bar and presses start: the loop trains once
// a period on the local server's material (three stones and ten feathers: three trainings reach the
// second wing, two more fill its blessing to 20) until the feathers run out, and stops with the
// quick-buy prompt.
TEST(WingTrainRoadTest, TheStartLoopTrainsAtItsPeriodUntilTheMaterialRunsOut) {
    ClientProcess client;
    // The trainings' times are the server's own, as it read them: how soon this test saw them
    // says nothing of the client's pace.
    FrameLogFile log(client.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    const std::string account = "wing" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << bottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << bottom << "BottomBtn/GameObject/Wing 10\n"
                          << "waitfor " << kWing << "Start 30\n"
                          << "wait 1\n"
                          << "tap " << kWing << "Start\n"
                          << "waitfor " << kAnchors << "Anchor(Center)/UICommonHint 20\n"
                          << "wait 2\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = client.Run(
            {"--server-list", server.HttpBase() + "/world/worldInfo.php", "--set",
             "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip", "--auto", "--account",
             account, "--input-script", script.string(), "--ui-dump", dump.string(), "--frames", "9000"},
            240000);
    });
    player.join();
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    std::vector<long long> arrivals;
    for (const auto& frame : log.Frames())
        if (frame.dir == "recv" && frame.id == 17025)
            arrivals.push_back(frame.ms);
    ASSERT_EQ(arrivals.size(), 5u) << run.output;
    // One long frame of a loaded client delays one training and not the next, which keeps its
    // time: the period shows in the trainings' pace over the whole loop.
    const double period = static_cast<double>(arrivals.back() - arrivals.front()) / 4;
    EXPECT_GE(period, 150) << "a training every " << period << " ms";
    EXPECT_LE(period, 700) << "a training every " << period << " ms";
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_LE(arrivals[i] - arrivals[i - 1], 1500) << i;
    log.Finish(HasFailure());

    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, nlohmann::json> objects;
    for (const auto& e : tree["objects"])
        objects[e.value("path", "")] = e;
    const auto label = [&objects](const std::string& path) {
        const auto it = objects.find(path);
        return it == objects.end() ? std::string("<none>") : it->second.value("label", std::string());
    };
    EXPECT_EQ(label(kWing + "Bar/Per"), "20/30") << "the second wing with two trainings of blessing";
    EXPECT_EQ(label(kWing + "Cost/HavePlume"), "0");
    const auto hint = objects.find(kAnchors + "Anchor(Center)/UICommonHint");
    ASSERT_NE(hint, objects.end());
    EXPECT_TRUE(hint->second.value("activeInHierarchy", false));
}

}  // namespace
