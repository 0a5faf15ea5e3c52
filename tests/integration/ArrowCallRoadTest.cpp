#include <gtest/gtest.h>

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
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace arrow_call_road {

namespace P = ProtoNetWorkMessage;
using P::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

constexpr int kArrow = 40000060;
constexpr int kField = 1002;
const std::string kNewTips = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/NewTips/Icon";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kSocialClose = kUiAnchors + "Anchor(Center)/UISocial/UISocial(Clone)/Frame/BtnClose";

// The guild's leader, played over the protocol beside the real client: it founds the guild,
// invites the player, flies to the field and calls its guild there with a summon arrow.
struct Caller : WorldPlayer {
    bool Enter(const DevServerProcess& server, const std::string& account) {
        return WorldPlayer::Enter(server, account, "江湖客") && Found("龙门");
    }
    bool Invite(std::int64_t player) {
        P::c2gs_league_invite invite;
        invite.set_player_id(player);
        game.Send(GameCode::cmd_c2gs_league_invite, invite);
        P::gs2c_league_invite answer;
        return game.Receive(GameCode::cmd_gs2c_league_invite, answer, 10000) && answer.ret_code() == 0;
    }
    // Fly shoes to the field's born point, committed.
    bool FlyToTheField() {
        P::c2gs_pre_transfer_shoes ask;
        ask.set_map_data_id(kField);
        game.Send(GameCode::cmd_c2gs_pre_transfer_shoes, ask);
        P::gs2c_pre_transfer_shoes granted;
        if (!game.Receive(GameCode::cmd_gs2c_pre_transfer_shoes, granted, 10000) || granted.ret_code() != 0)
            return false;
        P::c2gs_transfer_shoes go;
        go.set_map_data_id(kField);
        game.Send(GameCode::cmd_c2gs_transfer_shoes, go);
        P::gs2c_change_map moved;
        return game.Receive(GameCode::cmd_gs2c_change_map, moved, 10000) && moved.map_id() == kField;
    }
    // The arrow from its bag cell (the new role's start items follow the potions).
    void Call() {
        P::c2gs_use_item use;
        use.set_index(1);
        use.set_item_data_id(kArrow);
        use.set_num(1);
        use.set_type(1);
        game.Send(GameCode::cmd_c2gs_use_item, use);
    }
};

std::int64_t ClientRole(const FrameLogFile& log) {
    const auto entered = log.Of("recv", Id(GameCode::cmd_c2gs_enter_game));
    return entered.empty() ? 0 : FrameLogFile::Int(entered.front(), "player_id");
}

// The real client's role joins a guild at its leader's invitation. The leader, on the field, calls
// its guild with a summon arrow: the player's main view shows the call's notice, a tap on it asks
// in the game's words whether to go to the field to support the leader, and the player's 确定
// answers the call: the local server sends the player to the field, beside the leader.
TEST(ArrowCallRoadTest, ALeadersArrowCallsThePlayer_ItsGoMovesThePlayerBesideTheCaller) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    args.insert(args.end(), {"--start-items", std::to_string(kArrow) + ",1"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string hud = kUiAnchors + "Anchor(Bottom)/HpMp/back";
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << hud
           << " 120\n"
           // The new role's mail stands first among the notices.
           << "waitfor " << kNewTips << " 120\nwait 1\ntap " << kNewTips << "\nwaitfor " << kSocialClose
           << " 10\nwait 2\ntap " << kSocialClose << "\nwait 2\n"
           << "dump " << dir
           << "read.json\n"
           // The invitation: accepted.
           << "waitfor " << kNewTips << " 60\nwait 1\ntap " << kNewTips << "\n"
           << "waitfor " << kHint << "Text 30\nwait 1\n"
           << "tap " << kHint << "Right\n"
           << "waitgone " << kHint << "Text 10\nwait 2\n"
           << "dump " << dir
           << "joined.json\n"
           // The call.
           << "waitfor " << kNewTips << " 60\nwait 1\n"
           << "dump " << dir << "notice.json\n"
           << "tap " << kNewTips << "\n"
           << "waitfor " << kHint << "Text 30\nwait 1\n"
           << "dump " << dir << "call.json\n"
           << "tap " << kHint << "Left\n"
           << "waitgone " << kHint << "Text 10\n"
           << "wait 8\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("called", script.str(), 7000, 300000, {"--set", "autoFight=false"});
        ended = true;
    });
    Caller caller;
    bool entered = false, invited = false, flown = false;
    if (AwaitFile(road.client.dataDir() / "read.json", ended)) {
        entered = caller.Enter(server, "caller" + std::to_string(::getpid()));
        invited = entered && caller.Invite(ClientRole(log));
    }
    if (invited && AwaitFile(road.client.dataDir() / "joined.json", ended)) {
        flown = caller.FlyToTheField();
        if (flown)
            caller.Call();
    }
    player.join();
    ASSERT_TRUE(entered);
    ASSERT_TRUE(invited);
    ASSERT_TRUE(flown);
    ASSERT_TRUE(PlayedThrough(run));

    // The call went to the player, from the field, and the arrow was spent.
    const auto calls = log.Of("send", Id(GameCode::cmd_gs2c_arrow_msg));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(calls[0], "player_id"), caller.role);
    EXPECT_EQ(FrameLogFile::Int(calls[0], "map_data_id"), kField);
    const DumpTree notice = road.Page("notice.json");
    EXPECT_TRUE(notice.Shown(kNewTips));
    EXPECT_EQ(notice.Sprite(kNewTips + "/Sprite"), "Main_Icon_chuanyunjian");
    const DumpTree call = road.Page("call.json");
    // "是否前往{map}支援{caller}？", the field named by its name.
    const std::string asked = call.Text(kHint + "Text");
    const std::string head = "是否前往", tail = "支援江湖客？";
    ASSERT_TRUE(asked.starts_with(head) && asked.ends_with(tail)) << asked;
    const std::string place = asked.substr(head.size(), asked.size() - head.size() - tail.size());
    EXPECT_FALSE(place.empty()) << asked;
    EXPECT_EQ(place.find_first_of("0123456789"), std::string::npos) << "a map named, not numbered: " << asked;
    EXPECT_EQ(call.Text(kHint + "Left/Label"), "确定");
    EXPECT_EQ(call.Text(kHint + "Right/Label"), "取消");

    // The answer: go, and the player flown beside the caller.
    const auto answers = log.Of("recv", Id(GameCode::cmd_c2gs_respond_arrow));
    ASSERT_EQ(answers.size(), 1u) << OutputTail(run);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "player_id"), caller.role);
    const auto replies = log.Of("send", Id(GameCode::cmd_gs2c_respond_arrow));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(replies[0], "ret_code"), 0);
    EXPECT_TRUE(run.Printed("arrived on map " + std::to_string(kField))) << OutputTail(run);
    log.Finish(HasFailure());
}

}  // namespace arrow_call_road
