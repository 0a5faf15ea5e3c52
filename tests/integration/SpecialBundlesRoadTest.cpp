#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace {

// The real client opens the open-server window from the HUD on its first page, the special
// bundles: three bundles, each named on its button, the first one's tip and goods shown. A tap on
// the second shows its tip, price and goods; the buy button spends the ingots, the local server
// hands the goods over and the page marks the bundle bought.
TEST(SpecialBundlesRoadTest, TheBundlesPage_ShowsEachBundle_AndBuysOne) {
    DevServerProcess server;
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string page = kUiAnchors +
                             "Anchor(Center)/UIOpenServerActivity/UIOpenServerActivity(Clone)/RightContent/"
                             "SpecialBundles/";
    const std::string bundles = page + "Bundles/BundlesGrid/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << grid << "SaleBag 10\n"
           << "waitfor " << page << "Content/Button 30\n"
           << "waittext 强化礼包：只需100元宝 20\n"
           << "tap " << bundles << "BundleItem(Clone) 10\n"
           << "waittext 成长礼包：只需200元宝 20\n"
           << "tap " << page << "Content/Button 10\n"
           << "waittext 领取成功 20\n"
           << "waitfor " << page << "Content/GotBtn 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("bundles", script.str(), 3000, 150000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    EXPECT_GE(server.WaitForCount("recv game 32018", 1, 1000), 1);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, int> names;
    std::map<std::string, int> counts;
    std::map<std::string, bool> shown;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        const bool active = e.value("activeInHierarchy", false);
        shown[path] = shown[path] || active;
        const std::string label = e.value("label", std::string());
        if (active && path.rfind(bundles, 0) == 0 && path.size() > 8 &&
            path.compare(path.size() - 8, 8, "/Caption") == 0)
            names[label] += 1;
        if (active && path == page + "Content/ContentGrid/Cell(Clone)/Count")
            counts[label] += 1;
        if (path == page + "Content/Tips")
            names["tip:" + label] += 1;
        if (path == page + "Content/PriceTag/Price")
            names["price:" + label] += 1;
    }
    EXPECT_EQ(names["强化礼包"], 1) << "each bundle is named on its button";
    EXPECT_EQ(names["成长礼包"], 1);
    EXPECT_EQ(names["羽翼礼包"], 1);
    EXPECT_EQ(names["tip:成长礼包：只需200元宝，经验球、升星石与修为丹助你成长"], 1);
    EXPECT_EQ(names["price:200"], 1);
    // The second bundle's three goods: five experience balls, three star stones, five pills (the
    // first cell is the template, the others its copies).
    const nlohmann::json* first = DumpEntry(tree, page + "Content/ContentGrid/Cell/Count");
    ASSERT_NE(first, nullptr);
    counts[first->value("label", std::string())] += 1;
    EXPECT_EQ(counts["5"], 2);
    EXPECT_EQ(counts["3"], 1);
    EXPECT_TRUE(shown[page + "Content/GotBtn"]) << "the bought bundle shows 已购买";
    EXPECT_FALSE(shown[page + "Content/Button"]);
}

}  // namespace
