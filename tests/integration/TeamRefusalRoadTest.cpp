/*
 * Runs the real client through team window scripts against a local server while a second player,
 * driven straight from the test, takes the other side of an invitation or a join request. Two
 * things must happen at once, so each test uses a thread: in the two invitation tests it answers
 * for the second player while the client runs in the test body, and in the join request test it
 * runs the client while the body applies. The checks come after the thread is joined, and set what
 * the client showed (dumps and output) against the frames the server logged. In those frames
 * "recv" and "send" are seen from the server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WorldPlayer.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "support/ShippedText.h"

namespace {

namespace P = ProtoNetWorkMessage;
using P::GameCode;

// The real client's player invites another player standing beside it, from the team window's
// nearby players; the other player turns the invitation down, and the inviter reads who did so,
// in the game's words, while neither of them is put into a team.
TEST(TeamRefusalRoadTest, AnInvitationTurnedDown_TheInviterReadsWhoRefusedIt) {
    // Only its data directory is used here: the log is placed there and the server takes its
    // arguments from the log, so the three must be built in this order.
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    // The other player stands in town before the client arrives, and answers the invitation it gets.
    WorldPlayer other;
    // The process id keeps the first name apart between test processes running at once. This
    // assertion, like the one above, stands before the thread is made: a failed ASSERT returns
    // from the test, and destroying a thread not yet joined ends the whole process.
    ASSERT_TRUE(other.Enter(server, "refuser" + std::to_string(::getpid()), "白衣客"));
    // Starts at -1 because 0 is the code the test expects, so a reply that never came cannot pass
    // for a good one. The same holds for the inviter's 0 below, which is checked to have changed.
    std::atomic<int> refusedCode{-1};
    std::atomic<std::int64_t> inviter{0};
    std::atomic<bool> ended{false};
    std::thread answer([&] {
        P::gs2c_team_invite invite;
        bool asked = false;
        // The invitation comes only after the client has loaded and opened the team window, far
        // longer than one Receive waits, hence the loop. Looking at the flag on each round lets
        // the thread finish when the client ends without inviting anyone.
        while (!ended && !asked)
            asked = other.game.Receive(GameCode::cmd_gs2c_team_invite, invite, 1000);
        if (!asked)
            return;
        inviter = invite.inviter_id();
        P::c2gs_team_invite_agree refuse;
        refuse.set_team_leader_id(invite.inviter_id());
        // This field makes the answer a refusal; the test of the invitation taken up sends the
        // same message and leaves it unset.
        refuse.set_type(1);
        other.game.Send(GameCode::cmd_c2gs_team_invite_agree, refuse);
        P::gs2c_team_invite_agree reply;
        if (other.game.Receive(GameCode::cmd_gs2c_team_invite_agree, reply, 10000))
            refusedCode = reply.ret_code();
    });

    ScriptedRoad road{server, {}};
    const std::string team = kUiAnchors + "Anchor(Center)/UITeam/UITeam(Clone)/";
    const std::string page = team + "Content/InvitationTeam/";
    // The script taps Invite on this row without knowing whose it is; the name read from
    // nearby.json afterwards proves it was the other player's.
    const std::string row = page + "Rows/Grid/Row(Clone)/";
    const std::string refused = "白衣客拒绝了你的组队邀请";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    // The first wait is the long one, as it covers the client's start up to the HUD. The nearby
    // dump is taken before Invite is tapped, so it holds the row as the inviter saw it, and the
    // refusal is waited for before the picture and the last dump, so that both can catch it.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/TeamBtn 10\nwait 0.5\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/Team/None/MyTeam 10\n"
           << "waitfor " << team << "Tabs/InvitationTeam 20\nwait 0.5\n"
           << "tap " << team << "Tabs/InvitationTeam\nwait 0.5\n"
           << "tap " << page << "Sources/NearPlayer\n"
           << "waitfor " << row << "Invite 20\nwait 1\n"
           << "dump " << (dir / "nearby.json").string() << "\n"
           << "tap " << row << "Invite\n"
           << "waittext " << refused << " 30\n"
           << "picture " << (dir / "refused.png").string() << "\n"
           << "dump " << (dir / "refused.json").string() << "\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run(
        "teamrefusal", script.str(), 5000, 240000,
        {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot", (dir / "end.png").string()});
    // Must be set before the join: if no invitation came, the thread would otherwise go on polling
    // and the join would never return.
    ended = true;
    answer.join();
    ASSERT_TRUE(PlayedThrough(run));
    // Looks in the client's output for the complaint of a text that did not appear, as a script
    // that reaches its quit does not by itself prove the line was read.
    EXPECT_FALSE(run.Printed("was not shown")) << "the inviter reads the refusal\n" << OutputTail(run);

    // The row invited: the other player by name, under a button that says what it does.
    const DumpTree nearby = road.Page("nearby.json");
    EXPECT_EQ(nearby.Text(row + "Name"), "白衣客");
    EXPECT_EQ(nearby.Text(row + "Invite/Caption"), "邀请");

    // One tap must make one request. The check is fatal because the next one takes element 0.
    ASSERT_EQ(log.Of("recv", static_cast<int>(GameCode::cmd_c2gs_invite_team)).size(), 1u) << OutputTail(run);
    EXPECT_EQ(
        FrameLogFile::Int(log.Of("recv", static_cast<int>(GameCode::cmd_c2gs_invite_team))[0], "invitee_id"),
        other.role);
    EXPECT_NE(inviter.load(), 0) << "the other player was asked";
    EXPECT_EQ(refusedCode.load(), 0)
        << "the refusal is done, not shown to the refuser as a lapsed invitation";
    // Other system lines may be sent during the run, so one frame with both values is enough,
    // whatever its place among them.
    bool told = false;
    for (const auto& line : log.Of("send", static_cast<int>(GameCode::cmd_gs2c_chat_system)))
        told =
            told || (FrameLogFile::Int(line, "code") == 9710 && FrameLogFile::Int(line, "display_type") == 1);
    EXPECT_TRUE(told) << "the inviter's floating line";
    // The log covers what the server sent to both players, so an empty list means neither was told
    // of a new member.
    EXPECT_TRUE(log.Of("send", static_cast<int>(GameCode::cmd_gs2c_add_team_member)).empty());
    log.Finish(HasFailure());
}

// The same invitation taken up: the other player joins, and the inviter reads who joined, in the
// game's words, as the local server tells the team of its new member.
TEST(TeamRefusalRoadTest, AnInvitationTakenUp_TheInviterReadsWhoJoined) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    WorldPlayer other;
    ASSERT_TRUE(other.Enter(server, "joiner" + std::to_string(::getpid()), "白衣客"));
    std::atomic<bool> ended{false};
    std::thread answer([&] {
        P::gs2c_team_invite invite;
        bool asked = false;
        while (!ended && !asked)
            asked = other.game.Receive(GameCode::cmd_gs2c_team_invite, invite, 1000);
        if (!asked)
            return;
        P::c2gs_team_invite_agree agree;
        agree.set_team_leader_id(invite.inviter_id());
        // No reply is read here: the joining is proved by the line the inviter reads and by the
        // member frame in the log.
        other.game.Send(GameCode::cmd_c2gs_team_invite_agree, agree);
    });

    ScriptedRoad road{server, {}};
    const std::string team = kUiAnchors + "Anchor(Center)/UITeam/UITeam(Clone)/";
    const std::string page = team + "Content/InvitationTeam/";
    const std::string row = page + "Rows/Grid/Row(Clone)/";
    const std::string joined = "白衣客加入了队伍";
    std::ostringstream script;
    // The same road as for the refusal, without the dumps. Waiting for the joined line also keeps
    // the client in the game until the other player's answer has gone through the server.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/TeamBtn 10\nwait 0.5\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/Team/None/MyTeam 10\n"
           << "waitfor " << team << "Tabs/InvitationTeam 20\nwait 0.5\n"
           << "tap " << team << "Tabs/InvitationTeam\nwait 0.5\n"
           << "tap " << page << "Sources/NearPlayer\n"
           << "waitfor " << row << "Invite 20\nwait 1\n"
           << "tap " << row << "Invite\n"
           << "waittext " << joined << " 30\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("teamjoined", script.str(), 5000, 240000,
                                   {"--set", "autoPlay=false", "--set", "autoLogin=true"});
    ended = true;
    answer.join();
    ASSERT_TRUE(PlayedThrough(run));
    EXPECT_FALSE(run.Printed("was not shown")) << "the inviter reads who joined\n" << OutputTail(run);
    const auto added = log.Of("send", static_cast<int>(GameCode::cmd_gs2c_add_team_member));
    // After the joining the team has two players but one such frame, so a second one would mean
    // the joiner was sent it too. The fatal check also guards the element read below.
    ASSERT_EQ(added.size(), 1u) << "only the inviter is told: the joiner reads the whole team";
    EXPECT_EQ(added[0]["member"].value("name", ""), "白衣客");
    log.Finish(HasFailure());
}

// Another player asks to join the real client's team; the leader opens the join requests from
// the team window, reads the applicant's row and agrees there: the local server takes the
// applicant in, the window returns to the team's page, which lists three members, the applicant
// among them, and the join requests, opened again, say there are none.
TEST(TeamRefusalRoadTest, AJoinRequestAgreedOnItsPage_TakesTheApplicantIntoTheTeam) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    WorldPlayer other;
    ASSERT_TRUE(other.Enter(server, "applicant" + std::to_string(::getpid()), "白衣客"));

    ScriptedRoad road{server, {}};
    const std::string team = kUiAnchors + "Anchor(Center)/UITeam/UITeam(Clone)/";
    const std::string page = team + "Content/RequestList/";
    // The request rows have the same shape as the invitation rows, so the button that agrees is
    // also called Invite; only its caption, 同意, tells it apart.
    const std::string row = page + "Rows/Grid/Row(Clone)/";
    const auto dir = road.client.dataDir();
    std::ostringstream script;
    // The team.json dump serves as a mark: it shows the test body that the team window is open and
    // the application can be sent, and the wait after it leaves time for that before the requests
    // are opened. The team3.json dump must come before the requests are opened again, since it is
    // to show the page the window returned to by itself.
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/TeamBtn 10\nwait 0.5\n"
           << "tap " << kUiAnchors << "Anchor(TopLeft)/Mission_Party/Team/None/MyTeam 10\n"
           << "waitfor " << team << "Settings/Requests 20\nwait 1\n"
           << "dump " << (dir / "team.json").string() << "\nwait 3\n"
           << "tap " << team << "Settings/Requests\nwaitfor " << row << "Invite 20\nwait 1\n"
           << "dump " << (dir / "requests.json").string() << "\n"
           << "picture " << (dir / "requests.png").string() << "\n"
           << "tap " << row << "Invite\nwait 2\n"
           << "dump " << (dir / "team3.json").string() << "\n"
           << "picture " << (dir / "team3.png").string() << "\n"
           << "tap " << team << "Settings/Requests\nwait 1\n"
           << "dump " << (dir / "agreed.json").string() << "\nwait 1\nquit\n";
    // Written by the thread and read only after the join, so it needs no lock. The flag is atomic
    // because it is read while the client is still running.
    ClientRun run;
    std::atomic<bool> ended{false};
    std::thread player([&] {
        run = road.Run("teamapply", script.str(), 5000, 240000,
                       {"--set", "autoPlay=false", "--set", "autoLogin=true", "--screenshot",
                        (dir / "end.png").string()});
        // Lets the wait for team.json below end when the client stops without having written it.
        ended = true;
    });
    int applied = -1;
    if (AwaitFile(dir / "team.json", ended)) {
        const auto entered = log.Of("recv", static_cast<int>(GameCode::cmd_c2gs_enter_game));
        P::c2gs_team_apply apply;
        // The client's role id is not known beforehand, so it is taken from the log. The other
        // player entered first, which makes the last enter frame the client's; with no such frame,
        // 0 is sent rather than reading from an empty list.
        apply.set_team_leader_id(entered.empty() ? 0 : FrameLogFile::Int(entered.back(), "player_id"));
        other.game.Send(GameCode::cmd_c2gs_team_apply, apply);
        P::gs2c_team_apply reply;
        if (other.game.Receive(GameCode::cmd_gs2c_team_apply, reply, 10000))
            applied = reply.ret_code();
    }
    // Joined before the first ASSERT that follows, which could otherwise leave the test with the
    // thread still running. The dumps and the run's result are complete only from here on.
    player.join();
    // Also fails when the mark never appeared or no reply came, as the value is then still -1.
    ASSERT_EQ(applied, 0) << "the application reached the leader";
    ASSERT_TRUE(PlayedThrough(run));

    const DumpTree requests = road.Page("requests.json"), agreed = road.Page("agreed.json"),
                   members = road.Page("team3.json");
    EXPECT_EQ(requests.Text(row + "Name"), "白衣客");
    EXPECT_EQ(requests.Text(row + "Invite/Caption"), "同意");
    EXPECT_EQ(requests.Text(row + "Refuse/Caption"), "拒绝");
    EXPECT_FALSE(requests.Shown(page + "Tips")) << "a request is listed, so no empty-page hint";
    EXPECT_FALSE(agreed.Shown(row + "Name")) << "the agreed request is gone";
    EXPECT_EQ(agreed.Text(page + "Tips"), ShippedText(300500004)) << "the page says it has none";
    // The team's answer brings the my-team page back, the applicant in it.
    EXPECT_TRUE(members.Shown(team + "Content/MyTeam/HaveTeam"));

    const auto answers = log.Of("send", static_cast<int>(GameCode::cmd_gs2c_team_apply_agree));
    ASSERT_EQ(answers.size(), 1u) << OutputTail(run);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "ret_code"), 0);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "player_id"), other.role);
    // Joins the names of cards 0 to 4, so the applicant may stand on whichever card and a failure
    // prints them all. The semicolon keeps the end of one name and the start of the next from
    // reading as a match.
    std::string names;
    for (int card = 0; card < 5; ++card)
        names +=
            members.Text(team + "Content/MyTeam/HaveTeam/Cards/Grid/Card" + std::to_string(card) + "/Name") +
            ";";
    EXPECT_NE(names.find("白衣客"), std::string::npos) << names;
    EXPECT_EQ(members.Text(team + "Content/MyTeam/HaveTeam/Count"), "队伍人数3/5") << names;
    // Comes last so that HasFailure takes in every check above.
    log.Finish(HasFailure());
}

}  // namespace
