/*
 * Plays the real client through the open-server window of a server opened today, with a scripted
 * run and dumps of the UI tree. One dump is taken with the list showing and one with the boss page
 * open, and both are read only after the client has quit. The captions, the page texts and the
 * reward icons come from these dumps, while the arrival on the boss's map is read from the
 * client's output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedRoad.h"

namespace open_server_boss_road {

const std::string kWindow =
    kUiAnchors + "Anchor(Center)/UIOpenServerBiPinActivity/UIOpenServerBiPinActivity(Clone)/";
// Built from kWindow, so it has to stay below it: constants of one file are initialised in the
// order they are written.
const std::string kPanel = kWindow + "RightContent/OpenServerBoss/";

// Gives three distinct answers: the label of an object on screen, an empty string for one on
// screen without a label, and "<hidden>" for one that is inactive or absent from the dump.
std::string Shown(const nlohmann::json& tree, const std::string& path) {
    const nlohmann::json* e = DumpEntry(tree, path);
    return e && e->value("activeInHierarchy", false) ? e->value("label", std::string())
                                                     : std::string("<hidden>");
}

// On the server's first day (it opened today) the open-server window lists the day's boss after the
// competitions and the ranking; its page reads when the boss is out, what it drops, the rebirth level it
// asks, the time left of the event and offers the challenge, with the day's three rewards; the challenge
// takes the player to the boss's map.
TEST(OpenServerBossRoadTest, TheFirstDaysBoss_ItsPageOffersTheChallengeWithItsRewards) {
    DevServerProcess server({"--open-days", "0"});
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dir = road.client.dataDir();
    const std::string grid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
    const std::string left = kWindow + "LeftTab/LeftList/Grid";
    std::ostringstream script;
    // Both dumps come before the tap on Begin/Button, because the challenge takes the player away
    // from the page.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\n"
           << "wait 3\n"
           << "tap " << grid << "QuanFu 10\n"
           << "waittext 开服BOSS 20\n"
           << "wait 1\n"
           << "dump " << (dir / "left.json").string() << "\n"
           << "tapat " << left << " 0 -128\n"
           << "waitfor " << kPanel << "OpenDes 20\n"
           << "wait 2\n"
           << "dump " << (dir / "boss.json").string() << "\n"
           << "tap " << kPanel << "Begin/Button 5\n"
           << "waittext 开天魔神 60\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("osboss", script.str(), 4000, 200000, BackToBack());
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;

    std::ifstream in(dir / "left.json");
    // With exceptions off, a missing or broken dump gives a discarded value, which the next
    // assertion reports along with the client's output.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(list.is_discarded()) << run.output;
    std::vector<std::string> captions;
    for (const auto& e : list["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(left + "/", 0) == 0 && path.ends_with("/Label") && e.value("activeInHierarchy", false))
            captions.push_back(e.value("label", std::string()));
    }
    std::string all;
    for (const std::string& c : captions)
        all += c + ";";
    // Stops here on a short list, since the third caption is indexed next.
    ASSERT_GE(captions.size(), 3u) << all;
    EXPECT_EQ(captions[2], "开服BOSS") << all;

    std::ifstream page(dir / "boss.json");
    const nlohmann::json tree = nlohmann::json::parse(page, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    EXPECT_EQ(Shown(tree, kPanel + "OpenDes"), "开服首领限时开启");
    EXPECT_EQ(Shown(tree, kPanel + "DropDes"), "击败首领可获得稀有装备");
    // A hidden half would put "<hidden>" into the joined text, so this one comparison also proves
    // that both labels are on screen.
    EXPECT_EQ(Shown(tree, kPanel + "NeedWord") + Shown(tree, kPanel + "NeedLevel"), "转生等级:0");
    EXPECT_NE(Shown(tree, kPanel + "Time"), "<hidden>");
    EXPECT_NE(Shown(tree, kPanel + "Time"), "");
    EXPECT_EQ(Shown(tree, kPanel + "Begin/Button/Label"), "挑战");
    std::vector<std::string> icons;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kPanel + "Rewards/", 0) == 0 && path.ends_with("/Icon") &&
            e.value("activeInHierarchy", false))
            icons.push_back(e.value("sprite", std::string()));
    }
    EXPECT_EQ(icons.size(), 3u);
    for (const std::string& icon : icons)
        EXPECT_FALSE(icon.empty());
    EXPECT_TRUE(run.Printed("arrived on map 2016")) << run.output;
}

}  // namespace open_server_boss_road
