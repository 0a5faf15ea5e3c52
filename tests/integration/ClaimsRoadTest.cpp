#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"

namespace {

const std::string kHud = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kOpen = kUiAnchors + "Anchor(Center)/UIOpenServerActivity/UIOpenServerActivity(Clone)/";
const std::string kLimit = kUiAnchors + "Anchor(Center)/UITimeLimitActivity/UITimeLimitActivity(Clone)/";
const std::string kRecharge = kUiAnchors + "Anchor(Center)/UIVipPrepaid/UIVipPrepaid(Clone)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";
// The continuous recharge's button in the open-server window's left list (after the people boss
// and the wing ranking), its first row and the time-limited window's pages.
const std::string kLianChongButton = kOpen + "LeftTab/LeftList/Grid/LeftButton(Clone)[3]";
const std::string kDayOne = kOpen + "RightContent/LianChong/Rows/Day/";
const std::string kGroup = kLimit + "Pages/FirstPayGroupBuy/";
const std::string kBoxes = kLimit + "Pages/XSLeichong/";
const std::string kReach = kLimit + "Pages/DaBiaoPrizePanel/List/Grid/";
constexpr const char* kPotionIcon = "item_hp";    // 金创药: the group buy's and the boxes' prize
constexpr const char* kStoneIcon = "item_10001";  // 强化石: the continuous recharge's

// What a dump shows: each shown object's label or sprite, by path (the first of namesakes).
struct Shown {
    std::map<std::string, std::string> label, sprite;
    std::vector<std::pair<std::string, std::string>> labels;  // every shown label, in order
    bool Has(const std::string& path) const { return label.count(path) || sprite.count(path); }
};
Shown Read(const std::filesystem::path& file) {
    Shown shown;
    std::ifstream in(file);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    if (tree.is_discarded())
        return shown;
    for (const auto& e : tree["objects"]) {
        if (!e.value("activeInHierarchy", false))
            continue;
        const std::string path = e.value("path", "");
        // A label's text as read, whatever lines the page breaks it into.
        std::string text = e.value("label", std::string());
        std::erase(text, '\n');
        shown.label.try_emplace(path, text);
        shown.sprite.try_emplace(path, e.value("sprite", std::string()));
        if (!text.empty())
            shown.labels.emplace_back(path, text);
    }
    return shown;
}
// The count the bag shows in the cell whose icon is `icon`; 0 when no cell shows it.
int BagCount(const Shown& shown, const std::string& icon) {
    int count = 0;
    for (const auto& [path, sprite] : shown.sprite)
        if (sprite == icon && path.rfind(kBag, 0) == 0 && path.ends_with("/Icon")) {
            const auto num = shown.label.find(path.substr(0, path.size() - 4) + "Num");
            count += num == shown.label.end() || num->second.empty() ? 1 : std::stoi(num->second);
        }
    return count;
}

std::string OpenBagAndDump(const std::filesystem::path& file) {
    std::ostringstream s;
    s << "tap " << kUiAnchors << "Anchor(Bottom)/HpMp/Bag 10\n"
      << "waitfor " << kBag << "Top/Gold 20\nwait 2\n"
      << "dump " << file.string() << "\n"
      << "tap " << kBag << "Top/Close 5\nwait 1\n";
    return s.str();
}

// A fresh role reads its own figures, and after a ￥10 payment through the desktop channel it
// claims what the payment reached, in the real client against the local server: the continuous
// recharge reads no day recharged, the group buy "我的充值 0" and the reach target the role's own
// level with no 领取 above it; once paid, day 1 offers 领取 and its claim, the group-buy tier of one
// and today's time-limited box each put their prize in the bag and show their claimed mark.
TEST(ClaimsRoadTest, FreshRoleReadsItsOwnFigures_APaymentIsClaimedIntoTheBag) {
    ClientProcess probe;
    FrameLogFile frames(probe.dataDir());
    DevServerProcess server(frames.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    const auto dump = [&](const char* name) { return road.client.dataDir() / (std::string(name) + ".json"); };
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << OpenBagAndDump(dump("bag-before"))
           // Fresh: the continuous recharge, then the reach target and the group buy.
           << "tap " << kHud << "SaleBag 10\n"
           << "waitfor " << kLianChongButton << " 30\nwait 1\n"
           << "tap " << kLianChongButton << " 5\nwait 2\n"
           << "dump " << dump("days-fresh").string() << "\n"
           << "tap " << kOpen << "PanelFrame/BtnClose 5\nwait 1\n"
           << "tap " << kHud << "TimeLimit 60\n"
           << "waitfor " << kLimit << "Tabs/Grid/Tab9005 30\nwait 1\n"
           << "tap " << kLimit << "Tabs/Grid/Tab9005 10\nwait 2\n"
           << "dump " << dump("reach-fresh").string() << "\n"
           << "tap " << kLimit << "Tabs/Grid/Tab9003 10\nwait 2\n"
           << "dump " << dump("group-fresh").string() << "\n"
           << "tap " << kLimit
           << "BtnClose 5\nwait 1\n"
           // ￥10 through the desktop channel: the recharge page's cheapest row.
           << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/VipBtn\n"
           << "waitfor " << kRecharge << "Tabs/Pay 30\n"
           << "tap " << kRecharge << "Tabs/Pay\n"
           << "waitfor " << kRecharge << "Prepaid/List/Scroll/Grid/Row 20\nwait 2\n"
           << "tap " << kRecharge << "Prepaid/List/Scroll/Grid/Row\nwait 4\n"
           << "tap " << kRecharge
           << "Frame/BtnClose\nwait 3\n"
           // Day 1 offers 领取, and is claimed.
           << "tap " << kHud << "SaleBag 10\n"
           << "waitfor " << kLianChongButton << " 30\nwait 1\n"
           << "tap " << kLianChongButton << " 5\n"
           << "waitfor " << kDayOne << "Gain 10\nwait 1\n"
           << "dump " << dump("days-paid").string() << "\n"
           << "tap " << kDayOne << "Gain 5\nwait 2\n"
           << "dump " << dump("days-claimed").string() << "\n"
           << "tap " << kOpen
           << "PanelFrame/BtnClose 5\nwait 1\n"
           // The group-buy tier of one, then today's box (the activity's second day).
           << "tap " << kHud << "TimeLimit 60\n"
           << "waitfor " << kLimit << "Tabs/Grid/Tab9003 30\nwait 1\n"
           << "tap " << kLimit << "Tabs/Grid/Tab9003 10\n"
           << "waitfor " << kGroup << "PrizePanel/Grid/Item/gain 10\nwait 1\n"
           << "tap " << kGroup << "PrizePanel/Grid/Item/gain 5\n"
           << "waitfor " << kGroup << "PrizePanel/Grid/Item/done 10\nwait 1\n"
           << "dump " << dump("group-claimed").string() << "\n"
           << "tap " << kLimit << "Tabs/Grid/Tab9004 10\nwait 2\n"
           << "tap " << kBoxes << "Days/Day2 10\n"
           << "waitfor " << kBoxes << "Pop/Gain 10\nwait 1\n"
           << "tap " << kBoxes << "Pop/Gain 5\nwait 2\n"
           << "dump " << dump("boxes-claimed").string() << "\n"
           << "tap " << kLimit << "BtnClose 5\nwait 1\n"
           << OpenBagAndDump(dump("bag-after")) << "quit\n";
    const ClientRun run = road.Run("claims", script.str(), 8000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    // Fresh: day 1 not recharged, nothing to claim; the group buy reads 0 of the role's own.
    const Shown daysFresh = Read(dump("days-fresh"));
    EXPECT_EQ(daysFresh.label.at(kDayOne + "Title"), "第一天充值（0/1）");
    EXPECT_TRUE(daysFresh.Has(kDayOne + "No"));
    EXPECT_FALSE(daysFresh.Has(kDayOne + "Gain"));
    for (const auto& [path, text] : daysFresh.labels)
        EXPECT_NE(text, "领取") << path << ": a day offered to a role that never paid";
    const Shown groupFresh = Read(dump("group-fresh"));
    EXPECT_EQ(groupFresh.label.at(kGroup + "Trans/moneytip/money"), "0") << "我的充值";
    EXPECT_EQ(groupFresh.label.at(kGroup + "Trans/numbertitle/number"), "0");
    // The reach target at level 1: the role's own level, and every target above it not reached.
    const Shown reach = Read(dump("reach-fresh"));
    EXPECT_EQ(reach.label.at(kReach + "Row/Title"), "等级达到10[ff8080](1/10)[-]");
    int rows = 0;
    for (const auto& [path, text] : reach.labels) {
        if (path.rfind(kReach, 0) == 0 && path.ends_with("/Title")) {
            ++rows;
            EXPECT_NE(text.find("(1/"), std::string::npos) << path << " reads " << text;
        }
        EXPECT_FALSE(path.rfind(kReach, 0) == 0 && path.find("/Gain") != std::string::npos)
            << path << ": 领取 above the role's level";
    }
    EXPECT_EQ(rows, 2) << "the growth tab's two targets";

    // Paid: day 1 offers 领取; claimed, it shows its mark.
    const Shown daysPaid = Read(dump("days-paid"));
    EXPECT_EQ(daysPaid.label.at(kDayOne + "Title"), "第一天充值（1/1）");
    EXPECT_EQ(daysPaid.label.at(kDayOne + "Gain/Caption"), "领取");
    const Shown daysClaimed = Read(dump("days-claimed"));
    EXPECT_FALSE(daysClaimed.Has(kOpen + "RightContent/LianChong/Rows/Day/Gain"));
    bool dayOneDone = false;
    for (const auto& [path, text] : daysClaimed.labels)
        if (path.rfind(kOpen + "RightContent/LianChong/Rows/", 0) == 0 && path.ends_with("/Title") &&
            text == "第一天充值（1/1）")
            dayOneDone = daysClaimed.Has(path.substr(0, path.size() - 5) + "Done");
    EXPECT_TRUE(dayOneDone) << "day 1's row shows its claimed mark";
    // The group-buy tier and today's box show theirs.
    const Shown group = Read(dump("group-claimed"));
    EXPECT_EQ(group.label.at(kGroup + "Trans/moneytip/money"), "10") << "我的充值 after ￥10, in 元";
    EXPECT_TRUE(group.Has(kGroup + "PrizePanel/Grid/Item/done"));
    EXPECT_FALSE(group.Has(kGroup + "PrizePanel/Grid/Item/gain")) << "a claimed tier no longer offers 领取";
    const Shown boxes = Read(dump("boxes-claimed"));
    EXPECT_TRUE(boxes.Has(kBoxes + "Days/Day2/Done")) << "today's box claimed";
    EXPECT_FALSE(boxes.Has(kBoxes + "Days/Day1/Done")) << "yesterday had no recharge";

    // The bag: one more 强化石, and 1 + 3 more 金创药.
    const Shown before = Read(dump("bag-before")), after = Read(dump("bag-after"));
    EXPECT_EQ(BagCount(after, kStoneIcon), BagCount(before, kStoneIcon) + 1);
    EXPECT_EQ(BagCount(after, kPotionIcon), BagCount(before, kPotionIcon) + 4);
    EXPECT_EQ(frames.Of("recv", 32256).size(), 2u) << "the group buy and the box, once each";
    EXPECT_EQ(frames.Of("recv", 32188).size(), 1u);
    frames.Finish(HasFailure());
}

}  // namespace
