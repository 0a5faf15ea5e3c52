#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameLogFile.h"
#include "ScriptedRoad.h"
#include "WalkJudge.h"
#include "protocol/MessageId.h"

namespace boss_hub_pages {

using walk::kCenter;
using walk::kLoginNoticesGone;
namespace P = ProtoNetWorkMessage;
constexpr int kEssences = static_cast<int>(P::GameCode::cmd_gs2c_get_essence_refresh_info);
constexpr int kBuy = static_cast<int>(P::GameCode::cmd_c2gs_buy_energy);
constexpr int kBought = static_cast<int>(P::GameCode::cmd_gs2c_buy_energy);

const std::string kHub = kCenter + "UIWorldBoss/UIWorldBoss(Clone)/";
const std::string kArmour = kCenter + "UIMagicJiaActive/UIMagicJiaActive(Clone)/";
const std::string kTalent = kHub + "RightContent/TianFuBoss/";

// The texts the dump shows under `prefix`, shown ones only, in dump order.
std::vector<std::string> TextsUnder(const nlohmann::json& dump, const std::string& prefix,
                                    const std::string& leaf) {
    std::vector<std::string> out;
    for (const auto& e : dump["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(prefix, 0) == 0 && path.size() >= leaf.size() &&
            path.compare(path.size() - leaf.size(), leaf.size(), leaf) == 0 && e.value("active", false) &&
            e.contains("label"))
            out.push_back(e.value("label", ""));
    }
    return out;
}

bool Reads(const std::vector<std::string>& texts, const std::string& wanted) {
    for (const std::string& t : texts)
        if (t.find(wanted) != std::string::npos)
            return true;
    return false;
}

// A newcomer at level 1 opens the boss hub: the VIP boss page deals the privilege cards' bosses
// (the first to fight, the others with the level that opens them), the elite monster page lists the
// field's elite monsters as the server tells them, back; the armour window says, beside each boss
// above the player's level, that the level is short, and offers it nothing.
TEST(BossHubPagesRoadTest, VipBossesEliteMonstersAndArmourBosses_ReadAsANewcomerSeesThem) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    DevServerProcess server(log.ServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dumps = probe.dataDir();
    std::ostringstream script;
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << kLoginNoticesGone << "tap " << kUiAnchors
           << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/VIPBossButton 30\nwait 1\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/VIPBossButton 10\n"
           << "waittext 银尊守将 20\nwait 1\n"
           << "dump " << (dumps / "vip.json").string() << "\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/BTMonsterButton 10\n"
           << "waittext 赤目妖蛛 20\nwait 1\n"
           << "dump " << (dumps / "elite.json").string() << "\n"
           << "tap " << kHub << "PanelFrame/BtnClose 10\nwaitgone " << kHub
           << "PanelFrame/BtnClose 10\nwait 1\n"
           << "tap " << kUiAnchors << "Anchor(TopRight)/TopRightButtons/Panel/Grid/MagicJia 10\n"
           << "waitfor " << kArmour << "PanelFrame/BtnClose 20\nwait 2\nquit\n";
    const ClientRun run = road.Run("bosshub", script.str(), 9000, 240000, BackToBack());
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const std::string cards = kHub + "RightContent/VIPBoss/CenterInfos/WorldList/WorldBossGrid/";
    const nlohmann::json vip = read(dumps / "vip.json");
    const std::vector<std::string> names = TextsUnder(vip, cards, "/Name");
    for (const char* boss : {"银尊守将", "金尊鬼将", "至尊战神"})
        EXPECT_TRUE(Reads(names, boss)) << boss;
    const std::vector<std::string> states = TextsUnder(vip, cards, "/Time");
    EXPECT_TRUE(Reads(states, "可挑战"));
    EXPECT_TRUE(Reads(states, "30级开启"));
    // A newcomer holds no privilege card: the line says it is not opened (not expired) and the
    // button says it opens the card, not a fight the card would be needed for.
    EXPECT_TRUE(
        Reads(TextsUnder(vip, kHub + "RightContent/VIPBoss/BottomInfos/", "/cardTime"), "银尊特权卡未开通"));
    EXPECT_TRUE(
        Reads(TextsUnder(vip, kHub + "RightContent/VIPBoss/BottomInfos/", "/GoPKButton/Label"), "开通特权"));
    // The prizes below the line say what they are.
    EXPECT_EQ(TextsUnder(vip, kHub + "RightContent/VIPBoss/BottomInfos/", "/AwardsWord"),
              std::vector<std::string>{"可能掉落"});
    // The page's paging button says where it goes, not a bare ">".
    EXPECT_EQ(TextsUnder(vip, kHub + "RightContent/VIPBoss/CenterInfos/", "NextBtn/Label"),
              std::vector<std::string>{"下一个"});

    const nlohmann::json elite = read(dumps / "elite.json");
    const std::string rows = kHub + "RightContent/BTmonster/ScrollView/Grid/";
    for (const char* monster : {"赤目妖蛛", "嗜血狼王"})
        EXPECT_TRUE(Reads(TextsUnder(elite, rows, "/name"), monster)) << monster;
    EXPECT_TRUE(Reads(TextsUnder(elite, rows, "/location"), "比奇城郊"));
    EXPECT_TRUE(Reads(TextsUnder(elite, rows, "/stateLab"), "已刷新"));
    EXPECT_TRUE(Reads(TextsUnder(elite, rows, "/GOTObtn/Caption"), "前往"));
    const auto told = log.Of("send", kEssences);
    ASSERT_GE(told.size(), 1u);
    EXPECT_EQ(told[0].value("essence_boss_infos", nlohmann::json::array()).size(), 2u)
        << "the server tells both elite monsters";

    // The armour's bosses past the first need levels 11 to 51: the player reads that the level is
    // short, and no action.
    const nlohmann::json armour = road.ReadDump();
    const std::string entries = kArmour + "Scroll/Table/";
    const std::vector<std::string> captions = TextsUnder(armour, entries, "/Nor/Label");
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "等级不足"), 5);
    for (const auto& e : armour["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(entries, 0) == 0 && e.value("label", "") == "可激活")
            EXPECT_EQ(path.rfind(entries + "Item0/", 0), 0u) << path << ": only the level-1 boss says 可激活";
    }
    log.Finish(HasFailure());
}

// At VIP 4 the talent boss's buy panel counts the VIP table's four purchases a day: once they are
// bought, the panel says none is left and its 购买 is grey, and a tap on it says why and asks the
// server nothing.
TEST(BossHubPagesRoadTest, TalentBossPurchases_CountTheVipLevels_NoneLeftIsGreyAndRefused) {
    ClientProcess probe;
    FrameLogFile log(probe.dataDir());
    std::vector<std::string> args = log.ServerArgs();
    // The sweeps, which spend the energy the purchases buy, open at VIP 4.
    args.insert(args.end(), {"--start-level", "50", "--start-vip", "4"});
    DevServerProcess server(args);
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const auto dumps = probe.dataDir();
    std::ostringstream script;
    // The first boss costs 10 a sweep, a purchase gives 20.
    const auto sweeps = [&](int n) {
        for (int i = 0; i < n; ++i)
            script << "tap " << kTalent << "saoDangButton 10\nwaitfor " << kTalent
                   << "RewardPanel/closeBtn 10\n"
                   << "wait 0.5\ntap " << kTalent << "RewardPanel/closeBtn 10\nwait 0.5\n";
    };
    script << "waitfor " << kUiAnchors << "Anchor(Bottom)/HpMp/back 120\nwait 2\n"
           << kLoginNoticesGone << "tap " << kUiAnchors
           << "Anchor(TopRight)/TopRightButtons/Panel/WorldBoss 10\n"
           << "waitfor " << kHub << "LeftTabs/TabList/Grid/TianFuBossButton 30\nwait 1\n"
           << "tap " << kHub << "LeftTabs/TabList/Grid/TianFuBossButton 10\n"
           << "waittext 半兽勇士 20\nwait 1\n";
    sweeps(10);
    for (int bought = 0; bought < 4; ++bought) {
        script << "tap " << kTalent << "Bottom/recoverButton 10\n"
               << "waittext 今日可购买" << 4 - bought << "次 10\nwait 0.5\n";
        if (bought == 0)
            script << "dump " << (dumps / "four.json").string() << "\n";
        script << "tap " << kTalent << "buyPanel/buyBtn 10\nwaitfor " << kTalent
               << "challengeButton 10\nwait 0.5\n";
        sweeps(2);
    }
    script << "tap " << kTalent << "Bottom/recoverButton 10\n"
           << "waittext 今日可购买0次 10\nwait 1\n"
           << "dump " << (dumps / "none.json").string() << "\n";
    // With WALK_PICTURES, the panel with none left, as the player sees it.
    if (const char* pictures = std::getenv("WALK_PICTURES"))
        script << "picture " << (std::filesystem::path(pictures) / "talent-none-left.png").string() << "\n";
    script << "tap " << kTalent << "buyPanel/buyBtn 10\n"
           << "waittext 今日购买次数已达上限 10\nwait 1\nquit\n";
    std::vector<std::string> extra = BackToBack();
    // The client paints only when asked for a picture.
    if (std::getenv("WALK_PICTURES"))
        extra.insert(extra.end(), {"--screenshot", (dumps / "end.png").string()});
    const ClientRun run = road.Run("talentbuy", script.str(), 20000, 240000, extra);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(run.Printed("input script: quit"))
        << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);

    const auto face = [&](const char* file) {
        std::ifstream in(dumps / file);
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        const nlohmann::json* button = DumpEntry(dump, kTalent + "buyPanel/buyBtn");
        return button ? button->value("sprite", "") : std::string("(none)");
    };
    EXPECT_NE(face("four.json"), "btn_grey") << "a purchase is left: 购买 is lit";
    EXPECT_EQ(face("none.json"), "btn_grey");
    EXPECT_EQ(log.Of("recv", kBuy).size(), 4u) << "the refused tap asks the server nothing";
    for (const auto& reply : log.Of("send", kBought))
        EXPECT_EQ(reply.value("ret_code", 0), 0);
    log.Finish(HasFailure());
}

}  // namespace boss_hub_pages
