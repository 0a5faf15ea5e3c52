#include <gtest/gtest.h>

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

const std::string kGuide = kUiAnchors + "Anchor(Center)/UIGuide/UIGuide(Clone)/";

// The frames of one message the server logged, by direction.
std::vector<nlohmann::json> Logged(const std::filesystem::path& log, int id, const std::string& dir) {
    std::vector<nlohmann::json> out;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("id", 0) == id && j.value("dir", "") == dir)
            out.push_back(j);
    }
    return out;
}

// A fresh role's first minutes: the first-start page stands over the town with its begin button
// framed and the words that say to press it; pressed, the first hunt runs by itself (here nine of
// its ten kills made already). The kill that ends it brings the
// chief's gift, and the new-goods page shows the gift's icon and what it holds, its use button
// framed with the words to press it. Used, the gift opens into the purse and the bag, and the two
// steps go to the server as done.
TEST(GuideFirstStepsRoadTest, AFreshRoleMeetsTheFirstStartPageThenTheNewGoods) {
    const auto log =
        std::filesystem::temp_directory_path() / ("guide-first-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(log);
    DevServerProcess server({"--log", log.string(), "--first-progress", "9", "--guide-record", "@0"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    // With WALK_PICTURES set to a folder, the pages' pictures are left there.
    const char* keep = std::getenv("WALK_PICTURES");
    const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
    std::ostringstream script;
    script << "waitfor " << kGuide << "Birth/BeginBtn 120\n"
           << "dump " << (dir / "birth.json").string() << "\n"
           << "picture " << (pictures / "UIGuide-birth.png").string() << "\n"
           << "wait 1\n"
           << "tapif " << kGuide << "Birth/BeginBtn\n"
           << "waitgone " << kGuide << "Birth/BeginBtn 10\n"
           << "waitfor " << kGuide << "NewGoods/UseBtn 150\n"
           << "dump " << (dir / "goods.json").string() << "\n"
           << "picture " << (pictures / "UIGuide-goods.png").string() << "\n"
           << "tapif " << kGuide << "NewGoods/UseBtn\n"
           << "waitgone " << kGuide << "NewGoods/UseBtn 10\n"
           << "wait 3\nquit\n";
    const ClientRun run =
        road.Run("guidefirst", script.str(), 20000, 240000, {"--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));

    const dump_page::Page birth = dump_page::Read(dir / "birth.json", kGuide);
    EXPECT_EQ(birth.Label("Birth/BeginBtn/Caption"), ShippedText(1091021));
    EXPECT_EQ(birth.Label("DescLabel"), ShippedText(9630001)) << "the step says what to do";
    EXPECT_EQ(birth.Sprite("SquareBox"), "guide_square") << "the begin button is framed";
    EXPECT_EQ(birth.Label("OverBtn/Caption"), "<none>") << "the first step cannot be skipped";

    const dump_page::Page goods = dump_page::Read(dir / "goods.json", kGuide);
    EXPECT_EQ(goods.Label("NewGoods/Heading"), ShippedText(9630003));
    EXPECT_NE(goods.Label("NewGoods/GoodsLabel").find("见面礼"), std::string::npos)
        << goods.Label("NewGoods/GoodsLabel");
    EXPECT_EQ(goods.Sprite("NewGoods/GoodsIcon"), "item_70000013");
    EXPECT_EQ(goods.Label("NewGoods/UseBtn/Caption"), ShippedText(800023));
    EXPECT_EQ(goods.Label("DescLabel"), ShippedText(9630002));
    EXPECT_EQ(goods.Sprite("SquareBox"), "guide_square") << "the use button is framed";

    // The gift was used from the bag, and the record of both steps went out (the first alone waits).
    bool usedGift = false;
    for (const auto& use : Logged(log, 16009, "recv"))
        usedGift = usedGift || use["fields"].value("item_data_id", 0) == 70000013;
    EXPECT_TRUE(usedGift) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    std::vector<std::string> records;
    for (const auto& r : Logged(log, 20003, "recv"))
        records.push_back(r["fields"].value("guide", std::string()));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front(), "_1_2@0");
    std::filesystem::remove(log);
}

}  // namespace
