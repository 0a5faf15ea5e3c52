#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DumpPage.h"
#include "ScriptedRoad.h"
#include "SpedClock.h"

// The pages a player opens in the first days, each in the real client against the local server:
// what the page reads is asserted on the dump taken while it is shown.
namespace first_days {

using dump_page::Page;
using dump_page::Read;

const std::string kGrid = kUiAnchors + "Anchor(TopRight)/TopRightButtons/Panel/Grid/";
const std::string kBottom = kUiAnchors + "Anchor(Bottom)/";

bool Has(const std::vector<std::string>& list, const std::string& value) {
    for (const auto& v : list)
        if (v == value)
            return true;
    return false;
}

// The rows of a list whose clones share one path come in no order of the page's own.
std::vector<std::string> Sorted(std::vector<std::string> list) {
    std::sort(list.begin(), list.end());
    return list;
}

std::string Tail(const std::string& text) {
    return text.substr(text.size() > 4000 ? text.size() - 4000 : 0);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// The client's own start-up and world complaints that no page of these roads causes are left
// to their own tests; these roads print none from the first page on.
void ExpectNoComplaints(const ClientRun& run, const std::string& from, const std::string& allowed = {}) {
    std::vector<std::string> lines = ComplaintsSince(run.output, from);
    if (!allowed.empty())
        std::erase_if(lines, [&](const std::string& l) { return l.find(allowed) != std::string::npos; });
    EXPECT_TRUE(lines.empty()) << Joined(lines);
}

std::string Dump(const ScriptedRoad& road, const std::string& name) {
    return (road.client.dataDir() / (name + ".json")).string();
}

// The welfare window of a new role: the first days' reward activities are listed by name with
// their prize rows, the seven-day awards show a prize a day, the single recharge and the wing
// ranking show their tiers; the HUD offers the first recharge.
TEST(FirstDaysPagesRunTest, WelfareWindow_FirstDaysActivitiesFilled_FirstRechargeOffered) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UIRewardActivity/UIRewardActivity(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 3\n"
           << "dump " << Dump(road, "hud") << "\n"
           << "tap " << kGrid << "Reward 10\n"
           << "waitfor " << window << "List/Grid/Button0 30\n"
           << "wait 2\n"
           // The turntable's free draw puts it first; the login gift comes next.
           << "tap " << window << "List/Grid/Button0(Clone) 5\n"
           << "wait 2\n"
           << "dump " << Dump(road, "rewards") << "\n"
           << "tap " << window << "Tabs/Tab2 5\n"
           << "waittext 七日豪礼 10\n"
           << "wait 1\n"
           << "tap " << window << "List/Grid/Button0(Clone) 5\n"
           << "wait 2\n"
           << "dump " << Dump(road, "sevendays") << "\n"
           << "tap " << window << "Panels/HighAward/Get 5\n"
           << "wait 2\n"
           << "dump " << Dump(road, "sevendaysTaken") << "\n"
           << "tap " << window << "Tabs/Tab4 5\n"
           << "waittext 单笔充值100元宝 10\n"
           << "dump " << Dump(road, "rebate") << "\n"
           << "tap " << window << "Tabs/Tab5 5\n"
           << "waittext 羽翼排行第1名 10\n"
           << "dump " << Dump(road, "ranking") << "\n"
           << "quit\n";
    const ClientRun run = road.Run("welfare", script.str(), 5000, 220000);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);

    // Player variant 5 came at entry: the first-recharge button stands in the grid.
    const Page hud = Read(Dump(road, "hud"), kGrid);
    EXPECT_EQ(hud.Sprite("FirstPay"), "Ui_Main_Btn_Shouchong");
    EXPECT_EQ(hud.Label("FirstPay/Caption"), "首充");

    const Page rewards = Read(Dump(road, "rewards"), window);
    const std::vector<std::string> listed = rewards.LabelsUnder("List/Grid/", "/Label");
    for (const char* name : {"幸运转盘", "冲级豪礼", "羽翼进阶", "月卡", "至尊年卡", "登录有礼"})
        EXPECT_TRUE(Has(listed, name)) << name << " is listed:\n" << Joined(listed);
    // The selected activity's prize rows: a condition each, with reward icons and counts.
    const std::string rows = "Panels/RewardUsual/Prizes/Grid/";
    const std::vector<std::string> conditions = rewards.LabelsUnder(rows, "/Condition");
    EXPECT_GE(conditions.size(), 3u) << Joined(conditions);
    for (const auto& c : conditions)
        EXPECT_FALSE(c.empty() || c.find('{') != std::string::npos) << c;
    EXPECT_GE(rewards.SpritesUnder(rows, "/Icon").size(), 6u);
    EXPECT_FALSE(rewards.Label("Panels/RewardUsual/Time").empty());

    // The seven-day awards: a day text and the day's items in the award grid.
    const Page seven = Read(Dump(road, "sevendays"), window + "Panels/HighAward/");
    const std::vector<std::string> awardIcons = seven.SpritesUnder("Awards/", "/Icon");
    EXPECT_GE(awardIcons.size(), 2u) << "day 1's items";
    // The local server's second login day, read between its words.
    EXPECT_EQ(seven.Label("DayBefore") + seven.Label("Day") + seven.Label("DayAfter"), "第2天");

    // Day 2's award claimed on the local server: the claim button gives way to the taken mark.
    EXPECT_NE(seven.Sprite("Get"), "<none>") << "day 2 is the role's to claim";
    const Page taken = Read(Dump(road, "sevendaysTaken"), window + "Panels/HighAward/");
    EXPECT_EQ(taken.Sprite("Get"), "<none>");
    EXPECT_NE(taken.Sprite("Got"), "<none>");
    EXPECT_GE(server.WaitForCount("recv game 27008", 1, 2000), 1) << "the claim";

    const Page rebate = Read(Dump(road, "rebate"), window);
    EXPECT_EQ(Sorted(rebate.LabelsUnder("Panels/RewardUsual/Prizes/Grid/", "/Condition")),
              Sorted({"单笔充值1000元宝", "单笔充值100元宝", "单笔充值300元宝"}));
    const Page ranking = Read(Dump(road, "ranking"), window);
    EXPECT_EQ(Sorted(ranking.LabelsUnder("Panels/Ranking/Prizes/Grid/", "/Condition")),
              Sorted({"羽翼排行第1名", "羽翼排行第2名", "羽翼排行第3名"}));
    // The seven-day pictures ("qitian_..._big") are the sprite sheet's, drawn apart from these rows.
    ExpectNoComplaints(run, "input script: tap " + kGrid + "Reward", "\"qitian_");
}

// The god-refining window's break-the-sky tab shows chapter 1's five stages by number with the
// first stage's name and its boss's drops; the god-king hall tab shows its boss and its opening
// time; the samsara window's secret realms show six realms by name with their rewards; the
// open-server competitions read their targets.
TEST(FirstDaysPagesRunTest, SkyStages_GodKingHall_SecretRealms_Competitions_Filled) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string refine = kUiAnchors + "Anchor(Center)/UIShenLianPanel/UIShenLian(Clone)/";
    const std::string samsara = kUiAnchors + "Anchor(Center)/UISamsara/UISamsara(Clone)/";
    const std::string compete =
        kUiAnchors + "Anchor(Center)/UIOpenServerBiPinActivity/UIOpenServerBiPinActivity(Clone)/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 3\n"
           << "tap " << kGrid << "ShenLian 10\n"
           << "waitfor " << refine << "Tabs/T2 20\n"
           << "wait 1\n"
           << "tap " << refine << "Tabs/T2 5\n"
           << "waittext 青石关 10\n"
           << "wait 1\n"
           << "dump " << Dump(road, "sky") << "\n"
           << "tap " << refine << "Tabs/T3 5\n"
           << "waittext 20:00-20:30 10\n"
           << "dump " << Dump(road, "hall") << "\n"
           << "tap " << refine << "PanelFrame/BtnClose 5\n"
           << "wait 1\n"
           << "tap " << kGrid << "Samsara 10\n"
           << "waitfor " << samsara << "Tab5 20\n"
           << "wait 1\n"
           << "tap " << samsara << "Tab5 5\n"
           << "waittext 混沌秘境 10\n"
           << "dump " << Dump(road, "realms") << "\n"
           << "tap " << samsara << "Close 5\n"
           << "wait 1\n"
           << "tap " << kGrid << "QuanFu 10\n"
           << "waitfor " << compete << "RightContent/AllPk/Prize/Grid 20\n"
           << "wait 2\n"
           << "dump " << Dump(road, "compete") << "\n"
           << "quit\n";
    const ClientRun run = road.Run("firstdays", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);

    const Page sky = Read(Dump(road, "sky"), refine + "ChuangTianGuan/");
    std::vector<std::string> numbers;
    for (int i = 0; i < 5; ++i)
        numbers.push_back(sky.Label("Stages/S" + std::to_string(i) + "/Id"));
    EXPECT_EQ(numbers, (std::vector<std::string>{"第1关", "第2关", "第3关", "第4关", "第5关"}));
    EXPECT_EQ(sky.Label("Name"), "青石关") << "a new role starts at stage 1001";
    EXPECT_EQ(sky.SpritesUnder("Awards/", "/Icon").size(), 3u) << "the first boss's three drops";
    EXPECT_EQ(sky.Label("CountCaption") + sky.Label("Count"), "剩余次数:3");
    EXPECT_NE(sky.Sprite("Box/Not"), "<none>") << "chapter 1's box is not yet to claim";

    const Page hall = Read(Dump(road, "hall"), refine + "ShenWangDian/");
    EXPECT_EQ(hall.Label("OpenTime"), "20:00-20:30");
    EXPECT_EQ(hall.Label("BossName"), "魔王");
    std::vector<std::string> drops;
    for (int i = 0; i < 4; ++i)
        drops.push_back(hall.Sprite("Drops/Prop" + std::to_string(i) + "/Icon"));
    EXPECT_EQ(drops,
              (std::vector<std::string>{"item_8080901", "item_8308056", "item_40000019", "item_chest"}))
        << "the boss's four drops";

    const Page realms = Read(Dump(road, "realms"), samsara + "Holder/SamsaraMJ(Clone)/Realms/");
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        const std::string cell = "Cell" + std::to_string(i) + "/";
        names.push_back(realms.Label(cell + "Name"));
        EXPECT_NE(realms.Label(cell + "State"), "<none>");
        EXPECT_EQ(realms.SpritesUnder(cell, "/Icon").size(), 3u) << cell;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"天魔秘境", "幽冥秘境", "血煞秘境", "九幽秘境", "玄冥秘境",
                                               "混沌秘境"}));
    const Page realmPage = Read(Dump(road, "realms"), samsara + "Holder/SamsaraMJ(Clone)/");
    EXPECT_EQ(realmPage.Label("Change/Caption"), "进入秘境") << "no realm boss is dead yet";

    const Page competition = Read(Dump(road, "compete"), compete + "RightContent/AllPk/");
    const std::vector<std::string> kinds = competition.LabelsUnder("BtnList/", "/Label");
    for (const char* kind : {"等级", "战力", "勋章", "无尽炼狱", "强化"})
        EXPECT_TRUE(Has(kinds, kind)) << kind << ":\n" << Joined(kinds);
    const std::vector<std::string> targets = competition.LabelsUnder("Prize/Grid/", "/NameType");
    ASSERT_FALSE(targets.empty());
    for (const auto& t : targets)
        EXPECT_EQ(t.rfind("全服前", 0), 0u) << t;
    ExpectNoComplaints(run, "input script: tap " + kGrid + "ShenLian");
}

// A role that founds a guild sees the castle tab's four reward lines with their items and no
// claim button (no castle is held); the purgatory face shows layer 1 with its power, prize, the
// day's attempts the local server answers and the special award; the next layer is browsed.
TEST(FirstDaysPagesRunTest, Guild_CastleRewardsAndPurgatoryFilled) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string& window = kGuildWindow;
    std::ostringstream script;
    script << FoundGuildScript("Sandmen") << "wait 1\n"
           << "tap " << window << "Join/Tabs/SandButton 5\n"
           << "wait 2\n"
           << "dump " << Dump(road, "castle") << "\n"
           << "tap " << window << "Join/Tabs/BuildButton 5\n"
           << "wait 1\n"
           << "tap " << window << "Join/Build/Buttons/GuildPurgatoryBtn 5\n"
           << "wait 3\n"
           << "dump " << Dump(road, "purgatory") << "\n"
           << "tap " << window << "Join/Build/GuildPurgatory/RightBtn 5\n"
           << "wait 1\n"
           << "dump " << Dump(road, "layer2") << "\n"
           << "quit\n";
    const ClientRun run = road.Run("purgatory", script.str(), 6000, 240000);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);
    EXPECT_GE(server.WaitForCount("recv game 29075", 1, 2000), 1) << "the purgatory's counts asked for";

    const Page castle = Read(Dump(road, "castle"), window + "Join/Sand/Rewards/");
    for (int row = 1; row <= 4; ++row) {
        const std::string at = "Row_" + std::to_string(row) + "/";
        EXPECT_GE(castle.SpritesUnder(at, "/icon").size(), 2u) << at;
        EXPECT_EQ(castle.Sprite(at + "DrawBtn"), "<none>") << at << ": nothing to claim";
        EXPECT_FALSE(castle.Label(at + "Caption").empty()) << at;
    }

    const Page layer1 = Read(Dump(road, "purgatory"), window + "Join/Build/GuildPurgatory/");
    EXPECT_EQ(layer1.Label("MonsterLayerLab"), "第1波");
    EXPECT_EQ(layer1.Label("NeedFightCaption") + layer1.Label("NeedFightValueLab"), "推荐战力:5000");
    EXPECT_EQ(layer1.Label("SurplusLab"), "2") << "the server's attempts of the day";
    EXPECT_EQ(layer1.Label("YuBaoCostLab"), "100") << "the first fight-up's cost";
    EXPECT_EQ(layer1.Label("FightUpLab"), "战斗力提升10%");
    EXPECT_NE(layer1.Sprite("BaseReward/Reward/Icon"), "<none>");
    EXPECT_EQ(layer1.Sprite("SpecialRewards/Reward_1/Icon"), "item_chest");
    EXPECT_EQ(layer1.Sprite("SpecialRewards/Reward_2/Icon"), "item_8080902");
    EXPECT_EQ(layer1.Sprite("LeftBtn"), "<none>") << "no layer below the first";
    const Page layer2 = Read(Dump(road, "layer2"), window + "Join/Build/GuildPurgatory/");
    EXPECT_EQ(layer2.Label("MonsterLayerLab"), "第2波");
    EXPECT_EQ(layer2.Label("NeedFightValueLab"), "8000");
    ExpectNoComplaints(run, "input script: tap " + window + "Join/Tabs/SandButton");
}

// By the town's start stand the treasure-hunt envoy (the NPC the daily treasure hunt sends the
// player to) and the gate guard: a tap on each opens its service, the envoy's copies with their
// rewards, the guard's experience waiting to be claimed with its free claim.
TEST(FirstDaysPagesRunTest, Town_TheEnvoyAndTheGuardOfferTheirServices) {
    DevServerProcess server(SpedServerArgs());
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string window = kUiAnchors + "Anchor(Center)/UINpcFunc/UINpcFunc(Clone)/";
    const std::string envoy = NpcName(100355), guard = NpcName(100420);
    ASSERT_EQ(envoy, "暗殿使者");
    ASSERT_EQ(guard, "城门守将");
    std::ostringstream script;
    // The first tap on a unit selects it, the second asks for its service.
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 3\n"
           << "tapunit " << envoy << " 30\n"
           << "tapunit " << envoy << " 5\n"
           << "waitfor " << window << "Text/Enter 30\n"
           << "wait 1\n"
           << "dump " << Dump(road, "envoy") << "\n"
           << "tap " << window << "Text/Close 5\n"
           << "wait 1\n"
           << "tapunit " << guard << " 30\n"
           << "tapunit " << guard << " 5\n"
           << "waitfor " << window << "Guard/Enter 30\n"
           << "wait 1\n"
           << "dump " << Dump(road, "guard") << "\n"
           << "quit\n";
    const ClientRun run = road.Run("townnpcs", script.str(), 4000, 200000);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);

    const Page text = Read(Dump(road, "envoy"), window + "Text/");
    EXPECT_EQ(text.Label("Title"), envoy);
    EXPECT_EQ(text.Label("Toggles/0/Label"), "暗殿一层");
    EXPECT_EQ(text.Label("Toggles/1/Label"), "暗殿二层");
    EXPECT_GE(text.SpritesUnder("Rewards/", "/Icon").size(), 2u);
    const Page page = Read(Dump(road, "guard"), window + "Guard/");
    EXPECT_EQ(page.Label("Exp").rfind("1000\n", 0), 0u)
        << "the server's waiting experience: " << page.Label("Exp");
    // Still to earn at level 1: the guard's 100 life at 1000 experience each, less what waits.
    EXPECT_EQ(page.Label("Exp"), "1000\n99000");
    EXPECT_EQ(page.Label("ExpNowWord"), "当前经验:");
    EXPECT_EQ(page.Label("ExpRestWord"), "还可获得:");
    EXPECT_EQ(page.Label("RateWord"), "可获经验");
    EXPECT_EQ(page.Label("CostWord"), "消耗");
    EXPECT_EQ(page.Label("Enter/Label"), "领取");
    EXPECT_EQ(page.Label("Toggles/Toggle0/Label"), "1倍");
    EXPECT_EQ(page.Label("Cost").rfind("免费", 0), 0u) << page.Label("Cost");
    ExpectNoComplaints(run, "input script: tapunit");
}

// The field beyond the town lays its fire traps: a client routed there from the town sees the
// one on its way to the monsters in its world report, where the server laid it, and no trap the
// server did not lay.
TEST(FirstDaysPagesRunTest, Field_LaysItsFireTraps) {
    DevServerProcess server(WithSpedClock({"--empty-bulletin"}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 30\nquit\n";
    const ClientRun run =
        road.Run("traps", script.str(), 4000, 200000, {"--auto-map", "1002", "--world-report", "30"});
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("arrived on map 1002")) << Tail(run.output);
    EXPECT_TRUE(run.Printed(" trap 48.00 0.00 30.00")) << Tail(run.output);
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" trap ") != std::string::npos)
            EXPECT_TRUE(line.ends_with(" trap 48.00 0.00 30.00") || line.ends_with(" trap 20.00 0.00 20.00"))
                << line;
}

// A role at level 60 opens the character window's rebirth tab: its level, the next rebirth
// level's attribute lines and cost, what an exchange gives and the two rebirth pills of the
// mall; then the talent tab: three groups with their talents, the selected one's attributes and
// cost, and the level-up button.
TEST(FirstDaysPagesRunTest, LevelSixty_RebirthAndTalentPagesFilled) {
    DevServerProcess server(WithSpedClock({"--start-level", "60"}, SpedServerArgs()));
    ASSERT_GT(server.httpPort(), 0);
    ScriptedRoad road{server, {}};
    const std::string right = kUiAnchors + "Anchor(Center)/UIMainCharacter/UIMainCharacter(Clone)/Right/";
    std::ostringstream script;
    script << "waitfor " << kBottom << "HpMp/back 120\n"
           << "wait 2\n"
           << "tap " << kBottom << "HpMp/back\n"
           << "wait 1\n"
           << "tap " << kBottom << "BottomBtn/GameObject/RoleButton 10\n"
           << "waitfor " << right << "Tabs/Scroll/Rebirth 30\n"
           << "wait 1\n"
           << "tap " << right << "Tabs/Scroll/Rebirth 5\n"
           << "wait 2\n"
           << "wait 1\n"
           << "dump " << Dump(road, "rebirth") << "\n"
           << "tap " << right << "Tabs/Scroll/TianFu 5\n"
           << "wait 3\n"
           << "dump " << Dump(road, "talent") << "\n"
           << "quit\n";
    const ClientRun run = road.Run("levelsixty", script.str(), 4000, 200000);
    ASSERT_FALSE(run.timedOut) << Tail(run.output);
    ASSERT_TRUE(run.Printed("input script: quit")) << Tail(run.output);

    const Page rebirth = Read(Dump(road, "rebirth"), right + "RebirthPanel(Clone)/");
    EXPECT_EQ(rebirth.Label("Rebirth/Level"), "转生等级:0");
    EXPECT_EQ(rebirth.Label("Exchange/CurLevel"), "当前等级:60");
    EXPECT_EQ(rebirth.Label("Rebirth/Next").rfind("攻击:40-80\n", 0), 0u) << rebirth.Label("Rebirth/Next");
    EXPECT_NE(rebirth.Label("Rebirth/Cost").find("/30"), std::string::npos) << rebirth.Label("Rebirth/Cost");
    EXPECT_EQ(rebirth.Label("Exchange/Text").rfind("兑换可得修为", 0), 0u) << rebirth.Label("Exchange/Text");
    EXPECT_EQ(rebirth.Sprite("Pills/Item1/Icon"), "item_47300001");
    EXPECT_EQ(rebirth.Sprite("Pills/Item2/Icon"), "item_47300002");
    for (const char* button : {"Rebirth/Btn/Caption", "Exchange/Btn/Caption", "Pills/Buy1/Caption"})
        EXPECT_FALSE(rebirth.Label(button).empty() || rebirth.Label(button) == "<none>") << button;

    const Page talent = Read(Dump(road, "talent"), right + "UITianFu(Clone)/");
    for (int group = 1; group <= 3; ++group) {
        const std::string at = "center/group" + std::to_string(group) + "/";
        EXPECT_EQ(talent.Label(at + "studyNumLabel"), "已学0/5") << at;
        EXPECT_EQ(talent.SpritesUnder(at, "/icon").size(), 5u) << at;
    }
    EXPECT_FALSE(talent.LabelsUnder("RightContent/attributesGrid/", "/name").empty());
    EXPECT_EQ(talent.Label("RightContent/BtnGrid/BtnLevelUp/Caption"), "升级");
    ExpectNoComplaints(run, "input script: tap " + right + "Tabs/Scroll/Rebirth");
}

}  // namespace first_days
