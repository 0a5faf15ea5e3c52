#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"

namespace experience_exchange_road {

namespace P = ProtoNetWorkMessage;
constexpr int kSingle = static_cast<int>(P::GameCode::cmd_gs2c_player_single_property);
constexpr int kLevelProperty = 2;

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
// Every guide step done: a level given back brings none of them up over the page.
const std::vector<std::string> kLevel80{"--start-level", "80", "--guide-record", "_1_2_3_13@0"};

// The levels the server told the role, in order.
std::vector<long long> Levels(const FrameLogFile& log) {
    std::vector<long long> levels;
    for (const auto& f : log.Of("send", kSingle))
        if (FrameLogFile::Int(f, "type") == kLevelProperty)
            levels.push_back(FrameLogFile::Int(f, "value"));
    return levels;
}

std::string Pictures(const std::filesystem::path& dir) {
    const char* keep = std::getenv("WALK_PICTURES");
    return (keep ? std::filesystem::path(keep) : dir).string() + "/";
}

// A level-80 role with no experience towards 81 converts three times, the day's all, on the samsara
// page: each convert pays the samsara power the page offered and takes the step of experience its
// 兑换后等级 names, so the role stands at 77 and the page offers what level 77 would give.
TEST(ExperienceExchangeRoadTest, ThreeSamsaraConverts_EachTakesTheLevelThePageNames) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), kLevel80.begin(), kLevel80.end());
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string page = kUiAnchors + "Anchor(Center)/UISamsara/UISamsara(Clone)/Holder/Lh/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara 20\n"
           << "waitfor " << page << "Convert/Btn 20\nwait 2\n"
           << "dump " << (dir / "before.json").string() << "\n";
    for (int i = 1; i <= 3; ++i)
        script << "tap " << page << "Convert/Btn 10\nwait 2\n"
               << "dump " << (dir / ("after" + std::to_string(i) + ".json")).string() << "\n"
               << "picture " << Pictures(dir) << "SamsaraConvert-" << i << ".png\n";
    script << "quit\n";
    const ClientRun run = road.Run("convert", script.str(), 9000, 240000,
                                   {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree before = road.Page("before.json");
    ASSERT_FALSE(before.tree.is_discarded());
    EXPECT_EQ(before.Text(page + "Convert/CurLevel"), "80");
    EXPECT_EQ(before.Text(page + "Convert/NextLevel"), "79");
    const std::string offered = before.Text(page + "Convert/Value");
    const DumpTree first = road.Page("after1.json");
    // The power offered at 80 is what the page counts once the convert is answered.
    EXPECT_EQ(first.Text(page + "Bottom/Cost"), "[00ff00]" + offered + "/100[-]") << offered;
    EXPECT_EQ(first.Text(page + "Convert/CurLevel"), "79");
    const DumpTree last = road.Page("after3.json");
    EXPECT_EQ(last.Text(page + "Convert/CurLevel"), "77");
    EXPECT_EQ(last.Text(page + "Convert/NextLevel"), "76");
    EXPECT_EQ(last.Text(page + "Convert/Count"), "0");
    EXPECT_EQ(Levels(log), (std::vector<long long>{79, 78, 77}));
    log.Finish(HasFailure());
}

// The same role exchanges once on the character window's 转生 page: it gains the rebirth experience
// the page offered and gives the step of experience its 兑换后等级 names; the page then reads the
// level it stands at, the next exchange's level and one exchange fewer.
TEST(ExperienceExchangeRoadTest, ARebirthExchange_TakesTheLevelThePageNames_AndThePageMovesAtOnce) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), kLevel80.begin(), kLevel80.end());
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string window = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/Right/";
    const std::string page = window + "RebirthPanel(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\nwait 3\n"
           << "tap " << kBottom << "HpMp/back\nwait 1\n"
           << "tap " << kBottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << window << "Close 20\nwait 1\n"
           << "tap " << window << "Tabs/Scroll/Rebirth 10\n"
           << "waitfor " << page << "Exchange/Btn 10\nwait 2\n"
           << "dump " << (dir / "before.json").string() << "\n"
           << "tap " << page << "Exchange/Btn 10\nwait 2\n"
           << "dump " << (dir / "after.json").string() << "\n"
           << "picture " << Pictures(dir) << "RebirthExchange.png\nquit\n";
    const ClientRun run = road.Run("exchange", script.str(), 9000, 240000,
                                   {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree before = road.Page("before.json");
    const DumpTree after = road.Page("after.json");
    ASSERT_FALSE(before.tree.is_discarded());
    ASSERT_FALSE(after.tree.is_discarded());
    EXPECT_EQ(before.Text(page + "Exchange/NextLevel"), "兑换后等级:79");
    EXPECT_EQ(before.Text(page + "Exchange/Text"), "兑换可得修为18，剩余次数[53E818FF]5");
    EXPECT_EQ(after.Text(page + "Rebirth/Cost"), "修为:[FF8080FF]18/30");
    EXPECT_EQ(after.Text(page + "Exchange/CurLevel"), "当前等级:79");
    EXPECT_EQ(after.Text(page + "Exchange/NextLevel"), "兑换后等级:78");
    EXPECT_EQ(after.Text(page + "Exchange/Text"), "兑换可得修为18，剩余次数[53E818FF]4");
    EXPECT_EQ(Levels(log), (std::vector<long long>{79}));
    log.Finish(HasFailure());
}

// A level-81 role with no experience towards 82 reads 兑换后等级:81 on the 转生 page, as it does at
// 81 whatever its experience: its exchange is refused with the reason, it keeps its level, and the
// page still reads 81 and the day's five exchanges.
TEST(ExperienceExchangeRoadTest, AtLevel81_TheExchangeKeepsTheLevelThePageNames_OrSaysWhyNot) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-level", "81", "--guide-record", "_1_2_3_13@0"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string window = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/Right/";
    const std::string page = window + "RebirthPanel(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\nwait 3\n"
           << "tap " << kBottom << "HpMp/back\nwait 1\n"
           << "tap " << kBottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << window << "Close 20\nwait 1\n"
           << "tap " << window << "Tabs/Scroll/Rebirth 10\n"
           << "waitfor " << page << "Exchange/Btn 10\nwait 2\n"
           << "dump " << (dir / "before.json").string() << "\n"
           << "tap " << page << "Exchange/Btn 10\n"
           << "waittext 经验不足，无法兑换 10\n"
           << "picture " << Pictures(dir) << "RebirthExchange-81.png\nwait 2\n"
           << "dump " << (dir / "after.json").string() << "\nquit\n";
    const ClientRun run = road.Run("exchange81", script.str(), 9000, 240000,
                                   {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree before = road.Page("before.json");
    const DumpTree after = road.Page("after.json");
    ASSERT_FALSE(before.tree.is_discarded());
    ASSERT_FALSE(after.tree.is_discarded());
    EXPECT_EQ(before.Text(page + "Exchange/CurLevel"), "当前等级:81");
    EXPECT_EQ(before.Text(page + "Exchange/NextLevel"), "兑换后等级:81");
    EXPECT_EQ(after.Text(page + "Exchange/CurLevel"), "当前等级:81");
    EXPECT_EQ(after.Text(page + "Exchange/NextLevel"), "兑换后等级:81");
    EXPECT_EQ(after.Text(page + "Exchange/Text"), before.Text(page + "Exchange/Text"));
    EXPECT_TRUE(Levels(log).empty()) << "the level stays 81";
    log.Finish(HasFailure());
}

}  // namespace experience_exchange_road
