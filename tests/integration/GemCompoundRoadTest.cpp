#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DumpPage.h"
#include "ScriptedRoad.h"
#include "support/ShippedText.h"

namespace {

const std::string kForge = kUiAnchors + "Anchor(Center)/UIForge/UIForge(Clone)/Forge/";
const std::string kPage = kForge + "UIGemCompound(Clone)/";
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";

bool Has(const std::vector<std::string>& all, const std::string& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
}

// A role carrying five level-1 life gems and two level-1 crit gems opens the forge from the bottom
// bar and its 宝石合成 tab: the tab is marked and the page alone is shown, its gems listed with
// their levels, the buttons and both prices worded. The life stack chosen fills the three slots,
// shows the gem it makes and the price of one compound and of the whole stack; 合成 turns three of
// the five into one level-2 gem, which the list then holds, and the server was asked once and said
// yes. The filter lists one kind only. Leaving by the 强化 tab shows that page and hides the gems'.
// At both screens, each with its picture.
TEST(GemCompoundRoadTest, TheForgesGemTab_CompoundsThreeGemsIntoOne) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto log =
            std::filesystem::temp_directory_path() /
            ("gem-compound-" + std::to_string(::getpid()) + "-" + std::to_string(width) + ".jsonl");
        std::filesystem::remove(log);
        DevServerProcess server({"--log", log.string(), "--start-items", "2100101,5;2100901,2"});
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const std::string size = std::to_string(width);
        // With WALK_PICTURES set to a folder, the pictures are left there.
        const char* keep = std::getenv("WALK_PICTURES");
        const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
        const auto shot = [&](const std::string& name) {
            return "dump " + (dir / (name + ".json")).string() + "\npicture " +
                   (pictures / ("UIGemCompound-" + name + "-" + size + ".png")).string() + "\n";
        };
        std::ostringstream script;
        script << "waitfor " << kBottom << "HpMp/back 120\n"
               << "wait 4\n"
               << "tapif " << kBottom << "BottomBtn/Close 1\nwait 1\n"
               << "tap " << kBottom << "HpMp/back 10\nwait 1\n"
               << "tap " << kBottom << "BottomBtn/GameObject/ForgeButton 10\n"
               << "waitfor " << kForge << "Tabs/GemCompound 20\n"
               << "wait 1\n"
               << "tap " << kForge << "Tabs/GemCompound 5\n"
               << "waitfor " << kPage << "Right/Scroll/Grid/Cell(Clone)/Icon 10\n"
               << "wait 1\n"
               << shot("opened") << "tap " << kPage << "Right/Scroll/Grid/Cell(Clone) 5\n"
               << "wait 1\n"
               << shot("chosen") << "tap " << kPage << "Left/CompoundBtn 5\n"
               << "wait 1.5\n"
               << "answered 10\n"
               << "wait 1\n"
               << shot("compounded") << "tap " << kPage << "Right/Filter 5\n"
               << "waitfor " << kPage << "Right/Types/Grid/Item_Stone_Type_Crit 5\n"
               << "wait 1\n"
               << shot("filter") << "tap " << kPage << "Right/Types/Grid/Item_Stone_Type_Crit 5\n"
               << "wait 1\n"
               << shot("crit") << "tap " << kForge << "Tabs/Intensify 5\n"
               << "wait 1\n"
               << shot("left") << "quit\n";
        const ClientRun run = road.RunAt("gemcompound", script.str(), 6000, 180000, width, height,
                                         {"--screenshot", (dir / "end.png").string()});
        ASSERT_TRUE(PlayedThrough(run));
        EXPECT_FALSE(run.Printed("cannot be tapped")) << run.output;

        // The tab marked and its page alone.
        const dump_page::Page forge = dump_page::Read(dir / "opened.json", kForge);
        EXPECT_EQ(forge.Label("Tabs/GemCompound/Label"), ShippedText(9700001));
        EXPECT_EQ(forge.Sprite("Tabs/GemCompound"), "ui_common_tab_01");
        EXPECT_EQ(forge.Sprite("Tabs/Intensify"), "ui_common_tab_04");
        EXPECT_NE(forge.Sprite("Tabs/GemCompound/Select/Bar"), "<none>")
            << "the marker stands on the gem tab";
        EXPECT_EQ(forge.Sprite("IntensifyPanel/Left/Icon"), "<none>") << "the strengthen page is hidden";
        const dump_page::Page opened = dump_page::Read(dir / "opened.json", kPage);
        EXPECT_EQ(opened.Label("Left/CompoundBtn/Caption"), ShippedText(1090041));
        EXPECT_EQ(opened.Label("Left/OneKeyBtn/Caption"), ShippedText(9700002));
        EXPECT_EQ(opened.Label("Right/Filter/Title"), ShippedText(30015));
        const std::vector<std::string> levels = opened.Labels("Right/Scroll/Grid/Cell(Clone)/Level");
        EXPECT_EQ(std::count(levels.begin(), levels.end(), "1级"), 2) << "both stacks listed";
        EXPECT_EQ(opened.Label("Right/Types"), "<none>") << "the drop-down opens closed";
        EXPECT_EQ(opened.Label("Left/Consume/Word"), "<none>")
            << "no price and no word before a gem is chosen";
        EXPECT_EQ(opened.Label("Left/Hint"), ShippedText(1011541)) << "the empty slots say how they fill";
        EXPECT_EQ(opened.Label("Right/Empty"), "<none>") << "a list with gems says it is empty";

        // The life stack chosen: three slots, what it makes, both prices.
        const dump_page::Page chosen = dump_page::Read(dir / "chosen.json", kPage);
        for (const char* slot : {"Left/Slots/Slot0/Name", "Left/Slots/Slot1/Name", "Left/Slots/Slot2/Name"})
            EXPECT_EQ(chosen.Label(slot), "1级生命宝石") << slot;
        EXPECT_EQ(chosen.Label("Left/Result/Name"), "2级生命宝石");
        EXPECT_EQ(chosen.Label("Left/Consume"), "100");
        EXPECT_EQ(chosen.Label("Left/Consume/Word"), ShippedText(1091913));
        EXPECT_EQ(chosen.Label("Left/OneKeyConsume"), "100") << "five gems make one compound";
        EXPECT_EQ(chosen.Label("Left/OneKeyConsume/Word"), ShippedText(1091913));
        EXPECT_NE(chosen.Sprite("Right/Scroll/Grid/Cell(Clone)/Choose"), "<none>") << "the cell is marked";
        EXPECT_EQ(chosen.Label("Left/Hint"), "<none>") << "the hint stays over chosen gems";

        // Compounded: a level-2 gem listed, the panel emptied (two are left, too few to go on).
        const dump_page::Page done = dump_page::Read(dir / "compounded.json", kPage);
        const std::vector<std::string> after = done.Labels("Right/Scroll/Grid/Cell(Clone)/Level");
        EXPECT_TRUE(Has(after, "2级")) << "the level-2 gem is listed";
        EXPECT_EQ(std::count(after.begin(), after.end(), "1级"), 2);
        EXPECT_EQ(done.Label("Left/Result/Name"), "");
        EXPECT_EQ(done.Label("Left/Slots/Slot0/Name"), "");
        EXPECT_EQ(done.Label("Left/Hint"), ShippedText(1011541)) << "the emptied slots say how they fill";

        // The drop-down open over the list, then the crit kind alone.
        const dump_page::Page filter = dump_page::Read(dir / "filter.json", kPage);
        const std::vector<std::string> kinds = filter.LabelsUnder("Right/Types/Grid/");
        EXPECT_EQ(kinds.size(), 12u) << "all kinds, and each of the eleven";
        EXPECT_TRUE(Has(kinds, ShippedText(30015)));
        for (const std::string& kind : kinds)
            EXPECT_FALSE(kind.empty() || kind.find_first_not_of("0123456789") == std::string::npos)
                << "a kind named by its id: " << kind;
        const dump_page::Page crit = dump_page::Read(dir / "crit.json", kPage);
        EXPECT_EQ(crit.Label("Right/Types"), "<none>") << "a kind chosen closes the drop-down";
        EXPECT_NE(crit.Label("Right/Filter/Title"), ShippedText(30015));
        const std::vector<std::string> critLevels = crit.Labels("Right/Scroll/Grid/Cell(Clone)/Level");
        EXPECT_EQ(std::count(critLevels.begin(), critLevels.end(), "1级"), 1);
        EXPECT_FALSE(Has(critLevels, "2级"));

        // Left by another tab: that page shown, the gems' hidden, the gem tab unmarked.
        const dump_page::Page left = dump_page::Read(dir / "left.json", kForge);
        EXPECT_EQ(left.Sprite("Tabs/GemCompound"), "ui_common_tab_04");
        EXPECT_EQ(left.Sprite("Tabs/Intensify"), "ui_common_tab_01");
        EXPECT_NE(left.Sprite("IntensifyPanel/Left/Icon"), "<none>");
        EXPECT_EQ(left.Label("UIGemCompound(Clone)/Left/CompoundBtn/Caption"), "<none>");

        int asked = 0, yes = 0;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded())
                continue;
            if (j.value("id", 0) == 17019 && j.value("dir", "") == "recv")
                ++asked;
            // A compound done answers a non-zero code, the one the client's success sound plays on.
            if (j.value("id", 0) == 17020 && j.value("dir", "") == "send" && j["fields"].value("ret", 0) != 0)
                ++yes;
        }
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(yes, 1);
        std::filesystem::remove(log);
    }
}

// A role with no gem opens the 宝石合成 tab: the empty slots say how they fill and the empty list
// says the bag holds no gem (they stood as bare frames, where 强化 and 熔炼 say theirs), each on its
// own, at both screens.
TEST(GemCompoundRoadTest, WithNoGem_TheSlotsAndTheListSayWhy) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        DevServerProcess server;
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        std::ostringstream script;
        script << "waitfor " << kBottom << "HpMp/back 120\nwait 4\ntapif " << kBottom
               << "BottomBtn/Close 1\nwait 1\ntap " << kBottom << "HpMp/back 10\nwait 1\ntap " << kBottom
               << "BottomBtn/GameObject/ForgeButton 10\nwaitfor " << kForge
               << "Tabs/GemCompound 20\nwait 1\ntap " << kForge << "Tabs/GemCompound 5\nwaitfor " << kPage
               << "Right/Filter 10\nwait 1\ndump " << (dir / "empty.json").string() << "\nquit\n";
        const ClientRun run = road.RunAt("gemnone", script.str(), 4000, 120000, width, height);
        ASSERT_TRUE(PlayedThrough(run));
        const DumpTree t = road.Page("empty.json");
        EXPECT_EQ(t.Text(kPage + "Left/Hint"), ShippedText(1011541));
        EXPECT_EQ(t.Text(kPage + "Right/Empty"), ShippedText(1011542));
        // Each hint stands clear of every other text of the page.
        for (const char* hint : {"Left/Hint", "Right/Empty"}) {
            const std::vector<float> h = t.Rect(kPage + hint);
            ASSERT_EQ(h.size(), 4u) << hint;
            for (const auto& o : t.tree["objects"]) {
                const std::string p = o.value("path", "");
                if (p.rfind(kPage, 0) != 0 || p == kPage + hint || !o.value("activeInHierarchy", false) ||
                    o.value("label", std::string()).empty() || !o.contains("rect"))
                    continue;
                const std::vector<float> r = o["rect"].get<std::vector<float>>();
                EXPECT_FALSE(RectsMeet({h[0], h[1], h[2], h[3]}, {r[0], r[1], r[2], r[3]}))
                    << hint << " lies over " << p << " (" << o.value("label", std::string()) << ")";
            }
        }
    }
}

}  // namespace
