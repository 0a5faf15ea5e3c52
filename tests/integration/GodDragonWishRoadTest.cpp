#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "protocol/MessageId.h"
#include "support/ShippedText.h"

namespace {

namespace P = ProtoNetWorkMessage;

// The shown floating lines of a dumped page, one a line.
std::string FloatingLines(const DumpTree& page) {
    std::string lines;
    for (const auto& e : page.tree["objects"])
        if (e.value("path", "").find("/UIMessage/") != std::string::npos &&
            e.value("activeInHierarchy", false) && !e.value("label", std::string()).empty())
            lines += e.value("label", std::string()) + "\n";
    return lines;
}

// A shipped text with its one argument put in.
std::string Filled(int id, const std::string& arg) {
    std::string text = ShippedText(id);
    const auto at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, arg);
}

// A new role with the seven balls lit summons the god dragon from the HUD's 神龙 and makes one
// plain wish: it takes the 20 ingots the page names and one of the day's wishes, and brings the
// progress of one wish of a role that has not recharged today (20), which the page reads as a
// plain gain, 祝福值+20, not as a double.
TEST(GodDragonWishRoadTest, OneWishWithoutARechargeToday_TakesItsPriceAndBringsThePlainProgress) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--dragon-balls", "7"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string page = kUiAnchors + "Anchor(Center)/UIGodDragon/UIGodDragon(Clone)/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/GodDragon 30\n"
           << "waitfor " << page << "Active/ActiveBtn 20\nwait 2\n"
           << "tap " << page << "Active/ActiveBtn\nwaitfor " << page
           << "Develop/hideTrans/PutongBtn 20\nwait 2\n"
           << "dump " << (dir / "summoned.json").string() << "\n"
           << "tap " << page << "Develop/hideTrans/PutongBtn\nwait 0.5\n"
           << "dump " << (dir / "wished.json").string() << "\n"
           << "picture " << (dir / "wished.png").string() << "\nwait 1\nquit\n";
    const ClientRun run = road.Run(
        "dragonwish", script.str(), 5000, 240000,
        {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot", (dir / "end.png").string()});
    ASSERT_TRUE(PlayedThrough(run));
    const DumpTree summoned = road.Page("summoned.json"), wished = road.Page("wished.json");
    const std::string cost = summoned.Text(page + "Develop/hideTrans/CostIcon/count");
    EXPECT_EQ(cost, "20") << "the page names the wish's price";
    EXPECT_EQ(summoned.Text(page + "Develop/Progress Bar/Label"), "0/100");
    EXPECT_EQ(wished.Text(page + "Develop/Progress Bar/Label"), "20/100");
    const std::string floating = FloatingLines(wished);
    EXPECT_NE(floating.find(Filled(1011470, "20")), std::string::npos) << floating;
    EXPECT_EQ(floating.find(Filled(1011705, "二")), std::string::npos)
        << "a plain wish is not announced as a double\n"
        << floating;
    const auto spent = log.Of("send", static_cast<int>(P::GameCode::cmd_gs2c_money_changed));
    ASSERT_FALSE(spent.empty());
    EXPECT_EQ(FrameLogFile::Int(spent.back(), "change_reason"), 32271);
    EXPECT_EQ(FrameLogFile::Int(spent.back(), "money_value"), 1000 - std::stoi(cost))
        << "ingots 1000 less 20";
    const auto wishes = log.Of("recv", static_cast<int>(P::GameCode::cmd_c2gs_dragon_ball_wish));
    EXPECT_EQ(wishes.size(), 1u);
    log.Finish(HasFailure());
}

}  // namespace
