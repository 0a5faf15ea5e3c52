#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kReward = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)/";
const std::string kSignIn = kReward + "Panels/SignIn/";
constexpr int kDays = 7;  // the first serial reward's count

struct Screen {
    int width, height;
};

class SignInDaysRoadTest : public ::testing::TestWithParam<Screen> {};

// A box's middle, to the pixel: the glow is drawn larger than the slot it stands on.
std::vector<int> Middle(const std::vector<float>& rect) {
    if (rect.size() != 4)
        return {};
    return {static_cast<int>(std::lround((rect[0] + rect[2]) / 2)),
            static_cast<int>(std::lround((rect[1] + rect[3]) / 2))};
}

std::string Day(int d) {
    return kSignIn + "Days/Day" + std::to_string(d) + "/";
}

// The monthly sign-in played across days, in the real client against the local server: each
// day's button signs that day (its 已签到 mark at the cell's foot, clear of the name the icon
// writes, and the button closed as 已签到); at the local server's midnight the page, left open,
// moves on to the next day with 签到 open again; the seventh day signed pays the seven-day serial
// reward, which the page marks 已领取.
TEST_P(SignInDaysRoadTest, EachDaySignsItsOwnSlot_TheSeventhPaysTheSerialReward) {
    const Screen screen = GetParam();
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 3\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\n"
           << "waitfor " << kReward << "Tabs/Tab2 30\nwait 1\ntap " << kReward << "Tabs/Tab2 10\n"
           << "waitfor " << kSignIn << "Button 10\nwait 2\ndump " << dir << "day1.json\n";
    for (int d = 1; d <= kDays; ++d) {
        script << "tap " << kSignIn << "Button 10\nwait 1\nanswered 10\n"
               << "dump " << dir << "signed" << d << ".json\n";
        if (d == 1 || d == kDays)
            script << "picture " << dir << "signed" << d << ".png\n";
        // Midnight (the test moves the server's clock on at this mark), the page left open.
        if (d < kDays)
            script << "dump " << dir << "night" << d << ".json\nsettle 3\ndump " << dir << "day" << d + 1
                   << ".json\n";
    }
    script << "quit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.RunAt("signin", script.str(), 20000, 300000, screen.width, screen.height,
                         {"--screenshot", dir + "end.png"});
        ended = true;
    });
    int midnights = 0;
    for (int d = 1; d < kDays; ++d)
        if (AwaitFile(dir + "night" + std::to_string(d) + ".json", ended)) {
            server.Command("next-day");
            midnights += server.WaitForCount("ok next-day", d, 5000) == d ? 1 : 0;
        }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_EQ(midnights, kDays - 1);

    for (int d = 1; d <= kDays; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        // The day opens on 签到, its slot marked by the glow.
        const DumpTree open = road.Page("day" + std::to_string(d) + ".json");
        EXPECT_EQ(open.Text(kSignIn + "Button/Label"), "签到");
        ASSERT_NE(open.At(kSignIn + "Button"), nullptr);
        EXPECT_TRUE(open.At(kSignIn + "Button")->value("hears", false)) << "签到 takes no tap";
        EXPECT_EQ(Middle(open.Rect(kSignIn + "Days/Effect")), Middle(open.Rect(Day(d) + "Icon")))
            << "the glow on today's slot";
        EXPECT_FALSE(open.Shown(Day(d) + "Sign"));
        // Signed: counted, ticked, and the button closed and saying so.
        const DumpTree signedPage = road.Page("signed" + std::to_string(d) + ".json");
        EXPECT_EQ(signedPage.Text(kSignIn + "Count"), std::to_string(d) + "/28天");
        EXPECT_EQ(signedPage.Text(Day(d) + "Sign/Caption"), "已签到");
        EXPECT_EQ(signedPage.Text(kSignIn + "Button/Label"), "已签到");
        EXPECT_FALSE(signedPage.At(kSignIn + "Button")->value("hears", false));
        EXPECT_EQ(signedPage.Sprite(kSignIn + "Button"), "btn_grey");
        // The mark stands in the cell's foot, below the middle where the icon writes its name.
        const auto mark = ShownRect(signedPage.tree, Day(d) + "Sign");
        const auto icon = ShownRect(signedPage.tree, Day(d) + "Icon");
        ASSERT_TRUE(mark && icon);
        EXPECT_LT((*mark)[3], ((*icon)[1] + (*icon)[3]) / 2 - 10) << "已签到 over the day's caption";
    }
    // The serial reward: counted at seven, paid, and marked.
    EXPECT_EQ(road.Page("day7.json").Text(kSignIn + "Serial/Serial0/Sign"), "签到7天");
    EXPECT_EQ(road.Page("signed7.json").Text(kSignIn + "Serial/Serial0/Sign"), "已领取");
    EXPECT_EQ(road.Page("signed7.json").Text(kSignIn + "Serial/Serial1/Sign"), "签到14天");
    const auto serial = frames.Of("send", 27007);
    ASSERT_EQ(serial.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(serial[0], "order"), kDays);
    EXPECT_EQ(frames.Of("send", 27006).size(), static_cast<std::size_t>(kDays - 1))
        << "one new day a midnight";
    const auto claims = frames.Of("recv", 27004);
    ASSERT_EQ(claims.size(), static_cast<std::size_t>(kDays));
    for (int d = 1; d <= kDays; ++d)
        EXPECT_EQ(FrameLogFile::Int(claims[static_cast<std::size_t>(d - 1)], "order"), d);
    frames.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, SignInDaysRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
