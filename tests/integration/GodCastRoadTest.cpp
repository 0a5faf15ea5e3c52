/*
 * Runs one god cast and its revert as a single prepared script in the real client, and judges the
 * result only after the run has ended. Two records are compared: the four page dumps the script
 * saves along the way, and the frames the server logs because of the arguments it was started
 * with. The stone count must also follow from dump to dump, down by the price and back up again.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kForge = kUiAnchors + "Anchor(Center)/UIForge/UIForge(Clone)/Forge/";
const std::string kPage = kForge + "UIGodCast(Clone)/Left/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
constexpr int kStone = 8308056;

// The first shown label under `prefix` in a page, or none.
std::string HintText(const DumpTree& page) {
    for (const auto& e : page.tree["objects"]) {
        const std::string path = e.value("path", "");
        // The size counts bytes, and a Chinese character takes three in UTF-8, so more than 12
        // means five such characters or more. A two-character button caption such as 确定 has 6 and
        // is passed over, which leaves the question itself.
        if (path.rfind(kHint, 0) == 0 && e.value("activeInHierarchy", false) &&
            e.value("label", "").size() > 12)
            return e.value("label", "");
    }
    // With no such label, the empty string makes the caller's comparison fail as a plain mismatch.
    return {};
}

// The god-cast tab played on a worn iron sword with five god-cast stones: the page names the first
// cast's price (消耗 2 of 拥有 5); one cast takes exactly those two, the page then names the next
// price (3) and offers 还原. The revert's question says what it does, and the revert hands back the
// two stones the cast took.
TEST(GodCastRoadTest, ACastTakesTheStonesThePageNames_TheRevertGivesThemBack) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    // The last value becomes 8308056,5: the item's id, then how many.
    args.insert(args.end(), {"--start-weapon", "10010003", "--start-level", "30", "--start-items",
                             std::to_string(kStone) + ",5"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/BottomBtn/GameObject/ForgeButton 10\n"
           << "waitfor " << kForge << "Tabs/GodCast 20\nwait 1\n"
           << "tap " << kForge << "Tabs/GodCast 5\nwaitfor " << kPage << "GodCastBtn 10\nwait 1\n"
           << "dump " << dir << "before.json\n"
           << "tap " << kPage << "GodCastBtn 5\nwait 1\nanswered 5\n"
           << "dump " << dir << "cast.json\n"
           << "tap " << kPage << "RevertBtn 5\nwaitfor " << kHint << "Right 10\n"
           << "dump " << dir << "asked.json\n"
           << "tap " << kHint << "Right 5\nwait 1\nanswered 5\n"
           << "dump " << dir << "reverted.json\nquit\n";
    const ClientRun run = road.Run("godcaster", script.str(), 5000, 150000);
    // The pages read below exist only if the script got as far as dumping them, so an incomplete
    // run ends here.
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree before = road.Page("before.json");
    EXPECT_EQ(before.Text(kPage + "Own"), "5");
    EXPECT_EQ(before.Text(kPage + "Need"), "2");
    EXPECT_FALSE(before.Shown(kPage + "RevertBtn")) << "nothing cast, nothing to revert";
    const auto cast = frames.Of("recv", 17080);
    ASSERT_EQ(cast.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(cast[0], "index"), 2) << "the worn sword";
    ASSERT_EQ(frames.Of("send", 17081).size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(frames.Of("send", 17081)[0], "ret_code"), 0);
    const DumpTree after = road.Page("cast.json");
    // 5 less 2 leaves 3, which happens to equal the next price; the two labels are still separate
    // facts.
    EXPECT_EQ(after.Text(kPage + "Own"), "3") << "the cast took the two the page named";
    EXPECT_EQ(after.Text(kPage + "Need"), "3") << "the next cast's price";
    EXPECT_TRUE(after.Shown(kPage + "RevertBtn"));

    EXPECT_EQ(HintText(road.Page("asked.json")), "还原后神铸等级归零，返还所耗神铸石，是否继续？");
    const auto revert = frames.Of("recv", 17082);
    ASSERT_EQ(revert.size(), 1u);
    // The id is not fixed here; what matters is that the revert names the same item as the cast.
    EXPECT_EQ(FrameLogFile::Int(revert[0], "equip_id"), FrameLogFile::Int(cast[0], "equip_id"));
    ASSERT_EQ(frames.Of("send", 17083).size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(frames.Of("send", 17083)[0], "ret_code"), 0);
    const DumpTree reverted = road.Page("reverted.json");
    EXPECT_EQ(reverted.Text(kPage + "Own"), "5") << "the two stones came back";
    EXPECT_EQ(reverted.Text(kPage + "Need"), "2");
    EXPECT_FALSE(reverted.Shown(kPage + "RevertBtn"));
    frames.Finish(HasFailure());
}

}  // namespace
