/*
 * Plays one scripted client session against a local server and checks it from two sides. The
 * script writes a dump of the page before the inheritance is sent and another after it is
 * answered, which the test reads once the run has ended. The frame log, handed to the server
 * through its arguments, shows which messages were received and sent. The path constants build on
 * one another, so a changed parent moves every path below it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kForge = kUiAnchors + "Anchor(Center)/UIForge/UIForge(Clone)/Forge/";
const std::string kPage = kForge + "UIEquipSmriti(Clone)/";
const std::string kUi = kPage + "SmritiUI/";
// More than a path: it closes a tap line with its number and newline, so whatever is streamed
// after it starts a new command.
const std::string kPicked = kPage + "SmritiPackageInfos/EquipScrollView/EquipGrid/ItemGoods(Clone) 5\n";

// The forge's 传承 tab played from a level-30 role: the worn bronze sword strengthened to +1 is the
// source, a silver ring in the bag the target. The preview, under its word, shows the ring at +1
// before anything is sent; the inheritance names its price (row 2101: none), and one 传承 moves the
// +1 from the sword onto the ring, as the preview said, taking no coin.
TEST(SmritiRoadTest, TheStrengtheningMovesOntoTheTarget_AsThePreviewShowed) {
    // Only its data folder is used: the log needs one before the server starts, while the road,
    // with its own client, needs the server already running.
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(),
                {"--start-weapon", "10010002", "--start-level", "30", "--start-items", "10090002,1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/back\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(Bottom)/BottomBtn/GameObject/ForgeButton 10\n"
           << "waitfor " << kForge << "IntensifyPanel/Left/Use/Increase 20\nwait 1\n"
           << "tap " << kForge << "IntensifyPanel/Left/Use/Increase 5\nwait 2\nanswered 5\n"
           << "tap " << kForge << "Tabs/Smriti 5\nwait 2\n"
           << "tap " << kUi << "BeforeEquip 5\nwait 1\n"
           << "tap " << kPicked << "wait 1\ntapif " << kPage
           << "SmritiPackageInfos/EquipInfos/ChooseBtn\nwait 1\n"
           << "tap " << kUi << "AfterEquip 5\nwait 1\n"
           << "tap " << kPicked << "wait 1\ntapif " << kPage
           << "SmritiPackageInfos/EquipInfos/ChooseBtn\nwait 1\n"
           << "dump " << dir << "chosen.json\n"
           << "tap " << kUi << "SmritiBtn 5\nwait 2\nanswered 5\n"
           << "dump " << dir << "done.json\nquit\n";
    const ClientRun run = road.Run("inheritor", script.str(), 5000, 150000);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree chosen = road.Page("chosen.json");
    const nlohmann::json* source = chosen.At(kUi + "BeforeEquip/IconInfos/Icon");
    const nlohmann::json* target = chosen.At(kUi + "AfterEquip/IconInfos/Icon");
    // Stops here on a missing icon, before the pointers are dereferenced below.
    ASSERT_TRUE(source && target);
    EXPECT_EQ(source->value("caption", ""), "青铜剑");
    EXPECT_EQ(target->value("caption", ""), "银戒指");
    EXPECT_EQ(chosen.Text(kUi + "BeforeEquip/IconInfos/MarkLab"), "+1");
    EXPECT_EQ(chosen.Text(kUi + "PreviewWord"), "传承后预览");
    EXPECT_EQ(chosen.Text(kUi + "PreviewEquip/ItemPreview/IconInfos/MarkLab"), "+1")
        << "the preview shows the ring with the strengthening it will take";
    // The raw label is compared, colour tags included.
    EXPECT_EQ(chosen.Text(kUi + "ConsumeInfos/ConsumeNum"), "绑定金币 [FAD296]×0[-]");

    const auto asked = frames.Of("recv", 17058);
    // Exactly one request also makes sure that strengthening and choosing did not send one.
    ASSERT_EQ(asked.size(), 1u);
    const auto answered = frames.Of("send", 17059);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answered[0], "ret_code"), 0);
    // The count spans the whole run, so a second such message, from the inheritance, would make it
    // 2.
    EXPECT_EQ(frames.Of("send", 16015).size(), 1u) << "only the strengthen's coin: the inheritance is free";
    const DumpTree done = road.Page("done.json");
    EXPECT_EQ(done.Text(kUi + "AfterEquip/IconInfos/MarkLab"), "+1");
    EXPECT_NE(done.Text(kUi + "BeforeEquip/IconInfos/MarkLab"), "+1") << "the sword gave its +1 away";
    // Comes last so that HasFailure() covers every expectation above; a failed ASSERT returns
    // earlier and skips it.
    frames.Finish(HasFailure());
}

}  // namespace
