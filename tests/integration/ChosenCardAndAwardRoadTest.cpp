#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

// The first shown label under `under` whose text holds `text`, or null.
const nlohmann::json* ShownLabel(const Page& p, const std::string& under, const std::string& text) {
    for (const auto& e : p.tree["objects"])
        if (e.value("activeInHierarchy", false) && e.value("path", "").rfind(under, 0) == 0 &&
            e.value("label", "").find(text) != std::string::npos)
            return &e;
    return nullptr;
}

// The real client on the local server at the small screen: the open-server bundles' chosen card
// carries its ring and the ring follows a tap to another card, with that card's tip; the lottery's
// award dialog shows what a draw again costs once, the notice of what was spent over none of its
// words.
TEST(ChosenCardAndAwardRoadTest, BundleRingFollowsTheTap_AwardCostReadsOnce) {
    DevServerProcess server({"--start-level", "60"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const fs::path dir = road.client.dataDir();
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string gifts = Root("UIOpenServerActivity"), lottery = Root("UILottery"),
                      award = Root("UILotteryAward");
    const std::string cards = gifts + "RightContent/SpecialBundles/Bundles/BundlesGrid/";
    std::ostringstream s;
    s << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
      << kLoginNoticesGone
      // The bundles as the window opens, then the second card tapped.
      << "tap " << grid << "SaleBag 30\nwaitfor " << cards << "BundleItem(Clone)[1] 30\nwait 1.5\n"
      << kPageSettles << "dump " << (dir / "first.json").string() << "\n"
      << "tap " << cards << "BundleItem(Clone)[1] 10\nwait 1\n"
      << kPageSettles << "dump " << (dir / "second.json").string() << "\n"
      << "tap " << gifts << "PanelFrame/BtnClose 10\nwaitgone " << gifts
      << "PanelFrame/BtnClose 10\nwait 1\n"
      // Ten draws of the lottery, once the notices of what came before have floated away: the
      // award dialog, with the spend's notice up.
      << "tap " << grid << "Lottery 30\nwaitfor " << lottery << "RightContent/Lottery/Ten 30\nwait 1\n"
      << "waitgone " << Root("UIMessage") << "Object/UIMessageNode(Clone) 20\ntap " << lottery
      << "RightContent/Lottery/Ten 10\nwaitfor " << award << "Content/Prizes/Grid/Cell 30\n"
      << "waittext 消耗元宝 10\n"
      << kPageSettles << "dump " << (dir / "award.json").string() << "\nquit\n";
    std::vector<std::string> extra{"--set", "screenWidth=1280", "--set", "screenHeight=720"};
    for (const std::string& a : BackToBack())
        extra.push_back(a);
    const ClientRun run = road.Run("chosen", s.str(), 6000, 240000, extra);
    const std::string tail = run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    ASSERT_FALSE(run.timedOut) << tail;
    ASSERT_TRUE(run.Printed("input script: quit")) << tail;
    const auto read = [&dir](const char* name) {
        std::ifstream in(dir / name);
        return Page{nlohmann::json::parse(in, nullptr, false)};
    };

    // The window opens on the first bundle: its card alone is ringed; a tap on the second moves
    // the ring there and the tip above the goods names the second bundle. (The cards' copies share
    // one path: they are told apart by where they stand.)
    const std::string tips = gifts + "RightContent/SpecialBundles/Content/Tips";
    std::vector<std::string> chosen;
    for (const char* name : {"first.json", "second.json"}) {
        const Page p = read(name);
        ASSERT_FALSE(p.tree.is_discarded()) << name;
        std::vector<std::vector<float>> rings;
        std::vector<std::pair<float, std::string>> captions;  // by the card's left edge
        for (const auto& e : p.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(cards, 0) != 0 || !e.value("activeInHierarchy", false) || !e.contains("rect"))
                continue;
            const std::vector<float> r = e["rect"].get<std::vector<float>>();
            if (path.size() > 15 && path.compare(path.size() - 15, 15, "/Selection/Ring") == 0) {
                EXPECT_EQ(e.value("sprite", std::string()), "check_on") << name;
                rings.push_back(r);
            } else if (path.size() > 8 && path.compare(path.size() - 8, 8, "/Caption") == 0) {
                captions.emplace_back(r[0], e.value("label", std::string()));
            }
        }
        ASSERT_EQ(rings.size(), 1u) << name << ": one card, the chosen one, is ringed";
        ASSERT_GE(captions.size(), 2u) << name;
        std::sort(captions.begin(), captions.end());
        std::string inside;
        for (const auto& [left, text] : captions)
            if (left > rings[0][0] && left < rings[0][2])
                inside = text;
        ASSERT_FALSE(inside.empty()) << name << ": the ring stands round a card";
        EXPECT_EQ(inside, captions[chosen.size()].second)
            << name << ": the ring is on the " << (chosen.empty() ? "first" : "second") << " card";
        EXPECT_EQ(p.Text(tips).rfind(inside, 0), 0u)
            << name << ": the tip is the chosen bundle's, " << p.Text(tips) << " under " << inside;
        chosen.push_back(inside);
    }
    EXPECT_NE(chosen[0], chosen[1]);

    // The award: the price of drawing again under its button, and the notice of the ingots spent
    // clear of the dialog's face, not a second cost line on it.
    const Page p = read("award.json");
    ASSERT_FALSE(p.tree.is_discarded());
    EXPECT_EQ(p.Text(award + "Content/AgainCost/Cost"), "1000");
    const std::vector<float> face = p.Rect(award + "Content"), again = p.Rect(award + "Content/Again");
    ASSERT_TRUE(face.size() == 4 && again.size() == 4);
    const std::vector<float> cost = p.Rect(award + "Content/AgainCost/Cost");
    ASSERT_EQ(cost.size(), 4u);
    EXPECT_TRUE(cost[1] >= face[1] && cost[3] <= again[1]) << "the price lies under its button, on the face";
    const nlohmann::json* spent = ShownLabel(p, kUiAnchors, "消耗元宝");
    ASSERT_NE(spent, nullptr) << "the spend's notice is up";
    // The credit the draw earns is named as the credit shop names it.
    EXPECT_NE(ShownLabel(p, kUiAnchors, "获得积分"), nullptr) << "the credit's notice names 积分";
    const std::vector<float> notice = (*spent)["rect"].get<std::vector<float>>();
    ASSERT_EQ(notice.size(), 4u);
    // The draw's notices stack over the front window (the credit it earns above the spend), so the
    // spend's line may reach the face: it must cover none of the face's words or figures.
    for (const auto& e : p.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(award + "Content/", 0) != 0 || !e.value("activeInHierarchy", false) ||
            !e.contains("label") || e.value("label", std::string()).empty() || !e.contains("rect"))
            continue;
        const std::vector<float> r = e["rect"].get<std::vector<float>>();
        ASSERT_EQ(r.size(), 4u);
        EXPECT_TRUE(r[2] <= notice[0] || notice[2] <= r[0] || r[3] <= notice[1] || notice[3] <= r[1])
            << "the spend's notice lies over " << path << " (" << e.value("label", std::string()) << ")";
    }
}

}  // namespace
