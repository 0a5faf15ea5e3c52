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
#include "protocol/block_12xxx.pb.h"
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

// A message to the second player, waited for while the real client plays.
template <typename M>
bool AwaitMessage(DevServer::ScriptedClient& game, GameCode code, M& message,
                  const std::atomic<bool>& ended) {
    while (!ended)
        if (game.Receive(code, message, 1000))
            return true;
    return game.Receive(code, message, 1000);
}

// A member's guild id, as its own client is told it (0 outside a guild); -1 when no word came.
std::int64_t ToldGuild(DevServer::ScriptedClient& game, const std::atomic<bool>& ended) {
    for (;;) {
        P::gs2c_player_single_property single;
        if (!AwaitMessage(game, GameCode::cmd_gs2c_player_single_property, single, ended))
            return -1;
        constexpr int kLeagueState = 22;
        if (single.type() == kLeagueState)
            return single.value();
    }
}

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
    // The member stays in the world while the leader acts on its row, and hears it was kicked.
    bool kickTold = false;
    std::int64_t kickedGuild = -1;
    if (joined && ToldGuild(applicant.game, ended) == guild) {
        P::gs2c_op_role_league op;
        while (!kickTold && AwaitMessage(applicant.game, GameCode::cmd_gs2c_op_role_league, op, ended))
            kickTold = op.type() == 2 && op.role_id() == applicant.role;
        kickedGuild = ToldGuild(applicant.game, ended);
    }
    while (!ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    player.join();
    ASSERT_NE(guild, 0) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(joined);
    EXPECT_TRUE(kickTold) << "the kicked member's client is told it was kicked";
    EXPECT_EQ(kickedGuild, 0) << "and that it is outside any guild";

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

// The real client founds a guild and takes a member in. Its 退出行会 is refused in words (a leader
// cannot leave: nothing is sent); its 解散行会, once confirmed, dissolves the guild: the leader reads
// 行会已解散, the member's client is told so too and both are outside any guild, so that the
// leader's guild button opens the find-or-create page again.
TEST(GuildConsentRoadTest, TheLeaderCannotLeave_ItsDissolutionTellsEveryMember_AndTheGuildButtonFindsAgain) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string page = kGuildWindow + "Join/Build/GuildMembers/";
    const std::string apply = page + "Apply/";
    const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
    std::ostringstream script;
    script << FoundGuildScript("Endmen") << "wait 1\ntap " << kGuildWindow << "Close 10\n"
           << "waitgone " << kGuildWindow << "Join/Info 10\nwait 1\n"
           << ReadTheMailFirst() << "dump " << dir << "founded.json\n"
           << "waitfor " << kNewTips << " 60\nwait 1\ntap " << kNewTips << "\n"
           << "waitfor " << apply << "Scroll/Row 30\nwait 1\n"
           << "tap " << apply << "AllAgree\nwait 3\n"
           << "tap " << page << "Toggle 10\n"
           << "waitfor " << page << "Members/Scroll/Row(Clone) 30\nwait 1\n"
           << "picture " << dir
           << "members.png\n"
           // 退出行会: the leader is told why not.
           << "tap " << page << "Exit\nwaitfor " << kHint << "Text 10\nwait 1\ndump " << dir << "exit.json\n"
           << "tap " << kHint << "Center\nwaitgone " << kHint
           << "Text 10\nwait 1\n"
           // 解散行会, confirmed.
           << "tap " << page << "Dissolve\nwaitfor " << kHint << "Text 10\nwait 1\ndump " << dir
           << "dissolve.json\ntap " << kHint << "Left\nwaitgone " << page << "Dissolve 10\n"
           << "waitfor " << kHint << "Center 10\nwait 1\ndump " << dir << "dissolved.json\n"
           << "picture " << dir << "dissolved.png\n"
           << "tap " << kHint << "Center\nwaitgone " << kHint << "Text 10\nwait 1\n"
           << "tap " << bottom << "BottomBtn/GameObject/LeagueButton 30\n"
           << "waitfor " << kGuildWindow << "Find/List/Scroll/Row 30\nwait 1\ndump " << dir << "find.json\n"
           << "picture " << dir << "find.png\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("leader", script.str(), 9000, 300000,
                       {"--set", "autoFight=false", "--screenshot", dir + "end.png"});
        ended = true;
    });
    SecondPlayer member;
    std::int64_t guild = 0;
    bool joined = false;
    bool dissolvedTold = false;
    std::int64_t memberGuild = -1;
    P::gs2c_agree_join_league told;
    if (AwaitFile(road.client.dataDir() / "founded.json", ended)) {
        const auto founded = log.Of("send", Id(GameCode::cmd_gs2c_create_league));
        if (!founded.empty() && founded[0].contains("league"))
            guild = FrameLogFile::Int(founded[0]["league"], "league_id");
        if (guild != 0 && member.Enter(server, "member" + std::to_string(::getpid()), "白衣客")) {
            P::c2gs_apply_league request;
            request.set_league_id(guild);
            member.game.Send(GameCode::cmd_c2gs_apply_league, request);
            joined = AwaitMessage(member.game, GameCode::cmd_gs2c_agree_join_league, told, ended);
            if (joined && ToldGuild(member.game, ended) == guild) {
                P::gs2c_op_role_league op;
                dissolvedTold =
                    AwaitMessage(member.game, GameCode::cmd_gs2c_op_role_league, op, ended) && op.type() == 5;
                memberGuild = ToldGuild(member.game, ended);
            }
        }
    }
    while (!ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    player.join();
    ASSERT_NE(guild, 0) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(joined);

    const DumpTree exit = road.Page("exit.json");
    EXPECT_EQ(exit.Text(kHint + "Text"), "会长不能退出行会，请先转让会长");
    EXPECT_EQ(exit.Text(kHint + "Center/Label"), "确定");
    EXPECT_EQ(road.Page("dissolve.json").Text(kHint + "Text"), "确定要解散行会吗？");
    const DumpTree dissolved = road.Page("dissolved.json");
    EXPECT_EQ(dissolved.Text(kHint + "Text"), "行会已解散");
    EXPECT_FALSE(dissolved.Shown(kGuildWindow + "Join/Info")) << "the guild window closed";
    const DumpTree find = road.Page("find.json");
    EXPECT_TRUE(find.Shown(kGuildWindow + "Find/Create")) << "the leader can found a guild again";
    EXPECT_FALSE(find.Shown(kGuildWindow + "Join/Info"));

    const auto ops = log.Of("recv", Id(GameCode::cmd_c2gs_op_role_league));
    ASSERT_EQ(ops.size(), 1u) << "the leader's 退出行会 sends nothing";
    EXPECT_EQ(FrameLogFile::Int(ops[0], "type"), 5);
    EXPECT_TRUE(dissolvedTold) << "the member is told of the dissolution";
    EXPECT_EQ(memberGuild, 0) << "the member is outside any guild";
    EXPECT_EQ(member.Members(), 0);
    log.Finish(HasFailure());
}

// The real client founds a guild and two players apply. The leader takes one application from its
// row's menu (同意) and turns the other away (拒绝): the first is told it has joined, the second
// is not taken. On the new member's row the leader looks at the member (the player's view opens
// and goes back to the guild), opens a private chat to it, asks it for friendship and to a team, and
// hands it the leadership: the rows then read the new leader, who is told on its own client. Now
// a member, the player leaves: asked first, it reads 你已离开行会 and the window finds guilds again,
// while the new leader's list loses the player.
TEST(GuildConsentRoadTest,
     OneApplicationTakenOneRefused_TheRowsActionsAreDone_TheLeadIsHandedOver_AndThePlayerLeaves) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string page = kGuildWindow + "Join/Build/GuildMembers/";
    const std::string apply = page + "Apply/";
    const std::string rows = page + "Members/Scroll/";
    const std::string column = page + "Members/ButtonList/";
    const std::string view = kUiAnchors + "Anchor(Center)/UIPlayerInfo/UIPlayerInfo(Clone)/";
    const std::string chat = kUiAnchors + "Anchor(Left)/UIChat/UIChat(Clone)/Chat/";
    const auto dump = [&dir](const std::string& name) { return "dump " + dir + name + ".json\n"; };
    std::ostringstream script;
    script << FoundGuildScript("Twomen") << "wait 1\ntap " << kGuildWindow << "Close 10\n"
           << "waitgone " << kGuildWindow << "Join/Info 10\nwait 1\n"
           << ReadTheMailFirst() << dump("founded") << "waitfor " << kNewTips << " 60\nwait 2\ntap "
           << kNewTips << "\nwaitfor " << apply << "Scroll/Row(Clone) 30\nwait 1\n"
           << dump("applicants") << "picture " << dir
           << "applicants.png\n"
           // The first application's menu: 同意.
           << "tap " << apply << "Scroll/Row\nwaitfor " << apply << "Menu/Items/Agree 10\nwait 1\n"
           << dump("applymenu") << "picture " << dir << "applymenu.png\n"
           << "tap " << apply << "Menu/Items/Agree\nwaitgone " << apply << "Scroll/Row(Clone) 10\nwait 2\n"
           << dump("agreed")
           // The other's: 拒绝.
           << "tap " << apply << "Scroll/Row\nwaitfor " << apply << "Menu/Items/Refuse 10\nwait 1\n"
           << "tap " << apply << "Menu/Items/Refuse\nwaitgone " << apply << "Scroll/Row 10\nwait 2\n"
           << dump("refused")
           // The members: the new member's row and its column.
           << "tap " << page << "Toggle 10\nwaitfor " << rows << "Row(Clone) 30\nwait 1\n"
           << "tap " << rows << "Row(Clone)\nwaitfor " << column
           << "Button 10\nwait 1\n"
           // 查看信息: the player's view, closed back to the guild.
           << "tap " << column << "Button\nwaitfor " << view << "Frame/BtnClose 20\nwait 2\n"
           << dump("look") << "picture " << dir << "look.png\n"
           << "tap " << view << "Frame/BtnClose\nwaitfor " << kGuildWindow << "Join/Info 20\nwait 1\n"
           << dump("lookedback") << "tap " << kGuildWindow << "Join/Tabs/BuildButton 10\nwait 1\n"
           << "tap " << kGuildWindow << "Join/Build/Buttons/GuildMembersBtn 10\n"
           << "waitfor " << rows
           << "Row(Clone) 20\nwait 1\n"
           // 发送私聊: the chat opens on the member, a line goes to it, and the chat closes back.
           << "tap " << rows << "Row(Clone)\nwaitfor " << column << "Button 10\nwait 1\n"
           << "tap " << column << "Button(Clone)[1]\nwaitfor " << chat << "InputArea/Input 20\nwait 1\n"
           << dump("chat") << "tap " << chat << "Exit 10\n"
           << "waitfor " << kGuildWindow << "Join/Info 20\nwait 1\n"
           << dump("chattedback") << "tap " << kGuildWindow << "Join/Tabs/BuildButton 10\nwait 1\n"
           << "tap " << kGuildWindow << "Join/Build/Buttons/GuildMembersBtn 10\n"
           << "waitfor " << rows
           << "Row(Clone) 20\nwait 1\n"
           // 加为好友, then 邀请组队.
           << "tap " << rows << "Row(Clone)\nwaitfor " << column << "Button 10\nwait 1\n"
           << "tap " << column << "Button(Clone)[2]\nwait 2\n"
           << "tap " << rows << "Row(Clone)\nwaitfor " << column << "Button 10\nwait 1\n"
           << "tap " << column
           << "Button(Clone)[3]\nwaittext 邀请已发出 10\nwait 2\n"
           // 转让会长, confirmed.
           << "tap " << rows << "Row(Clone)\nwaitfor " << column << "Button 10\nwait 1\n"
           << "tap " << column << "Button(Clone)[4]\nwaitfor " << kHint << "Text 10\nwait 1\n"
           << dump("handover") << "tap " << kHint << "Left\nwaitgone " << kHint << "Text 10\nwait 2\n"
           << dump("handedover") << "picture " << dir
           << "handedover.png\n"
           // 退出行会, confirmed, then its word.
           << "tap " << page << "Exit\nwaitfor " << kHint << "Text 10\nwait 1\n"
           << dump("leave") << "tap " << kHint << "Left\nwaitfor " << kHint << "Center 10\nwait 1\n"
           << dump("left") << "tap " << kHint << "Center\n"
           << "waitfor " << kGuildWindow << "Find/List/Scroll/Row 30\nwait 1\n"
           << dump("find") << "picture " << dir << "find.png\nquit\n";
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("leader", script.str(), 9000, 300000,
                       {"--set", "autoFight=false", "--screenshot", dir + "end.png"});
        ended = true;
    });
    SecondPlayer taken, refused;
    std::int64_t guild = 0;
    bool joined = false, ledTold = false, leftTold = false;
    P::gs2c_agree_join_league told;
    P::gs2c_change_leader_league lead;
    if (AwaitFile(road.client.dataDir() / "founded.json", ended)) {
        const auto founded = log.Of("send", Id(GameCode::cmd_gs2c_create_league));
        if (!founded.empty() && founded[0].contains("league"))
            guild = FrameLogFile::Int(founded[0]["league"], "league_id");
        const std::string pid = std::to_string(::getpid());
        if (guild != 0 && taken.Enter(server, "taken" + pid, "白衣客") &&
            refused.Enter(server, "refused" + pid, "黑衣客")) {
            P::c2gs_apply_league request;
            request.set_league_id(guild);
            taken.game.Send(GameCode::cmd_c2gs_apply_league, request);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            refused.game.Send(GameCode::cmd_c2gs_apply_league, request);
            joined = AwaitMessage(taken.game, GameCode::cmd_gs2c_agree_join_league, told, ended);
            ledTold =
                joined && AwaitMessage(taken.game, GameCode::cmd_gs2c_change_leader_league, lead, ended);
            // Told of the leaving player, after the role changes of the hand-over.
            P::gs2c_op_role_league op;
            while (ledTold && !leftTold &&
                   AwaitMessage(taken.game, GameCode::cmd_gs2c_op_role_league, op, ended))
                leftTold = op.type() == 3 && op.role_id() == ClientRole(log);
        }
    }
    while (!ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    player.join();
    ASSERT_NE(guild, 0) << OutputTail(run);
    ASSERT_TRUE(PlayedThrough(run));
    ASSERT_TRUE(joined) << "the application taken from its row's menu";
    EXPECT_EQ(refused.Members(), 0) << "the refused applicant is in no guild";

    const DumpTree applicants = road.Page("applicants.json");
    EXPECT_EQ(applicants.Text(apply + "Scroll/Row/Name"), "白衣客");
    EXPECT_EQ(applicants.Text(apply + "Scroll/Row(Clone)/Name"), "黑衣客");
    const DumpTree menu = road.Page("applymenu.json");
    EXPECT_EQ(menu.Text(apply + "Menu/Items/Look"), "查看信息");
    EXPECT_EQ(menu.Text(apply + "Menu/Items/Agree"), "同意");
    EXPECT_EQ(menu.Text(apply + "Menu/Items/Refuse"), "拒绝");
    EXPECT_EQ(road.Page("agreed.json").Text(apply + "Scroll/Row/Name"), "黑衣客");
    EXPECT_FALSE(road.Page("refused.json").Shown(apply + "Scroll/Row"));

    const DumpTree look = road.Page("look.json");
    EXPECT_EQ(look.Text(view + "AttrPanel/Rows/name"), "白衣客");
    EXPECT_EQ(look.Text(view + "AttrPanel/Rows/league"), "Twomen") << "the member's own guild";
    EXPECT_TRUE(road.Page("lookedback.json").Shown(kGuildWindow + "Join/Info"))
        << "the view goes back to the guild";
    EXPECT_EQ(road.Page("chat.json").Text(chat + "InputArea/Receiver/Label"), "白衣客");
    EXPECT_TRUE(road.Page("chattedback.json").Shown(kGuildWindow + "Join/Info"))
        << "the chat goes back to the guild";
    EXPECT_EQ(road.Page("chat.json").Text(chat + "InputArea/SendMenu/Opener/Chosen"), "私聊");
    const auto friends = log.Of("recv", Id(GameCode::cmd_c2gs_add_friend));
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(friends[0], "player_id"), taken.role);
    const auto invites = log.Of("recv", Id(GameCode::cmd_c2gs_invite_team));
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(invites[0], "invitee_id"), taken.role);

    EXPECT_EQ(road.Page("handover.json").Text(kHint + "Text"), "确定将会长转让给该成员吗？");
    const DumpTree handed = road.Page("handedover.json");
    EXPECT_EQ(handed.Text(rows + "Row/Name"), "白衣客") << "the new leader's row leads";
    EXPECT_EQ(handed.Text(rows + "Row/Post"), "会长");
    EXPECT_EQ(handed.Text(rows + "Row(Clone)/Post"), "成员");
    EXPECT_TRUE(ledTold) << "the new leader is told on its own client";
    EXPECT_EQ(lead.new_leader_id(), taken.role);

    EXPECT_EQ(road.Page("leave.json").Text(kHint + "Text"), "确定要退出行会吗？");
    EXPECT_EQ(road.Page("left.json").Text(kHint + "Text"), "你已离开行会");
    const DumpTree find = road.Page("find.json");
    EXPECT_TRUE(find.Shown(kGuildWindow + "Find/Create"));
    EXPECT_FALSE(find.Shown(kGuildWindow + "Join/Info"));
    EXPECT_TRUE(leftTold) << "the new leader's client hears the player left";
    EXPECT_EQ(taken.Members(), 1);
    log.Finish(HasFailure());
}

}  // namespace
