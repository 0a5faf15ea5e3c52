#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"
#include "WalkJudge.h"

namespace ChosenAndWordedRoad {

namespace fs = std::filesystem;
using walk::kLoginNoticesGone;
using walk::kPageSettles;
using walk::Root;

using Page = DumpTree;

// The shown objects whose path starts with `prefix` and ends with `leaf`.
std::vector<const nlohmann::json*> ShownUnder(const Page& p, const std::string& prefix,
                                              const std::string& leaf) {
    std::vector<const nlohmann::json*> out;
    for (const auto& e : p.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(prefix, 0) == 0 && path.size() >= leaf.size() &&
            path.compare(path.size() - leaf.size(), leaf.size(), leaf) == 0 &&
            e.value("activeInHierarchy", false))
            out.push_back(&e);
    }
    return out;
}

// The real client on the local server at the small screen, level 80: the wing's cost row and
// blessing bar, the treasure's cost bar, the settings' push page after the base page changed a
// flag, the welfare hall's chosen entry and the card flip's countdown, each as a player reads them.
TEST(ChosenAndWordedRoadTest, CostsBarsBoxesChosenEntryAndCountdown_ReadAsMeant) {
    DevServerProcess server({"--start-level", "80"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/", buttons = bottom + "BottomBtn/GameObject/";
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string wing = Root("UIWing"), treasure = Root("UICimelia"), settings = Root("UISystem"),
                      hall = Root("UIRewardActivity"), timed = Root("UITimeLimitActivity");
    std::ostringstream s;
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone << "tap " << bottom
      << "HpMp/back 10\nwait 1\n"
      // The wing's training page.
      << "tap " << buttons << "Wing 10\nwaitfor " << wing << "Wing/Left/Cost/NeedCaption 20\n"
      << kPageSettles << "dump " << (dir / "wing.json").string() << "\n"
      << "tap " << wing
      << "Close 10\nwait 1\n"
      // The treasure window.
      << "tap " << buttons << "TreasureButton 10\nwaitfor " << treasure << "PanelFrame/BtnClose 20\n"
      << kPageSettles << "dump " << (dir / "treasure.json").string() << "\n"
      << "tap " << treasure
      << "PanelFrame/BtnClose 10\nwait 1\n"
      // The settings: titles off on the base page, then the push page.
      << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Set 10\nwaitfor " << settings
      << "Pages/Base/Title 20\n"
      << "wait 1\ntap " << settings << "Pages/Base/Title 10\nwait 1\ntap " << settings << "Tabs/Push 10\n"
      << "waitfor " << settings << "Pages/Push/Title 10\n"
      << kPageSettles << "dump " << (dir / "push.json").string() << "\n"
      << "tap " << settings << "Tabs/Base 10\nwait 1\ntap " << settings << "Pages/Base/Title 10\nwait 1\ntap "
      << settings
      << "Close 10\nwait 1\n"
      // The welfare hall.
      << "tap " << grid << "Reward 10\nwaitfor " << hall << "Close 20\n"
      << kPageSettles << "dump " << (dir / "hall.json").string() << "\n"
      << "tap " << hall
      << "Close 10\nwait 1\n"
      // The card flip.
      << "tap " << grid << "TimeLimit 10\nwaitfor " << timed << "Tabs/Grid/Tab9013 20\nwait 1\n"
      << "tap " << timed << "Tabs/Grid/Tab9013 10\nwaitfor " << timed << "Pages/DrawCardPanel/CD 20\n"
      << kPageSettles << "dump " << (dir / "flip.json").string() << "\nquit\n";
    ASSERT_TRUE(PlayedThrough(road.RunAt("worded", s.str(), 8000, 300000, 1280, 720)));
    const auto read = [&road](const char* name) { return road.Page(name); };

    // The wing: the row of what a training takes says 消耗, the owned row 拥有; the blessing bar's
    // fill is drawn apart from its track.
    {
        const Page p = read("wing.json");
        ASSERT_FALSE(p.tree.is_discarded());
        EXPECT_EQ(p.Text(wing + "Wing/Left/Cost/NeedCaption"), "消耗");
        EXPECT_EQ(p.Text(wing + "Wing/Left/Cost/HaveCaption"), "拥有");
        EXPECT_NE(p.Sprite(wing + "Wing/Left/Bar/Fill"), p.Sprite(wing + "Wing/Left/Bar"));
    }
    // The treasure: the cost bar, with more owned than needed, is full and drawn apart from its
    // track.
    {
        const Page p = read("treasure.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const auto bars = ShownUnder(p, treasure, "ConsumMaterial/ConsumSlider");
        ASSERT_FALSE(bars.empty());
        const nlohmann::json& bar = *bars.front();
        const std::string path = bar.value("path", "");
        const std::string figure = p.Text(path + "/ConsumNum");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(figure, m, std::regex("(\\d+)/(\\d+)"))) << figure;
        const float owned = std::stof(m[1].str()), needed = std::stof(m[2].str());
        EXPECT_NEAR(bar.value("progress", -1.0f) >= 1 ? 1.0f : bar.value("progress", -1.0f),
                    owned >= needed ? 1.0f : owned / needed, 0.01f);
        const nlohmann::json* fill = p.At(path + "/Fill");
        ASSERT_NE(fill, nullptr);
        EXPECT_NE(fill->value("sprite", std::string()), bar.value("sprite", std::string()));
        EXPECT_NEAR(fill->value("fillAmount", 0.0f), owned >= needed ? 1.0f : owned / needed, 0.01f);
    }
    // The push page: its title box shows the titles the base page turned off; its other boxes
    // show theirs.
    {
        const Page p = read("push.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const nlohmann::json* title = p.At(settings + "Pages/Push/Title");
        const nlohmann::json* bind = p.At(settings + "Pages/Push/Bind");
        ASSERT_TRUE(title && bind);
        EXPECT_FALSE((*title)["toggle"][1].get<bool>()) << "the titles are off";
        EXPECT_TRUE((*bind)["toggle"][1].get<bool>());
        const nlohmann::json* tick = p.At(settings + "Pages/Push/Title/Check");
        ASSERT_NE(tick, nullptr);
        EXPECT_FALSE(tick->contains("rect")) << "its tick is not drawn";
        EXPECT_TRUE(p.At(settings + "Pages/Push/Bind/Check")->contains("rect"));
    }
    // The welfare hall: exactly one entry of the list is drawn chosen, none as unavailable.
    {
        const Page p = read("hall.json");
        ASSERT_FALSE(p.tree.is_discarded());
        int chosen = 0, entries = 0;
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(hall + "List/Grid/", 0) != 0 || !e.value("activeInHierarchy", false) ||
                path.find('/', (hall + "List/Grid/").size()) != std::string::npos)
                continue;
            ++entries;
            chosen += e.value("sprite", std::string()) == "ui_common_btn_304";
            EXPECT_NE(e.value("sprite", std::string()), "ui_common_btn_303")
                << path << " reads as unavailable";
        }
        EXPECT_GE(entries, 2);
        EXPECT_EQ(chosen, 1);
    }
    // The card flip: the countdown has its word on its own row, just left of it.
    {
        const Page p = read("flip.json");
        ASSERT_FALSE(p.tree.is_discarded());
        const std::string panel = timed + "Pages/DrawCardPanel/";
        EXPECT_TRUE(std::regex_match(p.Text(panel + "CD"), std::regex("\\d\\d:\\d\\d:\\d\\d")))
            << p.Text(panel + "CD");
        EXPECT_EQ(p.Text(panel + "CDWord"), "洗牌倒计时:");
        const std::vector<float> word = p.Rect(panel + "CDWord"), figure = p.Rect(panel + "CD");
        ASSERT_TRUE(word.size() == 4 && figure.size() == 4);
        EXPECT_LE(word[2], figure[0]);
        EXPECT_GE(word[2], figure[0] - 16) << "the word stands beside its figure";
        EXPECT_NEAR((word[1] + word[3]) / 2, (figure[1] + figure[3]) / 2, 2.0f);
    }
}

}  // namespace ChosenAndWordedRoad
