/*
 * Plays the client against a local server up to the one-key finish dialog, taps one of its
 * controls and judges the result by two records. Page dumps taken before and after the tap show
 * what the player reads, and the server's frame log shows what was asked, answered and taken. The
 * case's tapped control and starting items choose which expectations apply. The frame log has to
 * be set up before the server, which is started with the log's arguments.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"

// The daily envoy's one-key finish asks first, naming the items it takes ("需要1个随机传送石，确定
// 一键完成吗？"), with a link to where the item is won below the question. The link takes its own
// tap and leads to the boss window; the confirm takes the item named and finishes the task, or,
// short of it, takes nothing and says the items are missing.
namespace one_key_finish_road {

using walk::kLoginNoticesGone;
using walk::Root;

const std::string kAccept = Root("UIDailyTaskAccept"), kHint = Root("UICommonHint");
// Directions in the log are the server's: the ask is matched as received, the other four as sent.
constexpr int kAsk = 19019, kAnswer = 19020, kProgress = 19005, kItemGone = 16002, kItemCount = 16008;
// Values of the answer's code field.
constexpr int kAccepted = 1, kItemsShort = 3;

// The body dereferences startItems and builds a string from tap without a null test, so a row must
// give a real string for both.
struct Case {
    const char* name;
    int width, height;
    const char* startItems;  // the bag's stones at the start, or none
    const char* tap;         // the dialog's control tapped
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Case's namespace. A
// failing row then prints as, for example, Held_1280x720, and the size tells the two Link rows
// apart.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name << "_" << c.width << "x" << c.height;
}

// Matches part of a label on any active object, so the caller need not know where on the page the
// message is drawn.
bool AnyLabel(const DumpTree& page, const std::string& text) {
    for (const auto& e : page.tree["objects"])
        if (e.value("activeInHierarchy", false) &&
            e.value("label", std::string()).find(text) != std::string::npos)
            return true;
    return false;
}

class OneKeyFinishRoadTest : public ::testing::TestWithParam<Case> {};

TEST_P(OneKeyFinishRoadTest, TheOffersLinkAndConfirm_DoWhatTheDialogSays) {
    const Case& c = GetParam();
    // This client is not run here; it only lends its data directory to the frame log.
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    std::vector<std::string> args = frames.ServerArgs();
    args.insert(args.end(), {"--start-level", "29"});
    if (*c.startItems)
        args.insert(args.end(), {"--start-items", c.startItems});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const char* file) { return (road.client.dataDir() / file).string(); };
    // Only the confirm's script has the answered step, since the link is expected to send the
    // server nothing.
    const std::string after = std::string(c.tap) == "LabBtn" ? "wait 2\n" : "answered 5\nwait 2\n";
    const std::string script = "waitfor " + kUiAnchors + "Anchor(Bottom)/HpMp/back 120\n" +
                               kLoginNoticesGone + "tapunit 日常使者 60\nwaitfor " + kAccept +
                               "OneKey 30\nwait 1\ntap " + kAccept + "OneKey\nwaitfor " + kHint +
                               "Right 10\nwait 1\ndump " + at("asked.json") + "\ntap " + kHint + c.tap +
                               "\n" + after + "dump " + at("after.json") + "\nquit\n";
    const ClientRun run = road.RunAt("onekey" + std::string(c.name), script, 6000, 240000, c.width, c.height,
                                     {"--set", "autoFight=false"});
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree asked = road.Page("asked.json"), left = road.Page("after.json");

    // The searched text starts after the number, so the count of stones is left open.
    EXPECT_NE(asked.Text(kHint + "Text").find("个随机传送石，确定一键完成吗？"), std::string::npos)
        << asked.Text(kHint + "Text");
    EXPECT_EQ(asked.Text(kHint + "LabBtn"), "获取随机传送石");
    const nlohmann::json* link = asked.At(kHint + "LabBtn");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->value("hit", std::string()), kHint + "LabBtn") << "the link takes its own tap";

    std::vector<int> answers, itemPushes, progress;
    // Stays true from the first ask on, so item or progress frames sent earlier, for instance
    // while the role enters, are not taken for the finish's own. This relies on the frames coming
    // in log order.
    bool asking = false;
    for (const FrameLogFile::Frame& f : frames.Frames()) {
        asking = asking || (f.dir == "recv" && f.id == kAsk);
        if (asking && f.dir == "send" && f.id == kAnswer)
            answers.push_back(static_cast<int>(FrameLogFile::Int(f.fields, "code")));
        if (asking && f.dir == "send" && f.id == kProgress)
            progress.push_back(static_cast<int>(
                FrameLogFile::Int(f.fields.value("progress_list", nlohmann::json::object()), "cur_count")));
        // Either id is proof enough that the bag changed; below, only whether there was such a
        // push matters, not which or how many.
        if (asking && f.dir == "send" && (f.id == kItemGone || f.id == kItemCount))
            itemPushes.push_back(f.id);
    }
    const std::string tap = c.tap;
    // The link has to be tested first: its rows start without stones too and would otherwise fall
    // into the refusal branch.
    if (tap == "LabBtn") {
        EXPECT_TRUE(answers.empty()) << "the link asks the server nothing";
        EXPECT_TRUE(left.Shown(Root("UIWorldBoss") + "PanelFrame/BtnClose"))
            << "the boss window, where stones drop";
        EXPECT_FALSE(left.Shown(kHint + "Right"));
        EXPECT_FALSE(left.Shown(kAccept + "OneKey"));
    } else if (*c.startItems) {
        // Comparing whole vectors also checks the number of answers: a second one, {1, 1}, would
        // fail.
        EXPECT_EQ(answers, std::vector<int>{kAccepted});
        EXPECT_FALSE(itemPushes.empty()) << "the stone named is taken";
        // One push that jumps straight to 5 is required; counting up 1, 2, 3, 4, 5 would fail.
        EXPECT_EQ(progress, std::vector<int>{5}) << "the task is done at once: five wolves of five";
    } else {
        EXPECT_EQ(answers, std::vector<int>{kItemsShort});
        EXPECT_TRUE(itemPushes.empty());
        EXPECT_TRUE(AnyLabel(left, "一键完成所需道具不足")) << "the refusal says what is missing";
        EXPECT_TRUE(progress.empty());
    }
    frames.Finish(::testing::Test::HasFailure());
}

// With no name generator given, GoogleTest names the tests by row index, which is why two rows may
// both be called Link.
INSTANTIATE_TEST_SUITE_P(Cases, OneKeyFinishRoadTest,
                         ::testing::Values(Case{"Link", 1280, 720, "", "LabBtn"},
                                           Case{"Link", 2340, 1080, "", "LabBtn"},
                                           Case{"Short", 1280, 720, "", "Right"},
                                           Case{"Held", 1280, 720, "40000005,3", "Right"}));

}  // namespace one_key_finish_road
