#include <gtest/gtest.h>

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

bool Inside(const std::vector<float>& inner, const std::vector<float>& outer) {
    return inner.size() == 4 && outer.size() == 4 && inner[0] >= outer[0] - 1 && inner[1] >= outer[1] - 1 &&
           inner[2] <= outer[2] + 1 && inner[3] <= outer[3] + 1;
}

bool Overlap(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == 4 && b.size() == 4 && a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// What a combo panel must be to read: its heading and its close inside its own face, the face not
// the window's, and every label of the page beneath that face drawn under it (a later panel, or a
// higher depth in the same one).
void ExpectAPanelOverItsPage(const DumpTree& p, const std::string& page, const std::string& combo,
                             const std::string& back, const std::vector<std::string>& inside) {
    SCOPED_TRACE(combo);
    ASSERT_TRUE(p.Shown(combo + back)) << "the combo panel is open";
    const std::vector<float> face = p.Rect(combo + back);
    for (const std::string& part : inside) {
        ASSERT_TRUE(p.Shown(combo + part)) << part;
        EXPECT_TRUE(Inside(p.Rect(combo + part), face)) << part << " stands outside the panel's face";
    }
    EXPECT_NE(p.Sprite(combo + back), "dialog_bg") << "the panel is drawn in its window's own face";
    const nlohmann::json* b = p.At(combo + back);
    ASSERT_NE(b, nullptr);
    const auto order = [](const nlohmann::json& e) {
        const auto d = e["draw"];
        return std::vector<double>{d[0].get<double>(), d[1].get<double>(),
                                   d.size() > 2 ? d[2].get<double>() : 0};
    };
    const std::vector<double> faceOrder = order(*b);
    for (const auto& e : p.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(page, 0) != 0 || path.rfind(combo, 0) == 0 || !e.value("activeInHierarchy", false) ||
            e.value("label", "").empty() || !e.contains("rect") || !e.contains("draw"))
            continue;
        if (Overlap(e["rect"].get<std::vector<float>>(), face))
            EXPECT_LT(order(e), faceOrder)
                << path << " (" << e.value("label", "") << ") prints over the panel";
    }
}

}  // namespace

// The real client on the local server opens the castle suit's combo panel and 炼魔's, at the small
// and the wide screen, and each reads as a pop-up of its own: on a face of its own colour, drawn
// over the page it opens on, with its tier's heading and its close button inside it. The castle
// suit's stood a short back centred under a heading left above it, over the 衣服 slot, in the
// window's own colour; 炼魔's drew under the window's panel, its rows among the totals.
TEST(ComboPanelsRoadTest, BothCombos_ReadAsPanelsOfTheirOwn) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    const std::string right = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string castle = Root("UINewShaBaKe"), ghost = Root("UIMoHun");
    const std::string suit = castle + "Suit/Combo/", lianmo = ghost + "Pages/lianmoPanel(Clone)/Combo/";
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ScriptedRoad road{server, {}};
        const fs::path dir = road.client.dataDir();
        std::ostringstream s;
        s << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
          << kLoginNoticesGone << "tap " << right << "NewShaBaKe 10\nwaitfor " << castle
          << "Close 20\nwait 1\n"
          << "tap " << castle << "Tabs/Tab2 10\nwait 1\ntap " << castle << "Suit/ComboBtn 10\nwaitfor "
          << suit << "Bg 10\n"
          << kPageSettles << "dump " << (dir / "suit.json").string() << "\n"
          << "tap " << suit << "Close 10\nwaitgone " << suit << "Bg 10\ntap " << castle
          << "Close 10\nwait 1\n"
          << "tap " << right << "MoHun 10\nwaitfor " << ghost << "Tabs/LianMo 20\nwait 1\n"
          << "tap " << ghost << "Tabs/LianMo 10\nwaitfor " << ghost
          << "Pages/lianmoPanel(Clone)/ComboBtn 20\n"
          << "tap " << ghost << "Pages/lianmoPanel(Clone)/ComboBtn 10\nwaitfor " << lianmo << "Back1 10\n"
          << kPageSettles << "dump " << (dir / "lianmo.json").string() << "\n"
          << "tap " << lianmo << "Close 10\nwaitgone " << lianmo << "Back1 10\nquit\n";
        const ClientRun run = road.RunAt("combos", s.str(), 6000, 240000, w, h);
        ASSERT_TRUE(PlayedThrough(run)) << run.output;
        ExpectAPanelOverItsPage(road.Page("suit.json"), castle, suit, "Bg", {"Grid/Next/Tip", "Close"});
        ExpectAPanelOverItsPage(road.Page("lianmo.json"), ghost, lianmo, "Back1",
                                {"Parts/Next/Level", "Close"});
    }
}
