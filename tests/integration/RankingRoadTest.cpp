#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace {

const std::string kInfo = kUiAnchors + "Anchor(Center)/UIPlayerInfo/UIPlayerInfo(Clone)/";

// The real client opens the leaderboard from the HUD: the local server's fighting board arrives
// over three pages and fills its rows; the client switches career and board, then views a listed
// player through the name menu, which opens the player view. On the way it looks at the wing and
// office boards, whose rows name what each player ranks by.
TEST(RankingRoadTest, FightingBoardOverThreePages_CareerAndBoard_ViewAListedPlayer) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UIRankingList/UIRankingList(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Rank\n"
           << "waitfor " << window << "Scroll/Fighting/Row 20\n"
           << "wait 4\n"
           << "tap " << window << "Careers/Warrior\n"
           << "wait 3\n"
           << "tap " << window << "Tabs/Tab3\n"
           << "waitfor " << window << "Scroll/Wing/Row 20\n"
           << "wait 3\n"
           << "tap " << window << "Tabs/Tab5\n"
           << "waitfor " << window << "Scroll/Office/Row 20\n"
           << "wait 3\n"
           << "tap " << window << "Tabs/Tab2\n"
           << "waitfor " << window << "Scroll/Level/Row 20\n"
           << "wait 3\n"
           << "tap " << window << "Scroll/Level/Row/Name\n"
           << "waitfor " << window << "Menu/Items/See 10\n"
           << "tap " << window << "Menu/Items/See\n"
           << "waitfor " << kUiAnchors << "Anchor(Center)/UIPlayerInfo 20\n"
           << "wait 1\n"
           // The viewed player's ba suit, then back to the attributes.
           << "tap " << kInfo << "Tabs/Ba 5\nwait 1\n"
           << "dump " << road.client.dataDir().string() << "/ba.json\n"
           << "tap " << kInfo << "Tabs/Attr 5\nwait 1\nquit\n";
    const ClientRun run = road.Run("ranker", script.str(), 6000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    // The fighting board: its first page, then pages 2 and 3 together; then the warrior list and the
    // level board; then the look at the listed player.
    EXPECT_GE(server.WaitForCount("recv game 28001", 4, 1000), 4);
    EXPECT_GE(server.WaitForCount("recv game 28005", 2, 1000), 2);
    EXPECT_GE(server.WaitForCount("recv game 28003", 1, 1000), 1);

    const nlohmann::json tree = road.ReadDump();
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    // The fighting rows (the template and its copies) keep the names of all 55 entries.
    int fightingNames = 0;
    std::map<std::string, std::map<std::string, int>> boardTexts;  // column -> text -> rows
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        for (const char* column :
             {"Wing/Row/WingName", "Wing/Row/WingLv", "Office/Row/BaowuName", "Office/Row/BaowuLv"}) {
            const std::string c = column;
            const std::string board = c.substr(0, c.find('/'));
            const std::string leaf = c.substr(c.rfind('/'));
            if (path == window + "Scroll/" + c || path == window + "Scroll/" + board + "/Row(Clone)" + leaf)
                ++boardTexts[c][e.value("label", std::string())];
        }
        if ((path == window + "Scroll/Fighting/Row/Name" ||
             path == window + "Scroll/Fighting/Row(Clone)/Name") &&
            !e.value("label", std::string()).empty())
            ++fightingNames;
    }
    EXPECT_EQ(fightingNames, 55);
    // Every wing row names its wing and grade; every office row its seal and a grade of 1 to 10.
    EXPECT_GT(boardTexts["Wing/Row/WingName"]["天罡之翼"], 0);
    EXPECT_EQ(boardTexts["Wing/Row/WingName"].count(""), 0u);
    EXPECT_EQ(boardTexts["Wing/Row/WingLv"].count(""), 0u);
    EXPECT_GT(boardTexts["Office/Row/BaowuName"]["官印"], 0);
    EXPECT_EQ(boardTexts["Office/Row/BaowuName"].size(), 1u);
    EXPECT_EQ(boardTexts["Office/Row/BaowuLv"].count("0"), 0u);
    EXPECT_EQ(boardTexts["Office/Row/BaowuLv"].count(""), 0u);

    // The boards rank one set of players: the warrior list holds warriors only, and a player on
    // both the fighting and the level board has one career and one combat power on both.
    struct Seen {
        std::string career, fighting;
    };
    std::map<std::string, std::map<std::string, Seen>> rows;  // board -> name -> what its row says
    for (const char* board : {"Fighting", "Level"}) {
        std::string at;  // the row being read, in the dump's order
        for (const auto& e : tree["objects"]) {
            const std::string path = e.value("path", "");
            const std::string prefix = window + "Scroll/" + board + "/Row";
            if (path.rfind(prefix, 0) != 0)
                continue;
            const std::string rest = path.substr(prefix.size());
            const std::size_t slash = rest.find('/');
            if (slash == std::string::npos)
                continue;
            const std::string rowKey = rest.substr(0, slash), leaf = rest.substr(slash + 1);
            if (rowKey != "" && rowKey != "(Clone)")
                continue;
            if (leaf == "Name")
                at = e.value("label", std::string());
            else if (!at.empty() && leaf == "Career")
                rows[board][at].career = e.value("label", std::string());
            else if (!at.empty() && leaf == "Fighting")
                rows[board][at].fighting = e.value("label", std::string());
        }
    }
    ASSERT_FALSE(rows["Fighting"].empty());
    for (const auto& [name, seen] : rows["Fighting"])
        EXPECT_EQ(seen.career, "战士") << name << " is on the warrior list";
    int onBoth = 0;
    for (const auto& [name, seen] : rows["Level"]) {
        const auto other = rows["Fighting"].find(name);
        if (other == rows["Fighting"].end())
            continue;
        ++onBoth;
        EXPECT_EQ(seen.career, other->second.career) << name;
        EXPECT_EQ(seen.fighting, other->second.fighting) << name;
    }
    EXPECT_GT(onBoth, 0) << "the level and fighting boards share players";

    // The look at the level board's first player shows that player as the boards do, and its
    // HP and MP bars say which is which.
    const DumpTree dump{tree};
    const std::string view = kUiAnchors + "Anchor(Center)/UIPlayerInfo/UIPlayerInfo(Clone)/AttrPanel/";
    // The board's window has made way for the view: its first row is read as it was left.
    const nlohmann::json* firstRow = dump.At(window + "Scroll/Level/Row/Name");
    ASSERT_NE(firstRow, nullptr);
    const std::string first = firstRow->value("label", std::string());
    ASSERT_NE(rows["Level"].count(first), 0u) << first;
    EXPECT_EQ(dump.Text(view + "Rows/name"), first);
    // The board words the power in 万 ("8.82万"), the view in full ("88257"): the same digits lead.
    std::string shortened = rows["Level"][first].fighting;
    std::erase_if(shortened, [](char c) { return c < '0' || c > '9'; });
    EXPECT_FALSE(shortened.empty());
    EXPECT_EQ(dump.Text(view + "Rows/fighting").rfind(shortened, 0), 0u)
        << dump.Text(view + "Rows/fighting") << " vs " << rows["Level"][first].fighting;
    EXPECT_EQ(dump.Text(view + "HpBarCaption"), "HP");
    EXPECT_EQ(dump.Text(view + "MpBarCaption"), "MP");

    // Its ba tab: the helmet the player wears stands in slot 3, the others empty, and its rows
    // (300 life, 40 of attribute 12) are summed into the list.
    const DumpTree ba = road.Page("ba.json");
    const std::string panel = kInfo + "BaPanel/";
    ASSERT_TRUE(ba.Shown(panel + "Slots/Slot3/good"));
    EXPECT_NE(ba.Sprite(panel + "Slots/Slot3/good"), "");
    for (const int empty : {1, 2, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(ba.Sprite(panel + "Slots/Slot" + std::to_string(empty) + "/good"), "") << empty;
    std::string rowsRead;
    for (int i = 0; i < 12; ++i) {
        const std::string row = panel + "Attrs/Table/All/Row" + std::to_string(i);
        if (ba.Shown(row))
            rowsRead += ba.Text(row) + "=" + ba.Text(row + "/value") + "|";
    }
    EXPECT_NE(rowsRead.find("=300|"), std::string::npos) << rowsRead;
    EXPECT_NE(rowsRead.find("=40|"), std::string::npos) << rowsRead;
}

// A name on the board asks that player for friendship through its menu: the local server knows the
// ranked player, befriends them, and a second request is refused in words that say why.
TEST(RankingRoadTest, NameMenu_FriendRequest_ThenAlreadyFriends) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UIRankingList/UIRankingList(Clone)/";
    const std::string first = (road.client.dataDir() / "first.json").string();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/Map/Rank\n"
           << "waitfor " << window << "Scroll/Fighting/Row 20\n"
           << "wait 2\n";
    for (int ask = 0; ask < 2; ++ask) {
        script << "tap " << window << "Scroll/Fighting/Row/Name 10\n"
               << "waitfor " << window << "Menu/Items/Friend 10\n"
               << "tap " << window << "Menu/Items/Friend\n";
        if (ask == 0)
            script << "wait 2\nanswered 1\ndump " << first << "\n";
    }
    script << "waittext 对方已经是你的好友 10\nwait 1\nquit\n";
    const ClientRun run = road.Run("befriend", script.str(), 4000, 200000);
    ASSERT_FALSE(run.timedOut) << run.output;

    const auto asked = log.Of("recv", 22001);
    ASSERT_FALSE(asked.empty());
    EXPECT_GE(FrameLogFile::Int(asked[0], "player_id"), 910000000) << "a ranked player";
    const auto answers = log.Of("send", 22002);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(FrameLogFile::Int(answers[0], "ret_code"), 0) << "the ranked player is found and befriended";
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(FrameLogFile::Int(answers[1], "ret_code"), 0);
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);

    std::ifstream in(first);
    const DumpTree before{nlohmann::json::parse(in, nullptr, false)};
    const std::string name = before.Text(window + "Scroll/Fighting/Row/Name");
    EXPECT_FALSE(name.empty());
    // The refusal reads why, and only the second request has one.
    const auto refusals = [](const nlohmann::json& tree) {
        int shown = 0;
        for (const auto& e : tree["objects"])
            if (e.value("activeInHierarchy", false) &&
                e.value("label", std::string()) == "对方已经是你的好友")
                ++shown;
        return shown;
    };
    EXPECT_EQ(refusals(before.tree), 0) << "a granted request is refused by nothing";
    EXPECT_EQ(refusals(road.ReadDump()), 1);
}

}  // namespace
