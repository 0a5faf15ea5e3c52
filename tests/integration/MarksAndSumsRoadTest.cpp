#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "platform/ui/Caption.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::kPageSettles;
using walk::Root;

struct Screen {
    int width, height;
};

using Page = DumpTree;

bool Apart(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == 4 && b.size() == 4 && (a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1]);
}

bool MiddleWithin(const std::vector<float>& inner, const std::vector<float>& outer) {
    if (inner.size() != 4 || outer.size() != 4)
        return false;
    const float x = (inner[0] + inner[2]) / 2, y = (inner[1] + inner[3]) / 2;
    const float w = outer[2] - outer[0], h = outer[3] - outer[1];
    return x > outer[0] + 0.2f * w && x < outer[2] - 0.2f * w && y > outer[1] + 0.2f * h &&
           y < outer[3] - 0.2f * h;
}

class MarksAndSumsRoadTest : public ::testing::TestWithParam<Screen> {};

// The real client on the local server, at each screen, opens in turn the magic armour, the ghost
// window's 炼魔 page and the recharge page, pays the cheapest row, and is carried to the guild
// boss map; each reads as a player sees it there: the armour's locks are glyphs large enough to
// read beside each piece's name, the 炼魔 totals have their heading and each part slot names its
// part across its middle, the recharge page's words and bar count one sum at VIP 0 and at VIP 2,
// each card's first-purchase badge lies clear of its icon, and the long map name's banner lies
// clear of every button of the top-right rows, the activity timer among them.
TEST_P(MarksAndSumsRoadTest, LocksSumsBadgesAndBanner_ReadWhole) {
    const Screen screen = GetParam();
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    server.Command("pay-auto-notify on");
    ASSERT_FALSE(server.WaitFor("ok pay-auto-notify", 5000).empty());
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string armour = Root("UIMagicJiaActive"), ghost = Root("UIMoHun"), vip = Root("UIVipPrepaid");
    const std::string lianmo = ghost + "Pages/lianmoPanel(Clone)/";
    const std::string rows = vip + "Prepaid/List/Scroll/Grid/";
    const std::string banner = Root("UIMain") + "MapName/Banner";
    const fs::path ready = dir / "ready.json";
    std::ostringstream s;
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone << "tap " << bottom << "HpMp/back 10\nwait 1\n"
      << "tap " << grid << "MagicJia 10\nwaitfor " << armour << "Armour/Ding0 20\n"
      << kPageSettles << "dump " << (dir / "armour.json").string() << "\n"
      << "tap " << armour << "PanelFrame/BtnClose 10\nwait 1\n"
      << "tap " << grid << "MoHun 10\nwaitfor " << ghost << "Tabs/LianMo 20\nwait 1\n"
      << "tap " << ghost << "Tabs/LianMo 10\nwaitfor " << lianmo << "Detail 20\n"
      << kPageSettles << "dump " << (dir / "lianmo.json").string() << "\n"
      << "tap " << ghost << "Close 10\nwait 1\n"
      << "tap " << kUiAnchors << "Anchor(TopLeft)/HeadInfo/VipBtn 10\nwaitfor " << vip << "Tabs/Pay 20\n"
      << "tap " << vip << "Tabs/Pay 10\nwaitfor " << rows << "Row(Clone) 20\nwait 1\n"
      << kPageSettles << "dump " << (dir / "vip0.json").string() << "\n"
      << "tap " << rows << "Row 10\nwaittext VIP2 30\nwait 1\n"
      << "dump " << (dir / "vip2.json").string() << "\n"
      << "tap " << vip << "Frame/BtnClose 10\nwaitgone " << banner << " 30\nwait 1\n"
      << "dump " << ready.string() << "\n"
      << "waitfor " << banner << " 90\nwait 1.2\ndump " << (dir / "banner.json").string() << "\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.RunAt("markssums" + std::to_string(screen.width), s.str(), 6000, 240000, screen.width,
                         screen.height, {"--set", "desktopPayOutcome=success"});
        ended = true;
    });
    // Carried to the guild boss map, whose name is long, once the town's banner has gone.
    if (AwaitFile(ready, ended))
        server.Command("transfer 2005");
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    const auto read = [&road](const char* name) { return road.Page(name); };
    const float scale = static_cast<float>(screen.height) / 720.0f;

    // 幻甲: six locks, each a glyph written at a size that reads, beside its piece's name and off
    // its face.
    {
        const Page p = read("armour.json");
        ASSERT_FALSE(p.tree.is_discarded());
        for (int i = 0; i < 6; ++i) {
            const std::string lock = armour + "Armour/Ding" + std::to_string(i);
            const std::string piece = armour + "Armour/Lian" + std::to_string(i) + "/";
            ASSERT_TRUE(p.Shown(lock)) << lock;
            const nlohmann::json* e = p.At(lock);
            EXPECT_EQ(e->value("caption", std::string()), "锁") << lock;
            const std::vector<float> r = p.Rect(lock);
            ASSERT_EQ(r.size(), 4u) << lock;
            const Engine::UI::CaptionFit fit =
                Engine::UI::FitCaption(Engine::UI::DecodeUtf8("锁"), r[2] - r[0], r[3] - r[1]);
            EXPECT_GE(fit.px, static_cast<int>(14 * scale)) << lock << " is written too small to read";
            EXPECT_NE(p.Text(piece + "Name"), "") << piece;
            EXPECT_TRUE(Apart(r, p.Rect(piece + "Name"))) << lock << " and its name";
            EXPECT_TRUE(Apart(r, p.Rect(piece + "Face"))) << lock << " and its face";
        }
    }
    // 炼魔: the totals under their heading; each slot names its part across its middle.
    {
        const Page p = read("lianmo.json");
        ASSERT_FALSE(p.tree.is_discarded());
        EXPECT_EQ(p.Text(lianmo + "Totals/Heading"), "总属性");
        const std::vector<float> head = p.Rect(lianmo + "Totals/Heading"),
                                 first = p.Rect(lianmo + "Totals/Row0");
        ASSERT_EQ(head.size(), 4u);
        ASSERT_EQ(first.size(), 4u);
        EXPECT_GE(head[1], first[3]) << "the heading stands above the first total";
        const char* const parts[] = {"天魂", "地魂", "命魂", "尸狗", "伏矢",
                                     "雀阴", "吞贼", "非毒", "除秽", "臭肺"};
        for (int i = 0; i < 10; ++i) {
            const std::string slot = lianmo + "Slots/Slot" + std::to_string(i);
            EXPECT_EQ(p.Text(slot + "/Name"), parts[i]) << slot;
            EXPECT_TRUE(MiddleWithin(p.Rect(slot + "/Name"), p.Rect(slot)))
                << slot << "'s name off its middle";
        }
    }
    // The recharge page: the words above the bar and the bar count one sum in yuan, at VIP 0 and
    // once 10 yuan are paid (VIP 2, 20 yuan asked of VIP 3).
    {
        const Page p = read("vip0.json");
        ASSERT_FALSE(p.tree.is_discarded());
        EXPECT_EQ(p.Text(vip + "Level/Vip"), "VIP0");
        EXPECT_EQ(p.Text(vip + "Level/Next/Money"), "1");
        EXPECT_EQ(p.Text(vip + "Level/Next/NextLv"), "1");
        EXPECT_EQ(p.Text(vip + "Progress/Text"), "已充值0/1元");
        // Each card's first-purchase badge clear of its icon (the icon's caption within it).
        const auto badges = p.Rects(rows + "Row/Double"), icons = p.Rects(rows + "Row/Icon");
        const auto cloneBadges = p.Rects(rows + "Row(Clone)/Double"),
                   cloneIcons = p.Rects(rows + "Row(Clone)/Icon");
        ASSERT_EQ(badges.size(), 1u);
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_TRUE(Apart(badges[0], icons[0])) << "the first card's badge over its icon";
        ASSERT_FALSE(cloneBadges.empty());
        ASSERT_FALSE(cloneIcons.empty());
        // Each badge against its own card's icon, the nearest (a card the list cuts off at its
        // edge may show one without the other).
        const auto centre = [](const std::vector<float>& r, int axis) { return (r[axis] + r[axis + 2]) / 2; };
        for (std::size_t i = 0; i < cloneBadges.size(); ++i) {
            const std::vector<float>* own = &cloneIcons[0];
            float best = 1e9f;
            for (const auto& icon : cloneIcons) {
                const float dx = centre(icon, 0) - centre(cloneBadges[i], 0),
                            dy = centre(icon, 1) - centre(cloneBadges[i], 1);
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    own = &icon;
                }
            }
            EXPECT_TRUE(Apart(cloneBadges[i], *own)) << "card " << i + 1 << "'s badge over its icon";
        }
    }
    {
        const Page p = read("vip2.json");
        ASSERT_FALSE(p.tree.is_discarded());
        EXPECT_EQ(p.Text(vip + "Level/Vip"), "VIP2");
        EXPECT_EQ(p.Text(vip + "Level/Next/Money"), "10");
        EXPECT_EQ(p.Text(vip + "Level/Next/NextLv"), "3");
        EXPECT_EQ(p.Text(vip + "Progress/Text"), "已充值10/20元");
    }
    // The guild boss map's banner: its long name clear of every shown button of the top-right rows.
    {
        const Page p = read("banner.json");
        ASSERT_FALSE(p.tree.is_discarded());
        EXPECT_EQ(p.Text(banner + "/Name"), "行会首领之地");
        const std::vector<float> name = p.Rect(banner + "/Name");
        ASSERT_EQ(name.size(), 4u);
        int buttons = 0;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(grid, 0) != 0 || path.find('/', grid.size()) != std::string::npos ||
                !e.value("activeInHierarchy", false) || !e.contains("rect"))
                continue;
            ++buttons;
            EXPECT_TRUE(Apart(name, e["rect"].get<std::vector<float>>())) << "the banner over " << path;
        }
        EXPECT_GT(buttons, 12) << "the rows are shown";
        EXPECT_TRUE(p.Shown(grid + "ActivityTime")) << "the activity timer is up";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MarksAndSumsRoadTest,
                         ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
