#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WorldPlayer.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_22xxx.pb.h"

namespace {

namespace P = ProtoNetWorkMessage;
using P::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

const std::string kSocial = kUiAnchors + "Anchor(Center)/UISocial/UISocial(Clone)/";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
constexpr const char* kOther = "乙客";

// The real client's role, as it entered the world after the other player.
std::int64_t ClientRole(const FrameLogFile& log, std::int64_t other) {
    for (const auto& entered : log.Of("recv", Id(GameCode::cmd_c2gs_enter_game)))
        if (FrameLogFile::Int(entered, "player_id") != other)
            return FrameLogFile::Int(entered, "player_id");
    return 0;
}

// The add-by-name popup's lines: `name` typed after what the field holds, and confirmed.
std::string AddByName(const std::string& name) {
    return "tap " + kSocial + "Friend/AddBtn 10\nwaitfor " + kSocial + "Friend/AddFriend/Input 10\ntap " +
           kSocial + "Friend/AddFriend/Input\n" + (name.empty() ? "" : "type " + name + "\n") + "tap " +
           kSocial + "Friend/AddFriend/Sure 10\n";
}

// A refusal's dialog read into `file` and closed.
std::string Refused(const std::string& dir, const std::string& file) {
    return "waitfor " + kHint + "Text 20\nwait 1\ndump " + dir + file + "\ntap " + kHint +
           "Center 10\nwaitgone " + kHint + "Text 10\nwait 1\n";
}

// Another player in the world, found by name in the real client's add-friend popup: the server
// asks that player (22005), whose consent befriends both: the count reads 3/20 and the row the
// other's name, 在线.
// A second add and a name nobody bears are refused in their own words. Then the other player strikes
// the client's role: in the town's safe area it is told why no blow lands; out of it, it kills the
// role: the enemy page, open meanwhile, counts 2/20 with the killer's row.
TEST(FriendConsentRoadTest, ARealPlayerFoundByNameConsents_RefusalsSayWhy_TheKillerBecomesAnEnemy) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    WorldPlayer other;
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    // The other player comes into the town beside the role: its name shows over its head.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 1\ndump " << dir
           << "entered.json\nwaittext " << kOther << " 60\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Settings/Friend 30\n"
           << "waitfor " << kSocial << "Friend/AddBtn 20\nwait 1\n"
           << AddByName(kOther) << "waittext 3/20 30\nwait 1\ndump " << dir
           << "befriended.json\n"
           // The field keeps the name: confirmed again, then with more typed after it.
           << AddByName("") << Refused(dir, "again.json") << AddByName("无此人")
           << Refused(dir, "nosuch.json") << "tap " << kSocial
           << "Friend/Options/Enemy 10\nwaittext 1/20 10\nwait 1\ndump " << dir << "enemies.json\n"
           << "waittext 2/20 60\nwait 1\ndump " << dir << "slain.json\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("befriender", script.str(), 5000, 240000, {"--set", "autoFight=false"});
        ended = true;
    });
    // A seasoned fighter, as the latest client the experience control reaches, whose blows kill.
    const bool entered = AwaitFile(road.client.dataDir() / "entered.json", ended) &&
                         other.Enter(server, "other" + std::to_string(::getpid()), kOther);
    if (entered)
        server.Command("exp 200000");
    P::gs2c_add_friend_to_be_adder asked;
    bool wasAsked = false;
    while (entered && !wasAsked && !ended)
        wasAsked = other.game.Receive(GameCode::cmd_gs2c_add_friend_to_be_adder, asked, 1000);
    if (wasAsked) {
        P::c2gs_respond_add_friend agree;
        agree.set_player_id(asked.friend_().player_id());
        agree.set_respond(1);
        other.game.Send(GameCode::cmd_c2gs_respond_add_friend, agree);
    }
    // Once the enemy page shows, the other player strikes: in the town's safe area, where both
    // stand, it is told why no blow lands; out of it, it strikes until the role falls.
    int casts = 0;
    bool toldInTown = false, bothOut = false;
    std::size_t blowsInTown = 0;
    if (AwaitFile(road.client.dataDir() / "enemies.json", ended)) {
        P::c2gs_change_pk_state pk;
        pk.set_pk_state(1);
        other.game.Send(GameCode::cmd_c2gs_change_pk_state, pk);
        const std::int64_t target = ClientRole(log, other.role);
        P::c2gs_use_skill inTown;
        inTown.set_skill_id(20011);
        inTown.set_targetid(target);
        other.game.Send(GameCode::cmd_c2gs_use_skill, inTown);
        // Past the notices the entry brought, the floating tip that names why.
        P::gs2c_chat_system tip;
        for (int n = 0; n < 5 && !toldInTown && other.game.Receive(GameCode::cmd_gs2c_chat_system, tip, 5000);
             ++n)
            toldInTown =
                tip.display_type() == 1 && tip.args_size() == 1 && tip.args(0).language_id() == 300001020;
        for (const auto& blow : log.Of("send", Id(GameCode::cmd_gs2c_skill_effect)))
            blowsInTown += FrameLogFile::Int(blow, "casterid") == other.role;
        // Both a few steps out of the town's safe area (x 0 to 50, z 0 to 40), side by side.
        server.Command("teleport " + std::to_string(target) + " 56 46");
        bothOut = !server.WaitFor("ok teleport", 5000).empty();
        server.Command("teleport " + std::to_string(other.role) + " 57 46");
        bothOut = bothOut && !server.WaitFor("ok teleport", 5000).empty();
        // Its three strikes in turn, each as its cooldown allows.
        constexpr int kSkills[] = {20011, 20031, 20041, 20011, 20031, 20011};
        for (; casts < 90 && !ended && log.Of("send", Id(GameCode::cmd_gs2c_army_add)).empty(); ++casts) {
            P::c2gs_use_skill cast;
            cast.set_skill_id(kSkills[casts % 6]);
            cast.set_targetid(target);
            other.game.Send(GameCode::cmd_c2gs_use_skill, cast);
            std::this_thread::sleep_for(std::chrono::milliseconds(550));
        }
    }
    player.join();
    ASSERT_TRUE(entered);
    ASSERT_TRUE(wasAsked) << "the other player was asked\n" << OutputTail(run);
    EXPECT_TRUE(toldInTown) << "the striker in the town's safe area reads 安全区域内不能攻击玩家";
    EXPECT_EQ(blowsInTown, 0u) << "no blow lands in the safe area";
    EXPECT_TRUE(bothOut);
    EXPECT_EQ(asked.friend_().player_id(), ClientRole(log, other.role));
    ASSERT_TRUE(PlayedThrough(run));

    EXPECT_EQ(road.Page("nosuch.json").Text(kHint + "Text"), "该玩家不存在");
    EXPECT_EQ(road.Page("again.json").Text(kHint + "Text"), "对方已经是你的好友");
    // The row naming the other player, and what its online label reads ("" without such a row).
    const auto rowOf = [](const DumpTree& page) {
        const std::string grid = kSocial + "Friend/Scroll/Grid/Row";
        for (const auto& e : page.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(grid, 0) == 0 && path.size() > 5 &&
                path.compare(path.size() - 5, 5, "/Name") == 0 && e.value("label", "") == kOther &&
                e.value("activeInHierarchy", false))
                return page.Text(path.substr(0, path.size() - 5) + "/Online");
        }
        return std::string();
    };
    const DumpTree befriended = road.Page("befriended.json");
    EXPECT_EQ(rowOf(befriended), "在线") << "the friend row names the other player";
    // Three friends, three rows, each in a place of its own.
    std::set<float> tops;
    int rows = 0;
    for (const auto& e : befriended.tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(kSocial + "Friend/Scroll/Grid/Row", 0) == 0 && path.size() > 5 &&
            path.compare(path.size() - 5, 5, "/Name") == 0 && e.value("activeInHierarchy", false) &&
            e.contains("rect")) {
            ++rows;
            tops.insert(e["rect"][3].get<float>());
        }
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(tops.size(), 3u) << "a row drawn over another";
    EXPECT_EQ(rowOf(road.Page("enemies.json")), "") << "no enemy before the kill";
    EXPECT_EQ(rowOf(road.Page("slain.json")), "在线")
        << "the enemy row names the killer after " << casts << " casts";
    const auto added = log.Of("send", Id(GameCode::cmd_gs2c_army_add));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(added[0]["army"], "player_id"), other.role);
    log.Finish(HasFailure());
}

// The other player asks the real client's role by its id: the role's request page lists the asker
// first, with 同意 and 拒绝; the role's 同意 befriends both (the asker is told, 22012), the friend
// list counts 3/20 with the asker 在线, and once the asker leaves the world its row reads 离线 (22013).
TEST(FriendConsentRoadTest, AskedByAnotherPlayer_TheRoleConsents_TheFriendsLeavingIsShown) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    WorldPlayer other;
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string rows = kSocial + "Friend/Scroll/Grid/";
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Settings/Friend 30\n"
           << "waitfor " << kSocial << "Friend/AddBtn 20\nwait 1\ntap " << kSocial
           << "Friend/Options/Validate 10\nwait 1\ndump " << dir
           << "open.json\n"
           // The scripted request stands alone until the other player's comes in front of it.
           << "waitfor " << rows << "Row(Clone) 60\nwait 1\ndump " << dir << "asked.json\n"
           << "tap " << rows << "Row/Agree 10\nwaitgone " << rows << "Row(Clone) 20\nwait 1\n"
           << "tap " << kSocial << "Friend/Options/MyFriend 10\nwaittext 3/20 20\nwait 1\ndump " << dir
           << "friends.json\nwait 8\ndump " << dir << "left.json\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("askee", script.str(), 4000, 200000, {"--set", "autoFight=false"});
        ended = true;
    });
    bool told = false;
    if (AwaitFile(road.client.dataDir() / "open.json", ended) &&
        other.Enter(server, "asker" + std::to_string(::getpid()), kOther)) {
        P::c2gs_add_friend add;
        add.set_player_id(ClientRole(log, other.role));
        other.game.Send(GameCode::cmd_c2gs_add_friend, add);
        P::gs2c_friend_add added;
        told = other.game.Receive(GameCode::cmd_gs2c_friend_add, added, 60000) &&
               added.friend_().player_id() == add.player_id();
        // Friends now, the asker leaves the world.
        if (AwaitFile(road.client.dataDir() / "friends.json", ended))
            other.game.Close();
    }
    player.join();
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_TRUE(told) << "the asker hears of the consent";

    const DumpTree asked = road.Page("asked.json");
    EXPECT_EQ(asked.Text(rows + "Row/Name"), kOther);
    EXPECT_EQ(asked.Text(rows + "Row/Agree/Caption"), "同意");
    EXPECT_EQ(asked.Text(rows + "Row/Refuse/Caption"), "拒绝");
    const auto answers = log.Of("recv", Id(GameCode::cmd_c2gs_respond_add_friend));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "player_id"), other.role);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "respond"), 1);
    // The asker's row among the friends: 在线, then 离线 once it has left.
    const auto onlineOf = [&](const DumpTree& page) {
        for (const auto& e : page.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(rows + "Row", 0) == 0 && path.size() > 5 &&
                path.compare(path.size() - 5, 5, "/Name") == 0 && e.value("label", "") == kOther &&
                e.value("activeInHierarchy", false))
                return page.Text(path.substr(0, path.size() - 5) + "/Online");
        }
        return std::string();
    };
    EXPECT_EQ(onlineOf(road.Page("friends.json")), "在线");
    EXPECT_EQ(onlineOf(road.Page("left.json")), "离线");
    // Its figures stay as they were told: the fight value is not wiped by its leaving.
    const DumpTree friends = road.Page("friends.json"), left = road.Page("left.json");
    EXPECT_NE(friends.Text(rows + "Row(Clone)/Fight"), "0");
    EXPECT_EQ(left.Text(rows + "Row(Clone)/Fight"), friends.Text(rows + "Row(Clone)/Fight"));
    bool offline = false;
    for (const auto& update : log.Of("send", Id(GameCode::cmd_gs2c_friend_update)))
        offline = offline || (FrameLogFile::Int(update, "player_id") == other.role &&
                              FrameLogFile::Int(update, "online") == 0);
    EXPECT_TRUE(offline) << "the role is told its friend has gone";
    log.Finish(HasFailure());
}

}  // namespace
