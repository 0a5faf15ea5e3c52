#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace refine_copy_road {

namespace P = ProtoNetWorkMessage;
constexpr int kPreEnter = static_cast<int>(P::GameCode::cmd_c2gs_pre_enter_copy_map);
constexpr int kPreEntered = static_cast<int>(P::GameCode::cmd_gs2c_pre_enter_copy_map);
constexpr int kInfo = static_cast<int>(P::GameCode::cmd_gs2c_refine_copy_info);
constexpr int kComplete = static_cast<int>(P::GameCode::cmd_gs2c_copy_complete);
constexpr int kMopup = static_cast<int>(P::GameCode::cmd_c2gs_refine_copy_mopup);
constexpr int kMoppedUp = static_cast<int>(P::GameCode::cmd_gs2c_refine_copy_mopup);
constexpr int kAward = static_cast<int>(P::GameCode::cmd_c2gs_refine_copy_award);
constexpr int kCast = static_cast<int>(P::GameCode::cmd_c2gs_use_skill);
constexpr int kMonsterLook = static_cast<int>(P::GameCode::cmd_gs2c_look_info_monster);
constexpr int kBagAdd = static_cast<int>(P::GameCode::cmd_gs2c_bag_add_item);
constexpr int kItemChange = static_cast<int>(P::GameCode::cmd_gs2c_item_change);
// The refine copy and its map, the first stage and its boss (240 HP), the chapter's box.
constexpr int kRefineCopy = 9094, kRefineMap = 9094, kFirstStage = 1001, kFirstBoss = 20111, kBossHp = 240;

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kRefine = kUiAnchors + "Anchor(Center)/UIShenLianPanel/UIShenLian(Clone)/";
const std::string kTrial = kRefine + "ChuangTianGuan/";
const std::string kLeave = kUiAnchors + "Anchor(TopLeft)/CopyMapInfo/Tween/Info/OneBtn";

// From the world, once the HUD stands (after `settle` seconds): the refining window's trial tab,
// stage 1 shown.
std::string OpenTrial(int settle) {
    return "waitfor " + kUiAnchors + "Anchor(Bottom)/HpMp/back 120\nwait " + std::to_string(settle) +
           "\ntap " + kGrid + "ShenLian 10\nwaitfor " + kRefine + "Tabs/T2 20\nwait 1\ntap " + kRefine +
           "Tabs/T2 5\nwaittext 青石关 10\nwait 1\n";
}

// A page dumped as `name`.json in `dir` and pictured into `pictures` (WALK_PICTURES, or `dir`).
std::string Shot(const std::filesystem::path& dir, const std::string& name, const std::string& size) {
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
    return "dump " + (dir / (name + ".json")).string() + "\npicture " +
           (pictures / ("UIShenLian-trial-" + name + "-" + size + ".png")).string() + "\n";
}

// A new role (level 1) opens the refining window's trial tab: stage 1 青石关 is selected, nothing
// is cleared, three challenges are left and the chapter's box is not yet to be had. Stage 2 is not
// open: the challenge is refused with its words and nothing is sent. Stage 1 challenged, the
// client's auto fight wins it in the trial's map, blow by blow (no control of the server's fells
// the boss); the role leaves by the copy panel's button and the window comes back with stage 1
// marked cleared and its mop-up offered, the next stage selected. The mop-up taken from the page
// puts the boss's drops into the bag and leaves two challenges; the chapter's box, its stages not
// all cleared, shows its tips instead of being claimed. At both screens, each page pictured.
TEST(RefineCopyRoadTest, ANewRoleWinsTheFirstStageByFighting_ThenMopsItUp) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        DevServerProcess server(log.ServerArgs());
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const std::string size = std::to_string(width);
        const auto shot = [&](const std::string& name) { return Shot(dir, name, size); };
        std::ostringstream script;
        script << OpenTrial(3) << shot("before") << "tap " << kTrial << "Stages/S1 5\nwait 0.5\n"
               << "tap " << kTrial << "Goto 5\n"
               << "waittext 该关卡尚未开启 5\n"
               << "tap " << kTrial << "Stages/S0 5\nwait 0.5\n"
               << "tap " << kTrial
               << "Goto 5\n"
               // The fight is the client's own auto fight, begun at the copy's arrival.
               << "waitfor " << kLeave << " 90\n"
               << "wait 1\n"
               << shot("won") << "tap " << kLeave << " 5\n"
               << "waitfor " << kTrial << "Stages/S0/SaoDang 40\n"
               << "wait 1.5\n"
               << shot("cleared") << "tap " << kTrial << "Stages/S0/SaoDang 5\n"
               << "wait 1\nanswered 10\nwait 1\n"
               << shot("mopped") << "tap " << kTrial << "Box/Not 5\n"
               << "waittext 打开后获得随机奖励 10\n"
               << "wait 1\n"
               << shot("box") << "quit\n";
        const ClientRun run =
            road.Run("skyclimber", script.str(), 12000, 300000,
                     {"--set", "autoFight=false", "--set", "screenWidth=" + size, "--set",
                      "screenHeight=" + std::to_string(height), "--screenshot", (dir / "end.png").string()});
        ASSERT_TRUE(PlayedThrough(run));
        EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kRefineMap))) << OutputTail(run);

        // Before: stage 1 selected, nothing cleared, three challenges, the box not yet due.
        const DumpTree before = road.Page("before.json");
        EXPECT_EQ(before.Text(kTrial + "Name"), "青石关");
        EXPECT_TRUE(before.Shown(kTrial + "Stages/S0/Selected"));
        EXPECT_FALSE(before.Shown(kTrial + "Stages/S0/OK"));
        EXPECT_FALSE(before.Shown(kTrial + "Stages/S0/SaoDang"));
        EXPECT_EQ(before.Text(kTrial + "Count"), "3");
        EXPECT_TRUE(before.Shown(kTrial + "Box/Not"));
        EXPECT_FALSE(before.Shown(kTrial + "Box/Can"));

        // Only stage 1 was asked for: stage 2's challenge stopped at the client's refusal.
        const auto asked = log.Of("recv", kPreEnter);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].value("copy_id", 0), kRefineCopy);
        EXPECT_EQ(asked[0].value("boss_data_id", 0), kFirstStage);
        const auto granted = log.Of("send", kPreEntered);
        ASSERT_EQ(granted.size(), 1u);
        EXPECT_EQ(granted[0].value("ret", 0), 1);

        // The fight: the boss stood with its full health and fell to many casts, in well under a
        // minute, the role standing.
        long long entered = 0, firstCast = 0, fell = 0;
        int casts = 0;
        bool bossShown = false;
        for (const FrameLogFile::Frame& f : log.Frames()) {
            if (f.dir == "send" && f.id == kPreEntered)
                entered = f.ms;
            if (entered == 0)
                continue;
            if (f.dir == "send" && f.id == kMonsterLook && f.fields.value("monster_data_id", 0) == kFirstBoss)
                bossShown = bossShown || f.fields.value("hp", 0) == kBossHp;
            if (f.dir == "recv" && f.id == kCast && fell == 0) {
                firstCast = firstCast == 0 ? f.ms : firstCast;
                ++casts;
            }
            if (f.dir == "send" && f.id == kComplete && fell == 0)
                fell = f.ms;
        }
        EXPECT_TRUE(bossShown) << "the stage's boss stands with its full health";
        ASSERT_GT(fell, 0) << "the boss fell";
        EXPECT_EQ(log.Of("send", kComplete).size(), 1u) << "the copy ends once";
        EXPECT_GE(casts, 10) << "not a one-hit kill";
        EXPECT_LT(fell - firstCast, 60000) << "a fight of well under a minute";
        std::cout << "refine trial stage 1 at " << size << ": " << casts << " casts, fight "
                  << (fell - firstCast) / 1000.0 << " s\n";

        // Won, the copy's panel names the trial and counts down what is left of its ten minutes.
        const DumpTree won = road.Page("won.json");
        const std::string panel = kUiAnchors + "Anchor(TopLeft)/CopyMapInfo/Tween/Info/CopyBg/";
        EXPECT_EQ(won.Text(panel + "Name"), "破天关");
        const std::string head = "剩余时间:0", left = won.Text(panel + "Time");
        const std::string rest = left.starts_with(head) ? left.substr(head.size()) : std::string();
        EXPECT_TRUE(rest.size() == 4 && rest[0] >= '5' && rest[1] == ':') << left;

        // After the clear: stage 1 marked and offered for a mop-up, the next stage selected.
        const DumpTree cleared = road.Page("cleared.json");
        EXPECT_TRUE(cleared.Shown(kTrial + "Stages/S0/OK"));
        EXPECT_EQ(cleared.Text(kTrial + "Stages/S0/SaoDang/Caption"), "扫荡");
        EXPECT_FALSE(cleared.Shown(kTrial + "Stages/S1/OK"));
        EXPECT_EQ(cleared.Text(kTrial + "Name"), "黑风岭");
        EXPECT_EQ(cleared.Text(kTrial + "Count"), "3") << "a first clear takes no challenge";
        EXPECT_TRUE(cleared.Shown(kTrial + "Box/Not"));

        // The mop-up: asked for stage 1, granted with the boss's drops, pushed into the bag, and the
        // page counts one challenge fewer.
        const auto mopped = log.Of("recv", kMopup);
        ASSERT_EQ(mopped.size(), 1u);
        EXPECT_EQ(mopped[0].value("copy_id", 0), kFirstStage);
        const auto answer = log.Of("send", kMoppedUp);
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0].value("ret_code", 0), 0) << "granted";
        ASSERT_TRUE(answer[0].contains("items"));
        EXPECT_EQ(answer[0]["items"].size(), 3u) << answer[0].dump();
        bool afterMopup = false;
        int bagPushes = 0;
        for (const FrameLogFile::Frame& f : log.Frames()) {
            afterMopup = afterMopup || (f.dir == "recv" && f.id == kMopup);
            bagPushes += afterMopup && f.dir == "send" && (f.id == kBagAdd || f.id == kItemChange);
        }
        EXPECT_GE(bagPushes, 1) << "the drops go into the bag";
        const auto records = log.Of("send", kInfo);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().value("cur_copy_id", 0), kFirstStage);
        EXPECT_EQ(records.back().value("challenge_cnt", 0), 2);
        const DumpTree after = road.Page("mopped.json");
        EXPECT_EQ(after.Text(kTrial + "Count"), "2");
        EXPECT_TRUE(after.Shown(kTrial + "Stages/S0/OK"));

        // The chapter's box is not claimed while its stages are not all cleared: its tips show.
        EXPECT_TRUE(log.Of("recv", kAward).empty());
        log.Finish(HasFailure());
    }
}

// The server refuses a stage the client offers when the role is below the stage's boss: stage 1
// cleared by the server's control (no experience comes of it), the role still at level 1 asks for
// stage 2 and reads why it may not go, with the stage's name and level; no second copy is entered.
TEST(RefineCopyRoadTest, AStageAboveTheRolesLevel_IsRefusedWithItsWords) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << OpenTrial(3) << "tap " << kTrial << "Goto 5\n"
           << "waitfor " << kLeave << " 60\n"
           << "tap " << kLeave << " 5\n"
           << "waitfor " << kTrial << "Stages/S0/SaoDang 40\n"
           << "wait 1\n"
           << "tap " << kTrial << "Goto 5\n"
           << "waittext 黑风岭需要等级达到3级 10\n"
           << "wait 1\nquit\n";
    ClientRun run;
    std::thread player([&] {
        run = road.Run("skylow", script.str(), 6000, 200000, {"--set", "autoFight=false"});
    });
    bool slain = false;
    if (server.WaitForCount("recv game " + std::to_string(kPreEnter), 1, 150000) >= 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        server.Command("slay " + std::to_string(kFirstBoss) + " 1");
        slain = !server.WaitFor("ok slay", 10000).empty();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_TRUE(slain);
    const auto asked = log.Of("recv", kPreEnter);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].value("boss_data_id", 0), kFirstStage + 1);
    const auto answers = log.Of("send", kPreEntered);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[1].value("ret", 0), 1) << "refused";
    EXPECT_EQ(log.Of("send", kComplete).size(), 1u);
    log.Finish(HasFailure());
}

// The chapter award claimed from the page once its five stages are through: the role levelled by
// the server's control as the bosses' kills would level it, each stage entered from the page and
// its boss felled by the server's control. Chapter 1's box then offers its claim; the claim puts
// the box into the bag and the page marks it taken.
TEST(RefineCopyRoadTest, AChapterThrough_ItsBoxIsClaimedFromThePage_AndMarkedTaken) {
    constexpr int kStages = 5, kChapterExp = 20400, kBox = 60000001;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const auto shot = [&](const std::string& name) { return Shot(dir, name, "1280"); };
    std::ostringstream script;
    script << OpenTrial(4);
    for (int i = 0; i < kStages; ++i) {
        script << "tap " << kTrial << "Goto 5\n"
               << "waitfor " << kLeave << " 60\n"
               << "tap " << kLeave << " 5\n";
        if (i + 1 < kStages)
            script << "waitfor " << kTrial << "Stages/S" << i << "/SaoDang 40\nwait 1\n";
        else
            script << "waittext 落星原 40\nwait 1\n";
    }
    script << "tap " << kTrial << "Left 5\nwait 1\n"
           << shot("chapter") << "tap " << kTrial << "Box/Can 5\n"
           << "wait 1\nanswered 10\nwait 1\n"
           << shot("claimed") << "quit\n";
    ClientRun run;
    std::thread player([&] {
        run = road.Run("skychapter", script.str(), 12000, 280000,
                       {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    });
    int slain = 0;
    if (server.WaitForCount("recv game " + std::to_string(static_cast<int>(P::GameCode::cmd_c2gs_enter_map)),
                            1, 150000) >= 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        server.Command("exp " + std::to_string(kChapterExp));
        for (int i = 0; i < kStages; ++i) {
            if (server.WaitForCount("recv game " + std::to_string(kPreEnter), i + 1, 90000) < i + 1)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            server.Command("slay " + std::to_string(kFirstBoss + i) + " 1");
            slain += !server.WaitFor("ok slay", 10000).empty();
        }
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_EQ(slain, kStages);
    const auto granted = log.Of("send", kPreEntered);
    ASSERT_EQ(granted.size(), static_cast<std::size_t>(kStages));
    for (const auto& g : granted)
        EXPECT_EQ(g.value("ret", 0), 1);

    const DumpTree chapter = road.Page("chapter.json");
    EXPECT_EQ(chapter.Text(kTrial + "Name"), "青石关");
    EXPECT_TRUE(chapter.Shown(kTrial + "Box/Can")) << "the claim is offered";
    EXPECT_FALSE(chapter.Shown(kTrial + "Box/Yet"));

    const auto claims = log.Of("recv", kAward);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("chapter_id", 0), 1);
    bool boxed = false;
    for (const auto& add : log.Of("send", kBagAdd))
        boxed = boxed || add["add_item"].value("item_id", 0) == kBox;
    EXPECT_TRUE(boxed) << "the box goes into the bag";
    const auto records = log.Of("send", kInfo);
    ASSERT_FALSE(records.empty());
    ASSERT_TRUE(records.back().contains("chapter_awards")) << records.back().dump();
    EXPECT_EQ(records.back()["chapter_awards"], nlohmann::json::array({1}));
    const DumpTree claimed = road.Page("claimed.json");
    EXPECT_EQ(claimed.Text(kTrial + "Box/Yet/Caption"), "已领取") << "marked taken";
    EXPECT_FALSE(claimed.Shown(kTrial + "Box/Can"));
    log.Finish(HasFailure());
}

}  // namespace refine_copy_road
