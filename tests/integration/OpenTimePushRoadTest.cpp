#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "protocol/block_20xxx.pb.h"

namespace open_time_push_road {

constexpr int kVariants = 20001;
constexpr int kEnterMap = 25007;
constexpr int kWorldVariants = 2;
constexpr int kOpenTime = 10;

// The server's open time arrives again (world variant 10) twice while the reward window is open on
// the login gift, its buttons and prize rows shown: the client goes on running them (a freed
// activity under them would stop the sanitizer build here) and the window still shows the gift.
TEST(OpenTimePushRoadTest, OpenTimeAgainWhileTheRewardWindowIsOpen_RunsOn) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    ScriptedRoad* roadPtr = &road;
    const std::string window = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 10\n"
           << "waitfor " << window << " 20\n"
           << "wait 12\n"
           << "quit\n";
    ClientRun run;
    std::thread player([&] { run = roadPtr->Run("opentime", script.str(), 5000, 200000); });
    int pushes = 0;
    if (server.WaitForCount("recv game " + std::to_string(kEnterMap), 1, 120000) >= 1) {
        // After the window has opened; the client runs at its own pace, so twice, a few seconds apart.
        for (int i = 0; i < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::seconds(6));
            ProtoNetWorkMessage::gs2c_variant_data_set push;
            push.set_variant_type(kWorldVariants);
            auto* openTime = push.add_variant_list();
            openTime->set_index(kOpenTime);
            openTime->set_value(1700000000);
            server.PushGame(kVariants, push);
            ++pushes;
        }
    }
    player.join();
    ASSERT_EQ(pushes, 2);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << run.output;

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    bool shown = false;
    for (const auto& e : tree["objects"])
        if (e.value("path", "") == window)
            shown = e.value("activeInHierarchy", false);
    EXPECT_TRUE(shown) << "the window stays open over the rebuilt registry";
}

}  // namespace open_time_push_road
