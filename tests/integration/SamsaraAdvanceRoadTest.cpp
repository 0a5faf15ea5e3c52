#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DumpPage.h"
#include "ScriptedRoad.h"
#include "support/ShippedText.h"

namespace {

const std::string kWindow = kUiAnchors + "Anchor(Center)/UISamsara/UISamsara(Clone)/";
const std::string kPage = kWindow + "Holder/SamsaraJinJie(Clone)/";
const std::string kTips = kUiAnchors + "Anchor(Center)/UIGoodsTips/UIGoodsTips(Clone)/";

// A role carrying a samsara blade and the three shards its advance costs opens 轮回's 进阶 tab:
// the blade is listed, its tips put it in (放入), and the page shows it chosen with its rate, the
// piece it becomes and the cost met. Advanced, the blade is gone from the list and the suit tab's
// chooser offers the new tier, 轮回之刃·一星; the server was asked once and said yes. At both
// screens, each with its picture.
TEST(SamsaraAdvanceRoadTest, APieceChosenAndAdvanced_TheNewTierIsRead) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto log =
            std::filesystem::temp_directory_path() /
            ("samsara-advance-" + std::to_string(::getpid()) + "-" + std::to_string(width) + ".jsonl");
        std::filesystem::remove(log);
        DevServerProcess server({"--log", log.string(), "--start-items", "82000101,1;82000001,3"});
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        const std::string size = std::to_string(width);
        // With WALK_PICTURES set to a folder, the tips' picture is left there.
        const char* keep = std::getenv("WALK_PICTURES");
        const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
        std::ostringstream script;
        script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
               << "wait 4\n"
               << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/Samsara 10\n"
               << "waitfor " << kWindow << "Tab3 20\n"
               << "wait 1\n"
               << "tap " << kWindow << "Tab3 5\n"
               << "waitfor " << kPage << "List/Grid/Cell0/Icon 10\n"
               << "wait 1\n"
               << "tap " << kPage << "List/Grid/Cell0 5\n"
               << "waitfor " << kTips << "EquipGoodsTips/Btn3 10\n"
               << "wait 1\n"
               << "dump " << (dir / "tips.json").string() << "\n"
               << "picture " << (pictures / ("UIGoodsTips-samsara-" + size + ".png")).string() << "\n"
               << "tap " << kTips << "EquipGoodsTips/Btn3 5\n"
               << "waitfor " << kPage << "Rate/Label 10\n"
               << "wait 1\n"
               << "dump " << (dir / "chosen.json").string() << "\n"
               << "picture " << (dir / ("chosen-" + size + ".png")).string() << "\n"
               << "tap " << kPage << "Advance 5\n"
               << "answered 10\n"
               << "waitfor " << kPage << "Empty 10\n"
               << "dump " << (dir / "advanced.json").string() << "\n"
               << "picture " << (dir / ("advanced-" + size + ".png")).string() << "\n"
               << "tap " << kWindow << "Tab2 5\n"
               << "waitfor " << kWindow << "Holder/samsaraEquipPanel(Clone)/Slots/Slot1 10\n"
               << "wait 1\n"
               << "tap " << kWindow << "Holder/samsaraEquipPanel(Clone)/Slots/Slot1 5\n"
               << "waittext 轮回之刃·一星 10\n"
               << "wait 1\nquit\n";
        const ClientRun run = road.RunAt("samsaraadv", script.str(), 6000, 180000, width, height,
                                         {"--screenshot", (dir / "end.png").string()});
        ASSERT_TRUE(PlayedThrough(run));

        // The blade's tips: its level row and its star line, each with its word.
        const dump_page::Page tips = dump_page::Read(dir / "tips.json", kTips + "EquipGoodsTips/");
        EXPECT_EQ(tips.Label("cur"), "装备等级");
        EXPECT_EQ(tips.Label("cur/value"), "1级");
        EXPECT_EQ(tips.Label("Start/Word"), "星级");

        const dump_page::Page chosen = dump_page::Read(dir / "chosen.json", kPage);
        EXPECT_EQ(chosen.Label("Rate/Word"), "成功率");
        EXPECT_EQ(chosen.Label("Rate/Label"), "100%");
        EXPECT_EQ(chosen.Label("Empty"), "<none>") << "a piece is chosen: the list is not called empty";
        EXPECT_EQ(chosen.Sprite("Cur/Icon"), "item_82000101") << "the chosen blade";
        EXPECT_EQ(chosen.Sprite("Product/Icon"), "item_82000102") << "what it becomes";
        EXPECT_NE(chosen.Label("CostCount").find("3/3"), std::string::npos) << chosen.Label("CostCount");
        EXPECT_EQ(chosen.Label("Advance/Caption"), "进阶");

        const dump_page::Page advanced = dump_page::Read(dir / "advanced.json", kPage);
        EXPECT_EQ(advanced.Label("Empty"), "背包里没有可以进阶的轮回装备")
            << "the blade advanced is no more listed";
        EXPECT_EQ(advanced.Sprite("Cur/Icon"), "") << "the choice is dropped";

        int asked = 0, yes = 0;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded())
                continue;
            if (j.value("id", 0) == 32385 && j.value("dir", "") == "recv")
                ++asked;
            if (j.value("id", 0) == 32386 && j.value("dir", "") == "send" &&
                !j["fields"].contains("ret_code"))
                ++yes;
        }
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(yes, 1) << "the answer was a success (no code)";
        std::filesystem::remove(log);
    }
}

}  // namespace
