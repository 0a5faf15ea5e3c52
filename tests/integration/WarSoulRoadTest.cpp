#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kAnchors = "UIRootInstrance/UI Root/Camera/Anchor/Panel/";
const std::string kSoul = kAnchors + "Anchor(Center)/UIFightSoul/UIFightSoul(Clone)/Content/";

// The real client opens the war-soul window from the bottom bar, hunts once with the hunt items
// the local server gave the role, puts the found soul into a feed slot from its tips and feeds it:
// the server hears both requests, the hunt page counts one item less and the feed bag holds the
// next soul of the line.
TEST(WarSoulRoadTest, OneHuntAndOneFeedAgreeWithTheServer) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess client;
    const std::string account = "soul" + std::to_string(::getpid());
    const auto script = client.dataDir() / "script.txt";
    const auto dump = client.dataDir() / "ui.json";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    std::ofstream(script) << "waitfor " << bottom << "HpMp/back 120\n"
                          << "wait 2\n"
                          << "tap " << bottom << "HpMp/back\n"
                          << "wait 1\n"
                          << "tap " << bottom << "BottomBtn/GameObject/FightSoul 10\n"
                          << "waitfor " << kSoul << "Hunt/One 30\n"
                          << "wait 1\n"
                          << "tap " << kSoul << "Hunt/One\n"
                          << "waitfor " << kSoul << "Hunt/Result 20\n"
                          << "tap " << kSoul << "Hunt/Result/Ok\n"
                          << "tap " << kSoul << "Tabs/Tab2\n"
                          << "wait 1\n"
                          << "tap " << kSoul << "Feed/Bag/Grid/Cell\n"
                          << "waitfor " << kSoul << "Tips/PutIn 10\n"
                          << "tap " << kSoul << "Tips/PutIn\n"
                          << "wait 1\n"
                          << "tap " << kSoul << "Feed/Feed\n"
                          << "wait 4\n"
                          << "tap " << kSoul << "Feed/Bag/Grid/Cell\n"
                          << "waitfor " << kSoul << "Tips/PutIn 10\n"
                          << "wait 1\nquit\n";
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
    EXPECT_EQ(server.WaitForCount("recv game 32196", 1, 1000), 1) << "asked at entry";
    EXPECT_EQ(server.WaitForCount("recv game 32198", 1, 1000), 1) << run.output;
    EXPECT_EQ(server.WaitForCount("recv game 32200", 1, 1000), 1) << run.output;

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
    EXPECT_EQ(label(kSoul + "Hunt/Own"), "9") << "one of the ten hunt items was spent";
    EXPECT_EQ(label(kSoul + "Feed/Bag/Grid/Cell/Num"), "1");
    EXPECT_EQ(label(kSoul + "Tips/Level").substr(0, 1), "2") << "the fed soul became its level-2 soul";
    EXPECT_EQ(label(kSoul + "Tips/Name"), "战魂·血");
    // The tab the player chose names the page it shows: the feed page, whose button feeds.
    EXPECT_EQ(label(kSoul + "Tabs/Tab2/Caption"), "喂养");
    EXPECT_EQ(label(kSoul + "Feed/Feed/Caption"), "喂养");
    EXPECT_EQ(label(kSoul + "Feed/BagTitle"), "背包中可喂养的战魂");
}

}  // namespace

namespace {

// The add page played: the hunted soul, put on from its tips, fills the slot of its type, leaves
// the bag and adds its life to the sums (a share, in per cent); a tap on the slot takes it off again, and the
// sums fall back to nothing worn.
TEST(WarSoulRoadTest, AddPage_PutOnFromTheTips_TakenOffByItsSlot) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string bottom = kAnchors + "Anchor(Bottom)/";
    const std::string add = kSoul + "Add/";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << "tap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/FightSoul 10\n"
           << "waitfor " << kSoul << "Hunt/One 30\nwait 1\n"
           << "tap " << kSoul << "Hunt/One\nwaitfor " << kSoul << "Hunt/Result 20\n"
           << "tap " << kSoul << "Hunt/Result/Ok\nwait 1\n"
           << "tap " << kSoul << "Tabs/Tab1 5\nwait 1\n"
           << "dump " << dir << "bag.json\n"
           << "tap " << add << "Bag/Grid/Cell 5\nwaitfor " << kSoul << "Tips/Buttons/Equip 10\nwait 0.5\n"
           << "dump " << dir << "tips.json\n"
           << "tap " << kSoul << "Tips/Buttons/Equip 5\nwait 2\nanswered 5\n"
           << "dump " << dir << "worn.json\n"
           << "tap " << add << "Body/Slot1 5\nwait 2\nanswered 5\n"
           << "dump " << dir << "off.json\nquit\n";
    const ClientRun run = road.Run("soulwearer", script.str(), 6000, 240000);
    ASSERT_TRUE(PlayedThrough(run));

    EXPECT_NE(road.Page("bag.json").Sprite(add + "Bag/Grid/Cell/Icon"), "")
        << "the hunted soul is in the bag";
    EXPECT_EQ(road.Page("tips.json").Text(kSoul + "Tips/Buttons/Equip/Caption"), "装备");
    const auto ons = frames.Of("recv", 32204);
    ASSERT_EQ(ons.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(ons[0], "war_soul_data_id"), 101);
    const auto worn = frames.Of("send", 32205);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(worn[0], "ret_code"), 0);
    const DumpTree on = road.Page("worn.json");
    EXPECT_NE(on.Sprite(add + "Body/Slot1/Icon"), "");
    EXPECT_EQ(on.Sprite(add + "Bag/Grid/Cell/Icon"), "") << "the worn soul left the bag";

    const auto offs = frames.Of("recv", 32206);
    ASSERT_EQ(offs.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(offs[0], "war_soul_data_id"), 101);
    const DumpTree off = road.Page("off.json");
    EXPECT_EQ(off.Sprite(add + "Body/Slot1/Icon"), "");
    EXPECT_NE(off.Sprite(add + "Bag/Grid/Cell/Icon"), "") << "taken off, it is back in the bag";
    EXPECT_EQ(off.Text(add + "Attrs/Life"), "0%");
    frames.Finish(HasFailure());
}

}  // namespace
