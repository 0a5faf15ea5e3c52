#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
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
// artifact it names, which its result face shows and which then stands in the equip page's bag.
// A second refine with the one fragment left is refused in words that name the fragments.
class ArtifactRoadTest : public ::testing::TestWithParam<std::pair<int, int>> {};

// Whether the dump's widget at `path` is painted above the widget at `under` (same camera and
// panel, a higher depth).
bool PaintedAbove(const DumpTree& page, const std::string& path, const std::string& under) {
    const nlohmann::json* a = page.At(path);
    const nlohmann::json* b = page.At(under);
    if (!a || !b || !a->contains("draw") || !b->contains("draw"))
        return false;
    return (*a)["draw"] > (*b)["draw"];
}

TEST_P(ArtifactRoadTest, SmeltGivesTheYieldShown_RefineTakesItsPriceAndGivesOneArtifact) {
    const auto [width, height] = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-items", "10010050,1;10010003,1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string face = kWindow + "Refine/LianQiAward";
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
           << "settle 0.6\ntap " << face << "/Again 5\nwait 0.5\n"
           << "dump " << dir << "again.json\nanswered 5\n"
           << "tap " << face << "/Ok 5\nwait 1\n"
           << "dump " << dir << "ok.json\n"
           << "tap " << kWindow << "Tabs/Tab1 5\nwait 1\n"
           << "dump " << dir << "equip.json\npicture " << dir
           << "equip.png\n"
           // Put on from its tips, taken off by its slot, an empty slot of another type tapped, and
           // the empty sword slot tapped, which puts on the bag's best sword.
           << "tap " << kWindow << "Equip/Bag/Grid/Cell 5\nwaitfor " << kWindow
           << "Tips/Buttons/Equip 5\nwait 0.5\n"
           << "dump " << dir << "tips.json\npicture " << dir << "tips.png\n"
           << "tap " << kWindow << "Tips/Buttons/Equip 5\nwait 2\nanswered 5\n"
           << "dump " << dir << "worn.json\npicture " << dir << "worn.png\n"
           << "tap " << kWindow << "Equip/Body/Slot1 5\nwait 2\nanswered 5\n"
           << "dump " << dir << "off.json\n"
           << "tap " << kWindow << "Equip/Body/Slot2 5\nwait 0.5\n"
           << "dump " << dir << "none.json\nsettle 2\n"
           << "tap " << kWindow << "Equip/Body/Slot1 5\nwait 2\nanswered 5\n"
           << "dump " << dir << "auto.json\nquit\n";
    const ClientRun run = road.RunAt("artificer", script.str(), 6000, 240000, width, height);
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
    ASSERT_EQ(drawn.size(), 1u) << "the refused second refine sends nothing";
    EXPECT_EQ(FrameLogFile::Int(drawn[0], "ret_code"), 0);
    ASSERT_EQ(drawn[0]["artifact_data_ids"].size(), 1u);
    const auto bag = frames.Of("send", 32164);
    ASSERT_EQ(bag.size(), 4u) << "the artifact drawn comes in; two put-ons and a take-off move it";
    ASSERT_EQ(bag[0]["update_list"].size(), 1u);
    EXPECT_EQ(bag[0]["update_list"][0]["artifact_data_id"], drawn[0]["artifact_data_ids"][0]);
    EXPECT_EQ(FrameLogFile::Int(bag[0]["update_list"][0], "num"), 1);
    const DumpTree refined = road.Page("refined.json");
    EXPECT_EQ(refined.Text(kWindow + "Refine/Have/Fragments"), std::to_string(11 - kRefinePieces));
    EXPECT_EQ(refined.Text(kWindow + "Refine/Have/Coin"),
              std::to_string(std::atoi(coin.c_str()) - kRefineCoin));

    // The result face: the artifact drawn, and two captioned buttons, painted over the face; the
    // page's prices beneath it are covered whole or not at all, never cut at its edge.
    ASSERT_TRUE(refined.Shown(face));
    EXPECT_FALSE(refined.Shown(kWindow + "Refine/Buttons/One"));
    const nlohmann::json* icon = refined.At(face + "/Single/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->value("caption", ""), "神器·剑");
    EXPECT_EQ(refined.Text(face + "/Again/Caption"), "再来一次");
    EXPECT_EQ(refined.Text(face + "/Ok/Caption"), "确定");
    const auto faceRect = ShownRect(refined.tree, face);
    ASSERT_TRUE(faceRect);
    for (const std::string part : {"/Single/Icon", "/Again", "/Again/Caption", "/Ok", "/Ok/Caption"}) {
        EXPECT_TRUE(PaintedAbove(refined, face + part, face)) << part << " is painted beneath the face";
        const auto r = ShownRect(refined.tree, face + part);
        ASSERT_TRUE(r) << part;
        EXPECT_TRUE(RectWithin(*r, *faceRect)) << part;
    }
    for (const std::string part :
         {"Have/Fragments", "Have/Coin", "Need1/Fragments", "Need1/Coin", "Need20/Fragments", "Need20/Coin"})
        for (const std::string sub : {"", "/Caption"}) {
            const auto r = ShownRect(refined.tree, kWindow + "Refine/" + part + sub);
            if (r && RectsMeet(*r, *faceRect))
                EXPECT_TRUE(RectWithin(*r, *faceRect)) << part << sub << " is cut at the face's edge";
        }
    const auto closeRect = ShownRect(refined.tree, kWindow + "Close");
    ASSERT_TRUE(closeRect);
    EXPECT_FALSE(RectsMeet(*closeRect, *faceRect)) << "the face covers the window's close";

    const DumpTree again = road.Page("again.json");
    std::string floated;
    for (const auto& e : again.tree["objects"])
        if (e.value("path", "").find("UIMessageNode") != std::string::npos &&
            e.value("activeInHierarchy", false))
            floated += e.value("label", "") + "|";
    EXPECT_NE(floated.find("神器碎片不足"), std::string::npos)
        << "the second refine, with one fragment left, says the fragments are short: " << floated;
    const DumpTree ok = road.Page("ok.json");
    EXPECT_FALSE(ok.Shown(face));
    EXPECT_TRUE(ok.Shown(kWindow + "Refine/Buttons/One"));
    EXPECT_TRUE(road.Page("equip.json").Shown(kWindow + "Equip/Bag/Grid/Cell/Icon"))
        << "the artifact drawn stands in the equip page's bag";

    // Its tips name it and offer 装备; put on, it fills the sword slot, leaves the bag and its
    // row's attack is summed; taken off, the sums fall back to nothing worn.
    const std::string equip = kWindow + "Equip/";
    const DumpTree tips = road.Page("tips.json");
    EXPECT_EQ(tips.Text(kWindow + "Tips/Name"), "神器·剑");
    EXPECT_EQ(tips.Text(kWindow + "Tips/Buttons/Equip/Caption"), "装备");
    const long long drawnId = drawn[0]["artifact_data_ids"][0].get<long long>();
    const auto ons = frames.Of("recv", 32159);
    ASSERT_EQ(ons.size(), 2u) << "the tips' 装备 and the empty sword slot's tap";
    EXPECT_EQ(FrameLogFile::Int(ons[0], "artifact_data_id"), drawnId);
    EXPECT_EQ(FrameLogFile::Int(ons[1], "artifact_data_id"), drawnId);
    const auto worn = frames.Of("send", 32160);
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(FrameLogFile::Int(worn[0], "ret_code"), 0);
    const DumpTree on = road.Page("worn.json");
    const nlohmann::json* slot = on.At(equip + "Body/Slot1/Icon");
    ASSERT_TRUE(slot && on.Shown(equip + "Body/Slot1/Icon"));
    EXPECT_EQ(slot->value("caption", ""), "神器·剑");
    EXPECT_NE(on.Sprite(equip + "Body/Slot1/Icon"), "");
    // The slot's name reads over the worn piece's frame, not beneath it (the icon gives it way).
    EXPECT_TRUE(PaintedAbove(on, equip + "Body/Slot1/Part", equip + "Body/Slot1/Quality"));
    EXPECT_EQ(on.Text(equip + "Body/Slot1/Part"), "神器·剑");
    EXPECT_EQ(on.Sprite(equip + "Bag/Grid/Cell/Icon"), "") << "the worn artifact left the bag";
    EXPECT_EQ(on.Text(equip + "Attrs/Attack"), "10-20");
    const auto offs = frames.Of("recv", 32161);
    ASSERT_EQ(offs.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(offs[0], "artifact_data_id"), drawnId);
    const DumpTree off = road.Page("off.json");
    EXPECT_EQ(off.Sprite(equip + "Body/Slot1/Icon"), "");
    EXPECT_NE(off.Sprite(equip + "Bag/Grid/Cell/Icon"), "") << "taken off, it is back in the bag";
    EXPECT_EQ(off.Text(equip + "Attrs/Attack"), "0-0");
    EXPECT_EQ(off.Text(equip + "Attrs/Life"), "0");
    std::string none;
    const DumpTree noneOfType = road.Page("none.json");
    for (const auto& e : noneOfType.tree["objects"])
        if (e.value("path", "").find("UIMessageNode") != std::string::npos &&
            e.value("activeInHierarchy", false))
            none += e.value("label", "") + "|";
    EXPECT_NE(none.find("背包中没有此类神器"), std::string::npos) << none;
    EXPECT_EQ(road.Page("auto.json").Text(equip + "Attrs/Attack"), "10-20");
    frames.Finish(HasFailure());
}

// Whether a dump's widget at `path` shows and the painter draws it (an empty sprite draws nothing).
bool Painted(const DumpTree& page, const std::string& path) {
    const nlohmann::json* e = page.At(path);
    return e && e->value("activeInHierarchy", false) && e->contains("draw");
}

// The floating messages a dump shows, joined by "|".
std::string Floated(const DumpTree& page) {
    std::string floated;
    for (const auto& e : page.tree["objects"])
        if (e.value("path", "").find("UIMessageNode") != std::string::npos &&
            e.value("activeInHierarchy", false))
            floated += e.value("label", "") + "|";
    return floated;
}

// The compose page played from an artifact bag of three level-1 swords and two level-1 armours:
// the sword's level-2 row reads 3/3 under a red dot, and its 合成 takes exactly those three and
// gives the one level-2 sword, the rows moving at once; the armour's row, two short of three,
// is refused in words that say the materials are short and sends nothing.
TEST_P(ArtifactRoadTest, ComposeTakesTheThreeItNamesAndGivesTheNextLevel_AShortRowSaysWhy) {
    const auto [width, height] = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-artifacts", "10101,3;10201,2"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string rows = kWindow + "Compose/Right/Rows/Grid/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 1\n"
           << "tap " << kOpener << " 10\nwaitfor " << kWindow << "Tabs/Tab3 20\nwait 1\n"
           << "answered 20\ntap " << kWindow << "Tabs/Tab3 5\nwait 1\n"
           << "dump " << dir << "before.json\npicture " << dir << "before.png\n"
           << "tap " << rows << "Row2/Do 5\nwait 1\nanswered 20\nwait 0.3\n"
           << "dump " << dir << "composed.json\npicture " << dir << "composed.png\n"
           << "tap " << kWindow << "Compose/Tabs/Tab1 5\nwait 1\n"
           << "tap " << rows << "Row2/Do 5\nwait 0.5\n"
           << "dump " << dir << "short.json\npicture " << dir << "short.png\nquit\n";
    const ClientRun run = road.RunAt("composer", script.str(), 6000, 240000, width, height);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree before = road.Page("before.json");
    EXPECT_NE(before.Text(rows + "Row2/Count").find("3/3"), std::string::npos)
        << before.Text(rows + "Row2/Count");
    EXPECT_TRUE(Painted(before, rows + "Row2/Reminder")) << "the composable row's red dot is drawn";
    EXPECT_TRUE(Painted(before, kWindow + "Compose/Tabs/Tab0/Dot"))
        << "the sword's type tab's red dot is drawn";
    EXPECT_FALSE(Painted(before, rows + "Row3/Reminder"));

    const auto asked = frames.Of("recv", 32157);
    ASSERT_EQ(asked.size(), 1u) << "the short armour row sends nothing";
    EXPECT_EQ(FrameLogFile::Int(asked[0], "artifact_data_id"), 10102);
    const auto answered = frames.Of("send", 32158);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answered[0], "ret_code"), 0);
    std::map<long long, long long> held;
    for (const auto& push : frames.Of("send", 32164))
        for (const auto& e : push["update_list"])
            held[FrameLogFile::Int(e, "artifact_data_id")] = FrameLogFile::Int(e, "num");
    EXPECT_EQ(held, (std::map<long long, long long>{{10101, 0}, {10102, 1}}))
        << "the three swords taken, one level-2 sword given, nothing else";

    const DumpTree composed = road.Page("composed.json");
    EXPECT_NE(composed.Text(rows + "Row2/Count").find("0/3"), std::string::npos);
    EXPECT_NE(composed.Text(rows + "Row3/Count").find("1/3"), std::string::npos);
    EXPECT_FALSE(Painted(composed, rows + "Row2/Reminder"));

    const DumpTree shortRow = road.Page("short.json");
    EXPECT_NE(shortRow.Text(rows + "Row2/Count").find("2/3"), std::string::npos);
    const std::string floated = Floated(shortRow);
    EXPECT_NE(floated.find("材料不足，无法合成"), std::string::npos) << floated;
    EXPECT_EQ(("|" + floated).find("|合成成功|"), std::string::npos) << "a refusal never reads as a success";
    frames.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, ArtifactRoadTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
