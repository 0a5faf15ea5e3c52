#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace {

namespace P = ProtoNetWorkMessage;
constexpr int kCdAsk = static_cast<int>(P::GameCode::cmd_c2gs_get_privateboss_cd);
constexpr int kCdReply = static_cast<int>(P::GameCode::cmd_gs2c_get_privateboss_cd);
constexpr int kBossList = static_cast<int>(P::GameCode::cmd_gs2c_all_boss_info);
constexpr int kPreEnter = static_cast<int>(P::GameCode::cmd_c2gs_pre_enter_copy_map);
constexpr int kPreEntered = static_cast<int>(P::GameCode::cmd_gs2c_pre_enter_copy_map);
constexpr int kChangeMap = static_cast<int>(P::GameCode::cmd_gs2c_change_map);
constexpr int kShoes = static_cast<int>(P::GameCode::cmd_c2gs_pre_transfer_shoes);
constexpr int kShoesAnswer = static_cast<int>(P::GameCode::cmd_gs2c_pre_transfer_shoes);
constexpr int kMonsterLook = static_cast<int>(P::GameCode::cmd_gs2c_look_info_monster);
// The data pack's field boss stands on the field map; ring 3 is the transmit ring.
constexpr int kFieldMap = 1002;
constexpr int kTransmitRing = 3;
// The personal boss copy of the data pack and its map.
constexpr int kPersonBossCopy = 5101;
constexpr int kPersonBossMap = 2004;

const std::string kHub = kUiAnchors + "Anchor(Center)/UIWorldBoss/UIWorldBoss(Clone)/";

// The hub opened from the HUD, the tab of `button` chosen and its page's go button pressed (`go`
// under the page; its bottom's GoPKButton unless given), the page dumped as "tab.json" just before;
// the run must reach its end, else the pages' states are reported.
ClientRun GoFromTab(ScriptedRoad& road, const std::string& account, const std::string& button,
                    const std::string& page, const std::string& goUnderPage = "BottomInfos/GoPKButton") {
    const std::string go = kHub + "RightContent/" + page + "/" + goUnderPage;
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/" << button << " 30\n"
           << "wait 2\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/" << button << " 10\n"
           << "waitfor " << go << " 20\n"
           << "wait 1\n"
           << "dump " << (road.client.dataDir() / "tab.json").string() << "\n"
           << "tap " << go << " 10\n"
           << "waitgone " << kHub << "RightContent/" << page << " 20\n"
           << "wait 4\nquit\n";
    ClientRun run = road.Run(account, script.str(), 6000, 200000);
    if (!run.timedOut && !run.Printed("input script: quit")) {
        const nlohmann::json tree = road.ReadDump();
        if (!tree.is_discarded())
            for (const auto& e : tree["objects"]) {
                const std::string path = e.value("path", "");
                if (path.rfind(kHub + "RightContent/", 0) == 0 &&
                    path.find('/', kHub.size() + 13) == std::string::npos)
                    ADD_FAILURE() << path << " shown " << e.value("activeInHierarchy", false);
            }
        ADD_FAILURE() << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    }
    return run;
}

// The real client opens the boss hub from the HUD, goes to the personal boss tab, whose carousel
// shows the data pack's personal boss, and fights it: the entry is asked for, granted, and the
// client changes into the copy's map.
TEST(BossRoadTest, PersonalBossTab_EntersTheCopy_MapChangesIntoIt) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const ClientRun run = GoFromTab(road, "bosser", "PersonBossButton", "PersonBoss");
    ASSERT_FALSE(run.timedOut) << run.output;

    EXPECT_GE(log.Of("send", kBossList).size(), 1u) << "the boss lists come after the entry";
    EXPECT_GE(log.Of("recv", kCdAsk).size(), 1u) << "the hub asks for the copies' waits when it opens";
    EXPECT_GE(log.Of("send", kCdReply).size(), 1u);
    const auto asked = log.Of("recv", kPreEnter);
    ASSERT_EQ(asked.size(), 1u) << run.output;
    EXPECT_EQ(asked[0].value("copy_id", 0), kPersonBossCopy);
    EXPECT_EQ(asked[0].value("enter_type", 0), 1);
    const auto granted = log.Of("send", kPreEntered);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].value("ret", 0), 1);
    bool intoTheCopy = false;
    for (const auto& change : log.Of("send", kChangeMap))
        intoTheCopy = intoTheCopy || change.value("map_id", 0LL) == kPersonBossMap;
    EXPECT_TRUE(intoTheCopy) << run.output;
    // In the boss's copy the mini-map reads the place as one of danger, not the town's safety.
    const nlohmann::json tree = road.ReadDump();
    std::string flag = "<not shown>";
    for (const auto& e : tree["objects"])
        if (e.value("activeInHierarchy", false) && e.value("path", "").ends_with("/Map/Flag"))
            flag = e.value("label", "");
    EXPECT_EQ(flag, "危险区域");
    log.Finish(HasFailure());
}

// With the transmit ring lit, the real client opens the hub on a tab that lists the living field
// boss and flies to it from the tab's go button: the world boss tab's, and the beatable tab's row of
// the boss (its place, 已刷新 and 前往 read first). The shoes carry the boss's map, its place in
// wire coordinates, its line and, from the beatable tab, the boss; the server's answer moves the
// client onto that map.
TEST(BossRoadTest, BossTabs_FlyToTheLivingBoss) {
    struct Case {
        const char* button;
        const char* page;
        const char* go;
        int useId;
    };
    const std::string row = "HaveBoss/BottomInfos/LevelGrid/20003/";
    const std::string beatGo = row + "GoBtn";
    const Case cases[] = {
        {"WorldBossButton", "WorldBoss", "BottomInfos/GoPKButton", 0},
        {"CanBeatBossButton", "CanBeatBoss", beatGo.c_str(), 20003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        std::vector<std::string> args = log.ServerArgs();
        args.insert(args.end(), {"--lit-rings", std::to_string(kTransmitRing)});
        DevServerProcess server(args);
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const ClientRun run = GoFromTab(road, std::string("flyer") + c.page, c.button, c.page, c.go);
        ASSERT_FALSE(run.timedOut) << run.output;
        if (c.useId != 0) {
            const DumpTree tab = road.Page("tab.json");
            const std::string at = kHub + "RightContent/" + c.page + "/" + row;
            EXPECT_EQ(tab.Text(at + "levelItem"), "荒野");
            EXPECT_EQ(tab.Text(at + "time/tips"), "已刷新");
            EXPECT_EQ(tab.Text(at + "GoBtn/Caption"), "前往");
            EXPECT_EQ(tab.Text(kHub + "RightContent/" + c.page + "/HaveBoss/FightBack/fight"), "5000");
        }
        const auto shoes = log.Of("recv", kShoes);
        ASSERT_EQ(shoes.size(), 1u) << run.output;
        EXPECT_EQ(shoes[0].value("map_data_id", 0), kFieldMap);
        EXPECT_EQ(shoes[0].value("x", 0), 110 * 100000);
        EXPECT_EQ(shoes[0].value("y", 0), 90 * 100000);
        EXPECT_EQ(shoes[0].value("use_type", 0), 6);
        EXPECT_EQ(shoes[0].value("use_id", 0), c.useId);
        EXPECT_EQ(shoes[0].value("line_id", 0), 1);
        EXPECT_EQ(log.Of("send", kShoesAnswer).size(), 1u);
        bool onTheField = false;
        for (const auto& change : log.Of("send", kChangeMap))
            onTheField = onTheField || change.value("map_id", 0LL) == kFieldMap;
        EXPECT_TRUE(onTheField) << run.output;
        log.Finish(HasFailure());
    }
}

// The beatable tab flies the role to the field boss; the boss falls there (the server's control),
// and the tab opened again reads the group as dead: its card says 已击杀 on the dead title and
// base, and the boss's row counts down to the respawn.
TEST(BossRoadTest, BeatableTab_ADeadBossReadsKilled_ItsRowCountsDown) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--lit-rings", std::to_string(kTransmitRing)});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string hp = kUiAnchors + "Anchor(Bottom)/HpMp/back";
    const std::string tab = kHub + "LeftTabs/TabList/Grid/CanBeatBossButton";
    const std::string page = kHub + "RightContent/CanBeatBoss/HaveBoss/";
    const std::string row = page + "BottomInfos/LevelGrid/20003/";
    const std::string card = page + "CenterInfos/WorldList/WorldBossGrid/WorldNode(Clone)/";
    std::ostringstream script;
    script << "waitfor " << hp << " 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << tab << " 30\nwait 1\ntap " << tab << " 10\n"
           << "waitfor " << row << "GoBtn 20\nwait 1\ntap " << row << "GoBtn 10\n"
           << "waitgone " << kHub << "RightContent/CanBeatBoss 20\n"
           << "waitfor " << hp << " 60\nwait 3\n"
           << "dump " << (dir / "arrived.json").string() << "\nwait 4\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << tab << " 30\nwait 1\ntap " << tab << " 10\n"
           << "waitfor " << row << "time 20\nwait 2\n"
           << "dump " << (dir / "dead.json").string() << "\nquit\n";
    std::atomic<bool> ended = false;
    ClientRun run;
    ScriptedRoad* roadPtr = &road;
    std::thread player([&] {
        run = roadPtr->Run("beatdead", script.str(), 9000, 240000, {"--set", "autoFight=false"});
        ended = true;
    });
    bool killed = false;
    if (AwaitFile(dir / "arrived.json", ended)) {
        std::int64_t unit = 0;
        for (const auto& look : log.Of("send", kMonsterLook))
            if (look.value("monster_data_id", 0) == 20003)
                unit = FrameLogFile::Int(look, "id");
        if (unit != 0) {
            server.Command("kill " + std::to_string(unit));
            killed = true;
        }
    }
    player.join();
    ASSERT_TRUE(killed) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    const DumpTree dead = road.Page("dead.json");
    EXPECT_EQ(dead.Text(card + "Kill"), "已击杀");
    EXPECT_EQ(dead.Sprite(card + "Title"), "ui_common_title_02_death");
    EXPECT_EQ(dead.Sprite(card + "Base"), "ui_common_attr_bk_08_death");
    EXPECT_EQ(dead.Text(card + "Time"), "");
    const std::string left = dead.Text(row + "time");
    EXPECT_TRUE(std::regex_match(left, std::regex("[0-9]{2}:[0-9]{2}:[0-9]{2}"))) << left;
    EXPECT_FALSE(dead.Shown(row + "time/tips")) << "已刷新 gives way to the countdown";
    log.Finish(HasFailure());
}

// The world boss tab shows the field boss's card with its picture, and under it what the boss
// drops: each drop a cell with its item's icon (named in it) and count.
TEST(BossRoadTest, WorldBossTab_ShowsTheBossCardAndItsDrops) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string page = kHub + "RightContent/WorldBoss/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/WorldBossButton 30\n"
           << "wait 2\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/WorldBossButton 10\n"
           << "waitfor " << page << "BottomInfos/GoPKButton 20\n"
           << "wait 2\n"
           << "picture " << (dir / "worldboss.png").string() << "\n"
           << "quit\n";
    const ClientRun run =
        road.Run("worldbossdrops", script.str(), 5000, 200000, {"--screenshot", (dir / "end.png").string()});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::vector<std::string> drops, counts;
    bool pictured = false;
    const std::string grid = page + "BottomInfos/RewardsInfos/RewardsGrid/";
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (!e.value("activeInHierarchy", false))
            continue;
        if (path.rfind(grid, 0) == 0 && path.ends_with("/Icon"))
            drops.push_back(e.value("caption", std::string()));
        if (path.rfind(grid, 0) == 0 && path.ends_with("/Count"))
            counts.push_back(e.value("label", std::string()));
        if (path.rfind(page + "CenterInfos/WorldList/", 0) == 0 && path.ends_with("/Head"))
            pictured = pictured || e.value("texture", std::string()).find("boss_20003") != std::string::npos;
    }
    EXPECT_TRUE(pictured) << "the boss's card shows its picture";
    // The stones and the coin fall to every career; the sword and armour only to a warrior.
    EXPECT_GE(drops.size(), 2u);
    EXPECT_NE(std::find(drops.begin(), drops.end(), "升星石"), drops.end());
    EXPECT_NE(std::find(drops.begin(), drops.end(), "绑定金币"), drops.end());
    EXPECT_NE(std::find(counts.begin(), counts.end(), "2"), counts.end());
}

}  // namespace
