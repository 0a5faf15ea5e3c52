/*
 * Checks two separate things: which row of the open-server boss table applies on a given day and
 * hour, and how the leader boss tab shows and spends its counts. The schedule test loads table
 * rows, moves the server clock and the open and merge times, then asks the manager singleton
 * again. The tab tests build the page from its real layout file, write counts into the
 * BossHomeData singleton and call the tab's own methods. Results are read back from labels, the
 * hint dialog's static fields and the messages sent, so those must be cleared between cases.
 */
#include <memory>
#include <string>
#include <vector>

#include "../growth/treasure/GrowthPageTest.h"
#include "BossFeatureTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "boss/BossHomeData.h"
#include "boss/LeaderBossUI.h"
#include "boss/OpenServerBossMgr.h"
#include "config/tables/Instances.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/widgets/UICommonHint.h"

namespace {

// Type 1 rows count their day from the server's opening and type 2 rows from a merge, with the
// first day being 1. The hours are written as "start;end".
Open_server_bossDef OpenRow(int copy, int type, int day, const std::string& hours) {
    Open_server_bossDef row;
    row.m_copy_id = copy;
    row.m_server_tpye = type;
    row.m_server_time = day;
    row.m_open_time = hours;
    row.m_map_id = 999999;
    return row;
}

// Server time of the day `days` after the open day at the given hour and minute (UTC+8 zone).
void At(int days, int hour, int minute) {
    // The open time is stored in seconds and the server clock in milliseconds, hence the division
    // on one side only. At(2, 10, 0) puts the clock at 10:00 on 12 November, which is day 3. The
    // merge time is left as it was.
    const DateTime open = DateTime::FromParts(2023, 11, 10);
    ActivityManager::instance().openServerTime =
        static_cast<std::int32_t>(TimeUtility::LocalToUtcMilliseconds(open) / 1000);
    WinMain::set_ServerTime(
        TimeUtility::LocalToUtcMilliseconds(open.AddDays(days).AddSeconds(hour * 3600 + minute * 60)));
}

TEST_F(BossTest, OpenServerBoss_TodaysRow_LastOfTheDayWins_MergeRowsAfterAMerge) {
    // Rows 1 and 2 share type and day to show which duplicate wins, row 3 has the same day under
    // the merge type, and day 2 is left without a row.
    LoadRows<Open_server_bossDef, Open_server_bossDefManagerInstance>(
        {OpenRow(1, 1, 1, "20;22"), OpenRow(2, 1, 1, "20;22"), OpenRow(3, 2, 1, "20;22"),
         OpenRow(4, 1, 3, "20;22")});
    OpenServerBossMgr& m = OpenServerBossMgr::instance();
    At(0, 10, 0);
    ASSERT_NE(m.GetCurrentOSBossDef(), nullptr);
    EXPECT_EQ(m.GetCurrentOSBossDef()->m_copy_id, 2) << "a server opened today is on day 1";
    EXPECT_FALSE(m.isLastDay);
    At(2, 10, 0);
    EXPECT_EQ(m.GetCurrentOSBossDef()->m_copy_id, 4);
    EXPECT_TRUE(m.isLastDay);
    // Day 2 falls between the rows for days 1 and 3, and the lookup gives null instead of falling
    // back to a neighbour.
    At(1, 10, 0);
    EXPECT_EQ(m.GetCurrentOSBossDef(), nullptr);
    // Merging at the current moment makes this merge day 1 while the server is still on open day
    // 2, so row 3 can be found only through its merge type.
    ActivityManager::instance().mergeServerTime = static_cast<std::int32_t>(GameHelpers::serverTime());
    EXPECT_EQ(m.GetCurrentOSBossDef()->m_copy_id, 3) << "merge day 1";
    // The activity manager is shared, so the merge time goes back to 0 before the window checks
    // rely on the open-day rows again.
    ActivityManager::instance().mergeServerTime = 0;

    // The window is start <= hour < end; the copy map has no monster to look up, so the boss
    // counts as alive.
    for (auto [hour, minute, open] : {std::tuple{19, 59, false}, std::tuple{20, 0, true},
                                      std::tuple{21, 59, true}, std::tuple{22, 0, false}}) {
        At(0, hour, minute);
        EXPECT_EQ(m.CheckIsOpen(), open) << hour << ":" << minute;
    }
}

// The boss-home tab built from its layout.
class LeaderBossTabTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({});
        std::vector<BossHomeShowDef> rows;
        // Seven rows are enough for the four-step zigzag to start over within the list.
        for (int id = 1; id <= 7; ++id) {
            BossHomeShowDef row;
            row.m_id = id;
            row.m_monster = 100 + id;
            row.m_name = 7000 + id;
            row.m_icon = "head" + std::to_string(id);
            row.m_dropshow = "1001,2;1002,3";
            rows.push_back(row);
        }
        LoadRows<BossHomeShowDef, BossHomeShowDefManagerInstance>(rows);
        // The go button's enter request is later checked to carry this row's id.
        Copy_infoDef copy;
        copy.m_id = 1234;
        copy.m_maxenterZhuansheng = 99;
        LoadRows<Copy_infoDef, Copy_infoDefManagerInstance>({copy});
        std::string error;
        // The page as the game loads it: the boss window's 首领 tab.
        prefab =
            Engine::Prefab::Parse("UI/UIWorldBoss", "UIWorldBoss.xml", DataFile("UI/UIWorldBoss.xml"), error);
        ASSERT_TRUE(prefab) << error;
        std::vector<std::string> problems;
        tab = prefab->Instantiate(nullptr, &problems)->GetComponentInChildren<LeaderBossUI>(true);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use tab
        // without checking it again.
        ASSERT_NE(tab, nullptr);
        // The tab's page chosen in its window: it fills as it shows.
        for (Engine::Transform* t = tab->transform(); t; t = t->parent())
            t->sceneObject()->set_active(true);
    }
    // Writes the shared data only; the count panel is redrawn by the SetBossHomeCount call that
    // follows in the test.
    static void Home(int limit, int bought, float seconds) {
        BossHomeData& home = BossHomeData::instance();
        home.set_BuyLimit(limit);
        home.set_Buynum(bought);
        home.set_BossHomeTime(seconds);
    }

    // Held by the fixture so that the parsed layout stays alive while the test works on the
    // instance made from it.
    std::shared_ptr<Engine::Prefab> prefab;
    LeaderBossUI* tab = nullptr;
};

// The offsets repeat with the index modulo 4: node 4 is back at node 0's (0, 0, 0).
TEST_F(LeaderBossTabTest, Nodes_ZigzagByFour_RewardsOfTheFirstRow) {
    ASSERT_EQ(tab->m_ListLeaderBoss.size(), 7u);
    const Engine::Vector3 expected[] = {{0, 0, 0}, {18, -129, 0}, {0, 28, 0}, {0, -129, 0}, {0, 0, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        Engine::Transform* infos = tab->m_ListLeaderBoss[i]->transform()->Find("Infos");
        ASSERT_NE(infos, nullptr);
        EXPECT_EQ(infos->localPosition(), expected[i]) << i;
    }
    // Row 3 has name id 7003, and a text id without a loaded text shows as its own number.
    EXPECT_EQ(TextOf(Engine::Ref<Engine::UI::Label>(tab->m_ListLeaderBoss[2]
                                                        ->transform()
                                                        ->Find("Infos/name")
                                                        ->sceneObject()
                                                        ->GetComponent<Engine::UI::Label>())),
              "7003");
    // The drop string "1001,2;1002,3" splits into two rewards, the second with a count of 3.
    ASSERT_EQ(tab->m_ListRewards.size(), 2u);
    EXPECT_EQ(tab->m_ListRewards[1]->prop()->number(), 3);
}

TEST_F(LeaderBossTabTest, CountPanel_TimeColourAndTheGoButton) {
    Text(30053, "{0}m");
    Text(30052, "T:");
    Text(400006, "L:");
    struct Case {
        int bought;
        float seconds;
        const char* time;
        Engine::Color colour;
        const char* go;     // the go button's label; nullptr: the button is hidden
        const char* click;  // what the go button does: "hint-enter", "hint-buy", "enter" or ""
    };
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Minutes are rounded down, so 599 seconds read 9m in red and 600 read 10m in green. Under ten
    // minutes the button asks before entering while purchases remain; with 3 of 3 bought there is
    // nothing to offer, so 30 seconds enter directly. With no time left it offers a purchase, or
    // is hidden once none remain.
    for (const Case& c :
         {Case{0, 599, "T:9m", red, "30087", "hint-enter"}, Case{0, 600, "T:10m", green, "30087", "enter"},
          Case{0, 0, "T:760019", Engine::Color::White(), "300900008", "hint-buy"},
          Case{3, 0, "T:760019", Engine::Color::White(), nullptr, ""},
          Case{3, 30, "T:0m", red, "30087", "enter"}}) {
        // Entering hides the tab; show it again for the next case.
        tab->sceneObject()->set_active(true);
        Home(3, c.bought, c.seconds);
        tab->SetBossHomeCount();
        EXPECT_EQ(TextOf(tab->m_leftCount), "L:" + std::to_string(3 - c.bought) + "/3");
        EXPECT_EQ(TextOf(tab->m_leftTime), c.time) << c.seconds;
        EXPECT_EQ(tab->m_leftTime->color(), c.colour) << c.seconds;
        EXPECT_EQ(Shown(tab->m_GoPKButton), c.go != nullptr) << c.bought << "/" << c.seconds;
        if (c.go) {
            EXPECT_EQ(TextOf(tab->m_gotoText), c.go);
        }
        EXPECT_EQ(TextOf(tab->m_fight), "1700");
        // Both records are emptied here so that the outcome worked out below comes from this
        // case's click alone.
        sent->Clear();
        CommonHint::ResetShared();
        tab->BossHome();
        // A sent request is looked at first, then the enter dialog by its left button's text;
        // another dialog text counts as the purchase hint.
        const std::string did = Sent(13014) == 1                         ? "enter"
                                : CommonHint::g_leftLabel == "300900009" ? "hint-enter"
                                : !CommonHint::g_text.empty()            ? "hint-buy"
                                                                         : "";
        EXPECT_EQ(did, c.click) << c.bought << "/" << c.seconds;
    }
    // Reads the request left by the last case, which therefore has to be one that enters.
    const auto enter = sent->Only<ProtoNetWorkMessage::c2gs_pre_enter_copy_map>(13014);
    EXPECT_EQ(enter.copy_id(), 1234);
    EXPECT_EQ(enter.enter_type(), 15);
}

}  // namespace
