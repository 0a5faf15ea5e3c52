#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIEquipCompose/UIEquipCompose(Clone)/Content/";
const std::string kRow = kWindow + "ConversionCompose/ScrollView/Grid/ConversionItem/";

// The compose window opened from the bottom bar, its first item recipe played from a role holding
// the three gems it asks: the row names its result, its material 3/3 and its price in bound coin;
// one compose takes exactly the three gems and that price from the bound-coin purse the row names,
// and gives the one gem the row shows.
TEST(EquipComposeRoadTest, AGemRecipe_TakesItsMaterialAndThePriceItNames_GivesItsResult) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-items", "2100101,3"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/BottomBtn/GameObject/CompouseBtn 10\n"
           << "waitfor " << kRow << "ComposeBtn 20\nwait 1\n"
           << "dump " << dir << "recipe.json\n"
           << "tap " << kRow << "ComposeBtn 5\nwait 1\nanswered 5\n"
           << "dump " << dir << "composed.json\nquit\n";
    const ClientRun run = road.Run("composer", script.str(), 4000, 150000);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree recipe = road.Page("recipe.json");
    const nlohmann::json* coin = recipe.At(kRow + "Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->value("caption", ""), "绑定金币");
    EXPECT_EQ(recipe.Text(kRow + "Coin/Label"), "100");
    EXPECT_NE(recipe.Text(kRow + "ItemName").find("2级生命宝石"), std::string::npos);

    const auto asked = frames.Of("recv", 32111);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(asked[0], "id"), 101);
    // The purse the row names moves by its price, and no other.
    const auto money = frames.Of("send", 16015);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(money[0], "money_type"), 3) << "the row names bound coin";
    EXPECT_EQ(FrameLogFile::Int(money[0], "money_value"), 6000 - 100);
    int given = 0;
    for (const auto& added : frames.Of("send", 16007))
        if (added.contains("add_item") && FrameLogFile::Int(added["add_item"], "item_id") == 2100102)
            given += static_cast<int>(FrameLogFile::Int(added["add_item"], "count"));
    EXPECT_EQ(given, 1);
    EXPECT_EQ(frames.Of("send", 16008).size(), 1u) << "the three gems' one cell is taken";
    frames.Finish(HasFailure());
}

}  // namespace
