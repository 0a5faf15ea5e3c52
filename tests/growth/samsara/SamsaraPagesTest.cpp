/*
 * Runs the samsara window and its pages from their real layout files in a simulated world. A test
 * fills tables and manager state, opens the window, lets frames pass until the panel exists, then
 * clicks through the page methods and checks texts, visibility and sent requests. Pages read from
 * the shared manager, so its state has to be set before Open, or the page refreshed by hand
 * afterwards. Time has two sources that tests move separately: Frames drives animation and timers,
 * ServerSeconds sets the server clock.
 */
#include <gtest/gtest.h>

#include "SamsaraTestSupport.h"
#include "config/tables/Instances.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "growth/samsara/SamsaraEquip.h"
#include "growth/samsara/SamsaraEquipDecompouseWnd.h"
#include "growth/samsara/SamsaraJinJie.h"
#include "growth/samsara/SamsaraLh.h"
#include "growth/samsara/SamsaraLunHuiBoss.h"
#include "growth/samsara/SamsaraMJ.h"
#include "growth/samsara/SamsaraPanel.h"
#include "growth/samsara/SamsaraProcessers.h"
#include "growth/samsara/UISamsara.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/widgets/LanguageText.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UISpriteEx.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// The pages that are loaded on demand. The strings are file names, so their spelling and case must
// match the layout files.
constexpr const char* kPages[] = {"samsaraEquipPanel", "SamsaraJinJie", "SamsaraLunHuiBoss", "SamsaraMJ"};

// Adds to the base fixture the window layouts, a default step table and control over frames and
// server time.
class SamsaraPagesTest : public SamsaraTest {
protected:
    // The base set-up comes first, because the world has to exist before files are written into
    // it. The on-demand pages are written as resources for later loading, while the windows are
    // handed to Start. The default current step is 1001, between 1000 and 1002; the final 0 in its
    // row means levelling up costs no player levels.
    void SetUp() override {
        SamsaraTest::SetUp();
        for (const char* page : kPages)
            world.WriteResource(std::string("UI/UIPrefab/") + page + ".xml",
                                DataFile(std::string("UI/UIPrefab/") + page + ".xml"));
        Start({{"UISamsara", DataFile("UI/UISamsara.xml")},
               {"UIGoodsTips", DataFile("UI/UIGoodsTips.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        Steps({{1000, 1001, 0}, {1001, 1002, 1, 1, "2,50", 100, "1", 0}, {1002, 0, 2}});
        Mgr().m_curSamsaraLhId = 1001;
    }
    // One frame is 1/30 s, so 30 frames make a second. The time tasks are updated by hand after
    // each step; without that call delayed work would not run.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, 1.0f / 30.0f);
            TimeTaskManager::instance().Update();
        }
    }
    // The server clock is in milliseconds. The extra 100 keeps it just inside the second rather
    // than on its edge.
    static void ServerSeconds(std::int64_t seconds) { WinMain::set_ServerTime(seconds * 1000 + 100); }
    // The layout isn't there right after OpenUI; the six frames let it load, and only then does
    // Panel return something.
    UISamsara* Open() {
        UISamsara* w = ui().OpenUI<UISamsara>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(6);
        return w;
    }
    // Null while the window is absent or its layout has not been loaded yet.
    SamsaraPanel* Panel() {
        UISamsara* w = ui().GetUI<UISamsara>();
        return w ? w->m_panel.Get() : nullptr;
    }
};

// Problems are added as failures without stopping, so one run lists them for the whole set of
// layouts.
TEST_F(SamsaraPagesTest, Layouts_AreSound) {
    std::vector<std::string> names{"UI/UISamsara.xml", "UI/UIPrefab/RebirthPanel.xml"};
    for (const char* page : kPages)
        names.push_back(std::string("UI/UIPrefab/") + page + ".xml");
    for (const std::string& name : names)
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << name << ": " << problem.ToString();
}

// A command given before the panel exists is kept in m_command and carried out, then cleared, once
// the layout is there. Command "4" opens the boss page directly, so just one page has been loaded
// at that point.
TEST_F(SamsaraPagesTest, CommandBeforeTheLayout_WaitsAndPagesLoadOnce) {
    UISamsara* window = ui().OpenUI<UISamsara>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    ASSERT_NE(window, nullptr);
    window->SetCommand("4");
    EXPECT_EQ(Panel(), nullptr);
    Frames(6);
    SamsaraPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(window->m_command.empty());
    ASSERT_NE(panel->m_lhBoss.Get(), nullptr);
    EXPECT_TRUE(panel->m_lhBoss->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(panel->m_check4->active());
    EXPECT_EQ(panel->PagesLoaded(), 1);
    // The second round would load pages again if they weren't kept. The count stops at 4, the
    // pages of kPages; the one shown by OnClickLunHui is not among them.
    for (int round = 0; round < 2; ++round) {
        panel->OnClickTaoZhuang();
        panel->OnClickJinJie();
        panel->OnClickMiJing();
        panel->OnClickLiuDaoLunHui();
        panel->OnClickLunHui();
    }
    EXPECT_EQ(panel->PagesLoaded(), 4);
    EXPECT_TRUE(panel->m_lh->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(panel->m_mj->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(panel->m_check4->active());
}

// At level 60 the figures come from experience row 59. A hundredth of 1000001 is 10000.01, which
// is rounded up to 10001. With 999999 experience the cost can't be met inside the level and the
// level after is 59; with exactly 1000001 it stays 60.
TEST_F(SamsaraPagesTest, Convert_RoundsUpAndNamesTheLevelAfter) {
    TableWriter w;
    PlayerExpDef row;
    row.m_id = 59;
    row.m_exp = "1000001";
    row.SavePublicData(w);
    PlayerExpDefManagerInstance::instance().LoadBytes(w.Take());
    Consts({Const(183, 100), Const(188, 50), Const(184, 3)});
    Player().m_info.m_level = 60;
    for (const auto& [exp, after] : {std::pair{999999LL, "59"}, std::pair{1000001LL, "60"}}) {
        Player().m_info.m_exp = exp;
        Open();
        SamsaraLh* page = Panel() ? Panel()->m_lh.Get() : nullptr;
        ASSERT_NE(page, nullptr);
        // Refreshed by hand so that the figures follow the experience set in this round.
        page->Fresh();
        EXPECT_EQ(Mgr().m_canDuiHuanVal, 10001);
        EXPECT_EQ(page->m_curLunHuiVal->text(), "10001");
        EXPECT_EQ(page->m_nextlevel->text(), after);
    }
    // Each of the block's figures stands after its word, and its button says what it does.
    SamsaraLh* page = Panel()->m_lh.Get();
    for (const Engine::UI::Label* figure : {page->m_curLevel.Get(), page->m_nextlevel.Get(),
                                            page->m_curLunHuiVal.Get(), page->m_curCount.Get()}) {
        ASSERT_NE(figure, nullptr);
        const std::string name = figure->sceneObject()->name();
        const std::string wordName = name == "CurLevel"    ? "CurWord"
                                     : name == "NextLevel" ? "NextWord"
                                     : name == "Value"     ? "ValueWord"
                                                           : "CountWord";
        // The word is looked up under the figure's own parent, so the two local x positions below
        // can be compared.
        Engine::Transform* word = figure->transform()->parent()->Find(wordName);
        ASSERT_NE(word, nullptr) << name << " has no word";
        EXPECT_LT(word->localPosition().x, figure->transform()->localPosition().x) << name;
    }
    Engine::Transform* button = page->m_duiHuanObj->transform()->Find("Btn/Label");
    ASSERT_NE(button, nullptr) << "the convert button says nothing";
    ASSERT_NE(button->sceneObject()->GetComponent<LanguageText>(), nullptr);
    EXPECT_EQ(button->sceneObject()->GetComponent<LanguageText>()->m_lang, 901313);
}

// Clicks fall at frames 0, 30 and 40. The second is inside the forty-frame guard and is swallowed,
// the third is just past it, so two requests leave. The step costs no levels, hence no question
// and no turntable.
TEST_F(SamsaraPagesTest, LevelUp_FortyFrameGuardAndARefusalDropsTheMask) {
    Mgr().m_curLunHuiVal = 500;
    Open();
    SamsaraLh* page = Panel()->m_lh.Get();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->noLevelupTips.empty());
    SentFrames sent;
    page->OnClickLevelUp();
    Frames(30);
    page->OnClickLevelUp();
    Frames(10);
    page->OnClickLevelUp();
    int levelUps = 0;
    for (const auto& f : sent.Frames())
        levelUps += f.id == static_cast<int>(GameCode::cmd_c2gs_samsara_level_up);
    EXPECT_EQ(levelUps, 2);
    EXPECT_TRUE(page->m_playedClips.empty()) << "no value reduction: no turntable";
    // The mask is put up by hand to show that a refusal takes it down; if it stayed, the page
    // would remain covered.
    page->m_mask->set_active(true);
    ProtoNetWorkMessage::gs2c_samsara_level_up refused;
    refused.set_ret_code(2);
    const std::string body = refused.SerializeAsString();
    MessageBase* h = NetWorkMessage::Processergs2c_samsara_level_up::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
    EXPECT_FALSE(page->m_mask->active());
}

// A level-up that costs levels asks first; once confirmed the turntable turns and the request
// leaves 1.5 s later.
TEST_F(SamsaraPagesTest, LevelUp_WithReduction_TurnsTheTableThenAsks) {
    // The same steps as in SetUp, except that the last figure of 1001 is now 3, the reduction that
    // brings up the question.
    Steps({{1000, 1001, 0}, {1001, 1002, 1, 1, "2,50", 100, "1", 3}, {1002, 0, 2}});
    Mgr().m_curLunHuiVal = 500;
    // The confirm callback is static and shared, so it is cleared first; otherwise the check below
    // could pass on a callback left from elsewhere.
    CommonHint::ResetShared();
    Open();
    SamsaraLh* page = Panel()->m_lh.Get();
    ASSERT_NE(page, nullptr);
    SentFrames sent;
    page->OnClickLevelUp();
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Stands for the player pressing the confirm button.
    CommonHint::g_rightEvent();
    Frames(2);
    EXPECT_EQ(page->m_playedClips, (std::vector<std::string>{"ldlh_zhuanpan"}));
    const auto levelUps = [&sent] {
        int n = 0;
        for (const auto& f : sent.Frames())
            n += f.id == static_cast<int>(GameCode::cmd_c2gs_samsara_level_up);
        return n;
    };
    EXPECT_EQ(levelUps(), 0);
    // 2 + 46 frames are 1.6 s, just past the 1.5 s delay, which ends at frame 45.
    Frames(46);
    EXPECT_EQ(levelUps(), 1);
}

// Row 1001 asks for "80;2". Level 85 meets the first number but m_zsLevel 1 misses the second, so
// with value enough the reason is "too low". With 100 of 300 the reason becomes "no value"
// although the level is still too low: the cost is reported ahead of the requirement.
TEST_F(SamsaraPagesTest, LevelPage_RequirementAndCostReasons) {
    Text(885810, "no value");
    Text(885811, "too low");
    Text(1012091, "lit {0}/{1}");
    Steps({{1000, 1001, 0}, {1001, 1002, 4, 1, "", 300, "80;2"}, {1002, 0, 5}});
    Player().m_info.m_level = 85;
    Player().m_zsLevel = 1;
    Mgr().m_curLunHuiVal = 400;
    Open();
    SamsaraLh* page = Panel()->m_lh.Get();
    EXPECT_EQ(page->noLevelupTips, "too low");
    Mgr().m_curLunHuiVal = 100;
    page->Fresh();
    EXPECT_EQ(page->noLevelupTips, "no value");
    EXPECT_EQ(page->m_leftcost->text(), "[ff8080]100/300[-]");
    EXPECT_EQ(page->m_ballList[0]->spriteName(), "samsara_1");
    // The wheel's six stars say how many are lit.
    ASSERT_NE(page->m_litCount.Get(), nullptr);
    // The 4 is the third figure of step 1001.
    EXPECT_EQ(page->m_litCount->text(), "lit 4/6");
}

// Step 1001 has order 1, which both 9002 and 9003 require; the first of them in the table is
// chosen, and 9001 with order 2 is passed over.
TEST_F(SamsaraPagesTest, Boss_ChosenByOrderAndTheEndedCountdownAsksOnce) {
    Text(100501004, "ended");
    Consts({Const(185, 3), Const(186, 60)});
    TableWriter w;
    for (const auto& [copy, order] : {std::pair{9001, 2}, std::pair{9002, 1}, std::pair{9003, 1}}) {
        SixSamsaraDef row;
        row.m_copyId = copy;
        row.m_orderRequirement = order;
        row.m_name = "boss" + std::to_string(copy);
        row.SavePublicData(w);
    }
    SixSamsaraDefManagerInstance::instance().LoadBytes(w.Take());
    ServerSeconds(kOpen + 10 * 86400);
    ProtoNetWorkMessage::gs2c_samsara_copy_info info;
    info.set_rest_challenge_times(1);
    // Recovery takes 60 s and the last one was 58 s ago, so the countdown starts with 2 s left.
    info.set_last_recover_time(static_cast<std::int32_t>(kOpen + 10 * 86400 - 58));
    Mgr().RecLunHuiBossInfo(info);
    Open();
    Panel()->OnClickLiuDaoLunHui();
    SamsaraLunHuiBoss* page = Panel()->m_lhBoss.Get();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_bossDef, nullptr);
    EXPECT_EQ(page->m_bossDef->m_copyId, 9002);
    EXPECT_TRUE(page->CountdownRunning());
    EXPECT_TRUE(page->m_time->sceneObject()->activeInHierarchy());
    const std::string most = "/3";
    EXPECT_EQ(page->m_leftCount->text(), "1" + most);
    SentFrames sent;
    // Server clock and frames advance together, one second each round. The countdown runs out
    // after two seconds, and the rounds beyond that would reveal a second request if the page kept
    // asking.
    for (int s = 0; s < 5; ++s) {
        ServerSeconds(kOpen + 10 * 86400 + s);
        Frames(30);
    }
    int asks = 0;
    for (const auto& f : sent.Frames())
        asks += f.id == static_cast<int>(GameCode::cmd_c2gs_samsara_copy_info);
    EXPECT_EQ(asks, 1);
    EXPECT_FALSE(page->CountdownRunning());
    // Full again: the text says so and no timer runs.
    Text(9101009, "full");
    // 3 is the maximum from constant 185, so there is nothing left to recover.
    info.set_rest_challenge_times(3);
    Mgr().RecLunHuiBossInfo(info);
    EXPECT_FALSE(page->CountdownRunning());
    EXPECT_EQ(page->m_time->text(), "full");
    // Full, the count says so and no recovery row is shown beside it.
    EXPECT_EQ(page->m_leftCount->text(), "3" + most);
    EXPECT_FALSE(page->m_time->sceneObject()->activeInHierarchy());
}

// The rows pair maps 884801 to 884806 with activities 57 to 62. Dead maps 884801 and 884803 remove
// 57 and 59 and leave four candidates.
TEST_F(SamsaraPagesTest, Realm_SeededPickAmongTheLivingAndNoneWhenNoneLives) {
    TableWriter w;
    for (int i = 0; i < 6; ++i) {
        SamsaraSecretDef row;
        row.m_mapId = 884801 + i;
        row.m_activityId = 57 + i;
        row.SavePublicData(w);
    }
    SamsaraSecretDefManagerInstance::instance().LoadBytes(w.Take());
    Activity(57, eActivityStateType::Open);
    Open();
    Panel()->OnClickMiJing();
    SamsaraMJ* page = Panel()->m_mj.Get();
    ASSERT_NE(page, nullptr);
    // Before the realm info arrives neither button may show, since nothing is known about which
    // realms live.
    EXPECT_FALSE(page->m_changleBtn->active());
    EXPECT_FALSE(page->m_noBtn->active());
    ProtoNetWorkMessage::gs2c_samsara_activity_info info;
    info.add_dead_map_ids(884801);
    info.add_dead_map_ids(884803);
    Mgr().RecSamsaraMjInfo(info);
    EXPECT_TRUE(page->m_changleBtn->active());
    EXPECT_EQ(page->Candidates(), (std::vector<std::int32_t>{58, 60, 61, 62}));
    std::vector<int> picks;
    for (int seed : {1, 2, 3}) {
        SamsaraMJ::Random().seed(static_cast<unsigned>(seed));
        // A second generator with the same seed predicts the page's pick. This works only while
        // the page makes a single draw over the indices 0 to 3; another draw or a different range
        // would shift the result.
        std::mt19937 same(static_cast<unsigned>(seed));
        const std::vector<std::int32_t> expected{58, 60, 61, 62};
        // Created anew for each seed, so Only sees just this round's request.
        SentFrames sent;
        page->OnClickChangeBtn();
        const auto request = sent.Only<ProtoNetWorkMessage::c2gs_pre_enter_map_activity>(
            static_cast<int>(GameCode::cmd_c2gs_pre_enter_map_activity));
        EXPECT_EQ(request.activity_id(), expected[std::uniform_int_distribution<std::size_t>(0, 3)(same)]);
    }
}

TEST_F(SamsaraPagesTest, Realm_NoLivingRealm_SendsNothing) {
    // Five realm rows, all dead, while the info names fewer than six: the button shows and finds
    // nowhere to go.
    TableWriter five;
    for (int i = 0; i < 5; ++i) {
        SamsaraSecretDef row;
        row.m_mapId = 884801 + i;
        row.m_activityId = 57 + i;
        row.SavePublicData(five);
    }
    SamsaraSecretDefManagerInstance::instance().LoadBytes(five.Take());
    Activity(57, eActivityStateType::Open);
    ProtoNetWorkMessage::gs2c_samsara_activity_info odd;
    for (int i = 0; i < 5; ++i)
        odd.add_dead_map_ids(884801 + i);
    // Here the info arrives before the window opens, so the page has to pick it up from the
    // manager when it is shown.
    Mgr().RecSamsaraMjInfo(odd);
    Open();
    Panel()->OnClickMiJing();
    SamsaraMJ* page = Panel()->m_mj.Get();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_changleBtn->active());
    SentFrames none;
    page->OnClickChangeBtn();
    EXPECT_TRUE(none.Frames().empty());
}

// Cells come in whole rows with a minimum. The advance grid has rows of 3 and at least 15 cells,
// so 16 pieces give 18; the decompose grid has rows of 4 and at least 20, so 21 pieces give 24.
TEST_F(SamsaraPagesTest, CellCounts) {
    const std::pair<std::size_t, std::size_t> advance[] = {{0, 15},  {4, 15},  {15, 15},
                                                           {16, 18}, {18, 18}, {19, 21}};
    for (const auto& [pieces, cells] : advance)
        EXPECT_EQ(SamsaraJinJie::CellCount(pieces), cells) << pieces;
    const std::pair<std::size_t, std::size_t> decompose[] = {{0, 20}, {20, 20}, {21, 24}, {24, 24}, {25, 28}};
    for (const auto& [pieces, cells] : decompose)
        EXPECT_EQ(SamsaraEquipDecompouseWnd::GridSize(pieces), cells) << pieces;
}

// Selecting all stops at the limit of twelve: 30 pieces leave 18 in the grid, and the yield is 12
// times 5, or 60, of item 80000001, merged into one entry.
TEST_F(SamsaraPagesTest, SelectAll_TakesTwelveAndTheRestStayInTheGrid) {
    Pieces({{501, 1, 1, 0, "", "80000001,5,0"}});
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(Bag().AddItem(Owned(5000 + i, 501, i)));
    Open();
    Panel()->OnClickTaoZhuang();
    ASSERT_NE(Panel()->m_equip.Get(), nullptr);
    SamsaraEquipDecompouseWnd* window = Panel()->m_equip->m_decompouse.Get();
    ASSERT_NE(window, nullptr);
    window->InitData();
    window->OnClickCheck();
    EXPECT_EQ(Mgr().SelectItemList().size(), 12u);
    EXPECT_EQ(window->m_list.size(), 18u);
    ASSERT_EQ(window->m_PropDic.size(), 1u);
    EXPECT_EQ(window->m_PropDic.Find(80000001)->number(), 60);
    // The same button works as a toggle, so the second click empties the manager's selection.
    window->OnClickCheck();
    EXPECT_TRUE(Mgr().SelectItemList().empty());
}

// An empty bag is said in words on both equipment pages, and the advance page offers no advance
// button while nothing could advance; a piece in the bag brings the cells and the button back.
TEST_F(SamsaraPagesTest, EmptyBag_SaidInWords_AdvanceOfferedOnlyWithAPiece) {
    // Row 501 names 502 as the piece it advances to, while 502 names none, so a 501 in the bag
    // gives the advance page something to offer.
    Pieces({{501, 1, 1, 0, "", "80000001,5,0", 502, 50, "80000001,1,0"}, {502, 1, 1}});
    Open();
    Panel()->OnClickTaoZhuang();
    SamsaraEquipDecompouseWnd* decompose = Panel()->m_equip->m_decompouse.Get();
    ASSERT_NE(decompose, nullptr);
    decompose->InitData();
    ASSERT_NE(decompose->m_empty.Get(), nullptr) << "the layout places the word";
    EXPECT_TRUE(decompose->m_empty->active());
    decompose->ClickClose();
    Panel()->OnClickJinJie();
    Frames(2);
    SamsaraJinJie* advance = Panel()->m_jinJie.Get();
    ASSERT_NE(advance, nullptr);
    ASSERT_NE(advance->m_advance.Get(), nullptr);
    EXPECT_TRUE(advance->m_empty->active());
    EXPECT_FALSE(advance->m_advance->active()) << "nothing to advance";

    ASSERT_TRUE(Bag().AddItem(Owned(5000, 501, 1)));
    // The bag changed while the page was already open, so the page is filled again by hand before
    // its state is checked.
    advance->InitShow();
    EXPECT_FALSE(advance->m_empty->active());
    EXPECT_TRUE(advance->m_advance->active());
    Panel()->OnClickTaoZhuang();
    // The decompose window is the instance from before; filling it again must also take the empty
    // word away.
    decompose->InitData();
    EXPECT_FALSE(decompose->m_empty->active());
}

}  // namespace
