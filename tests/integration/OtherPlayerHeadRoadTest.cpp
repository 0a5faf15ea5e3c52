#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "ScriptedRoad.h"
#include "support/LayoutHeads.h"

// A player in town founds a guild, earns its level's title, wears it from the new-title tip and steps aside,
// reading its guild and title over its own name; then another player comes to town. Over the first player's
// head the newcomer reads its name, red for its PK value, its VIP mark, its guild and its title, each clear
// of the others, and sees the sword in its hand and the wing on its back. The looks of other players used to
// carry no VIP level, title, weapon, clothes, PK value or wing, and a title stood centred on the name, its
// caption printed over it.
namespace other_player_head {

const std::string kHead = "UIRootInstrance/UI Root/Camera/Anchor/HUDPanel/OtherPlayerHead/panel/";
const std::string kTitleTip =
    "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(Center)/UITitle/UITitle(Clone)/TipTitle";
// The experience from level 1 to level 10 of the sample level table, and a little of the next.
const std::string kGuild = "风云会";
constexpr int kExpToLevel10 = 28500 + 500;

bool Meet(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == 4 && b.size() == 4 && a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST(OtherPlayerHeadRoadTest, AnotherPlayersTitleVipAndWeapon_SeenByANewcomer_TitleAboveTheName) {
    DevServerProcess server({"--start-vip", "1", "--start-weapon", "10010004"});
    ASSERT_GT(server.httpPort(), 0);
    ClientProcess watcher, wearer;
    const auto run = [&](ClientProcess& client, const std::string& name, const std::string& script) {
        std::ofstream(client.dataDir() / "script.txt") << script;
        return client.Run({"--server-list",
                           server.HttpBase() + "/world/worldInfo.php",
                           "--set",
                           "getOutIpAddr=" + server.HttpBase() + "/service/getIpInfo.php?ip=myip",
                           "--auto",
                           "--account",
                           name + std::to_string(::getpid()),
                           "--input-script",
                           (client.dataDir() / "script.txt").string(),
                           "--ui-dump",
                           (client.dataDir() / "ui.json").string(),
                           "--set",
                           "autoFight=false",
                           "--frames",
                           "4500",
                           "--set",
                           "screenWidth=1280",
                           "--set",
                           "screenHeight=720",
                           "--screenshot",
                           (client.dataDir() / "end.png").string()},
                          180000);
    };
    ClientRun watched, worn;
    std::thread wearing([&] {
        worn = run(wearer, "titled",
                   FoundGuildScript(kGuild) + "wait 1\ntap " + kGuildWindow + "Close 10\nwaitgone " +
                       kGuildWindow + " 10\nwaitfor " + kTitleTip + "/UseBtn 90\nwait 1\ntap " + kTitleTip +
                       "/UseBtn 10\nwaitgone " + kTitleTip +
                       " 10\nwait 1\nmove 1 0\nwait 0.6\nstop\nwait 60\nquit\n");
    });
    // The title comes with level 10, once the guild is founded and its window shut.
    const bool wearerIn = server.WaitForCount("recv game 32340", 1, 90000) == 1 &&
                          server.WaitForCount("recv game 29003", 1, 90000) == 1;
    if (wearerIn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        server.Command("exp " + std::to_string(kExpToLevel10));
    }
    // The watcher comes once the title is worn: what it sees of it comes with the wearer's look.
    const bool titleWorn = wearerIn && server.WaitForCount("recv game 32006", 1, 90000) == 1;
    // A PK value in the red band of the sample table (101 to 300): a killer's red name.
    if (titleWorn)
        server.Command("pk-value 150");
    std::thread watching([&] {
        if (titleWorn)
            watched = run(watcher, "looker",
                          "waitfor " + kHead + "title 40\nwait 2\ndump " +
                              (watcher.dataDir() / "head.json").string() + "\npicture " +
                              (watcher.dataDir() / "head.png").string() + "\nquit\n");
    });
    const bool watcherIn = titleWorn && server.WaitForCount("recv game 32340", 2, 90000) == 2;
    watching.join();
    wearing.join();
    ASSERT_TRUE(wearerIn) << OutputTail(worn);
    ASSERT_TRUE(titleWorn) << OutputTail(worn);
    ASSERT_TRUE(watcherIn) << OutputTail(watched);
    ASSERT_TRUE(PlayedThrough(worn));
    ASSERT_TRUE(PlayedThrough(watched));
    EXPECT_TRUE(worn.Printed("input script: tap " + kTitleTip + "/UseBtn")) << OutputTail(worn);

    std::ifstream in(watcher.dataDir() / "head.json");
    const DumpTree head{nlohmann::json::parse(in, nullptr, false)};
    ASSERT_FALSE(head.tree.is_discarded()) << OutputTail(watched);
    ASSERT_TRUE(head.Shown(kHead + "title")) << "the watcher never saw the other player's title";
    EXPECT_EQ(head.Sprite(kHead + "title"), "ui_title_01");
    EXPECT_NE(head.Text(kHead + "table/name"), "<not shown>");
    EXPECT_EQ(head.Text(kHead + "table/vip"), "V1");
    const std::vector<float> title = head.Rect(kHead + "title");
    ASSERT_EQ(title.size(), 4u);
    for (const char* part : {"table/name", "table/vip", "table/vip/bg", "fac_name", "hp"}) {
        if (!head.Shown(kHead + part))
            continue;
        const std::vector<float> r = head.Rect(kHead + part);
        EXPECT_FALSE(Meet(title, r)) << "the title lies over the other player's " << part;
    }
    EXPECT_NE(head.Text(kHead + "fac_name").find(kGuild), std::string::npos)
        << "the watcher does not read the other player's guild: " << head.Text(kHead + "fac_name");
    const std::vector<float> name = head.Rect(kHead + "table/name"), vip = head.Rect(kHead + "table/vip/bg");
    EXPECT_FALSE(Meet(name, vip)) << "the VIP mark lies over the name";
    const nlohmann::json* nameLabel = head.At(kHead + "table/name");
    ASSERT_NE(nameLabel, nullptr);
    EXPECT_EQ(nameLabel->value("color", std::string()), "ff0000") << "the red-named player's name is not red";

    // The newcomer sees the first player dressed as that player sees itself: its body and the
    // steel sword it came into the world with.
    std::ifstream ownIn(wearer.dataDir() / "ui.json");
    const nlohmann::json own = nlohmann::json::parse(ownIn, nullptr, false);
    ASSERT_FALSE(own.is_discarded()) << OutputTail(worn);
    ASSERT_TRUE(own.contains("player")) << OutputTail(worn);
    // Over its own role the founder reads its guild, and its title above the guild line, neither on
    // the name.
    const DumpTree ownHead{own};
    const std::string kOwnHead = "UIRootInstrance/UI Root/Camera/Anchor/HUDPanel/MainCharacterHead/panel/";
    EXPECT_TRUE(ownHead.Shown(kOwnHead + "fac_name")) << "the founder's own head shows no guild";
    EXPECT_EQ(ownHead.Text(kOwnHead + "fac_name"), "<" + kGuild + ">");
    EXPECT_TRUE(ownHead.Shown(kOwnHead + "title"));
    for (const std::string& f : layout_heads::HeadTextsOverEachOther(own))
        EXPECT_FALSE(f.rfind("MainCharacterBind", 0) == 0 && f.find("its own") != std::string::npos) << f;
    const nlohmann::json& wears = own["player"];
    EXPECT_FALSE(wears.value("weapon", std::string()).empty()) << "the new role wears no weapon";
    ASSERT_TRUE(head.tree.contains("others"));
    ASSERT_EQ(head.tree["others"].size(), 1u) << head.tree["others"].dump();
    const nlohmann::json& seen = head.tree["others"][0];
    EXPECT_EQ(seen.value("name", std::string()), head.Text(kHead + "table/name"));
    EXPECT_EQ(seen.value("body", std::string()), wears.value("body", std::string()));
    EXPECT_EQ(seen.value("weapon", std::string()), wears.value("weapon", std::string()))
        << "the newcomer does not see the other player's weapon";
    EXPECT_EQ(wears.value("wing", std::string()), "Wing_01") << "the new role wears no wing";
    EXPECT_EQ(seen.value("wing", std::string()), wears.value("wing", std::string()))
        << "the newcomer does not see the other player's wing";
}

}  // namespace other_player_head
