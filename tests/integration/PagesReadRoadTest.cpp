#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::kPageSettles;
using walk::Root;

using Page = DumpTree;

bool Apart(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == 4 && b.size() == 4 && (a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1]);
}

// The real client on the local server, at the small screen, opens in turn the treasure window, the
// ghost window's 炼魔 page, the samsara window's 套装 page, the VIP window's 特权卡 page and the card
// flip's preview, and each page reads as a player sees it: the attribute columns have their
// headings clear of the buttons above them, the suit's worn list and its bonus stand apart, each
// card's price says its currency and shows only the daily items it gives, and every preview tile
// shows a prize with its name.
TEST(PagesReadRoadTest, HeadingsPricesAndPrizes_ReadWhole) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string right = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string treasure = Root("UICimelia"), ghost = Root("UIMoHun"), samsara = Root("UISamsara"),
                      vip = Root("UIVipPrepaid"), timed = Root("UITimeLimitActivity");
    std::ostringstream s;
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone << "tap " << bottom << "HpMp/back 10\nwait 1\n"
      << "tap " << bottom << "BottomBtn/GameObject/TreasureButton 10\nwaitfor " << treasure
      << "CimeliaItem/LvUpBtn 20\n"
      << kPageSettles << "dump " << (dir / "treasure.json").string() << "\n"
      << "tap " << treasure << "PanelFrame/BtnClose 10\nwait 1\n"
      << "tap " << right << "MoHun 10\nwaitfor " << ghost << "Tabs/LianMo 20\nwait 1\n"
      << "tap " << ghost << "Tabs/LianMo 10\nwaitfor " << ghost << "Pages/lianmoPanel(Clone)/Detail 20\n"
      << kPageSettles << "dump " << (dir / "lianmo.json").string() << "\n"
      << "tap " << ghost << "Close 10\nwait 1\n"
      << "tap " << right << "Samsara 10\nwaitfor " << samsara << "Tab2 20\nwait 1\n"
      << "tap " << samsara << "Tab2 10\nwaitfor " << samsara << "Holder/samsaraEquipPanel(Clone)/Attrs 20\n"
      << kPageSettles << "dump " << (dir / "suit.json").string() << "\n"
      << "tap " << samsara << "Close 10\nwait 1\n"
      << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/VipBtn 10\nwaitfor " << vip
      << "Tabs/Card 20\nwait 1\n"
      << "tap " << vip << "Tabs/Card 10\nwaitfor " << vip << "VipCard/cardList/Grid/Card0 20\n"
      << kPageSettles << "dump " << (dir / "card.json").string() << "\n"
      << "tap " << vip << "Frame/BtnClose 10\nwait 1\n"
      << "tap " << right << "TimeLimit 10\nwaitfor " << timed << "Tabs/Grid/Tab9013 20\nwait 1\n"
      << "tap " << timed << "Tabs/Grid/Tab9013 10\nwaitfor " << timed << "Pages/DrawCardPanel/Board/01 20\n"
      << "wait 1\ntap " << timed << "Pages/DrawCardPanel/SeeBtn 10\nwaitfor " << timed
      << "Pages/DrawCardPanel/See/OK 10\n"
      << kPageSettles << "dump " << (dir / "preview.json").string() << "\nquit\n";
    ASSERT_TRUE(PlayedThrough(road.RunAt("pagesread", s.str(), 6000, 240000, 1280, 720)));
    const auto read = [&road](const char* name) { return road.Page(name); };

    // The treasure: both columns headed, the headings below 说明 and 预览, the rows below them.
    {
        const Page p = read("treasure.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string item = treasure + "CimeliaItem/";
        EXPECT_EQ(p.Text(item + "AttributeInfos/CurTitle"), "当前属性");
        EXPECT_EQ(p.Text(item + "AttributeInfos/NextTitle"), "下一级属性");
        for (const char* button : {"IntroBtn", "PreviewBtn"})
            for (const char* title : {"AttributeInfos/CurTitle", "AttributeInfos/NextTitle"})
                EXPECT_TRUE(Apart(p.Rect(item + button), p.Rect(item + title))) << button << " and " << title;
        const std::vector<float> head = p.Rect(item + "AttributeInfos/NextTitle");
        int rows = 0;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(item + "AttributeInfos/NextAttributeGrid/", 0) != 0 ||
                !e.value("activeInHierarchy", false) || e.value("label", std::string()).empty() ||
                !e.contains("rect"))
                continue;
            ++rows;
            ASSERT_EQ(head.size(), 4u);
            EXPECT_LE(e["rect"][3].get<float>(), head[1]) << path << " lies below its heading";
        }
        EXPECT_GT(rows, 0) << "the next level's values are shown";
    }
    // 炼魔: the selected part's current and next levels, each under its heading.
    {
        const Page p = read("lianmo.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string detail = ghost + "Pages/lianmoPanel(Clone)/Detail/";
        EXPECT_EQ(p.Text(detail + "CurTitle"), "当前属性");
        EXPECT_EQ(p.Text(detail + "NextTitle"), "下一级属性");
    }
    // 套装: the worn attributes' list and the suit bonus' block do not run into each other.
    {
        const Page p = read("suit.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string attrs = samsara + "Holder/samsaraEquipPanel(Clone)/Attrs/";
        std::vector<std::vector<float>> all, suit;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (!e.value("activeInHierarchy", false) || !e.contains("rect") || path.rfind(attrs, 0) != 0)
                continue;
            if (e.value("label", std::string()).empty() && !e.contains("sprite"))
                continue;
            const auto rect = e["rect"].get<std::vector<float>>();
            if (path.rfind(attrs + "All/", 0) == 0)
                all.push_back(rect);
            else if (path.rfind(attrs + "Cur/", 0) == 0 || path.rfind(attrs + "Next/", 0) == 0)
                suit.push_back(rect);
        }
        ASSERT_FALSE(all.empty()) << "the worn attributes are listed";
        ASSERT_FALSE(suit.empty()) << "the suit's bonus is shown";
        // A clear line between the two blocks, not one running on into the other.
        float lowest = all[0][1], highest = suit[0][3];
        for (const auto& a : all)
            lowest = std::min(lowest, a[1]);
        for (const auto& b : suit)
            highest = std::max(highest, b[3]);
        EXPECT_GE(lowest - highest, 6) << "the worn list's foot and the suit block's head";
        // The bonus' values stand in the worn list's column of values.
        std::vector<float> values;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (e.value("activeInHierarchy", false) && e.contains("rect") && path.rfind(attrs, 0) == 0 &&
                path.size() > 6 && path.compare(path.size() - 6, 6, "/value") == 0)
                values.push_back((e["rect"][0].get<float>() + e["rect"][2].get<float>()) / 2);
        }
        ASSERT_GT(values.size(), 1u);
        for (const float x : values)
            EXPECT_NEAR(x, values[0], 2) << "a value out of its column";
    }
    // 特权卡: each card's price in ingots, and only the cells of the items it gives.
    {
        const Page p = read("card.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string grid = vip + "VipCard/cardList/Grid/";
        const char* const prices[] = {"300元宝", "680元宝", "1280元宝"};
        for (int c = 0; c < 3; ++c) {
            const std::string card = grid + "Card" + std::to_string(c) + "/";
            EXPECT_EQ(p.Text(card + "buyPrice/goldValue"), prices[c]) << card;
            EXPECT_TRUE(p.Shown(card + "dailyGiftGrid/P0")) << card;
            const nlohmann::json* icon = p.At(card + "dailyGiftGrid/P0/Icon");
            EXPECT_TRUE(icon && !icon->value("sprite", std::string()).empty()) << card << " shows its item";
            for (const char* cell : {"P1", "P2", "P3"})
                EXPECT_FALSE(p.Shown(card + "dailyGiftGrid/" + cell)) << card << cell << " is an empty cell";
        }
        EXPECT_EQ(p.Text(vip + "VipCard/bottom/oldPrice/goldValue"), "2260元宝");
        EXPECT_EQ(p.Text(vip + "VipCard/bottom/nowPrice/goldValue"), "1880元宝");
    }
    // The card flip's preview: twelve tiles, each a prize with its icon and its name.
    {
        const Page p = read("preview.json");
        ASSERT_FALSE(p.tree.is_discarded());
        for (int t = 0; t < 12; ++t) {
            const std::string tile = timed + "Pages/DrawCardPanel/See/Grid/Tile" + std::to_string(t) + "/";
            EXPECT_NE(p.Text(tile + "Name"), "") << tile;
            EXPECT_NE(p.Text(tile + "Name"), "<not shown>") << tile;
            const nlohmann::json* icon = p.At(tile + "Prop/Icon");
            EXPECT_TRUE(icon && !icon->value("sprite", std::string()).empty()) << tile << " shows its prize";
        }
    }
}

}  // namespace
