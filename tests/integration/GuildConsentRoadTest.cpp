#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FrameLogFile.h"
#include "ScriptedClient.h"
#include "ScriptedRoad.h"
#include "WorldPlayer.h"
#include "protocol/MessageId.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace {

namespace P = ProtoNetWorkMessage;
using P::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

const std::string kNewTips = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/NewTips/Icon";
const std::string kHint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
const std::string kSocialClose = kUiAnchors + "Anchor(Center)/UISocial/UISocial(Clone)/Frame/BtnClose";

// The main view's notice shows one kind at a time, the new role's mail first: the script reads it
// and closes the mail, and the guild's notice stands next.
std::string ReadTheMailFirst() {
    return "waitfor " + kNewTips + " 120\nwait 1\ntap " + kNewTips + "\nwaitfor " + kSocialClose +
           " 10\nwait 2\ntap " + kSocialClose + "\nwait 2\n";
}

// A second player leading or joining a guild.
struct SecondPlayer : WorldPlayer {
    std::int64_t Found(const std::string& name) {
        P::c2gs_create_league create;
        create.set_name(name);
        game.Send(GameCode::cmd_c2gs_create_league, create);
        P::gs2c_create_league founded;
        return game.Receive(GameCode::cmd_gs2c_create_league, founded, 10000) ? founded.league().league_id()
                                                                              : 0;
    }
    int Members() {
        game.Send(GameCode::cmd_c2gs_get_league_member, P::c2gs_get_league_member());
        P::gs2c_get_league_member list;
        return game.Receive(GameCode::cmd_gs2c_get_league_member, list, 10000) ? list.members_size() : -1;
    }
};

// The real client's role, as it entered the world.
std::int64_t ClientRole(const FrameLogFile& log) {
    const auto entered = log.Of("recv", Id(GameCode::cmd_c2gs_enter_game));
    return entered.empty() ? 0 : FrameLogFile::Int(entered.front(), "player_id");
}

// Another player, leading a guild, invites the real client's role: the client's main view shows
// the guild notice, a tap on it asks the question in the game's words, and the player's refusal
// goes back to the server as 29073 with type 2; the role stays outside the guild.
TEST(GuildConsentRoadTest, AnInvitationAsks_ItsRefusalSends29073_AndJoinsNothing) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string hud = kUiAnchors + "Anchor(Bottom)/HpMp/back";
    const std::string dir = road.client.dataDir().string() + "/";
    std::ostringstream script;
    script << "waitfor " << hud << " 120\n"
           << ReadTheMailFirst() << "dump " << dir << "read.json\n"
           << "waitfor " << kNewTips << " 60\nwait 1\ndump " << dir << "notice.json\n"
           << "tap " << kNewTips << "\n"
           << "waitfor " << kHint << "Text 30\nwait 1\ndump " << dir << "invite.json\n"
           << "tap " << kHint << "Left\n"
           << "waitgone " << kHint << "Text 10\nwait 2\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("invited", script.str(), 6000, 240000, {"--set", "autoFight=false"});
        ended = true;
    });
    SecondPlayer leader;
    std::int64_t guild = 0;
    int invited = -1;
    // The invitation comes once the player has read the mail, so that its notice stands alone.
    if (AwaitFile(road.client.dataDir() / "read.json", ended)) {
        if (leader.Enter(server, "leader" + std::to_string(::getpid()), "江湖客") &&
            (guild = leader.Found("龙门")) != 0) {
            P::c2gs_league_invite invite;
            invite.set_player_id(ClientRole(log));
            leader.game.Send(GameCode::cmd_c2gs_league_invite, invite);
            P::gs2c_league_invite answer;
            if (leader.game.Receive(GameCode::cmd_gs2c_league_invite, answer, 10000))
                invited = answer.ret_code();
        }
    }
    player.join();
    ASSERT_NE(guild, 0);
    EXPECT_EQ(invited, 0) << "the invitation reached the player's client";
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree notice = road.Page("notice.json");
    EXPECT_EQ(notice.Sprite(kNewTips + "/Sprite"), "Main_icon_banghuishenqing");
    EXPECT_EQ(notice.Text(kNewTips + "/Caption"), "行会");
    const DumpTree asked = road.Page("invite.json");
    EXPECT_EQ(asked.Text(kHint + "Text"), "江湖客邀请你加入行会龙门");
    EXPECT_EQ(asked.Text(kHint + "Left/Label"), "取消");
    EXPECT_EQ(asked.Text(kHint + "Right/Label"), "确定");

    const auto answers = log.Of("recv", Id(GameCode::cmd_c2gs_op_league_invite));
    ASSERT_EQ(answers.size(), 1u) << OutputTail(run);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "type"), 2);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "league_id"), guild);
    EXPECT_EQ(leader.Members(), 1) << "a refused invitation joins no one";
    log.Finish(HasFailure());
}

// The real client founds a guild; another player applies to it. The leader's main view shows the
// guild notice, a tap on it opens the guild's applications with the applicant's row, and the
// leader's 全部同意 takes the applicant in: the applicant's own client is told it has joined.
TEST(GuildConsentRoadTest, TheLeaderSeesTheApplicantsNotice_TheApplicantIsToldOfTheAcceptance) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string apply = kGuildWindow + "Join/Build/GuildMembers/Apply/";
    std::ostringstream script;
    script << FoundGuildScript("Roadmen") << "wait 1\ntap " << kGuildWindow << "Close 10\n"
           << "waitgone " << kGuildWindow << "Join/Info 10\nwait 1\n"
           << ReadTheMailFirst() << "dump " << dir << "founded.json\n"
           << "waitfor " << kNewTips << " 60\nwait 1\ndump " << dir << "notice.json\n"
           << "tap " << kNewTips << "\n"
           << "waitfor " << apply << "Scroll/Row 30\nwait 1\ndump " << dir << "applicants.json\n"
           << "tap " << apply << "AllAgree\nwait 3\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("leader", script.str(), 8000, 300000, {"--set", "autoFight=false"});
        ended = true;
    });
    SecondPlayer applicant;
    std::int64_t guild = 0;
    bool joined = false;
    P::gs2c_agree_join_league told;
    if (AwaitFile(road.client.dataDir() / "founded.json", ended)) {
        const auto founded = log.Of("send", Id(GameCode::cmd_gs2c_create_league));
        if (!founded.empty() && founded[0].contains("league"))
            guild = FrameLogFile::Int(founded[0]["league"], "league_id");
        if (guild != 0 && applicant.Enter(server, "applicant" + std::to_string(::getpid()), "白衣客")) {
            P::c2gs_apply_league request;
            request.set_league_id(guild);
            applicant.game.Send(GameCode::cmd_c2gs_apply_league, request);
            // The leader's acceptance comes over the applicant's own connection.
            joined = applicant.game.Receive(GameCode::cmd_gs2c_agree_join_league, told, 120000);
        }
    }
    player.join();
    ASSERT_NE(guild, 0) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree notice = road.Page("notice.json");
    EXPECT_EQ(notice.Sprite(kNewTips + "/Sprite"), "Main_icon_banghuishenqing");
    EXPECT_EQ(notice.Text(kNewTips + "/Caption"), "行会");
    const DumpTree applicants = road.Page("applicants.json");
    EXPECT_EQ(applicants.Text(apply + "Scroll/Row/Name"), "白衣客");
    EXPECT_EQ(applicants.Text(apply + "AllAgree/Label"), "全部同意");

    const auto notices = log.Of("send", Id(GameCode::cmd_gs2c_notice_apply_league));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(notices[0]["apply"], "id"), applicant.role);
    ASSERT_TRUE(joined) << "the applicant is told of its acceptance";
    EXPECT_EQ(told.league_id(), guild);
    EXPECT_EQ(told.league_name(), "Roadmen");
    EXPECT_EQ(applicant.Members(), 2);
    log.Finish(HasFailure());
}

// Another player leads a guild; the real client's player finds it by name and asks to join. The
// leader takes the application, and the applicant reads in its own client that it has joined.
TEST(GuildConsentRoadTest, AnApplicationTaken_TheApplicantReadsItHasJoined) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    SecondPlayer leader;
    ASSERT_TRUE(leader.Enter(server, "taker" + std::to_string(::getpid()), "青衫客"));
    const std::int64_t guild = leader.Found("聚义厅");
    ASSERT_NE(guild, 0);
    std::atomic<bool> ended{false};
    std::atomic<std::int64_t> applicant{0};
    // The leader takes the first application it is told of.
    std::thread taker([&] {
        P::gs2c_notice_apply_league notice;
        bool told = false;
        while (!ended && !told)
            told = leader.game.Receive(GameCode::cmd_gs2c_notice_apply_league, notice, 1000);
        if (!told)
            return;
        applicant = notice.apply().id();
        P::c2gs_apply_op_league take;
        take.set_type(1);
        take.set_player_id(notice.apply().id());
        leader.game.Send(GameCode::cmd_c2gs_apply_op_league, take);
    });

    ScriptedRoad road{server, {}};
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    const std::string find = kGuildWindow + "Find/";
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string joined = "你已加入行会聚义厅";
    std::ostringstream script;
    script << "waitfor " << bottom << "HpMp/back 120\nwait 2\n"
           << "tap " << bottom << "HpMp/back\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/LeagueButton 60\n"
           << "waitfor " << find << "List/Scroll/Row 60\nwait 1\n"
           << "tap " << find << "NameInput\ntype 聚义厅\nwait 1\n"
           << "tap " << find << "Tabs/Search\nwait 2\n"
           << "dump " << dir << "found.json\n"
           << "tap " << find << "List/Scroll/Row\nwait 1\n"
           << "tap " << find << "Join\n"
           << "waittext " << joined << " 60\n"
           << "picture " << dir << "joined.png\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("applicant", script.str(), 6000, 240000,
                                   {"--set", "autoFight=false", "--screenshot", dir + "end.png"});
    ended = true;
    taker.join();
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("was not shown")) << "the applicant reads it has joined\n" << OutputTail(run);

    const DumpTree found = road.Page("found.json");
    EXPECT_EQ(found.Text(find + "List/Scroll/Row/Name"), "聚义厅");
    EXPECT_EQ(found.Text(find + "Join/Caption"), "申请加入");
    const auto applied = log.Of("recv", Id(GameCode::cmd_c2gs_apply_league));
    ASSERT_EQ(applied.size(), 1u) << OutputTail(run);
    EXPECT_EQ(FrameLogFile::Int(applied[0], "league_id"), guild);
    // The real client's role entered after the leader's.
    const auto entered = log.Of("recv", Id(GameCode::cmd_c2gs_enter_game));
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(applicant.load(), FrameLogFile::Int(entered.back(), "player_id"))
        << "the leader was told of the real client's role";
    EXPECT_EQ(leader.Members(), 2);
    log.Finish(HasFailure());
}

// The real client founds a guild and takes in an applicant from the applications page; its toggle
// turns to the members, where the new member's row reads whole, and the leader's tap on it opens
// the column of every action the leader has on a member, headed by the member's name; 任命副会长,
// once confirmed, makes the row read 副会长 (whose column then offers 免职), and 踢出行会 takes the
// row away.
TEST(GuildConsentRoadTest, TheLeadersTapOnAMembersRow_NamesEveryAction_AndAnAppointmentAndAKickAreDone) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string page = kGuildWindow + "Join/Build/GuildMembers/";
    const std::string apply = page + "Apply/";
    const std::string other = page + "Members/Scroll/Row(Clone)";
    const std::string column = page + "Members/ButtonList/";
    std::ostringstream script;
    script << FoundGuildScript("Rowmen") << "wait 1\ntap " << kGuildWindow << "Close 10\n"
           << "waitgone " << kGuildWindow << "Join/Info 10\nwait 1\n"
           << ReadTheMailFirst() << "dump " << dir << "founded.json\n"
           << "waitfor " << kNewTips << " 60\nwait 1\ntap " << kNewTips << "\n"
           << "waitfor " << apply << "Scroll/Row 30\nwait 1\n"
           << "tap " << apply << "AllAgree\nwait 3\n"
           << "tap " << page << "Toggle 10\n"
           << "waitfor " << other << " 30\nwait 1\n"
           << "tap " << other << "\nwait 1\ndump " << dir
           << "menu.json\n"
           // 任命副会长, confirmed: the row reads the new post.
           << "tap " << column << "Button(Clone)[5]\nwaitfor " << kHint << "Text 10\nwait 1\ndump " << dir
           << "appoint.json\ntap " << kHint << "Left\nwaitgone " << kHint << "Text 10\nwait 2\ndump " << dir
           << "appointed.json\n"
           // 踢出行会 from the member's menu again, confirmed: the row is gone.
           << "tap " << other << "\nwait 1\ndump " << dir << "menu2.json\ntap " << column
           << "Button(Clone)[7]\nwaitfor " << kHint << "Text 10\nwait 1\ndump " << dir << "kick.json\ntap "
           << kHint << "Left\nwaitgone " << kHint << "Text 10\nwait 2\ndump " << dir << "kicked.json\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("leader", script.str(), 9000, 300000, {"--set", "autoFight=false"});
        ended = true;
    });
    SecondPlayer applicant;
    std::int64_t guild = 0;
    bool joined = false;
    P::gs2c_agree_join_league told;
    if (AwaitFile(road.client.dataDir() / "founded.json", ended)) {
        const auto founded = log.Of("send", Id(GameCode::cmd_gs2c_create_league));
        if (!founded.empty() && founded[0].contains("league"))
            guild = FrameLogFile::Int(founded[0]["league"], "league_id");
        if (guild != 0 && applicant.Enter(server, "member" + std::to_string(::getpid()), "白衣客")) {
            P::c2gs_apply_league request;
            request.set_league_id(guild);
            applicant.game.Send(GameCode::cmd_c2gs_apply_league, request);
            joined = applicant.game.Receive(GameCode::cmd_gs2c_agree_join_league, told, 120000);
        }
    }
    // The member stays in the world while the leader acts on its row.
    while (!ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    player.join();
    ASSERT_NE(guild, 0) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(joined);

    const DumpTree menu = road.Page("menu.json");
    EXPECT_EQ(menu.Text(page + "Toggle/Label"), "申请列表");
    EXPECT_EQ(menu.Text(page + "Members/Online"), "2/2");
    for (const auto& [cell, reads] : std::vector<std::pair<std::string, std::string>>{
             {"Name", "白衣客"}, {"Level", "1级"}, {"Post", "成员"}, {"Give", "0"}, {"State", "在线"}})
        EXPECT_EQ(menu.Text(other + "/" + cell), reads) << cell;
    EXPECT_EQ(menu.Text(column + "Title"), "白衣客");
    const auto actions = [&column](const DumpTree& shown) {
        std::vector<std::string> out;
        for (const auto& e : shown.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (e.value("activeInHierarchy", false) && path.rfind(column + "Button", 0) == 0 &&
                path.ends_with("/Label"))
                out.push_back(e.value("label", ""));
        }
        return out;
    };
    EXPECT_EQ(actions(menu), (std::vector<std::string>{"查看信息", "发送私聊", "加为好友", "邀请组队",
                                                       "转让会长", "任命副会长", "任命精英", "踢出行会"}));

    // The appointment and the kick, each asked first and answered by the server.
    EXPECT_EQ(road.Page("appoint.json").Text(kHint + "Text"), "确定将白衣客任命为副会长吗？");
    EXPECT_EQ(road.Page("appointed.json").Text(other + "/Post"), "副会长");
    EXPECT_EQ(actions(road.Page("menu2.json")),
              (std::vector<std::string>{"查看信息", "发送私聊", "加为好友", "邀请组队", "转让会长", "免职",
                                        "任命精英", "踢出行会"}))
        << "a deputy is dismissed, not appointed again";
    EXPECT_EQ(road.Page("kick.json").Text(kHint + "Text"), "确定将白衣客踢出行会吗？");
    const DumpTree kicked = road.Page("kicked.json");
    EXPECT_EQ(kicked.Text(page + "Members/Online"), "1/1");
    EXPECT_FALSE(kicked.Shown(other)) << "the kicked member's row is gone";
    const auto ops = log.Of("recv", Id(GameCode::cmd_c2gs_op_role_league));
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(FrameLogFile::Int(ops[0], "type"), 1);
    EXPECT_EQ(FrameLogFile::Int(ops[0], "role"), 2);
    EXPECT_EQ(FrameLogFile::Int(ops[1], "type"), 2);
    log.Finish(HasFailure());
}

}  // namespace
