#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedClient.h"
#include "ScriptedRoad.h"
#include "WorldPlayer.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace camp_road {

namespace P = ProtoNetWorkMessage;
using P::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// A leader of the first camp, played over the protocol beside the real client.
struct Leader : WorldPlayer {
    bool Enter(const DevServerProcess& server, const std::string& account) {
        return WorldPlayer::Enter(server, account, "青龙客", 1, 1) && Found("青龙会");
    }
};

// The real client's role stands in the second camp (the local server keeps it and tells the
// client). A first-camp leader's invitation is refused by the server, and the leader is told why;
// the player's client is asked nothing. In the guild finder the player asks to join a first-camp
// guild and reads the refusal the game gives; a second-camp guild found by its name takes it.
TEST(CampRoadTest, TheRolesCampIsKept_AGuildOfTheOtherCampIsRefused_OneOfItsOwnTakesIt) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    const std::string find = kGuildWindow + "Find/";
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << bottom
           << "HpMp/back 120\n"
           // The camp is told at the entry's heels (the test's thread below).
           << "wait 4\n"
           << "tap " << bottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/LeagueButton 60\n"
           << "waitfor " << find << "List/Scroll/Row 60\n"
           << "wait 1\n"
           << "dump " << dir
           << "own.json\n"
           // The finder lists the own camp's guilds until its camp switch is turned off. A list is
           // read only once the server has answered its page, however loaded the machine.
           << "tap " << find << "Camp\n"
           << "tap " << find << "Tabs/Recommend\n"
           << "wait 2\n"
           << "tap " << find << "Tabs/All\n"
           << "answered 2\n"
           << "dump " << dir << "list.json\n"
           << "tap " << find << "List/Scroll/Row\n"
           << "wait 1\n"
           << "tap " << find << "Join\n"
           << "waitfor " << hint << "Text 10\n"
           << "wait 1\n"
           << "dump " << dir << "refused.json\n"
           << "tap " << hint << "Center\n"
           << "waitgone " << hint << "Text 10\n"
           << "tap " << find << "NameInput\n"
           << "type 逍遥\n"
           << "wait 1\n"
           << "tap " << find << "Tabs/Search\n"
           << "answered 2\n"
           << "tap " << find << "List/Scroll/Row\n"
           << "wait 1\n"
           << "tap " << find << "Join\n"
           << "waitfor " << kGuildWindow << "Join/Info 30\n"
           << "wait 2\n"
           << "dump " << dir << "joined.json\n"
           << "quit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("camp", script.str(), 6000, 240000, BackToBack());
        ended = true;
    });
    // Once the role is in the world: its camp, then the first camp's invitation.
    int invited = -1;
    std::vector<int> leaderTold;
    if (server.WaitForCount("recv game 25007", 1, 120000) >= 1) {
        server.Command("camp 2");
        const bool camped = !server.WaitFor("ok camp", 10000).empty();
        Leader leader;
        if (camped && leader.Enter(server, "campleader" + std::to_string(::getpid()))) {
            const auto entered = log.Of("recv", Id(GameCode::cmd_c2gs_enter_game));
            P::c2gs_league_invite invite;
            invite.set_player_id(entered.empty() ? 0 : FrameLogFile::Int(entered.front(), "player_id"));
            leader.game.Send(GameCode::cmd_c2gs_league_invite, invite);
            P::gs2c_league_invite answer;
            if (leader.game.Receive(GameCode::cmd_gs2c_league_invite, answer, 10000))
                invited = answer.ret_code();
            // The floating lines among what came (the entry's greeting is a chat line).
            for (const auto& frame : leader.game.Drain(500)) {
                P::gs2c_chat_system tip;
                if (frame.id == Id(GameCode::cmd_gs2c_chat_system) && tip.ParseFromString(frame.body) &&
                    tip.display_type() == 1)
                    for (const auto& arg : tip.args())
                        leaderTold.push_back(arg.language_id());
            }
        }
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_EQ(invited, 5) << "the invitation across camps is refused";
    EXPECT_EQ(leaderTold, std::vector<int>{9640004}) << "the leader reads why";
    EXPECT_TRUE(log.Of("send", Id(GameCode::cmd_gs2c_notice_league_invite)).empty())
        << "the player is asked nothing";
    const auto camp = log.Of("send", Id(GameCode::cmd_gs2c_player_single_property));
    bool told = false;
    for (const auto& push : camp)
        told = told || (FrameLogFile::Int(push, "type") == 24 && FrameLogFile::Int(push, "value") == 2);
    EXPECT_TRUE(told) << "the client is told its role's camp";

    // The camps the finder's rows read, in order.
    const auto camps = [&](const DumpTree& page) {
        std::vector<std::string> out;
        for (const auto& e : page.tree["objects"])
            if (e.value("path", "") == find + "List/Scroll/Row/Camp" && e.value("activeInHierarchy", false))
                out.push_back(e.value("label", std::string()));
        return out;
    };
    const auto own = camps(road.Page("own.json"));
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(std::count(own.begin(), own.end(), "白虎"), static_cast<long>(own.size()))
        << "the finder opens on the own camp's guilds";
    const auto every = camps(road.Page("list.json"));
    EXPECT_GT(std::count(every.begin(), every.end(), "青龙"), 0) << "the switch off lists both camps";
    const DumpTree list = road.Page("list.json");
    EXPECT_EQ(list.Text(find + "List/Scroll/Row/Name"), "龙腾");
    EXPECT_EQ(list.Text(find + "List/Scroll/Row/Camp"), "青龙");
    const DumpTree refused = road.Page("refused.json");
    EXPECT_EQ(refused.Text(hint + "Text"), "该行会与你不在同一阵营，不能申请");
    EXPECT_EQ(refused.Text(hint + "Center/Label"), "确定");
    const auto applied = log.Of("recv", Id(GameCode::cmd_c2gs_apply_league));
    ASSERT_EQ(applied.size(), 1u) << "only the guild of the role's own camp is applied to";
    EXPECT_EQ(FrameLogFile::Int(applied[0], "league_id"), 4);
    const DumpTree joined = road.Page("joined.json");
    EXPECT_TRUE(joined.Shown(kGuildWindow + "Join/Info"));
    EXPECT_FALSE(log.Of("send", Id(GameCode::cmd_gs2c_agree_join_league)).empty())
        << "the guild took the role";
    log.Finish(HasFailure());
}

}  // namespace camp_road
