#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"
#include "WalkJudge.h"
#include "support/LayoutGeometry.h"

namespace {

constexpr int kNpcLook = 14008, kAccept = 19003, kPreMine = 13046, kPreMineReply = 13047;
constexpr int kMine = 13048, kMineReply = 13049, kMineHp = 13053, kBagAdd = 16007, kBagChange = 16002;
// Sample rows: the guild mining task (TaskDef 4002: three of item 40100001, iron ore, its way
// points the mine in town) and the town's mine (NpcDef 10006, function 27, placed in Xml/1001).
constexpr int kMiningTask = 4002, kOre = 40100001, kMineNpc = 10006, kMineOre = 30;

const auto Int = FrameLogFile::Int;

// The real client on the local server: a role founds a guild, takes the guild's mining task in
// the guild window's task tab and presses its go button with auto fight on, as a new player
// has it. The character leaves auto fight, walks to the town's mine and digs; each ten-second
// round the server answers puts one ore into the bag with its bag pushes, and the mine's ore
// goes down until it is dug out after the third. The task then counts three of three, and the
// guild window comes back with it ready to hand in.
TEST(MiningClientRoadTest, GuildMiningTask_GoDigsThreeRounds_TheTaskCountsTheOre) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    const std::string row = window + "Join/Task/LeftList/Grid/ListItem(Clone)";
    std::ostringstream script;
    script << FoundGuildScript("Miners") << "tap " << window << "Join/Tabs/TaskButton 30\n"
           << "waittext 行会采矿 60\n"
           << "wait 1\n"
           << "tap " << row << " 30\n"
           << "wait 1\n"
           << "tap " << window
           << "Join/Task/Right/Goto 30\n"
           // The dig's bar says what the character does, clear of the HUD around it (the bottom
           // bar folded, the right buttons shown).
           << "tapif " << kUiAnchors << "Anchor(Bottom)/BottomBtn/Close 5\n"
           << "waittext 采集中… 60\ndump " << road.client.dataDir().string()
           << "/dig.json\n"
           // Three rounds of ten seconds; the hint comes when the next one finds the mine dug out.
           << "waittext 矿脉已被挖空 120\n"
           // The finished guild task brings the guild window back by itself.
           << "waittext (3/3) 30\n"
           << "wait 1\n"
           << "tap " << row << " 30\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("miner", script.str(), 6000, 600000);
    EXPECT_FALSE(run.Printed("\"采集中…\" was not shown")) << "the dig's bar says nothing: " << run.output;
    {
        const DumpTree dig = road.Page("dig.json");
        ASSERT_FALSE(dig.tree.is_discarded()) << run.output;
        const std::filesystem::path layouts = std::filesystem::path(ORRIN_SOURCE_DIR) / "data" / "UI";
        for (const auto& [rule, f] :
             walk::Faults(dig.tree, layout_geometry::kHud, layout_geometry::Marks::Load(layouts),
                          layout_geometry::FloatingLayouts(layouts)))
            ADD_FAILURE() << "digging: " << rule << ": " << f;
        // The bar is drawn over the world: no word of the HUD lies beneath it.
        const std::string bar = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/Progress/";
        const std::vector<float> back = dig.Rect(bar + "Back");
        ASSERT_EQ(back.size(), 4u) << "the dig shows no bar";
        for (const auto& o : dig.tree["objects"]) {
            const std::string path = o.value("path", "");
            if (path.rfind(bar, 0) == 0 || !o.value("activeInHierarchy", false) ||
                o.value("label", std::string()).empty() || !o.contains("rect"))
                continue;
            const std::vector<float> r = o["rect"].get<std::vector<float>>();
            EXPECT_FALSE(r[0] < back[2] && back[0] < r[2] && r[1] < back[3] && back[1] < r[3])
                << "the dig's bar covers " << o.value("label", std::string()) << " (" << path << ")";
        }
    }
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;
    EXPECT_FALSE(run.Printed("Can't found Path")) << run.output;
    EXPECT_FALSE(run.Printed("[error]")) << run.output;
    // The guild hands the task in: the character stays in town.
    EXPECT_FALSE(run.Printed("arrived on map 1002")) << run.output;

    // The mine came into view with its ore.
    bool mineSeen = false;
    for (const auto& look : log.Of("send", kNpcLook))
        if (Int(look, "npc_data_id") == kMineNpc) {
            mineSeen = true;
            EXPECT_EQ(Int(look, "hp"), kMineOre);
        }
    EXPECT_TRUE(mineSeen) << run.output;
    int accepts = 0;
    for (const auto& f : log.Of("recv", kAccept))
        accepts += Int(f, "task_data_id") == kMiningTask;
    EXPECT_EQ(accepts, 1);

    // Three rounds at the mine, each asked for, granted and reported; the mine's ore going down.
    const auto pre = log.Of("recv", kPreMine);
    ASSERT_GE(pre.size(), 3u) << run.output;
    for (const auto& f : pre)
        EXPECT_EQ(Int(f, "npc_id"), kMineNpc);
    const auto mined = log.Of("recv", kMine);
    ASSERT_EQ(mined.size(), 3u) << run.output;
    std::vector<long long> oreLeft;
    for (const auto& f : log.Of("send", kMineReply)) {
        EXPECT_EQ(Int(f, "ret_code"), 0);
        oreLeft.push_back(Int(f, "npc_hp"));
    }
    EXPECT_EQ(oreLeft, (std::vector<long long>{20, 10, 0}));
    for (const auto& f : log.Of("send", kPreMineReply))
        EXPECT_EQ(Int(f, "ret_code"), 0);

    // The ore reached the bag: one new stack, then its count rising to three.
    std::vector<long long> held;
    for (const auto& f : log.Frames()) {
        if (f.dir != "send")
            continue;
        if (f.id == kBagAdd && Int(f.fields["add_item"], "item_id") == kOre)
            held.push_back(Int(f.fields["add_item"], "count"));
        if (f.id == kBagChange && !held.empty())
            for (const auto& change : f.fields.value("changes", nlohmann::json::array()))
                if (Int(change, "type") == 1)
                    held.push_back(Int(change, "value"));
    }
    EXPECT_EQ(held, (std::vector<long long>{1, 2, 3})) << run.output;

    // The guild window shows the task at three of three and ready to hand in.
    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, std::string> labels;
    std::map<std::string, bool> shown;
    const std::string task = window + "Join/Task/";
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(task, 0) != 0)
            continue;
        // The list's rows after the first share one path: the first of them is the mining task's.
        labels.emplace(path.substr(task.size()), e.value("label", std::string()));
        shown.emplace(path.substr(task.size()), e.value("activeInHierarchy", false));
    }
    const std::string mining = "LeftList/Grid/ListItem(Clone)/";
    EXPECT_EQ(labels[mining + "TaskName"], "行会采矿");
    EXPECT_EQ(labels[mining + "TaskLab"], "进度:(3/3)");
    EXPECT_EQ(labels[mining + "FinishOrNOt"], "可完成");
    EXPECT_TRUE(shown[mining + "FinishOrNOt"]);
    // Chosen, it offers the reward for the hand-in.
    EXPECT_EQ(labels["Right/Target/RewardLab/Label1"], "行会要修城墙，去矿脉挖些铁矿石来。");
    EXPECT_EQ(labels["Right/Goto/Label"], "领取奖励");
    // The task's experience and coin, each by its name.
    EXPECT_NE(labels["Right/Target/RewardLab1/Label"].find("经验x120"), std::string::npos);
    EXPECT_NE(labels["Right/Target/RewardLab1/Label"].find("绑定金币x200"), std::string::npos);
    EXPECT_TRUE(shown["Right/Goto"]);
    log.Finish(::testing::Test::HasFailure());
}

// The real client on the local server: the player taps the town's mine (NpcDef 10006) with auto
// fight on. The first tap only warns, as every touch in auto fight does; the second, at once
// after it, leaves auto fight, walks to the mine and digs a round, whose ore reaches the bag.
TEST(MiningClientRoadTest, TapOnTheMineInAutoFight_TheSecondTapWalksThereAndDigs) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string mine = NpcName(kMineNpc);
    ASSERT_EQ(mine, "铁矿");
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 4\n"
           << "tapunit " << mine << " 30\n"
           << "tapunit " << mine << " 5\n"
           << "waittext 获得 [F4A460]铁矿石 60\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("tapminer", script.str(), 3000, 300000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    const auto pre = log.Of("recv", kPreMine);
    ASSERT_FALSE(pre.empty()) << run.output;
    EXPECT_EQ(Int(pre.front(), "npc_id"), kMineNpc);
    const auto mined = log.Of("send", kMineReply);
    ASSERT_EQ(mined.size(), 1u) << run.output;
    EXPECT_EQ(Int(mined.front(), "ret_code"), 0);
    EXPECT_EQ(Int(mined.front(), "npc_hp"), kMineOre - 10);
    bool ore = false;
    for (const auto& f : log.Of("send", kBagAdd))
        ore = ore || Int(f["add_item"], "item_id") == kOre;
    EXPECT_TRUE(ore);
    log.Finish(::testing::Test::HasFailure());
}

// The real client on the local server: a player digs the town's mine out (three rounds, until
// the next finds it empty and the mine goes from view), waits, and the mine is back a minute
// later with its ore, told to the world as it fills; a tap on it digs a fourth round whose ore
// reaches the bag. Every change of the mine's ore is told, the digger's own rounds included.
TEST(MiningClientRoadTest, DugOutMine_FillsAgainAMinuteLater_ShowsAndDigsAgain) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string mine = NpcName(kMineNpc);
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 4\n"
           << "tapunit " << mine << " 30\n"
           << "waittext 矿脉已被挖空 120\n"
           // Gone from view two seconds after its last ore; a tap waits until it shows again.
           << "wait 3\n"
           << "tapunit " << mine << " 120\n"
           << "waittext 获得 [F4A460]铁矿石 60\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("regrow", script.str(), 9000, 400000, {"--set", "autoFight=false"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

    std::vector<long long> oreLeft;
    for (const auto& f : log.Of("send", kMineReply)) {
        EXPECT_EQ(Int(f, "ret_code"), 0);
        oreLeft.push_back(Int(f, "npc_hp"));
    }
    EXPECT_EQ(oreLeft, (std::vector<long long>{20, 10, 0, 20})) << run.output;
    std::vector<long long> told;
    for (const auto& f : log.Of("send", kMineHp)) {
        EXPECT_EQ(Int(f, "npc_id"), kMineNpc);
        told.push_back(Int(f, "hp"));
    }
    EXPECT_EQ(told, (std::vector<long long>{20, 10, 0, kMineOre, 20})) << run.output;
    // Each round's ore reached the bag: one new stack, then its count rising.
    std::vector<long long> held;
    for (const auto& f : log.Frames()) {
        if (f.dir != "send")
            continue;
        if (f.id == kBagAdd && Int(f.fields["add_item"], "item_id") == kOre)
            held.push_back(Int(f.fields["add_item"], "count"));
        if (f.id == kBagChange && !held.empty())
            for (const auto& change : f.fields.value("changes", nlohmann::json::array()))
                if (Int(change, "type") == 1)
                    held.push_back(Int(change, "value"));
    }
    EXPECT_EQ(held, (std::vector<long long>{1, 2, 3, 4})) << run.output;
    log.Finish(::testing::Test::HasFailure());
}

// Two real clients on the local server: a watcher stands in town when a digger comes and digs the
// town's mine out. The watcher sees the digger take up its pick (13055, the pick's model in its
// hand) and put it down with its weapon back once the vein is empty. The round that takes the
// last ore finds gold: the digger reads 发现1处金矿矿脉 and sees the gold over its own head, as
// the watcher sees it over the digger's; a minute later the client asks it into the bag, where it
// lands (获得 …金矿), and it leaves both head rows. The local server used to send no 13055 and
// never found gold, and the player's own head had no cell to show a find in.
TEST(MiningClientRoadTest, AWatcherSeesThePick_TheLastOreFindsGold_ItGoesIntoTheBag) {
    constexpr int kMineAction = 13055, kMineChange = 13052, kIntoBag = 13050, kGold = 40100002;
    const std::string kOtherHead = "UIRootInstrance/UI Root/Camera/Anchor/HUDPanel/OtherPlayerHead/panel/";
    const std::string kOwnHead = "UIRootInstrance/UI Root/Camera/Anchor/HUDPanel/MainCharacterHead/panel/";
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    // Both come with the steel sword, whose model shows in the hand.
    const std::string sword = "WQ_LV01_JingGang";
    std::vector<std::string> args = WithSpedClock(log.ServerArgs(), SpedServerArgs());
    args.insert(args.end(), {"--start-weapon", "10010004"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad watcher{server, {}}, digger{server, {}};
    const std::string mine = NpcName(kMineNpc);
    const std::vector<std::string> screen{"--set", "autoFight=false", "--set", "screenWidth=1280",
                                          "--set", "screenHeight=720"};
    constexpr int kLooks = 50;
    std::ostringstream watching;
    // The watcher steps aside from the born point, out of the digger's way to the mine.
    watching << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
             << "move -1 0\nwait 1.5\nstop\n"
             << "waitfor " << kOtherHead << "table/name 150\n";
    for (int i = 0; i < kLooks; ++i)
        watching << "wait 1\ndump "
                 << (watcher.client.dataDir() / ("look" + std::to_string(i) + ".json")).string() << "\n";
    watching << "waitfor " << kOtherHead << "MineGrid/Mine 120\nwait 1\ndump "
             << (watcher.client.dataDir() / "gold.json").string() << "\npicture "
             << (watcher.client.dataDir() / "gold.png").string() << "\nwaitgone " << kOtherHead
             << "MineGrid 150\nwait 1\ndump " << (watcher.client.dataDir() / "gone.json").string()
             << "\nquit\n";
    std::ostringstream digging;
    digging << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
            << "wait 4\n"
            << "tapunit " << mine << " 30\n"
            << "waittext 发现1处金矿矿脉 150\n"
            << "wait 1\ndump " << (digger.client.dataDir() / "found.json").string() << "\npicture "
            << (digger.client.dataDir() / "found.png").string() << "\n"
            << "waittext ]金矿 120\n"
            << "wait 1\ndump " << (digger.client.dataDir() / "kept.json").string() << "\nquit\n";
    ClientRun watched, dug;
    std::thread first([&] { watched = watcher.Run("watcher", watching.str(), 40000, 400000, screen); });
    const bool watcherIn = server.WaitForCount("recv game 32340", 1, 120000) == 1;
    if (watcherIn)
        dug = digger.Run("digger", digging.str(), 30000, 300000, screen);
    first.join();
    ASSERT_TRUE(watcherIn) << OutputTail(watched);
    ASSERT_TRUE(PlayedThrough(dug));
    ASSERT_TRUE(PlayedThrough(watched));
    EXPECT_FALSE(dug.Printed("did not appear")) << OutputTail(dug);
    EXPECT_FALSE(dug.Printed("was not shown")) << OutputTail(dug);
    EXPECT_FALSE(watched.Printed("did not appear")) << OutputTail(watched);

    // The server: the pick taken up once and put down once, to the watcher only; the gold found
    // in the last round, its head row told to the watcher, then asked into the bag and given.
    std::vector<long long> actions;
    long long diggerId = 0;
    for (const auto& f : log.Of("send", kMineAction)) {
        actions.push_back(Int(f, "type"));
        EXPECT_EQ(Int(f, "npc_id"), kMineNpc);
        EXPECT_EQ(Int(f, "hoe_id"), 40000022);
        diggerId = Int(f, "player_id");
    }
    EXPECT_EQ(actions, (std::vector<long long>{1, 2})) << OutputTail(dug);
    std::vector<long long> found;
    for (const auto& f : log.Of("send", kMineReply))
        for (const auto& m : f.value("mines", nlohmann::json::array()))
            found.push_back(Int(m, "item_data_id"));
    EXPECT_EQ(found, std::vector<long long>{kGold});
    std::vector<long long> changes;
    for (const auto& f : log.Of("send", kMineChange)) {
        changes.push_back(Int(f, "op_type"));
        EXPECT_EQ(Int(f, "player_id"), diggerId);
    }
    // Found: the watcher hears it; into the bag: the digger and the watcher hear it.
    EXPECT_EQ(changes, (std::vector<long long>{1, 2, 2}));
    EXPECT_EQ(log.Of("recv", kIntoBag).size(), 1u);
    int goldAdds = 0;
    for (const auto& f : log.Of("send", kBagAdd))
        goldAdds += Int(f["add_item"], "item_id") == kGold;
    EXPECT_EQ(goldAdds, 1);

    // The watcher saw the pick in the digger's hand, then its sword again.
    std::vector<std::string> held;
    for (int i = 0; i < kLooks; ++i) {
        const DumpTree look = watcher.Page("look" + std::to_string(i) + ".json");
        if (look.tree.is_discarded() || !look.tree.contains("others"))
            continue;
        for (const auto& o : look.tree["others"])
            if (o.value("id", 0LL) == diggerId &&
                (held.empty() || held.back() != o.value("weapon", std::string())))
                held.push_back(o.value("weapon", std::string()));
    }
    EXPECT_EQ(held, (std::vector<std::string>{sword, "WQ_KuangGao", sword}))
        << "the watcher did not see the pick taken up and put down";
    // The gold over the digger's head, as the watcher and the digger see it, then gone from both.
    const DumpTree seen = watcher.Page("gold.json");
    ASSERT_FALSE(seen.tree.is_discarded()) << OutputTail(watched);
    EXPECT_EQ(seen.Sprite(kOtherHead + "MineGrid/Mine"), "item_goldore");
    const DumpTree own = digger.Page("found.json");
    ASSERT_FALSE(own.tree.is_discarded()) << OutputTail(dug);
    ASSERT_TRUE(own.Shown(kOwnHead + "MineGrid/Mine")) << "the digger sees no find over its own head";
    EXPECT_EQ(own.Sprite(kOwnHead + "MineGrid/Mine"), "item_goldore");
    EXPECT_EQ(own.tree["player"].value("weapon", std::string()), sword)
        << "the digger's own weapon did not come back";
    const DumpTree kept = digger.Page("kept.json");
    ASSERT_FALSE(kept.tree.is_discarded()) << OutputTail(dug);
    EXPECT_FALSE(kept.Shown(kOwnHead + "MineGrid/Mine")) << "the gold in the bag still shows over the head";
    const DumpTree gone = watcher.Page("gone.json");
    EXPECT_FALSE(gone.tree.is_discarded()) << OutputTail(watched);
    log.Finish(::testing::Test::HasFailure());
}

}  // namespace

namespace {

// The guild's gathering task (TaskDef 4003: three of 铁料 gathered at NPC 10003, the town's
// blacksmith, whose function 3 makes it gatherable).
constexpr int kGatherTask = 4003, kDoGather = 19011, kProgress = 19005;

}  // namespace

// The real client on the local server: a role founds a guild, takes the guild's gathering task
// and presses its go button. The character walks to the blacksmith; standing there, auto
// gathering taps it each time the bar has run (采集中…), each gathering is answered with the task's
// progress, and after the third the task reads three of three, ready to hand in, in the guild
// window that comes back by itself.
TEST(MiningClientRoadTest, GuildGatherTask_GoGathersAtTheSmith_TheTaskCountsThree) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    std::ostringstream script;
    script << FoundGuildScript("Gatherers") << "tap " << window << "Join/Tabs/TaskButton 30\n"
           << "waittext 行会采集 60\nwait 1\n"
           << "tap " << window << "Join/Task/LeftList/Grid/ListItem(Clone)[2] 30\nwait 1\n"
           << "tap " << window << "Join/Task/Right/Goto 30\n"
           << "tapif " << kUiAnchors << "Anchor(Bottom)/BottomBtn/Close 5\n"
           << "waittext 采集中… 60\n"
           << "waittext (3/3) 120\nwait 1\nquit\n";
    const ClientRun run = road.Run("gatherer", script.str(), 6000, 600000);
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("[error]")) << run.output;
    EXPECT_FALSE(run.Printed("arrived on map 1002")) << "the smith stands in town";

    const auto gathered = log.Of("recv", kDoGather);
    ASSERT_EQ(gathered.size(), 3u) << run.output;
    for (const auto& f : gathered)
        EXPECT_EQ(Int(f, "task_data_id"), kGatherTask);
    EXPECT_GE(log.Of("send", kProgress).size(), 3u);

    const DumpTree tree{road.ReadDump()};
    ASSERT_FALSE(tree.tree.is_discarded()) << run.output;
    // The rows share one path: the gathering task's row is the one that names it.
    const std::string row = window + "Join/Task/LeftList/Grid/ListItem(Clone)/";
    std::vector<std::string> names, counts, states;
    for (const auto& e : tree.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path == row + "TaskName")
            names.push_back(e.value("label", std::string()));
        else if (path == row + "TaskLab")
            counts.push_back(e.value("label", std::string()));
        else if (path == row + "FinishOrNOt")
            states.push_back(e.value("label", std::string()));
    }
    const auto at = std::find(names.begin(), names.end(), "行会采集");
    ASSERT_NE(at, names.end()) << run.output;
    const auto i = static_cast<std::size_t>(at - names.begin());
    ASSERT_LT(i, std::min(counts.size(), states.size()));
    EXPECT_EQ(counts[i], "进度:(3/3)");
    EXPECT_EQ(states[i], "可完成");
    log.Finish(::testing::Test::HasFailure());
}
