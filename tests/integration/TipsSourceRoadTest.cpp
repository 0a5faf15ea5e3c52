/*
 * Follows a healing potion from its tips in the bag to the shop that sells it, in one scripted
 * client run against a local server. The script dumps the UI tree twice, with the tips open and
 * after a source button is tapped, and the checks walk the objects of both dumps afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedRoad.h"

namespace tips_source_road {

const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kCells =
    kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/PackagePanel/Scroll/Grid/Box_1/";
const std::string kTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/OtherGoodsTips/";
const std::string kSources = kTips + "ScrollView/Table/OtherGoodsTips/Grid/";
const std::string kShop = kUiAnchors + "Anchor(Center)/UIShop/UIShop(Clone)/";

// A new role's healing potions tell in their tips where more come from, one button a source; the
// shop's button opens the grocer's goods, the potion among them.
TEST(TipsSourceRoadTest, APotionsTips_NameItsSources_TheShopsButtonOpensTheGoodsThatSellIt) {
    DevServerProcess server({});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto at = [&](const std::string& file) { return (road.client.dataDir() / file).string(); };
    // WALK_PICTURES keeps a picture of the tips and of the shop, as the walks do.
    const char* keep = std::getenv("WALK_PICTURES");
    // Yields a whole script line, or nothing when the variable is unset, so the script's other
    // steps stay the same. The size in the file name is fixed text and has to agree with the 1280
    // by 720 given to the run below.
    const auto picture = [&](const std::string& page) {
        return keep ? "picture " + (std::filesystem::path(keep) / (page + "-1280x720.png")).string() + "\n"
                    : std::string();
    };
    // The tips are dumped before the tap, since they are expected to be gone once the shop is
    // open.
    std::ostringstream s;
    s << "waitfor " << kBottom << "HpMp/back 120\nwait 2\ntap " << kBottom << "HpMp/back\nwait 1\n"
      << "tap " << kBottom << "BottomBtn/GameObject/BagButton 10\nwaitfor " << kCells
      << "PackageItem_0/Icon 30\nwait 1\ntap " << kCells << "PackageItem_0/Icon\nwaitfor " << kTips
      << "Name 10\nwait 1\n"
      << picture("UIGoodsTips@potion") << "dump " << at("tips.json") << "\n"
      << "tapif " << kSources << "Template(Clone) 10\nwait 2\n"
      << picture("UIShop@fromTips") << "dump " << at("shop.json") << "\nquit\n";
    std::vector<std::string> extra{"--set", "autoFight=false"};
    // This last screenshot goes to the client's data directory, not to the folder WALK_PICTURES
    // names.
    if (keep)
        extra.insert(extra.end(), {"--screenshot", at("end.png")});
    const ClientRun run = road.RunAt("tipssource", s.str(), 4000, 200000, 1280, 720, extra);
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree tips = road.Page("tips.json");
    ASSERT_EQ(tips.Text(kTips + "Name"), "金创药");
    std::vector<std::string> captions;
    // Collects the labels of active objects whose path starts with the source grid. Hidden or
    // unlabelled objects are skipped, and dump order is kept, so a missing, extra, repeated or
    // swapped button fails the comparison.
    for (const auto& e : tips.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kSources, 0) == 0 && e.value("activeInHierarchy", false) &&
            !e.value("label", "").empty())
            captions.push_back(e.value("label", ""));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"商店购买", "商城购买"}));

    const DumpTree shop = road.Page("shop.json");
    // One visible label under the shop that contains the potion's name is enough; the label may
    // hold other text around it.
    bool potion = false;
    for (const auto& e : shop.tree["objects"])
        potion |= e.value("path", "").rfind(kShop, 0) == 0 && e.value("activeInHierarchy", false) &&
                  e.value("label", "").find("金创药") != std::string::npos;
    EXPECT_TRUE(potion) << "the shop the tips opened does not show the potion";
    EXPECT_FALSE(shop.Shown(kTips + "Name")) << "the tips stayed over the shop";
}

}  // namespace tips_source_road
