#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DevServerProcess.h"
#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace feast_road {
namespace {

// The real client in the feast: from the activity hall's row through the steward into the feast's
// map, where the local server pays experience and coin every 3 s and tells the totals; the panel's
// 购买多倍 opens the multipliers, the first (2倍, 100 元宝 in the global variables) is paid once,
// the button then reads 已购买2倍, and the steps after it pay twice as much.
TEST(FeastRoadTest, StayingInTheFeastEarns_TheBoughtMultiplierDoublesTheSteps) {
    constexpr int kBuy = 31005, kBought = 31006, kMoney = 16015, kVariants = 20001;
    constexpr int kEntry = 31003, kIngots = 2, kCoins = 1, kFeast = 801;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    // 12:10 of a day on the server's clock: the feast (12:00-12:30) is open. A level-40 role with the
    // transmission ring lit, as the hall's flight to the steward asks.
    constexpr std::int64_t kPinned = 1'797'811'200'000 + (12 * 60 + 10) * 60'000;
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-level", "40", "--lit-rings", "3", "--clock", std::to_string(kPinned)});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string lobby =
        walk::Root("UILobbyActivity") + "PlayInfos/ScrollView/Grid/" + std::to_string(kFeast);
    const std::string npc = walk::Root("UINpcFunc"), choose = walk::Root("UIFeastRewardChoose");
    const std::string panel = kUiAnchors + "Anchor(TopLeft)/Mission_Party/Target/Feast/";
    std::ostringstream script;
    script << "waitfor " << grid << "ActivityLobby 120\nwait 2\n"
           << "tap " << grid << "ActivityLobby 30\nwaitfor " << lobby << "/goBtn 30\nwait 1\n"
           << "tap " << lobby << "/goBtn 10\nwaitfor " << npc << "Text/Enter 60\nwait 1\n"
           << "tap " << npc << "Text/Enter 10\nwaitfor " << panel << "Buy 90\nwait 7\n"
           << "tap " << panel << "Buy 10\nwaitfor " << choose << "BtnClose 30\nwait 1\n"
           << "tap " << choose << "Infos/FeastBtnGrid/FeastBtnInfos(Clone)/Button 10\n"
           << "waitgone " << choose << "BtnClose 10\nwait 7\nquit\n";
    const ClientRun run = road.Run("feaster", script.str(), 9000, 240000, {"--set", "autoFight=false"});
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);

    const auto buys = log.Of("recv", kBuy);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(buys[0], "times"), 2);
    const auto bought = log.Of("send", kBought);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(bought[0], "ret_code"), 0);
    EXPECT_EQ(FrameLogFile::Int(bought[0], "times"), 2);

    // The steps: each coin paid (reason: the feast's entry) and the totals told, in order; the
    // ingots taken once, 100, between them.
    std::vector<long long> coins, totals;
    long long ingotsLeft = -1;
    std::size_t coinsBeforeBuy = 0;
    for (const FrameLogFile::Frame& f : log.Frames()) {
        if (f.dir == "recv" && f.id == kBuy)
            coinsBeforeBuy = coins.size();
        if (f.dir == "send" && f.id == kMoney && FrameLogFile::Int(f.fields, "money_type") == kIngots)
            ingotsLeft = FrameLogFile::Int(f.fields, "money_value");
        if (f.dir == "send" && f.id == kMoney && FrameLogFile::Int(f.fields, "change_reason") == kEntry &&
            FrameLogFile::Int(f.fields, "money_type") == kCoins)
            coins.push_back(FrameLogFile::Int(f.fields, "money_value"));
        if (f.dir == "send" && f.id == kVariants && f.fields.contains("variant_list"))
            for (const auto& v : f.fields["variant_list"])
                if (FrameLogFile::Int(v, "index") == 27)
                    totals.push_back(FrameLogFile::Int(v, "value"));
    }
    EXPECT_EQ(ingotsLeft, 900) << "the 2倍 row's 100 元宝 taken from the new role's 1000";
    ASSERT_GE(coinsBeforeBuy, 2u) << "steps paid before the purchase";
    ASSERT_GE(coins.size(), coinsBeforeBuy + 2) << "steps paid after it";
    ASSERT_EQ(totals.size(), coins.size()) << "each step tells the totals";
    for (std::size_t i = 1; i < totals.size(); ++i)
        EXPECT_GT(totals[i], totals[i - 1]) << "the experience earned grows at each step";
    // A step's coin is the level's (level × 100 ÷ 30, three times) times the multiplier: 399 at
    // level 40; the experience the feast pays may have raised the level by the last step.
    const auto step = [](long long level) { return level * 100 / 30 * 3; };
    const long long before = coins[1] - coins[0], after = coins.back() - coins[coins.size() - 2];
    EXPECT_EQ(before, step(40));
    bool doubled = false;
    for (long long level = 40; level <= 45; ++level)
        doubled = doubled || after == 2 * step(level);
    EXPECT_TRUE(doubled) << after << ": a step after the purchase pays twice the level's";

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    const nlohmann::json* caption = DumpEntry(tree, panel + "Buy/Label");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->value("label", std::string()), "已购买2倍");
    const nlohmann::json* exp = DumpEntry(tree, panel + "Exp");
    ASSERT_NE(exp, nullptr);
    EXPECT_GE(std::stoll("0" + exp->value("label", std::string())), totals.back())
        << "the panel reads at least the server's last total";
    log.Finish(::testing::Test::HasFailure());
}

}  // namespace
}  // namespace feast_road
