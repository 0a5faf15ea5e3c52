#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WorldPlayer.h"
#include "protocol/MessageId.h"
#include "protocol/block_29xxx.pb.h"

namespace {

namespace P = ProtoNetWorkMessage;
using P::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

const std::string kNewTips = kUiAnchors + "Anchor(Center)/UIMain/UIMain(Clone)/NewTips/Icon";
const std::string kSocialClose = kUiAnchors + "Anchor(Center)/UISocial/UISocial(Clone)/Frame/BtnClose";
const std::string kParty = kUiAnchors + "Anchor(TopLeft)/Mission_Party/";
const std::string kTeam = kUiAnchors + "Anchor(Center)/UITeam/UITeam(Clone)/";

// The fighting capacity the entry's full record told a role's own client.
long long EntryFight(const FrameLogFile& log, std::int64_t role) {
    for (const auto& record : log.Of("send", Id(GameCode::cmd_gs2c_player_property)))
        if (FrameLogFile::Int(record, "player_id") == role)
            return FrameLogFile::Int(record, "fight");
    return -1;
}

// The real client's player founds a guild, and another player applies and is taken: the guild
// page reads 行会战力 as the two members' sum, each member's row its own, as each one's client
// reads it of itself. Then the team window: the player's team, and the invitation page's nearby
// players list the other player with its own 战力. At both screens, each page with its picture.
TEST(FightingCapacityRoadTest, TheGuildPageAndTheNearbyList_ReadEachOnesOwnCapacity) {
    for (const auto& [screenWidth, screenHeight] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        const int width = screenWidth, height = screenHeight;
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ClientProcess probe;
        FrameLogFile log(probe.dataDir());
        DevServerProcess server(log.ServerArgs());
        ASSERT_GT(server.httpPort(), 0);
        ScriptedRoad road{server, {}};
        const auto dir = road.client.dataDir();
        // With WALK_PICTURES set to a folder, the pictures are left there.
        const char* keep = std::getenv("WALK_PICTURES");
        const std::filesystem::path pictures = keep ? std::filesystem::path(keep) : dir;
        const auto shot = [&](const std::string& name) {
            const std::string kept =
                keep
                    ? "dump " +
                          (pictures / ("Capacity-" + name + "-" + std::to_string(width) + ".json")).string() +
                          "\n"
                    : std::string();
            return "dump " + (dir / (name + ".json")).string() + "\n" + kept + "picture " +
                   (pictures / ("Capacity-" + name + "-" + std::to_string(width) + ".png")).string() + "\n";
        };
        const std::string bottom = kUiAnchors + "Anchor(Bottom)/";
        const std::string apply = kGuildWindow + "Join/Build/GuildMembers/Apply/";
        std::ostringstream script;
        script << FoundGuildScript("Roadmen") << "wait 1\n"
               << shot("founded") << "tap " << kGuildWindow << "Close 10\n"
               << "waitgone " << kGuildWindow << "Join/Info 10\nwait 1\n"
               << "waitfor " << kNewTips << " 120\nwait 1\ntap " << kNewTips << "\nwaitfor " << kSocialClose
               << " 10\nwait 2\ntap " << kSocialClose << "\nwait 2\n"
               << "dump " << (dir / "ready.json").string() << "\n"
               << "waitfor " << kNewTips << " 60\nwait 1\ntap " << kNewTips << "\n"
               << "waitfor " << apply
               << "Scroll/Row 30\nwait 1\n"
               // Taken once the server has answered and the application is gone; the member page
               // once it lists the second member.
               << "tap " << apply << "AllAgree\nanswered 20\nwaitgone " << apply << "Scroll/Row 30\n"
               << "tap " << kGuildWindow << "Join/Build/GuildMembers/Toggle 10\n"
               << "waitfor " << kGuildWindow << "Join/Build/GuildMembers/Members/Scroll/Row(Clone) 30\n"
               << "answered 20\n"
               << shot("members")
               // The new member's row offers the leader what may be done with it.
               << "tap " << kGuildWindow << "Join/Build/GuildMembers/Members/Scroll/Row(Clone) 10\n"
               << "waitfor " << kGuildWindow
               << "Join/Build/GuildMembers/Members/ButtonList/Button 10\nwait 0.5\n"
               << shot("menu")
               // A tap on the page's own button beside the list, with the menu open, reaches it:
               // the menu closes and the applications show.
               << "tap " << kGuildWindow << "Join/Build/GuildMembers/Toggle 10\n"
               << "waitgone " << kGuildWindow << "Join/Build/GuildMembers/Members/ButtonList 10\n"
               << "waitfor " << apply << "AllAgree 10\nwait 0.5\n"
               << "tap " << kGuildWindow << "Close 10\n"
               << "waitgone " << kGuildWindow
               << "Close 10\nwait 1\n"
               // Opened again, the guild page reads the guild as it now stands.
               // The bottom bar stays open since the guild was founded.
               << "tap " << bottom << "BottomBtn/GameObject/LeagueButton 30\n"
               << "waitfor " << kGuildWindow << "Join/Info 30\nanswered 20\n"
               << shot("info") << "tap " << kGuildWindow << "Close 10\n"
               << "waitgone " << kGuildWindow << "Join/Info 10\nwait 1\n"
               << "tap " << kParty << "TeamBtn\nwait 1\n"
               << "tap " << kParty << "Team/None/MyTeam\n"
               << "waitfor " << kTeam << "Tabs/InvitationTeam 20\nwait 2\n"
               << shot("team") << "tap " << kTeam << "Tabs/InvitationTeam 10\nwait 2\n"
               << shot("nearby") << "quit\n";
        ClientRun run;
        std::atomic<bool> ended{false};
        std::thread player([&] {
            run = road.RunAt("capacity", script.str(), 9000, 300000, width, height,
                             {"--set", "autoFight=false", "--screenshot", (dir / "end.png").string()});
            ended = true;
        });
        WorldPlayer applicant;
        std::int64_t guild = 0;
        bool joined = false;
        if (AwaitFile(dir / "ready.json", ended)) {
            const auto founded = log.Of("send", Id(GameCode::cmd_gs2c_create_league));
            if (!founded.empty() && founded[0].contains("league"))
                guild = FrameLogFile::Int(founded[0]["league"], "league_id");
            if (guild != 0 && applicant.Enter(server, "applicant" + std::to_string(::getpid()), "白衣客")) {
                P::c2gs_apply_league request;
                request.set_league_id(guild);
                applicant.game.Send(GameCode::cmd_c2gs_apply_league, request);
                P::gs2c_agree_join_league told;
                joined = applicant.game.Receive(GameCode::cmd_gs2c_agree_join_league, told, 120000);
            }
        }
        player.join();
        ASSERT_NE(guild, 0) << OutputTail(run);
        ASSERT_TRUE(joined) << OutputTail(run);
        ASSERT_TRUE(PlayedThrough(run));

        const auto entered = log.Of("recv", Id(GameCode::cmd_c2gs_enter_game));
        ASSERT_FALSE(entered.empty());
        const std::int64_t own = FrameLogFile::Int(entered.front(), "player_id");
        const long long ownFight = EntryFight(log, own), theirFight = EntryFight(log, applicant.role);
        ASSERT_GT(ownFight, 0);
        ASSERT_GT(theirFight, 0);

        EXPECT_EQ(road.Page("founded.json").Text(kGuildWindow + "Join/Info/Fight"), std::to_string(ownFight))
            << "one member: its own";
        const DumpTree info = road.Page("info.json");
        EXPECT_EQ(info.Text(kGuildWindow + "Join/Info/FightCaption"), "行会战力");
        EXPECT_EQ(info.Text(kGuildWindow + "Join/Info/Fight"), std::to_string(ownFight + theirFight));

        // The member rows, each with its own figure.
        const DumpTree members = road.Page("members.json");
        std::map<std::string, std::string> rows, posts, states;
        const std::string row = kGuildWindow + "Join/Build/GuildMembers/Members/Scroll/Row";
        for (const std::string& at : {row, row + "(Clone)"})
            if (members.Shown(at)) {
                rows[members.Text(at + "/Name")] = members.Text(at + "/Fight");
                posts[members.Text(at + "/Name")] = members.Text(at + "/Post");
                states[members.Text(at + "/Name")] = members.Text(at + "/State");
            }
        EXPECT_EQ(rows["白衣客"], std::to_string(theirFight));
        EXPECT_EQ(rows.size(), 2u);
        // A member just taken holds the lowest post; the founder leads.
        EXPECT_EQ(posts["白衣客"], "成员");
        EXPECT_EQ(posts.size(), 2u);
        EXPECT_EQ(states["白衣客"], "在线") << "both are in the world";
        for (const auto& [name, post] : posts)
            if (name != "白衣客")
                EXPECT_EQ(post, "会长") << name;
        // The build faces' mark stands at the chosen face's button (the window opened on the
        // face), not in the list's empty space.
        {
            const auto mark = ShownRect(members.tree, kGuildWindow + "Join/Build/Arrow");
            const auto chosen = ShownRect(members.tree, kGuildWindow + "Join/Build/Buttons/GuildMembersBtn");
            ASSERT_TRUE(mark && chosen);
            EXPECT_NEAR((*mark)[1] + (*mark)[3], (*chosen)[1] + (*chosen)[3], 2) << "level with its button";
            EXPECT_GE((*mark)[0], (*chosen)[2] - 1) << "beside its button";
            EXPECT_LT((*mark)[0] - (*chosen)[2], (*chosen)[2] - (*chosen)[0]) << "beside its button";
        }

        // The leader's menu on the new member's row: every action by its name, none to set the post
        // it already holds.
        const DumpTree menu = road.Page("menu.json");
        std::multiset<std::string> actions;
        const std::array<float, 4> screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (const auto& e : menu.tree["objects"]) {
            const std::string path = e.value("path", "");
            if (!e.value("activeInHierarchy", false) ||
                path.find("GuildMembers/Members/ButtonList/Button") == std::string::npos)
                continue;
            if (path.ends_with("/Label"))
                actions.insert(e.value("label", ""));
            else if (const auto button = ShownRect(menu.tree, path); button && !path.ends_with("/Label"))
                EXPECT_TRUE(RectWithin(*button, screen)) << path << " stands off the screen";
        }
        EXPECT_EQ(actions, (std::multiset<std::string>{"查看信息", "发送私聊", "加为好友", "邀请组队",
                                                       "转让会长", "任命副会长", "任命精英", "踢出行会"}));
        // It stands apart from the row, so it names the member it acts on, over its first action
        // and on the screen.
        const std::string heading = kGuildWindow + "Join/Build/GuildMembers/Members/ButtonList/Title";
        EXPECT_EQ(menu.Text(heading), "白衣客");
        const auto title = ShownRect(menu.tree, heading);
        ASSERT_TRUE(title.has_value()) << "the member menu's heading is not shown";
        EXPECT_TRUE(RectWithin(*title, screen)) << "the member menu's heading stands off the screen";
        // While it is open it hides nothing of the page: neither a member's row nor the page's
        // buttons beside the list.
        const auto back =
            ShownRect(menu.tree, kGuildWindow + "Join/Build/GuildMembers/Members/ButtonList/Back");
        ASSERT_TRUE(back.has_value());
        int judged = 0;
        for (const std::string part :
             {"Join/Build/GuildMembers/Toggle", "Join/Build/GuildMembers/Dissolve",
              "Join/Build/GuildMembers/Exit", "Close", "Join/Build/GuildMembers/Members/Scroll/Row",
              "Join/Build/GuildMembers/Members/Scroll/Row(Clone)"})
            if (const auto rect = ShownRect(menu.tree, kGuildWindow + part)) {
                ++judged;
                EXPECT_FALSE(RectsMeet(*back, *rect)) << part << " lies under the member menu";
            }
        EXPECT_GE(judged, 5) << "the page's buttons and rows were shown with the menu";

        // The nearby players: the other player, with its own figure beside its word.
        const DumpTree nearby = road.Page("nearby.json");
        const std::string near = kTeam + "Content/InvitationTeam/Rows/Grid/Row(Clone)";
        EXPECT_EQ(nearby.Text(near + "/Name"), "白衣客");
        EXPECT_EQ(nearby.Text(near + "/CombatWord"), "战力");
        EXPECT_EQ(nearby.Text(near + "/Combat"), std::to_string(theirFight));
        log.Finish(HasFailure());
    }
}

}  // namespace
