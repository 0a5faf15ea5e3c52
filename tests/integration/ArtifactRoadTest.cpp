#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UIArtifact/UIArtifact(Clone)/Content/";
const std::string kOpener = kUiAnchors + "Anchor(Bottom)/BottomBtn/GameObject/ShenQiButton";
// One refine's price (the constant row's): 10 fragments and 1000 bound coin.
constexpr int kRefinePieces = 10, kRefineCoin = 1000;

// The artifact window played from a new role's bag: one key chooses its smeltable pieces and the
// page names the fragments they yield; the smelt takes those pieces and leaves exactly that many
// fragments. The refine page names its price; one refine takes exactly that and gives the one
// artifact it names, which then stands in the equip page's bag. (Its result face is not judged here.)
TEST(ArtifactRoadTest, SmeltGivesTheYieldShown_RefineTakesItsPriceAndGivesOneArtifact) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-items", "10010050,1;10010003,1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 1\n"
           << "tap " << kOpener << " 10\nwaitfor " << kWindow << "Tabs/Tab2 20\nwait 1\n"
           << "tap " << kWindow << "Tabs/Tab2 5\nwait 1\n"
           << "tap " << kWindow << "Smelt/OneKey 5\nwait 1\n"
           << "dump " << dir << "chosen.json\npicture " << dir << "chosen.png\n"
           << "tap " << kWindow << "Smelt/Smelt 5\nwait 2\nanswered 5\n"
           << "dump " << dir << "smelted.json\n"
           << "tap " << kWindow << "Tabs/Tab0 5\nwait 1\n"
           << "dump " << dir << "refine.json\npicture " << dir << "refine.png\n"
           << "tap " << kWindow << "Refine/Buttons/One 5\nwait 3\nanswered 5\n"
           << "dump " << dir << "refined.json\npicture " << dir << "refined.png\n"
           << "tap " << kWindow << "Tabs/Tab1 5\nwait 1\n"
           << "dump " << dir << "equip.json\npicture " << dir << "equip.png\nquit\n";
    const ClientRun run = road.Run("artificer", script.str(), 6000, 240000);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree chosen = road.Page("chosen.json");
    const std::string yield = chosen.Text(kWindow + "Smelt/Yield");
    EXPECT_EQ(yield, "11") << "the two pieces' 8 and 3";
    const auto smelt = frames.Of("recv", 32153);
    ASSERT_EQ(smelt.size(), 1u);
    const auto pieces = frames.Of("send", 32163);
    ASSERT_GE(pieces.size(), 1u);
    EXPECT_EQ(std::to_string(FrameLogFile::Int(pieces[0], "value")), yield);
    EXPECT_EQ(road.Page("smelted.json").Text(kWindow + "Smelt/Fragments"), yield);

    const DumpTree refine = road.Page("refine.json");
    EXPECT_EQ(refine.Text(kWindow + "Refine/Need1/Fragments"), std::to_string(kRefinePieces));
    EXPECT_EQ(refine.Text(kWindow + "Refine/Need1/Coin"), std::to_string(kRefineCoin));
    EXPECT_EQ(refine.Text(kWindow + "Refine/Have/Fragments"), yield);
    const std::string coin = refine.Text(kWindow + "Refine/Have/Coin");
    ASSERT_GE(std::atoi(coin.c_str()), kRefineCoin) << coin;
    const auto drawn = frames.Of("send", 32156);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(drawn[0], "ret_code"), 0);
    ASSERT_EQ(drawn[0]["artifact_data_ids"].size(), 1u);
    const auto bag = frames.Of("send", 32164);
    ASSERT_EQ(bag.size(), 1u) << "only the artifact drawn comes into the artifact bag";
    ASSERT_EQ(bag[0]["update_list"].size(), 1u);
    EXPECT_EQ(bag[0]["update_list"][0]["artifact_data_id"], drawn[0]["artifact_data_ids"][0]);
    EXPECT_EQ(FrameLogFile::Int(bag[0]["update_list"][0], "num"), 1);
    const DumpTree refined = road.Page("refined.json");
    EXPECT_EQ(refined.Text(kWindow + "Refine/Have/Fragments"), std::to_string(11 - kRefinePieces));
    EXPECT_EQ(refined.Text(kWindow + "Refine/Have/Coin"),
              std::to_string(std::atoi(coin.c_str()) - kRefineCoin));
    EXPECT_TRUE(road.Page("equip.json").Shown(kWindow + "Equip/Bag/Grid/Cell/Icon"))
        << "the artifact drawn stands in the equip page's bag";
    frames.Finish(HasFailure());
}

}  // namespace
