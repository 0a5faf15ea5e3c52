#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kReward = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)/";
const std::string kPage = kReward + "Panels/CDKey/";
// The reward window's last activity, the sample's gift-code page.
const std::string kGiftCodeTab = kReward + "List/Grid/Button0(Clone)[6]";
constexpr int kCode = 32008, kLine = 15007, kMoney = 16015, kStack = 16002, kCell = 16007;
constexpr int kGiven = 400036, kUnknown = 400037, kUsed = 400038;

std::vector<int> Lines(const FrameLogFile& log) {
    std::vector<int> out;
    for (const auto& frame : log.Of("send", kLine))
        for (const auto& arg : frame["args"])
            if (const long long id = FrameLogFile::Int(arg, "language_id"); id >= kGiven && id <= kUsed)
                out.push_back(static_cast<int>(id));
    return out;
}

// The real client on the reward window's gift-code page: its rule names what a code gives and
// the sample code; the code typed with spaces round it is sent bare and gives the page's prize
// once (five 金创药 and 1000 bound coin, each with its push), the same code again is refused as
// used and a made-up one as unknown, each in its words, and neither gives anything.
TEST(GiftCodeRoadTest, TheSampleCodeGivesItsGiftOnce_AUsedOrUnknownCodeIsRefusedInWords) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const auto send = [](const std::string& code) {
        return "tap " + kPage + "Input 5\ntype " + code + "\ntap " + kPage + "Send 5\nwait 2\nanswered 10\n";
    };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\n"
           << "waitfor " << kReward << "Tabs/Tab1 30\nwait 2\n"
           << "tap " << kGiftCodeTab << " 10\nwaitfor " << kPage << "Send 10\nwait 1\n"
           << "dump " << dir << "page.json\n"
           << send("  ORRIN2027 ") << "dump " << dir << "given.json\n"
           << send("ORRIN2027") << send("NOSUCHCODE") << "quit\n";
    const ClientRun run = road.Run("coder", script.str(), 6000, 180000);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree page = road.Page("page.json");
    int named = 0;
    for (const auto& e : page.tree["objects"])
        if (e.value("path", "") == kReward + "List/Grid/Button0(Clone)/Label" &&
            e.value("label", "") == "礼包兑换")
            ++named;
    EXPECT_EQ(named, 1) << "the gift-code page's tab in the list";
    EXPECT_NE(page.Text(kPage + "Details").find("ORRIN2027"), std::string::npos)
        << page.Text(kPage + "Details");
    EXPECT_EQ(page.Text(kPage + "Send/Label"), "兑换");
    EXPECT_EQ(road.Page("given.json").Text(kPage + "Input/Label"), "请输入兑换码") << "the input emptied";

    const auto codes = log.Of("recv", kCode);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0].value("id", ""), "ORRIN2027") << "sent without the spaces round it";
    EXPECT_EQ(Lines(log), (std::vector<int>{kGiven, kUsed, kUnknown}));
    // The gift, once: its bound coin and its potions, nothing for the refused codes.
    int coinPushes = 0;
    for (const auto& frame : log.Of("send", kMoney))
        if (FrameLogFile::Int(frame, "money_type") == 3 && FrameLogFile::Int(frame, "change_reason") == 27008)
            ++coinPushes;
    EXPECT_EQ(coinPushes, 1);
    std::size_t potions = 0;
    for (const int id : {kStack, kCell})
        potions += log.Of("send", id).size();
    EXPECT_GE(potions, 1u);
    log.Finish(HasFailure());
}

}  // namespace
