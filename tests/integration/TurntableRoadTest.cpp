#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DrawPrayServer.h"
#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "protocol/MessageId.h"

namespace {

namespace fs = std::filesystem;
namespace P = ProtoNetWorkMessage;
using DevServer::DrawPrayServer;
using walk::kLoginNoticesGone;
using walk::kPageSettles;

constexpr int kInfo = static_cast<int>(P::GameCode::cmd_gs2c_lucky_turntable_info);
constexpr int kDraw = static_cast<int>(P::GameCode::cmd_c2gs_lucky_turntable);
constexpr int kDrawn = static_cast<int>(P::GameCode::cmd_gs2c_lucky_turntable);
constexpr int kCoinItem = 80000001, kBindIngotItem = 80000011;

const std::string kReward = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
const std::string kWheel = kReward + "Panels/Turntable/";
// While its free draw waits, the turntable stands first among the reward activities, and the
// window opens on it.
const std::string kWheelTab = kReward + "List/Grid/Button0";

long long Figure(const DumpTree& page, const std::string& path) {
    const std::string text = page.Text(path);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos ? std::stoll(text) : -1;
}

// The count the bag shows in the cells whose icon is `icon`.
int BagCount(const DumpTree& bag, const std::string& icon) {
    int count = 0;
    for (const auto& e : bag.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (!e.value("activeInHierarchy", false) || e.value("sprite", "") != icon ||
            path.rfind(kBag, 0) != 0 || !path.ends_with("/Icon"))
            continue;
        const std::string num = bag.Text(path.substr(0, path.size() - 4) + "Num");
        count += num.empty() || num == "<not shown>" ? 1 : std::stoi(num);
    }
    return count;
}

// An item's count as its icon reads it: ten thousand and more in 万.
std::string CountText(int count) {
    return count >= 10000 && count % 10000 == 0 ? std::to_string(count / 10000) + "万"
                                                : std::to_string(count);
}

// The result box's shown cells in their order (its clones share one name): where each is drawn,
// its icon and its count.
struct Cell {
    std::array<float, 4> rect;
    std::string icon, count;
};
std::vector<Cell> PrizeCells(const DumpTree& page) {
    const std::string grid = kWheel + "Success/Grid/";
    std::vector<Cell> cells;
    for (const auto& e : page.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (!e.value("activeInHierarchy", false) || path.rfind(grid, 0) != 0)
            continue;
        const std::string rest = path.substr(grid.size());
        if (rest.find('/') == std::string::npos) {
            if (e.contains("rect")) {
                const auto& r = e.at("rect");
                cells.push_back(
                    {{r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()},
                     "",
                     ""});
            }
        } else if (!cells.empty() && rest.ends_with("/Icon")) {
            cells.back().icon = e.value("sprite", "");
        } else if (!cells.empty() && rest.ends_with("/Count")) {
            cells.back().count = e.value("label", "");
        }
    }
    return cells;
}

// A player finds the lucky turntable among the reward activities in the real client against the
// local server: the page reads the wheel's ten slots, 剩余免费次数:1 and the ten-draw's price; the
// free draw spins, stops on what the server gave and shows it; the page then offers 抽奖一次 at 20
// 元宝, paid from the purse, and then the ten draws; the free draws left and the draw count move
// together when the wheel stops, never while it turns; each result box shows its prizes centred;
// each prize is in the bag (coins in the bag's 金币) and the prices are gone from its 元宝.
class TurntableRoadTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TurntableRoadTest, FoundAmongTheRewards_DrawnFreeThenPaid_ThePrizesInTheBag) {
    const int width = GetParam().first, height = GetParam().second;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const char* pictures = std::getenv("WALK_PICTURES");
    std::ostringstream s;
    const auto page = [&](const std::string& name) {
        s << kPageSettles << "dump " << (dir / (name + ".json")).string() << "\n";
        if (pictures)
            s << "picture "
              << (fs::path(pictures) / ("turntable-" + name + "-" + std::to_string(width) + ".png")).string()
              << "\n";
    };
    const auto openBag = [&](const std::string& name) {
        s << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag 10\nwaitfor " << kBag
          << "Top/Gold 20\nwait 2\n";
        page(name);
        s << "tap " << kBag << "Top/Close 5\nwait 1\n";
    };
    // The spin runs some five seconds before the result box opens: a page is taken while it turns,
    // once the server has answered the draw.
    const auto draw = [&](const std::string& name, const std::string& button) {
        // What floats before the tap (a former prize's line) may stand on while the wheel turns.
        s << "dump " << (dir / (name + "-before.json")).string() << "\ntap " << kWheel << button << " 10\n";
        page(name + "-turning");
        s << "waitfor " << kWheel << "Success/IKnow 30\nwait 1\n";
        page(name);
        s << "tap " << kWheel << "Success/IKnow 10\nwait 1\n";
    };
    s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n" << kLoginNoticesGone;
    openBag("bag-before");
    s << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Reward 20\nwaitfor " << kReward
      << "Tabs/Tab1 30\nwait 2\n";
    s << "waitfor " << kWheel << "Once 10\nwait 1\n";
    page("wheel");
    draw("free-won", "Once");
    page("after-free");
    draw("paid-won", "Once");
    draw("ten-won", "Ten");
    s << "tap " << kReward << "Close 10\nwait 1\n";
    openBag("bag-after");
    s << "quit\n";
    std::vector<std::string> extra;
    if (pictures)
        extra = {"--screenshot", (dir / "end.png").string()};
    const ClientRun run = road.RunAt("turntable", s.str(), 9000, 240000, width, height, extra);
    ASSERT_TRUE(PlayedThrough(run)) << OutputTail(run);
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << OutputTail(run);

    // The wheel as the server keeps it, slot by slot, with its word for the free draw.
    const DumpTree wheel = road.Page("wheel.json");
    ASSERT_FALSE(wheel.tree.is_discarded());
    EXPECT_TRUE(wheel.Shown(kWheel + "Once")) << "the reward window opened on the turntable";
    EXPECT_EQ(wheel.Text(kWheelTab + "/Label"), "幸运转盘");
    EXPECT_EQ(wheel.Text(kWheel + "TimeTitle"), "活动时间:");
    EXPECT_EQ(wheel.Text(kWheel + "ExplainTitle"), "活动说明:");
    EXPECT_EQ(wheel.Text(kWheel + "CountdownTitle"), "活动倒计时:");
    const auto& slots = DrawPrayServer::Wheel();
    ASSERT_EQ(slots.size(), 10u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string slot = kWheel + "Wheel/P" + std::to_string(i) + "/";
        EXPECT_FALSE(wheel.Sprite(slot + "Icon").empty()) << "slot " << i << " shows its item";
        EXPECT_EQ(wheel.Text(slot + "Count"), CountText(slots[i].count)) << "slot " << i;
    }
    EXPECT_EQ(wheel.Text(kWheel + "FreeTime"), "剩余免费次数:1");
    EXPECT_EQ(wheel.Text(kWheel + "Once/Label"), "免费抽奖");
    EXPECT_EQ(wheel.Text(kWheel + "TenSpend"), "180");
    EXPECT_EQ(wheel.Text(kWheel + "TenSpend/Unit"), "元宝");
    EXPECT_EQ(wheel.Text(kWheel + "Ten/Label"), "抽奖十次");
    EXPECT_EQ(wheel.Text(kWheel + "Count"), "已抽奖次数:0");
    EXPECT_FALSE(wheel.Shown(kWheel + "NoOpen")) << "the activity is open";

    // One free draw, then one paid: each answered with the slot it landed on.
    const auto asked = log.Of("recv", kDraw);
    std::vector<int> kinds;
    for (const auto& a : asked)
        if (a.value("type", 0) != 0)
            kinds.push_back(a.value("type", 0));
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3})) << OutputTail(run);
    const auto answers = log.Of("send", kDrawn);
    ASSERT_EQ(answers.size(), 3u) << OutputTail(run);
    std::vector<std::vector<std::pair<int, int>>> won;
    for (const auto& a : answers) {
        EXPECT_EQ(a.value("ret_code", 0), 0);
        won.emplace_back();
        for (const auto& item : a.value("item_data_ids", nlohmann::json::array()))
            won.back().emplace_back(item.value("item_data_id", 0), item.value("cnt", 0));
    }
    ASSERT_EQ(won[0].size(), 1u);
    ASSERT_EQ(won[1].size(), 1u);
    ASSERT_EQ(won[2].size(), 10u);
    const auto infos = log.Of("send", kInfo);
    ASSERT_GE(infos.size(), 4u) << "at entry and as each draw's prize is taken";
    EXPECT_EQ(infos.front().value("left_free_cnt", 0), 1);
    EXPECT_EQ(infos.back().value("left_free_cnt", 0), 0) << "the free draw is gone";

    // Each result box shows what was drawn; the line that tells the prize came floats up with the
    // box, when the wheel has stopped on it, never while it turns.
    const auto gainLines = [](const DumpTree& page) {
        std::multiset<std::string> lines;
        for (const auto& e : page.tree["objects"]) {
            const std::string label = e.value("label", std::string());
            if (e.value("activeInHierarchy", false) && label.rfind("获得", 0) == 0)
                lines.insert(label);
        }
        return lines;
    };
    // The lines of `page` that `before` did not show.
    const auto newLines = [&gainLines](const DumpTree& before, const DumpTree& page) {
        const std::multiset<std::string> was = gainLines(before), now = gainLines(page);
        std::vector<std::string> added;
        std::set_difference(now.begin(), now.end(), was.begin(), was.end(), std::back_inserter(added));
        return added;
    };
    // While the wheel turns the page reads as before the draw: the free draws left and the count
    // move together, as the wheel stops and the result box opens.
    struct Draw {
        const char* name;
        const std::vector<std::pair<int, int>>& prizes;
        const char* freeBefore;  // the free-draw line, "<not shown>" once none is left
        int countBefore, countAfter;
    };
    const int drawn = static_cast<int>(won[0].size() + won[1].size() + won[2].size());
    for (const Draw& d :
         {Draw{"free-won", won[0], "剩余免费次数:1", 0, 1}, Draw{"paid-won", won[1], "<not shown>", 1, 2},
          Draw{"ten-won", won[2], "<not shown>", 2, drawn}}) {
        const std::string name = d.name;
        const DumpTree before = road.Page(name + "-before.json");
        const DumpTree turning = road.Page(name + "-turning.json");
        ASSERT_FALSE(before.tree.is_discarded() || turning.tree.is_discarded()) << name;
        EXPECT_FALSE(turning.Shown(kWheel + "Success")) << name << ": taken while the wheel turns";
        EXPECT_EQ(newLines(before, turning), std::vector<std::string>{})
            << name << ": no prize told while it turns";
        EXPECT_EQ(turning.Text(kWheel + "FreeTime"), d.freeBefore) << name << ": while it turns";
        EXPECT_EQ(turning.Text(kWheel + "Count"), "已抽奖次数:" + std::to_string(d.countBefore))
            << name << ": while it turns";
        const DumpTree box = road.Page(name + ".json");
        ASSERT_FALSE(box.tree.is_discarded()) << name;
        EXPECT_FALSE(newLines(turning, box).empty()) << name << ": the prize told once the wheel stopped";
        EXPECT_FALSE(box.Shown(kWheel + "FreeTime")) << name << ": the free draw is gone";
        EXPECT_EQ(box.Text(kWheel + "OnceSpend"), "20") << name;
        EXPECT_EQ(box.Text(kWheel + "Count"), "已抽奖次数:" + std::to_string(d.countAfter)) << name;
        EXPECT_EQ(box.Text(kWheel + "Success/Winning"), "恭喜获得") << name;
        EXPECT_EQ(box.Text(kWheel + "Success/IKnow/Label"), "知道了") << name;
        // Every prize by its icon and count, the whole set centred in the box, none cut by it.
        const auto frame = ShownRect(box.tree, kWheel + "Success");
        ASSERT_TRUE(frame) << name;
        const std::vector<Cell> cells = PrizeCells(box);
        ASSERT_EQ(cells.size(), d.prizes.size()) << name;
        float left = 1e9f, right = -1e9f;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].count, CountText(d.prizes[i].second)) << name << " " << i;
            EXPECT_FALSE(cells[i].icon.empty()) << name << " " << i;
            EXPECT_TRUE(RectWithin(cells[i].rect, *frame)) << name << " " << i;
            left = std::min(left, cells[i].rect[0]);
            right = std::max(right, cells[i].rect[2]);
        }
        EXPECT_NEAR(left + right, (*frame)[0] + (*frame)[2], 4) << name << ": the prizes stand in the middle";
    }
    const DumpTree afterFree = road.Page("after-free.json");
    ASSERT_FALSE(afterFree.tree.is_discarded());
    EXPECT_EQ(afterFree.Text(kWheel + "Once/Label"), "抽奖一次");
    EXPECT_EQ(afterFree.Text(kWheel + "OnceSpend"), "20");
    EXPECT_FALSE(afterFree.Shown(kWheel + "FreeTime"));
    EXPECT_EQ(afterFree.Text(kWheel + "Count"), "已抽奖次数:1");

    // The bag: the paid draws' 20 and 180 元宝 gone, every prize in.
    const DumpTree before = road.Page("bag-before.json"), after = road.Page("bag-after.json");
    ASSERT_FALSE(before.tree.is_discarded() || after.tree.is_discarded());
    std::map<int, long long> gained;
    for (const auto& prizes : won)
        for (const auto& [item, count] : prizes)
            gained[item] += count;
    EXPECT_EQ(Figure(after, kBag + "Top/Gold"),
              Figure(before, kBag + "Top/Gold") - DrawPrayServer::kOnceCost - DrawPrayServer::kTenCost);
    EXPECT_EQ(Figure(after, kBag + "Top/BindCoin"),
              Figure(before, kBag + "Top/BindCoin") + gained[kCoinItem]);
    EXPECT_EQ(Figure(after, kBag + "Top/BindGold"),
              Figure(before, kBag + "Top/BindGold") + gained[kBindIngotItem]);
    for (const auto& [item, count] : gained)
        if (item != kCoinItem && item != kBindIngotItem) {
            const std::string icon = "item_" + std::to_string(item);
            EXPECT_EQ(BagCount(after, icon), BagCount(before, icon) + count) << item;
        }
    log.Finish(HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Screens, TurntableRoadTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
