/*
 * Checks three groups of windows against data fed in by hand: the brave trials, the break-the-sky
 * page and the guild views of the in-copy window. A fixture or test fills config tables and
 * manager singletons, opens a window and runs some frames. It then passes in a server record or UI
 * event and reads back labels, active flags, hints and sent requests. That state lives in
 * singletons, so the order counts: tables, map type and clock are set before the window that reads
 * them opens. A pinned server clock has to be released when the test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InstanceTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Activities.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "growth/refine/UIShenLianMgr.h"
#include "growth/refine/UIShenLianPanel.h"
#include "guild/GuildInfo.h"
#include "guild/GuildPurgatoryManager.h"
#include "instance/BraveTrailManager.h"
#include "instance/BraveTrials.h"
#include "instance/BraveTrialsActivityData.h"
#include "instance/UIBraveTrailActivity.h"
#include "instance/UIBraveTrailNPC.h"
#include "instance/UIChuangTianGuan.h"
#include "instance/UICopyInfoFace.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "ui/hud/HudTestSupport.h"

namespace {

constexpr int kActivityEnter =
    static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
constexpr int kCopyEnter = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);

// Takes pairs of item id and career and writes them all into one table before loading it. Names
// are made from the id, so 80000001 becomes "item80000001".
void LoadItems(const std::vector<std::pair<int, int>>& careers) {
    TableWriter w;
    for (auto [id, career] : careers) {
        ItemDef item;
        item.m_id = id;
        item.m_name = "item" + std::to_string(id);
        item.m_usecareer = career;
        item.SavePublicData(w);
    }
    ItemDefManagerInstance::instance().LoadBytes(w.Take());
}

// --- brave trials ---

class BraveWindowsTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIBraveTrailNpc", "UI/UIBraveTrailNpc"}, {"UIBraveTrails", "UI/UIBraveTrails"}};
    }
    // The player's level and the activity's required level are both 30, so the entry check passes
    // as set up and a test needs to lower the level by just one to fail it.
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer(30);
        LoadItems({{80000001, 0}, {80000002, 0}});
        // The clock is pinned in milliseconds while m_endTime below is in seconds: 100000 s is
        // passed as 100000000, and an end of 103600 lies one hour ahead.
        WinMain::PinServerTime(std::int64_t{100000} * 1000);
        auto def = std::make_shared<ActivityDef>();
        def->m_iD = 3001;
        def->m_detailType = 30;
        def->m_level = 30;
        // The built object has to be cast down before its trial fields can be filled. A failed
        // cast stops the setup here, and googletest then skips the test body.
        auto built = ActivityDataBase::BuildOwn(std::make_shared<BraveTrialsActivityData>(), def);
        activity = std::dynamic_pointer_cast<BraveTrialsActivityData>(built);
        ASSERT_NE(activity, nullptr);
        // Two rewards give the NPC window its two cells. The first one's count of 1 is the value
        // the panel test later expects to find untouched.
        activity->m_props = {PropData(80000001, 1, false), PropData(80000002, 4, false)};
        activity->m_endTime = 100000 + 3600;
        ASSERT_TRUE(ActivityManager::instance().Register(activity));
    }
    // The pin is global to the process, so it is lifted here to keep the fixed time from reaching
    // later tests.
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        HudTest::TearDown();
    }
    // W is the window that is opened and C the component looked up beneath it. The result is null
    // if either is absent, so callers assert on it first. W is a template parameter, which is why
    // the member call below needs the extra "template" keyword to parse.
    template <class W, class C>
    C* Open() {
        ui().OpenUI<W>();
        Frames(8);
        W* window = ui().GetUI<W>();
        return window ? window->sceneObject()->template GetComponentInChildren<C>(true) : nullptr;
    }
    // The name carries the id, "p4" for player 4, so the ranking test can read the order straight
    // from the name labels.
    static ProtoNetWorkMessage::brave_damage Damage(std::int64_t id, int damage) {
        ProtoNetWorkMessage::brave_damage d;
        d.set_player_id(id);
        d.set_player_name("p" + std::to_string(id));
        d.set_damage(damage);
        return d;
    }
    // The same object that was registered. Tests change its state, end time or number through this
    // pointer and expect the windows to show the change.
    std::shared_ptr<BraveTrialsActivityData> activity;
};

// The hour part appears only from 3600 s on, and minutes are padded to two digits only behind an
// hour: 65 gives "1:05", but 36125 = 10 * 3600 + 2 * 60 + 5 gives "10:02:05". Seconds are always
// padded.
TEST(BraveCountdownTest, TimeTexts) {
    for (auto [seconds, text] : {std::pair<int, const char*>{3600, "1:00:00"},
                                 {3599, "59:59"},
                                 {65, "1:05"},
                                 {5, "0:05"},
                                 {36125, "10:02:05"}})
        EXPECT_EQ(BraveTrailsActivity::CountdownText(seconds), text) << seconds;
}

// Closed: text 1011521; open with a level one short: 70151; at the level: the request, once.
TEST_F(BraveWindowsTest, NpcEntryChecksTheStateAndTheLevel) {
    BraveTrailNpc* npc = Open<UIBraveTrailNPC, BraveTrailNpc>();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->m_rewards.size(), 2u) << "one cell per reward";
    EXPECT_EQ(npc->m_actLevel.Get()->text(), "30");
    // One click on the entry: the state and level it meets, the last hint expected ("" for none)
    // and the enter requests counted so far.
    struct Case {
        eActivityStateType state;
        int level;
        std::string hint;
        int sent;
    };
    // Sent requests are not cleared between the cases, so the expected number is a running total.
    // The accepted case comes last; a case placed after it would start from 1.
    for (const Case& c :
         {Case{eActivityStateType::Close, 30, "1011521", 0}, Case{eActivityStateType::Open, 29, "70151", 0},
          Case{eActivityStateType::Open, 30, "", 1}}) {
        hints.clear();
        activity->state = c.state;
        GameGlobalData::instance().playerData().m_info.m_level = c.level;
        npc->Enter();
        EXPECT_EQ(hints.empty() ? "" : hints.back(), c.hint);
        EXPECT_EQ(Sent(kActivityEnter), c.sent);
    }
}

// Five players: three rows and the own fifth place; an empty list leaves the own row; a player not
// ranked reads "--"; every change shows the ranking again, even after it was closed.
TEST_F(BraveWindowsTest, RankingRowsAndTheOwnPlace) {
    LanguageManager::instance().m_language.InsertOrAssign(742133, "第{0}名");
    BraveTrailsActivity* window = Open<UIBraveTrailActivity, BraveTrailsActivity>();
    ASSERT_NE(window, nullptr);
    // Set before the list arrives, because the own row is picked by this id. Player 5 has the
    // lowest damage, 10, behind 90, 80, 50 and 40, hence fifth place.
    GameGlobalData::instance().playerData().m_info.m_ID = 5;
    ProtoNetWorkMessage::gs2c_brave_damage_infos all;
    for (auto [id, damage] :
         {std::pair{1, 50}, std::pair{2, 80}, std::pair{3, 40}, std::pair{4, 90}, std::pair{5, 10}})
        *all.add_brave_damage_infos() = Damage(id, damage);
    BraveTrailManager::instance().InitInfo(&all);
    std::vector<std::string> names;
    // Rows without a player are switched off, not removed, so only active ones are read.
    for (const auto& row : window->m_ranking)
        if (row.Get()->sceneObject()->active())
            names.push_back(row.Get()->m_name.Get()->text());
    EXPECT_EQ(names, (std::vector<std::string>{"p4", "p2", "p1"}));
    EXPECT_EQ(window->my_rank.Get()->m_rank.Get()->text(), "第5名");
    EXPECT_EQ(window->my_rank.Get()->m_score.Get()->text(), "10");
    EXPECT_TRUE(window->m_rankingUI.Get()->active());
    window->CloseRanking();
    // No damage record has id 77, so the place falls back to "--" and the name has to come from
    // the player's own data.
    GameGlobalData::instance().playerData().m_info.m_ID = 77;
    BraveTrailManager::instance().UpdateInfo(Damage(2, 85));
    EXPECT_TRUE(window->m_rankingUI.Get()->active());
    EXPECT_EQ(window->my_rank.Get()->m_rank.Get()->text(), "--");
    EXPECT_EQ(window->my_rank.Get()->m_name.Get()->text(), "Hero");
    // The default instance has static lifetime, so the pointer handed over stays valid after the
    // call.
    BraveTrailManager::instance().InitInfo(&ProtoNetWorkMessage::gs2c_brave_damage_infos::default_instance());
    EXPECT_EQ(window->my_rank.Get()->m_name.Get()->text(), "Hero") << "an empty list leaves the own row";
    for (const auto& row : window->m_ranking)
        EXPECT_FALSE(row.Get()->sceneObject()->active());
}

// The countdown stops at its end with the last value shown; the next trial's data runs it again.
TEST_F(BraveWindowsTest, CountdownRunsAgainForTheNextTrial) {
    LanguageManager::instance().m_language.InsertOrAssign(30052, "剩余时间：");
    // Set before the window opens, which leaves a countdown of 3 s against the pinned clock.
    activity->m_endTime = 100000 + 3;
    BraveTrailsActivity* window = Open<UIBraveTrailActivity, BraveTrailsActivity>();
    ASSERT_NE(window, nullptr);
    // At 30 frames a second this is 5 s, well past the end. The label is expected to rest on 0:01
    // and not reach 0:00.
    Frames(30 * 5);
    EXPECT_EQ(window->m_countdown.Get()->text(), "剩余时间：0:01");
    // The server clock is still pinned at 100000, so the five seconds of frames take nothing off:
    // 100600 - 100000 = 600 s, shown as 10:00 as soon as the event is raised.
    activity->m_endTime = 100000 + 600;
    UIEM::instance().OnEvent(UIEventEnum::SetUpBraveUI);
    EXPECT_EQ(window->m_countdown.Get()->text(), "剩余时间：10:00");
    // Two seconds and five spare frames, enough to pass the second tick without coming near the
    // third.
    Frames(30 * 2 + 5);
    EXPECT_EQ(window->m_countdown.Get()->text(), "剩余时间：9:58");
}

// The panel shows the reported count on its own copy of the first reward: the activity's list,
// which the NPC window shows, keeps the table's count.
TEST_F(BraveWindowsTest, PanelCountLeavesTheActivityRewardsAlone) {
    OpenMain();
    auto panels = root->sceneObject()->GetComponentsInChildren<BraveTrials>(true);
    ASSERT_EQ(panels.size(), 1u);
    // The reported count goes into the activity's number, apart from its reward list. The panel
    // must combine the two in a copy: 7 on its own cell, still 1 in the list.
    activity->set_number(7);
    UIEM::instance().OnEvent(UIEventEnum::BraveTrialsUpdate, activity.get());
    ASSERT_TRUE(panels.front()->m_prop.Get()->prop().has_value());
    EXPECT_EQ(panels.front()->m_prop.Get()->prop()->number(), 7);
    EXPECT_EQ(activity->props().front().number(), 1);
    Text(400035, "{0}m{1}s");
    // 125 s splits into 2 * 60 + 5. A time already past is held at zero and shows no negative
    // parts.
    EXPECT_EQ(BraveTrials::TimeLeftText(125), "2m5s");
    EXPECT_EQ(BraveTrials::TimeLeftText(-4), "0m0s");
}

// --- break-the-sky ---

class SkyPageTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIShenLian", "UI/UIShenLian"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer(60);
        TableWriter w;
        // Ten stages in two chapters of five. Stage 1007 is (1007 - 1001) / 5 + 1 = chapter 2 and
        // 6 % 5 + 1 = number 2 in it; the last stage has 0 as its next id.
        for (int id = 1001; id <= 1010; ++id) {
            BreakTheSkyDef row;
            row.m_iD = id;
            row.m_nextID = id < 1010 ? id + 1 : 0;
            row.m_chapter = (id - 1001) / 5 + 1;
            row.m_number = (id - 1001) % 5 + 1;
            row.m_monsterId = 9100;
            row.m_boxReward = "80000001,1,0";
            row.m_name = "stage" + std::to_string(id);
            row.SavePublicData(w);
        }
        BreakTheSkyDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter m;
        MonsterPropertyDef boss;
        boss.m_id = 9100;
        boss.m_dropitem_list = "1;2;3;4;5;6;7;8";
        boss.SavePublicData(m);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(m.Take());
        // The second figure is the career, with 0 fitting everyone. Of drops 1 to 8, three carry
        // 0, two carry 1, two carry 2 and one carries 3, so a player of career 1 or 2 can use
        // five.
        LoadItems({{1, 0}, {2, 2}, {3, 1}, {4, 3}, {5, 0}, {6, 2}, {7, 1}, {8, 0}, {80000001, 0}});
        TableWriter c;
        // The list of row 180 begins with 9094, the copy loaded just below and the copy id
        // expected in the enter request.
        for (auto [id, value, list] : {std::tuple{177, 3, ""}, std::tuple{180, 0, "9094,1"}}) {
            ConstDefineDef row;
            row.m_id = id;
            row.m_value_int = value;
            row.m_value_list = list;
            row.SavePublicData(c);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(c.Take());
        LoadCopies({{.id = 9094, .mapId = 909}});
        CopyMapManager::instance().m_dic.emplace(9094, CopyMap(9094, 1, ""));
        // Opened only after every table is in place, since the page may read them while it loads.
        ui().OpenUI<UIShenLianPanel>();
        Frames(8);
        auto* panel = ui().GetUI<UIShenLianPanel>();
        ASSERT_NE(panel, nullptr);
        page = panel->sceneObject()->GetComponentInChildren<UIChuangTianGuan>(true);
        ASSERT_NE(page, nullptr);
        tab = panel->m_shenLianWnd.Get();
        ASSERT_NE(tab, nullptr);
    }
    // The server record; `first` shows the page anew, as a switch to its tab does.
    void Record(int cleared, int challenges, std::vector<int> awards, bool first) {
        auto record = std::make_shared<ProtoNetWorkMessage::gs2c_refine_copy_info>();
        record->set_cur_copy_id(cleared);
        record->set_challenge_cnt(challenges);
        for (int a : awards)
            record->add_chapter_awards(a);
        // The first showing stores the record directly and then leaves the tab and returns, so the
        // page builds itself from stored data. Otherwise the record goes through OnSkyData, the
        // way an update reaches a page already on view.
        if (first) {
            UIShenLianMgr::instance().m_SkyData = record;
            tab->OnClickShenLian();
            tab->OnClickChuangTianGuan();
        } else {
            UIShenLianMgr::instance().OnSkyData(record);
        }
    }
    std::vector<int> Stages() const {
        std::vector<int> ids;
        for (const auto& b : page->m_TianGuans)
            ids.push_back(b.Get()->m_SkyID);
        return ids;
    }
    // Returns the hint raised by this click alone, as older ones are cleared first. An empty
    // result means that the click was not refused with a text.
    std::string Goto() {
        hints.clear();
        page->OnClickGoto();
        return hints.empty() ? "" : hints.back();
    }
    // 0 stands for no selection; no stage in the table has that id.
    int Selected() const { return page->m_SelectedSkyCfgData ? page->m_SelectedSkyCfgData->m_iD : 0; }

    // Both are borrowed from the panel opened in SetUp and must not be used once it is closed.
    UIChuangTianGuan* page = nullptr;
    UIShenLianWnd* tab = nullptr;
};

// Nothing cleared: the first chapter, stage 1001 selected, which needs a challenge left; every
// other stage is not open. The drops show the five that fit the career.
TEST_F(SkyPageTest, NothingClearedOpensOnlyTheFirstStage) {
    Record(0, 0, {}, true);
    EXPECT_EQ(Stages(), (std::vector<int>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(Selected(), 1001);
    EXPECT_FALSE(page->m_TianGuans[0].Get()->m_OK.Get()->active());
    EXPECT_EQ(Goto(), "1011446");
    // Stage 1002 lies beyond the first open one, so the text is the one for a closed stage, not
    // the one for having no challenges left.
    page->OnSelectTianGuan(1002);
    EXPECT_EQ(Goto(), "1011169");
    int shown = 0;
    for (const auto& cell : page->m_Awards)
        shown += cell.Get()->sceneObject()->active();
    EXPECT_EQ(shown, 5);
}

// Cleared 1003: 1004 selected on the first refresh, the box not yet claimable; the next stage
// needs no challenge left, a cleared one does, one further is not open.
TEST_F(SkyPageTest, ChallengeRulesAroundTheFurthestCleared) {
    Record(1003, 0, {}, true);
    EXPECT_EQ(Selected(), 1004);
    // Indices start at 0: entry 2 is stage 1003, the last one cleared, and entry 3 is 1004, the
    // next to fight.
    EXPECT_TRUE(page->m_TianGuans[2].Get()->m_OK.Get()->active());
    EXPECT_FALSE(page->m_TianGuans[3].Get()->m_OK.Get()->active());
    EXPECT_TRUE(page->m_Not.Get()->active());
    EXPECT_EQ(Goto(), "");
    ASSERT_EQ(Sent(kCopyEnter), 1);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    // The newest frame is the enter request. Its copy id is the shared 9094, and the chosen stage
    // travels in boss_data_id.
    ASSERT_TRUE(request.ParseFromString(sent->Frames().back().body));
    EXPECT_EQ(request.copy_id(), 9094);
    EXPECT_EQ(request.boss_data_id(), 1004);
    page->OnSelectTianGuan(1002);
    EXPECT_EQ(Goto(), "1011446");
    page->OnSelectTianGuan(1005);
    EXPECT_EQ(Goto(), "1011169");
    hints.clear();
    // Stage 1001 is cleared, so it can be asked for a sweep. No challenges are left either, yet
    // the bag text is the single hint expected.
    page->m_TianGuans[0].Get()->OnClickSaoDang();
    EXPECT_EQ(hints, (std::vector<std::string>{"1013269"})) << "no free bag cells";
}

// A finished chapter: its box claimable, then claimed; the arrows move between chapters and stop
// at the locked one with its text.
TEST_F(SkyPageTest, ChapterBoxAndArrows) {
    Record(1005, 2, {}, true);
    Record(1005, 2, {}, false);
    // The page stays on the finished chapter with its last stage selected and does not jump ahead
    // to 1006.
    EXPECT_EQ(Selected(), 1005);
    EXPECT_TRUE(page->m_Can.Get()->active());
    // The award list holds chapter numbers, not stage ids: 1 marks the box of stages 1001 to 1005
    // as taken.
    Record(1005, 2, {1}, false);
    EXPECT_TRUE(page->m_Yet.Get()->active());
    page->OnClickLeft();
    EXPECT_EQ(Selected(), 1005) << "chapter 1 has no left";
    page->OnClickRight();
    EXPECT_EQ(Selected(), 1006);
    hints.clear();
    page->OnClickRight();
    EXPECT_EQ(hints, (std::vector<std::string>{"1011167stage1006[-]"}));
    Record(1007, 2, {1}, false);
    // Chapter 1 is complete and opens on its first stage, while chapter 2 opens on 1008 because
    // 1007 is the furthest cleared.
    page->OnClickLeft();
    EXPECT_EQ(Selected(), 1001);
    page->OnClickRight();
    EXPECT_EQ(Selected(), 1008) << "the stage after the furthest cleared";
    // The sweep's reply must come before the new record. It makes the page treat that record as a
    // change of count, from 2 to 1, and keep the selection.
    UIShenLianMgr::instance().OnSaoDang(ProtoNetWorkMessage::gs2c_refine_copy_mopup{});
    Record(1007, 1, {1}, false);
    EXPECT_EQ(Selected(), 1008) << "after a sweep only the count changes";
    EXPECT_EQ(page->m_Count.Get()->text(), "1");
}

// --- the guild views of the in-copy window ---

class GuildCopyViewsTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UICopyInterFace", "UI/UICopyInterFace"}};
    }
    // The map type is set first because the window chooses its view by it. Returns null if the
    // window did not open.
    UICopyInfoInterFace* OpenCopyWindow(Map_Type map) {
        SceneHelper::s_currentMapType = map;
        auto* window = ui().OpenUI<UICopyInfoFace>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(8);
        return window ? window->m_face.Get() : nullptr;
    }
    // An unset label reads as "", so a missing one fails the comparison with its expected text
    // instead of crashing the test.
    static std::string TextOf(const Engine::Ref<Engine::UI::Label>& l) {
        return l.Get() ? l.Get()->text() : "";
    }
};

// The guild copy: the boss line, the guild's damage and the rewards; once the boss died the
// closing notice and the seconds to the copy's end.
TEST_F(GuildCopyViewsTest, GuildCopyShowsTheBossDamageAndClosing) {
    LoadItems({{80000001, 0}, {80000005, 0}, {80000014, 0}});
    WinMain::PinServerTime(std::int64_t{5000} * 1000);
    GuildInfo& guild = GuildInfo::instance();
    guild.m_currentDamage = 1234;
    UICopyInfoInterFace* face = OpenCopyWindow(Map_Type::Guild_Copy_Map);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(TextOf(face->m_numberLabel1), " 0/1");
    EXPECT_EQ(TextOf(face->m_numberLabel2), "1234");
    EXPECT_TRUE(face->m_gos[2].Get()->active());
    EXPECT_FALSE(face->m_gos[3].Get()->active());
    // Both fields are set before the event, which makes the open window read them again. The end
    // at 5030 against a clock pinned at 5000 leaves the 30 s checked below.
    guild.m_isKill = true;
    guild.m_endtime = 5030;
    UIEM::instance().OnEvent(UIEventEnum::CopyMap_RefreshNumber);
    Frames(1);
    EXPECT_EQ(TextOf(face->m_numberLabel1), " 1/1");
    EXPECT_FALSE(face->m_reward.Get()->active());
    EXPECT_TRUE(face->m_closecopy.Get()->active());
    EXPECT_EQ(TextOf(face->m_endTime), "30");
    // This fixture adds no TearDown of its own, so the test releases the clock itself.
    WinMain::PinServerTime(std::nullopt);
}

// The guild purgatory: the wave of the waves, the first wave's countdown, no leave button; the
// start time is forgotten when the window goes outside the purgatory.
TEST_F(GuildCopyViewsTest, GuildPurgatoryShowsTheWaveAndItsTime) {
    TableWriter w;
    Guild_purgatory_infoDef info;
    info.m_id = 1;
    // Row 1 belongs to the wave set below. Its 90 s are enough for the label to read one minute
    // and some seconds.
    info.m_all_time = 90;
    info.SavePublicData(w);
    Guild_purgatory_infoDefManagerInstance::instance().LoadBytes(w.Take());
    GuildPurgatoryManager::instance().m_currentWave = 1;
    UICopyInfoInterFace* face = OpenCopyWindow(Map_Type::GuildPurgatory);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(TextOf(face->m_numberLabel1),
              "1/" + std::to_string(GuildPurgatoryManager::instance().maxWave()));
    EXPECT_GT(face->endGuildPrugatoryTime, 0);
    EXPECT_FALSE(face->leavebutton.Get()->active());
    EXPECT_GT(GuildPurgatoryManager::instance().m_surplusCopyTime, 0.0f);
    // These texts are set after the window has opened; the frame that follows writes the label
    // again with them.
    Text(30052, "left ");
    Text(30053, "{0}m");
    Text(303503002, "{0}s");
    Frames(1);
    // Matches the start of the text only. The clock is not pinned here, so the seconds behind "1m"
    // may vary.
    EXPECT_EQ(TextOf(face->m_endTime).rfind("left 1m", 0), 0u) << TextOf(face->m_endTime);
    // The map has to change before the window is removed, since the start time is dropped only
    // outside the purgatory. The frames after it let the removal take effect.
    SceneHelper::s_currentMapType = Map_Type::World_Map;
    ui().DelUI<UICopyInfoFace>();
    Frames(2);
    EXPECT_EQ(GuildPurgatoryManager::instance().m_surplusCopyTime, 0.0f);
}

}  // namespace
