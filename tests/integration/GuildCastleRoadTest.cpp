#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "GuildServer.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

namespace guild_castle_road {

constexpr int kHost = 29042, kApplyList = 29046, kRedPacketPushed = 29086, kRedPacketTaken = 29085;
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";
const std::string kBag = kUiAnchors + "Anchor(Center)/UIBagPanel/UIBagPanel(Clone)/";

// The real client: a role founds a guild and opens the castle tab, which shows the castle's holder,
// its guild and, behind the applicants button, the guilds that applied; then it makes the largest
// gold donation, which the local server shares with the guild as a red packet, and takes it on
// the red-packet face: the bag's bound gold then reads what the packets gave.
TEST(GuildCastleRoadTest, CastleTabShowsHostAndApplicants_ThenARedPacketIsTakenIntoTheBoundGold) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    // The guild window as it stands after the take, before it closes for the bag.
    const auto guildDump = road.client.dataDir() / "guild.json";
    std::ostringstream script;
    script << FoundGuildScript("Castlemen") << "tap " << window << "Join/Tabs/SandButton 10\n"
           << "waittext 李破阵 20\n"
           << "tap " << window << "Join/Sand/ShowGuildBtn 10\n"
           << "waittext 凤舞 20\n"
           << "wait 1\n"
           << "tap " << window << "Join/Tabs/BuildButton 10\n"
           << "tap " << window << "Join/Build/Buttons/GuildJuanxianBtn 10\n"
           << "tap " << window << "Join/Build/GuildJuanxian/Node2/Give 10\n"
           << "wait 2\n"
           << "tap " << window << "Join/Build/Buttons/GuildRedPacketBtn 10\n"
           << "waittext 发了一个红包 20\n"
           << "tap " << window << "Join/Build/GuildRedPacket/Right/takeBtn 10\n"
           << "wait 2\n"
           << "dump " << guildDump.string() << "\n"
           << "tap " << window << "Close 10\n"
           << "wait 1\n"
           << "tap " << kBottom << "HpMp/Bag 20\n"
           << "waitfor " << kBag << "Top/BindGold 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("castletab", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("was not shown")) << run.output;
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << run.output;
    EXPECT_FALSE(log.Of("send", kHost).empty());
    EXPECT_FALSE(log.Of("send", kApplyList).empty());
    EXPECT_EQ(log.Of("send", kRedPacketPushed).size(), 1u);
    bool taken = false;
    for (const auto& f : log.Of("send", kRedPacketTaken))
        taken = taken || FrameLogFile::Int(f, "ret_code") == 0;
    EXPECT_TRUE(taken) << "the take was answered with the packets";

    std::string boundGold;
    const nlohmann::json bag = road.ReadDump();
    ASSERT_FALSE(bag.is_discarded()) << run.output;
    for (const auto& e : bag["objects"])
        if (e.value("path", "") == kBag + "Top/BindGold")
            boundGold = e.value("label", std::string());
    std::ifstream guildFile(guildDump);
    const nlohmann::json tree = nlohmann::json::parse(guildFile, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << run.output;
    std::map<std::string, std::string> labels;
    std::string applicants, packets;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(window, 0) != 0)
            continue;
        const std::string at = path.substr(window.size());
        const std::string label = e.value("label", std::string());
        labels[at] = label;
        if (at.rfind("Join/Sand/ShowGuildPanel/View/Grid/", 0) == 0 && !label.empty())
            applicants += label + "|";
        if (at.rfind("Join/Build/GuildRedPacket/Left/Content/Grid/", 0) == 0 && !label.empty())
            packets += label + "|";
    }
    EXPECT_EQ(labels["Join/Sand/Lord"], "李破阵");
    EXPECT_EQ(labels["Join/Sand/LordGuild"], "龙腾");
    for (const char* guild : {"凤舞|", "霸业|", "逍遥|"})
        EXPECT_NE(applicants.find(guild), std::string::npos) << applicants;
    EXPECT_NE(applicants.find("/30|"), std::string::npos) << "members of the most: " << applicants;
    EXPECT_NE(packets.find("发了一个红包"), std::string::npos) << packets;
    // A new role holds no bound gold before it: the packets' gold shows in the bag (2000 donated
    // make two packets of 100).
    using DevServer::GuildServer;
    EXPECT_EQ(boundGold, std::to_string(GuildServer::kRedPacketMoney / GuildServer::kRedPacketPrice *
                                        GuildServer::kRedPacketItemCount));
    log.Finish(HasFailure());
}

// The real client: a role joins the guild that holds the castle (the first sample guild, which
// takes a newcomer at once), opens the castle tab and finds the holder's daily reward claimable
// (the war's own rewards wait for a war fought here); it taps 领取, the reward's items arrive in
// the bag and the row shows its claimed mark instead of the button.
TEST(GuildCastleRoadTest, HoldersMember_ClaimsTheDailyReward_AndTheRowShowsItClaimed) {
    constexpr int kClaim = 29047, kClaimed = 29048, kNewCell = 16007;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    const std::string rows = window + "Join/Sand/Rewards/";
    const auto before = road.client.dataDir() / "before.json";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kBottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << kBottom << "BottomBtn/GameObject/LeagueButton 60\n"
           << "waitfor " << window << "Find/List/Scroll/Row 60\n"
           << "waittext 龙腾 20\n"
           << "wait 1\n"
           << "tap " << window << "Find/List/Scroll/Row 10\n"
           << "tap " << window << "Find/Join 10\n"
           << "waitfor " << window << "Join/Info 60\n"
           << "wait 1\n"
           << "tap " << window << "Join/Tabs/SandButton 10\n"
           << "waitfor " << rows << "Row_4/DrawBtn 20\n"
           << "wait 1\n"
           << "dump " << before.string() << "\n"
           << "tap " << rows << "Row_4/DrawBtn 10\n"
           << "waitfor " << rows << "Row_4/GetOver 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("castleclaim", script.str(), 6000, 240000, BackToBack());
    if (!run.Printed("input script: quit"))
        log.Finish(true);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << run.output;
    std::vector<int> claimed;
    for (const auto& f : log.Of("recv", kClaim))
        claimed.push_back(FrameLogFile::Int(f, "type"));
    EXPECT_EQ(claimed, (std::vector<int>{4})) << "one tap, on the daily reward";
    const auto answers = log.Of("send", kClaimed);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(answers[0], "ret_code"), 0);
    std::vector<int> gained;
    for (const auto& f : log.Of("send", kNewCell))
        gained.push_back(FrameLogFile::Int(f.value("add_item", nlohmann::json::object()), "item_id"));
    EXPECT_NE(std::find(gained.begin(), gained.end(), 10001), gained.end())
        << "the reward's items in the bag";

    // What the rows show: before the tap only the daily row has its button; after it, its mark.
    const auto shown = [&](const nlohmann::json& tree, const std::string& at) {
        const nlohmann::json* e = DumpEntry(tree, rows + at);
        return e && e->value("activeInHierarchy", false);
    };
    std::ifstream beforeFile(before);
    const nlohmann::json first = nlohmann::json::parse(beforeFile, nullptr, false);
    ASSERT_FALSE(first.is_discarded()) << run.output;
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(shown(first, "Row_" + std::to_string(row) + "/DrawBtn")) << row;
    EXPECT_TRUE(shown(first, "Row_4/DrawBtn"));
    EXPECT_FALSE(shown(first, "Row_4/GetOver"));
    const nlohmann::json* label = DumpEntry(first, rows + "Row_4/DrawBtn/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value("label", std::string()), "领取");
    const nlohmann::json* lord = DumpEntry(first, window + "Join/Sand/LordGuild");
    ASSERT_NE(lord, nullptr);
    EXPECT_EQ(lord->value("label", std::string()), "龙腾") << "the player's own guild holds the castle";
    const nlohmann::json after = road.ReadDump();
    ASSERT_FALSE(after.is_discarded()) << run.output;
    EXPECT_FALSE(shown(after, "Row_4/DrawBtn"));
    EXPECT_TRUE(shown(after, "Row_4/GetOver"));
    log.Finish(HasFailure());
}

// Milliseconds of the machine's local time on Saturday 2030-01-05 at hour:minute: a new castle war's
// day (its row: Wednesday and Saturday, 20:00 to 21:00), as client and server reckon it, in a week
// other than the machine's.
std::int64_t WarDayAt(int hour, int minute) {
    std::tm tm{};
    tm.tm_year = 2030 - 1900;
    tm.tm_mday = 5;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm)) * 1000;
}

// The real client: a guild's leader opens the new castle war from the main view's button; the
// window shows the castle's holder and the guilds that applied, and its apply button puts the
// leader's guild on the list.
TEST(GuildCastleRoadTest, NewCastleWar_ShowsHolderAndApplicants_TheLeaderApplies) {
    constexpr int kOpen = 32050, kInfo = 32051, kApplied = 32053;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = WithSpedClock(log.ServerArgs(), SpedServerArgs());
    // Noon of a war's day: applications are open whatever the machine's hour.
    args.insert(args.end(), {"--clock", std::to_string(WarDayAt(12, 0))});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string castle = kUiAnchors + "Anchor(Center)/UINewShaBaKe/UINewShaBaKe(Clone)/";
    const auto before = road.client.dataDir() / "before.json";
    std::ostringstream script;
    script << FoundGuildScript("Siegers") << "tap " << kGuildWindow << "Close 10\n"
           << "wait 1\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe 30\n"
           << "waitfor " << castle << "ShaCheng/Apply 20\n"
           << "waittext 凤舞 20\n"
           << "wait 1\n"
           << "dump " << before.string() << "\n"
           << "tap " << castle << "ShaCheng/Apply 10\n"
           << "waittext Siegers 20\n"
           << "wait 1\nquit\n";
    const ClientRun run = road.Run("newcastle", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    EXPECT_FALSE(run.Printed("did not appear")) << run.output;
    EXPECT_FALSE(run.Printed("AddressSanitizer")) << run.output;
    EXPECT_FALSE(log.Of("recv", kOpen).empty());
    EXPECT_GE(log.Of("send", kInfo).size(), 2u) << "at the opening and after the application";
    const auto applied = log.Of("send", kApplied);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(applied[0], "ret_code"), 0);

    // The list's rows, in dump order, before and after the application; the holder's names.
    const auto read = [&](const nlohmann::json& tree, std::string* holder, std::string* lord) {
        std::string rows;
        for (const auto& e : tree["objects"]) {
            const std::string path = e.value("path", "");
            if (path.rfind(castle, 0) != 0)
                continue;
            const std::string at = path.substr(castle.size());
            const std::string label = e.value("label", std::string());
            if (at.rfind("ShaCheng/Right/View/Grid/", 0) == 0 && !label.empty())
                rows += label + "|";
            if (at == "ShaCheng/Left/Holder" && holder)
                *holder = label;
            if (at.ends_with("/HostName") && lord && lord->empty())
                *lord = label;
        }
        return rows;
    };
    std::ifstream beforeFile(before);
    const nlohmann::json first = nlohmann::json::parse(beforeFile, nullptr, false);
    ASSERT_FALSE(first.is_discarded()) << run.output;
    std::string holder, lord;
    const std::string listed = read(first, &holder, &lord);
    EXPECT_NE(holder.find("龙腾"), std::string::npos) << holder;
    EXPECT_EQ(lord, "李破阵");
    for (const char* guild : {"龙腾|", "凤舞|", "霸业|", "逍遥|"})
        EXPECT_NE(listed.find(guild), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Siegers"), std::string::npos) << listed;
    const nlohmann::json after = road.ReadDump();
    ASSERT_FALSE(after.is_discarded()) << run.output;
    EXPECT_NE(read(after, nullptr, nullptr).find("Siegers|"), std::string::npos);
    log.Finish(HasFailure());
}

// The real client on the server's clock in the new castle war's hours. A newcomer's 进入沙城 on the
// war's window is refused with why (no guild); it founds a guild. Coming into the world again, the
// guild's member is asked whether to go, and 确定 takes it onto the war's map. At the war's end
// hour the result opens (the new guild did not hold the castle: 挑战失败), and its 离开 leads back to
// the town.
TEST(GuildCastleRoadTest, NewCastleWar_RefusedWithoutAGuild_TheMemberIsAskedAtEntry_ItsEndShowsTheResult) {
    constexpr int kEnter = 31001, kEntered = 31002, kAsked = 32059, kResult = 13022, kChat = 15007;
    constexpr int kWarMap = 2025, kNoGuildText = 100501017;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = WithSpedClock(log.ServerArgs(), SpedServerArgs());
    // Five minutes before the war's end: time for both runs, and the end comes to the second.
    args.insert(args.end(), {"--clock", std::to_string(WarDayAt(20, 55))});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string hint = kUiAnchors + "Anchor(Center)/UICommonHint/UICommonHint(Clone)/";
    const std::string castle = kUiAnchors + "Anchor(Center)/UINewShaBaKe/UINewShaBaKe(Clone)/";
    const std::string result = kUiAnchors + "Anchor(Center)/UIChallengeResult/UIChallengeResult(Clone)/";
    const std::string dir = road.client.dataDir().string() + "/";
    const std::string openWar = "tap " + kUiAnchors +
                                "Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe 30\n" + "waitfor " +
                                castle + "ShaCheng/Enter 20\nwaittext 凤舞 20\nwait 1\n";
    const std::vector<std::string> manual{"--set",          "autoPlay=false", "--set",
                                          "autoLogin=true", "--set",          "autoFight=false"};
    std::ostringstream first;
    first << "waitfor " << kBottom << "HpMp/back 120\nwait 2\n"
          << openWar << "tap " << castle << "ShaCheng/Enter 10\n"
          << "waittext 加入行会后才能进入沙城争霸 10\n"
          << "wait 1\n"
          << FoundGuildScript("Siegers") << "wait 1\nquit\n";
    const ClientRun founded = road.Run("newcastlewar", first.str(), SpedFrames(6000), 200000, manual);
    ASSERT_FALSE(founded.timedOut) << founded.output;
    ASSERT_TRUE(founded.Printed("input script: quit"))
        << founded.output.substr(founded.output.size() > 6000 ? founded.output.size() - 6000 : 0);
    EXPECT_TRUE(log.Of("send", kAsked).empty()) << "a role outside a guild is not asked";

    std::ostringstream second;
    second << "waitfor " << kBottom << "HpMp/back 120\n"
           << "waittext 新沙城争霸已开启，是否前往？ 30\n"
           << "wait 1\ndump " << dir << "asked.json\n"
           << "tap " << hint << "Right 10\n"
           << "waitfor " << result << "Leave 400\n"
           << "wait 1\ndump " << dir << "result.json\n"
           << "tap " << result << "Leave 10\n"
           << "waitgone " << result << "Leave 20\n"
           << "wait 3\nquit\n";
    const ClientRun run = road.Run("newcastlewar", second.str(), SpedFrames(12000), 300000, manual);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 6000 ? run.output.size() - 6000 : 0);
    for (const ClientRun* r : {&founded, &run}) {
        EXPECT_FALSE(r->Printed("did not appear")) << r->output;
        EXPECT_FALSE(r->Printed("was not shown")) << r->output;
        EXPECT_FALSE(r->Printed("AddressSanitizer")) << r->output;
    }

    EXPECT_EQ(log.Of("send", kAsked).size(), 1u) << "asked once, as the member came into the world";
    EXPECT_EQ(log.Of("recv", kEnter).size(), 2u) << "the window's 进入沙城 and the question's 确定";
    bool refused = false;
    for (const auto& f : log.Of("send", kChat))
        for (const auto& arg : f.value("args", nlohmann::json::array()))
            refused = refused || FrameLogFile::Int(arg, "language_id") == kNoGuildText;
    EXPECT_TRUE(refused) << "the guildless entry is refused with its words";
    const auto entered = log.Of("send", kEntered);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(FrameLogFile::Int(entered[0], "map_data_id"), kWarMap);
    ASSERT_TRUE(run.Printed("arrived on map " + std::to_string(kWarMap)));
    const auto ended = log.Of("send", kResult);
    ASSERT_EQ(ended.size(), 1u) << "the war's end told to its map";
    EXPECT_EQ(FrameLogFile::Int(ended[0], "sabac_win"), 0);
    // The losing side's leader is paid its row's reward (沙巴克失败会长奖励: 元宝 x30), once.
    constexpr int kMoney = 16015, kGuildReward = 29084, kIngots = 2;
    // New roles hold the server's default 1000 ingots until a push says otherwise.
    long long held = 1000, paid = 0, pays = 0;
    for (const auto& f : log.Frames())
        if (f.dir == "send" && f.id == kMoney && FrameLogFile::Int(f.fields, "money_type") == kIngots) {
            const long long value = FrameLogFile::Int(f.fields, "money_value");
            if (FrameLogFile::Int(f.fields, "change_reason") == kGuildReward) {
                ++pays;
                paid = value - held;
            }
            held = value;
        }
    EXPECT_EQ(pays, 1);
    EXPECT_EQ(paid, 30);

    const DumpTree asked = road.Page("asked.json");
    EXPECT_EQ(asked.Text(hint + "Text"), "新沙城争霸已开启，是否前往？");
    EXPECT_EQ(asked.Text(hint + "Left/Label"), "取消");
    EXPECT_EQ(asked.Text(hint + "Right/Label"), "确定");
    // The corner's button reckons the war from the server's clock, not the machine's week.
    EXPECT_EQ(asked.Text(kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/NewShaBaKe/Time"),
              "沙城争霸进行中");
    const DumpTree ends = road.Page("result.json");
    EXPECT_EQ(ends.Text(result + "Fail/Label"), "挑战失败");
    EXPECT_FALSE(ends.Shown(result + "Win/Label"));
    EXPECT_EQ(ends.Text(result + "Leave/Label"), "离开");
    // 离开 leads out of the war: back on the town's map.
    const std::string out = run.output.substr(run.output.rfind("arrived on map " + std::to_string(kWarMap)));
    EXPECT_NE(out.find("arrived on map 1001"), std::string::npos) << out.substr(0, 2000);
    log.Finish(HasFailure());
}

}  // namespace guild_castle_road
