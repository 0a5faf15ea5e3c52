#include <gtest/gtest.h>

#include <algorithm>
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

// The real client: a guild's leader opens the new castle war from the main view's button; the
// window shows the castle's holder and the guilds that applied, and its apply button puts the
// leader's guild on the list.
TEST(GuildCastleRoadTest, NewCastleWar_ShowsHolderAndApplicants_TheLeaderApplies) {
    constexpr int kOpen = 32050, kInfo = 32051, kApplied = 32053;
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(WithSpedClock(log.ServerArgs(), SpedServerArgs()));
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

}  // namespace guild_castle_road
