/*
 * Drives the tower on small tables built in memory, from the floors read out of their rows to the
 * windows shown on top of them. LoadTower and LoadGlobal write the tables, TowerAt delivers the
 * server's floor through its handler, and the window tests then read labels and the requests
 * captured in sent. EndlessPurgatoryManager holds the progress and CurrentPurgatoryData the floor
 * in play; handlers and windows share both, so the tables have to be loaded before a floor is
 * asked for. The last test checks layout files on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "InstanceTestSupport.h"
#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/TasksGuide.h"
#include "instance/CopyMapProcessers.h"
#include "instance/CurrentPurgatoryData.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/EndlessPurgatoryProcessers.h"
#include "instance/Purgatory.h"
#include "instance/UIEndlessPurgatory.h"
#include "instance/UIPurgatoryFail.h"
#include "instance/UIPurgatorySuccess.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/hud/HudTestSupport.h"
#include "ui/hud/MinMissionParty.h"
#include "world/scene/SceneServices.h"

namespace {

// Captured requests are counted by numeric command id, so the enum values are cast once here.
constexpr int kEnterId = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
constexpr int kLeaveId = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_leave_copy_map);

// A tower of `floors` floors: floor f plays copy 600 + f, whose boss list is "9001,1;9002,3".
void LoadTower(int floors, const std::string& boss = "9001,1;9002,3") {
    std::vector<CopyRow> copies;
    // Four tables are filled because a floor reads across them: its row names a copy, the copy row
    // names bosses and rewards, and those ids lead to monster and item rows.
    TableWriter w;
    for (int f = 1; f <= floors; ++f) {
        copies.push_back({.id = 600 + f, .mapId = 700, .boss = boss, .items = "80000001,2;80000002,5"});
        Kilo_towerDef row;
        row.m_layer = f;
        row.m_copyId = 600 + f;
        row.m_fighting = 1000 * f;
        // The first gift prop carries the floor, floor 6 giving 80006, so a test can tell from the
        // id whose gift is on show.
        row.m_dailyReward = "8000" + std::to_string(f) + ",1;80000009,2";
        row.m_resource = "floor" + std::to_string(f);
        row.SavePublicData(w);
    }
    LoadCopies(copies);
    Kilo_towerDefManagerInstance::instance().LoadBytes(w.Take());
    TableWriter m;
    // Only these two monsters exist, which lets a boss list name another id, such as 7777, to
    // stand for an unknown one.
    for (int id : {9001, 9002}) {
        MonsterPropertyDef monster;
        monster.m_id = id;
        monster.m_name = "boss" + std::to_string(id);
        monster.m_level = 40;
        monster.SavePublicData(m);
    }
    MonsterPropertyDefManagerInstance::instance().LoadBytes(m.Take());
    TableWriter items;
    std::vector<int> ids{80000001, 80000002, 80000009};
    for (int f = 1; f <= floors; ++f)
        ids.push_back(80000 + f);
    for (int id : ids) {
        ItemDef item;
        item.m_id = id;
        item.m_name = "item" + std::to_string(id);
        item.SavePublicData(items);
    }
    ItemDefManagerInstance::instance().LoadBytes(items.Take());
}

void LoadGlobal(const std::string& sweep, int successWait = 5, int failWait = 3) {
    GlobalVariableDef global;
    global.m_id = 1;
    global.m_kilo_tower_vipbuycount = "1;2;3";
    global.m_kilo_tower_sweep = sweep;
    // Both waits are in seconds. The success default of 5 is what the cleared-floor test crosses
    // by moving the clock from 1000 to 1005 seconds, and the failure default of 3 is where that
    // countdown starts.
    global.m_kilo_tower_success_wait_time = successWait;
    global.m_kilo_tower_fail_wait_time = failWait;
    TableWriter w;
    global.SavePublicData(w);
    GlobalVariableDefManagerInstance::instance().LoadBytes(w.Take());
}

void TowerAt(int layer) {
    // Only the layer is set, so the received flag keeps its default of 0 and the gift counts as
    // not taken.
    ProtoNetWorkMessage::gs2c_tower_info info;
    info.set_cur_layer(layer);
    DeliverCopy<NetWorkMessage::Processergs2c_tower_info>(info);
}

// --- the floors and the manager ---

class TowerFloorsTest : public HelpersTest {};

// A floor from its rows: a malformed kill-target entry keeps its place (targets 0 and 2), the boss
// is the first entry's monster, the gift and rewards read in table order; a floor without a copy
// row has no targets.
TEST_F(TowerFloorsTest, FloorReadsItsRows) {
    // By position the entries are 0 valid, 1 without a count, 2 valid and 3 with an unknown
    // monster. Keys are positions in the list, not a running number of the valid ones, so the
    // second good entry must stay at 2.
    LoadTower(2, "9001,1;9002;9002,3;7777,1");
    const auto floor = EndlessPurgatoryManager::instance().Get(1);
    ASSERT_NE(floor, nullptr);
    std::vector<int> keys;
    for (const auto& [k, target] : *floor->monster())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{0, 2})) << "an unknown monster is skipped too";
    EXPECT_EQ(floor->monster()->at(2).targetNumber(), 3);
    EXPECT_EQ(floor->bossName(), "boss9001");
    EXPECT_EQ(floor->bossLevel(), 40);
    // The value is the copy id, 600 + 1, and not the 700 in the copy row's map column.
    EXPECT_EQ(floor->mapId(), 601);
    // Two lists with similar names: props() holds the daily gift from the floor's row, prop() the
    // rewards from the copy row, whose second entry is 80000002 with number 5.
    ASSERT_EQ(floor->props().size(), 2u);
    EXPECT_EQ(floor->props()[0].id(), 80001);
    ASSERT_EQ(floor->prop().size(), 2u);
    EXPECT_EQ(floor->prop()[1].number(), 5);
    EXPECT_EQ(EndlessPurgatoryManager::instance().layers(), 2);

    // No copy row has id 999, so the targets stay an empty map that can still be dereferenced, and
    // the boss name is empty.
    Kilo_towerDef lone;
    lone.m_layer = 9;
    lone.m_copyId = 999;
    const EndlessPurgatoryData bare(&lone);
    EXPECT_TRUE(bare.monster()->empty());
    EXPECT_EQ(bare.bossName(), "");
    // Even a null row must give a usable floor, with layer 0.
    EXPECT_EQ(EndlessPurgatoryData(nullptr).purgatoryLayer(), 0);
}

// The sweep passes the floors from the current to the reached one; at reached + 1 nothing moves.
TEST_F(TowerFloorsTest, SweepListsTheFloorsUpToTheReachedOne) {
    LoadTower(10);
    EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
    // The progress is written straight into the manager, so the sweep is tested without any server
    // message.
    tower.m_currentLayer = 3;
    tower.m_maxLayer = 7;
    tower.SweepSuccess();
    std::vector<int> swept;
    for (const auto& f : tower.sweeps())
        swept.push_back(f->purgatoryLayer());
    EXPECT_EQ(swept, (std::vector<int>{3, 4, 5, 6, 7}));
    // The current floor ends one past the reached one, 7 + 1. The second sweep therefore starts at
    // 8, beyond 7, and must empty the list left by the first.
    EXPECT_EQ(tower.currentLayer(), 8);
    tower.SweepSuccess();
    EXPECT_TRUE(tower.sweeps().empty());
    EXPECT_EQ(tower.currentLayer(), 8);
    EXPECT_EQ(tower.MaxSuccessLayer(), 7);
}

// The sweep requirement: three parts give the levels and the text; any other count leaves none.
TEST_F(TowerFloorsTest, SweepRequirementNeedsThreeParts) {
    struct Case {
        std::string cell;
        int vip, level;
        std::string tips;
    };
    // A part that is not a number reads as 0 and the others still count, whereas a missing part
    // discards the levels and the text together.
    for (const Case& c : {Case{"3;45;1019", 3, 45, "vip 3 level 45"}, Case{"3;45", 0, 0, ""},
                          Case{"x;45;1019", 0, 45, "vip 0 level 45"}}) {
        // The reset gives each case a manager created after its own LoadGlobal. It has to come
        // before the text is inserted, since the language manager is a singleton as well.
        Engine::ResetSingletons();
        LanguageManager::instance().m_language.InsertOrAssign(1019, "vip {0} level {1}");
        LoadGlobal(c.cell);
        const EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
        EXPECT_EQ(tower.m_sweepVipLevel, c.vip) << c.cell;
        EXPECT_EQ(tower.m_sweepLevel, c.level) << c.cell;
        EXPECT_EQ(tower.m_sweepLevelTips, c.tips) << c.cell;
    }
    // The limit follows the player's present VIP level: level 2 picks the third entry of 1;2;3,
    // and level 5 is past its end and gives 0. The manager is not created anew between the two
    // reads.
    GameGlobalData::instance().playerData().m_vipLevel = 2;
    EXPECT_EQ(EndlessPurgatoryManager::instance().currentBuyMaxTime(), 3);
    GameGlobalData::instance().playerData().m_vipLevel = 5;
    EXPECT_EQ(EndlessPurgatoryManager::instance().currentBuyMaxTime(), 0);
    EXPECT_FALSE(EndlessPurgatoryManager::instance().IsLimitUseProp(80000001));
}

// The floor being fought: the time limit in whole seconds, counts zeroed on entry and kept on the
// floor left, a null floor changes nothing, and kill counts arrive through the copy handler.
TEST_F(TowerFloorsTest, FloorBeingFoughtFollowsTheKillCounts) {
    LoadTower(4);
    TableWriter w;
    for (const Copy_infoDef* row : {Copy_infoDefManagerInstance::instance().GetDataByID(603),
                                    Copy_infoDefManagerInstance::instance().GetDataByID(604)}) {
        Copy_infoDef copy = *row;
        // 605999 ms is one short of 606 seconds, so the expected 605 shows that the rest is cut
        // off and not rounded.
        copy.m_duration = 605999;
        copy.SavePublicData(w);
    }
    Copy_infoDefManagerInstance::instance().LoadBytes(w.Take());
    EndlessPurgatoryManager& tower = EndlessPurgatoryManager::instance();
    CurrentPurgatoryData& fought = CurrentPurgatoryData::instance();
    fought.Set(tower.Get(3));
    EXPECT_EQ(fought.endtime, 605);
    EXPECT_EQ(fought.current(), 3);
    // The map kind is a static that outlives the test, so it is Tower only while the counts arrive
    // and is put back right after.
    SceneHelper::s_currentMapType = Map_Type::Tower;
    // Type 1 is the second target of the floor. Type 5 has no target, and its count must be
    // dropped without adding one.
    for (auto [type, count] : {std::pair{1, 2}, std::pair{5, 9}}) {
        ProtoNetWorkMessage::gs2c_copy_monster_count msg;
        msg.set_type(type);
        msg.set_count(count);
        DeliverCopy<NetWorkMessage::Processergs2c_copy_monster_count>(msg);
    }
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
    EXPECT_EQ(fought.monster()->at(1).currentNumber(), 2);
    fought.Set(tower.Get(4));
    fought.Set(nullptr);
    EXPECT_EQ(fought.current(), 4) << "a null floor keeps the last";
    // This relies on Get handing out the same floor object each time; with a fresh copy the count
    // of 2 would be lost.
    EXPECT_EQ(tower.Get(3)->monster()->at(1).currentNumber(), 2) << "the floor left keeps its counts";
    // The count goes to floor 4, the last one set. Entering floor 3 again then clears floor 3's
    // old 2 and leaves floor 4's 1 alone.
    fought.UpdateNumber(1, 1);
    fought.Set(tower.Get(3));
    EXPECT_EQ(tower.Get(3)->monster()->at(1).currentNumber(), 0);
    EXPECT_EQ(tower.Get(4)->monster()->at(1).currentNumber(), 1);
}

// --- the windows ---

class TowerWindowsTest : public HudTest {
protected:
    // Pairs each window's name with the path of its layout, for the three windows these tests
    // open.
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIEndlessPurgatory", "UI/UIEndlessPurgatory"},
                {"UIPurgatorySuccess", "UI/UIPurgatorySuccess"},
                {"UIPurgatoryFail", "UI/UIPurgatoryFail"}};
    }
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer(50);
        // An empty sweep cell does not have three parts, so the manager starts without a sweep
        // requirement; the two waits keep their defaults.
        LoadGlobal("");
        TableWriter w;
        UnlockDef unlock;
        unlock.m_id = 13;
        unlock.m_unlockType = 2;
        unlock.m_level = 1;
        unlock.SavePublicData(w);
        UnlockDefManagerInstance::instance().LoadBytes(w.Take());
    }
    EndlessPurgatory* OpenTower() {
        // Opening takes several frames, so the content is looked up only afterwards, among
        // inactive children too. Null comes back when the window or its content is missing, which
        // is why callers assert the result first.
        ui().OpenUI<UIEndlessPurgatory>();
        Frames(6);
        auto* window = ui().GetUI<UIEndlessPurgatory>();
        return window ? window->sceneObject()->GetComponentInChildren<EndlessPurgatory>(true) : nullptr;
    }
    // A component under a hidden parent counts as hidden even when its own object is active, and
    // so does a null one.
    static bool Shown(Engine::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }
    static std::string TextOf(const Engine::Ref<Engine::UI::Label>& l) {
        return l.Get() ? l.Get()->text() : "";
    }
};

// Blocks of five up to the block holding the floor after the reached one, capped by the tower.
TEST(TowerBlocksTest, FloorsShowInBlocksOfFive) {
    struct Case {
        int layers, maxLayer, shown;
    };
    // With 5 reached the next floor is 6, in the block 6 to 10, so 10 show; with 4 reached it is 5
    // and 5 show. With 10 reached the block would end at 15, and a tower of 12 cuts it to 12.
    for (const Case c :
         {Case{20, 0, 5}, Case{20, 4, 5}, Case{20, 5, 10}, Case{20, 9, 10}, Case{12, 10, 12}, Case{3, 0, 3}})
        EXPECT_EQ(EndlessPurgatory::ShownFloors(c.layers, c.maxLayer), c.shown) << c.maxLayer;
}

// The window on the current floor 7: gift of floor 6, the top floor's block, passed floors greyed,
// the challenge state of the selected floor, and the challenge always enters the current floor.
TEST_F(TowerWindowsTest, WindowShowsTheFloorsTheGiftAndTheChallenge) {
    LoadTower(12);
    TowerAt(7);
    EndlessPurgatory* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    EndlessPurgatoryManager& manager = EndlessPurgatoryManager::instance();
    EXPECT_EQ(manager.layer(), 7);
    // Standing on 7 means 6 is reached, so the next floor lies in the second block and ten of the
    // twelve floors are listed.
    EXPECT_EQ(tower->m_listTower.size(), 10u);
    EXPECT_EQ(TextOf(tower->m_layerNumber), "1011231") << "text, with floor 6";
    ASSERT_TRUE(tower->dailyProp.Get()->prop().has_value());
    EXPECT_EQ(tower->dailyProp.Get()->prop()->id(), 80006);
    EXPECT_TRUE(Shown(tower->m_dailyButton.Get()));
    // The list starts at floor 1, so index 2 is floor 3, already passed and grey, while index 7 is
    // floor 8, still ahead and drawn without that shader.
    EndlessTowerItemInfos* third = tower->m_listTower[2].Get();
    EXPECT_EQ(third->m_iconShader, EndlessTowerItemInfos::Shader_Gray);
    EXPECT_EQ(tower->m_listTower[7].Get()->m_iconShader, "");
    EXPECT_TRUE(tower->m_listTower[8].Get()->m_line.Get()->activeInHierarchy());
    EXPECT_FALSE(tower->m_listTower[9].Get()->m_line.Get()->active()) << "the last shown has no connector";
    // A floor still to clear heads its prizes; a cleared one has neither.
    const auto caption = [](EndlessTowerItemInfos* floor) {
        Engine::Transform* t = floor->m_Infos.Get()->transform()->Find("RewardsCaption");
        return t ? t->sceneObject() : nullptr;
    };
    ASSERT_NE(caption(third), nullptr);
    EXPECT_FALSE(caption(third)->activeInHierarchy());
    EXPECT_TRUE(caption(tower->m_listTower[7].Get())->activeInHierarchy());

    // Selecting a floor changes the label and its colour. A passed floor and one not yet open give
    // different texts, as floors 3 and 9 show.
    third->LayerOnClick();
    EXPECT_EQ(manager.layer(), 3);
    EXPECT_EQ(TextOf(tower->m_challengeLabel), "302600005");
    EXPECT_EQ(tower->m_challengeLabel.Get()->color(), tower->disenableColor);
    tower->m_listTower[8].Get()->LayerOnClick();
    EXPECT_EQ(TextOf(tower->m_challengeLabel), "10039");
    // Clearing first makes the challenge's request the front frame, whose body is parsed below.
    sent->Clear();
    tower->ChallengeOnClick();
    ASSERT_EQ(Sent(kEnterId), 1);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    ASSERT_TRUE(request.ParseFromString(sent->Frames().front().body));
    // Floor 9 is still selected at this point, but 607 is 600 + 7, the copy of the current floor.
    EXPECT_EQ(request.copy_id(), 607) << "the current floor, whatever is selected";
    EXPECT_EQ(CurrentPurgatoryData::instance().current(), 7);
}

// Floor 1: no gift to take, the gift area shows floor 1; every floor passed selects the top one.
TEST_F(TowerWindowsTest, FirstAndLastFloors) {
    LoadTower(7);
    TowerAt(1);
    EndlessPurgatory* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(Shown(tower->m_dailyButton.Get()));
    EXPECT_EQ(tower->m_dailySpr.Get()->spriteName(), tower->disenableBtnStr);
    EXPECT_EQ(tower->dailyProp.Get()->prop()->id(), 80001);
    // The window is still open and has to follow the new message. Floor 8 lies above a tower of
    // seven, so the selection stops at 7, which carries the text of a passed floor.
    TowerAt(8);
    EXPECT_EQ(EndlessPurgatoryManager::instance().layer(), 7);
    EXPECT_EQ(TextOf(tower->m_challengeLabel), "302600005");
}

// The list springs to a selected floor above the fourth when two more items follow it.
TEST_F(TowerWindowsTest, SelectionScrollsOnlyWithRoomBelow) {
    struct Case {
        int floors, select;
        bool springs;
    };
    // Floor 4 of 12 is not above the fourth, floor 5 has seven more below it in the list, and
    // floor 6 of 7 has only one.
    for (const Case c : {Case{12, 4, false}, Case{12, 5, true}, Case{7, 6, false}}) {
        LoadTower(c.floors);
        // Comes after the new tables and before TowerAt, so that a case does not go on with the
        // tower of the case before.
        EndlessPurgatoryManager::instance().Destroy();
        TowerAt(1);
        // With 10 reached the shown block runs to 15 and is cut to the tower's size, so every
        // floor is listed. It is set after TowerAt, whose message brings a reached floor of its
        // own.
        EndlessPurgatoryManager::instance().m_maxLayer = 10;
        EndlessPurgatory* tower = OpenTower();
        ASSERT_NE(tower, nullptr);
        ASSERT_EQ(tower->m_listTower.size(), static_cast<std::size_t>(c.floors));
        tower->m_listTower[static_cast<std::size_t>(c.select - 1)].Get()->LayerOnClick();
        Engine::Transform* marker = tower->m_ChooseSprite.Get()->transform();
        EXPECT_EQ(marker->parent(),
                  tower->m_listTower[static_cast<std::size_t>(c.select - 1)].Get()->transform());
        // The list may have no spring at all or one that is switched off; both count as not
        // springing.
        auto* spring = tower->m_towerScroll.Get()->sceneObject()->GetComponent<Engine::UI::SpringPosition>();
        EXPECT_EQ(spring != nullptr && spring->enabled(), c.springs) << c.floors << " " << c.select;
        // The window is removed and two frames pass, so the next case opens a new one on its own
        // tower.
        ui().DelUI<UIEndlessPurgatory>();
        Frames(2);
    }
}

// Only a gift taken hides the button; a refused one leaves it to be tried again.
TEST_F(TowerWindowsTest, RefusedGiftKeepsTheButton) {
    LoadTower(5);
    TowerAt(3);
    EndlessPurgatory* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    const auto gift = [](int code) {
        ProtoNetWorkMessage::gs2c_tower_promote msg;
        msg.set_ret_code(code);
        DeliverCopy<NetWorkMessage::Processergs2c_get_gift>(msg);
    };
    // The window is open, so the handler acts on both answers; the refusal comes first because a
    // taken gift would already have hidden the button.
    gift(0);
    EXPECT_TRUE(Shown(tower->m_dailyButton.Get()));
    EXPECT_FALSE(EndlessPurgatoryManager::instance().hasReceiveFlg);
    gift(1);
    EXPECT_FALSE(Shown(tower->m_dailyButton.Get()));
    EXPECT_TRUE(EndlessPurgatoryManager::instance().hasReceiveFlg);
}

// The floor panel: names and counts in the colour of their state, the rewards, and the time left
// down to zero minutes and seconds, kept once the time is up.
TEST_F(TowerWindowsTest, FloorPanelCountsAndTimeLeft) {
    LoadTower(3);
    TowerAt(2);
    OpenMain();
    CurrentPurgatoryData::instance().Set(EndlessPurgatoryManager::instance().Get(2));
    // Set takes the time from the copy row, 600000 ms or 600 seconds. The 2 has to be written
    // after it, so that the time runs out within the frames stepped below.
    CurrentPurgatoryData::instance().endtime = 2;
    SceneHelper::s_currentMapType = Map_Type::Tower;
    UIEM::instance().OnEvent(UIEventEnum::OpenTarget);
    // The task area sits under the UI root's anchor, out of the main view's own tree; its target
    // tab is chosen as the player would.
    root->sceneObject()->GetComponentInChildren<MinMissionParty>(true)->Target();
    Frames(2);
    // Inactive panels are searched as well, so a second one left hidden in the tree would fail the
    // count.
    auto panels = root->sceneObject()->GetComponentsInChildren<Purgatory>(true);
    ASSERT_EQ(panels.size(), 1u);
    Purgatory* panel = panels.front();
    EXPECT_TRUE(panel->sceneObject()->activeInHierarchy());
    EXPECT_EQ(panel->m_monsterNumber[1].Get()->text(), "70127");
    EXPECT_EQ(panel->m_monsterNumber[1].Get()->color(), panel->m_unComplete);
    // The floor has two targets and two rewards, so the third slot of each must be switched off.
    EXPECT_FALSE(panel->m_monsterName[2].Get()->sceneObject()->active());
    EXPECT_TRUE(panel->m_prop[1].Get()->sceneObject()->active());
    EXPECT_FALSE(panel->m_prop[2].Get()->sceneObject()->active());
    ProtoNetWorkMessage::gs2c_copy_monster_count msg;
    // Type 1 is the target 9002,3, and a count of 3 fills it, which turns the colour to the
    // completed one.
    msg.set_type(1);
    msg.set_count(3);
    DeliverCopy<NetWorkMessage::Processergs2c_copy_monster_count>(msg);
    EXPECT_EQ(panel->m_monsterNumber[1].Get()->color(), panel->m_complete);
    // The patterns are set only now because the count label was checked above without them. 605
    // seconds split into 10 * 60 + 5.
    Text(30053, "{0}m");
    Text(303503002, "{0}s");
    Text(30052, "left ");
    EXPECT_EQ(Purgatory::TimeLeftText(605), "left 10m5s");
    Frames(90);
    EXPECT_EQ(panel->endTime.Get()->text(), "left 0m0s");
}

// Cleared floor 9 of 10 enters floor 10 when its count ends; the top floor leaves the tower.
TEST_F(TowerWindowsTest, ClearedFloorGoesOnOrLeaves) {
    LoadTower(10);
    for (const int cleared : {9, 10}) {
        TowerAt(cleared);
        CurrentPurgatoryData::instance().Set(EndlessPurgatoryManager::instance().Get(cleared));
        // Clearing 9 moves the current floor to 10, which exists. Clearing 10 moves it to 11, past
        // the top, and that decides between going on and leaving.
        EndlessPurgatoryManager::instance().ChallengeSuccess();
        sent->Clear();
        // The pinned clock holds the count still while the window opens. Moving it five seconds
        // on, to 1005, ends the wait from LoadGlobal at once.
        WinMain::PinServerTime(1000 * 1000);
        ui().OpenUI<UIPurgatorySuccess>();
        Frames(8);
        auto* content =
            ui().GetUI<UIPurgatorySuccess>()->sceneObject()->GetComponentInChildren<PurgatorySuccess>(true);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->m_UIPurgatoryWin.Get()->active(), cleared == 9);
        EXPECT_EQ(content->m_UIPurgatoryOver.Get()->active(), cleared == 10);
        EXPECT_EQ(content->m_tips.Get()->text(), cleared == 9 ? "30118" : "30119");
        WinMain::PinServerTime(1005 * 1000);
        Frames(2);
        // Each outcome sends its own request and must not send the other, so both counts are
        // checked in both cases.
        EXPECT_EQ(Sent(kEnterId), cleared == 9 ? 1 : 0);
        EXPECT_EQ(Sent(kLeaveId), cleared == 10 ? 1 : 0);
        // Going on makes floor 10 the one being fought; leaving marks the tower as unloading, the
        // state the return to the world map waits for.
        if (cleared == 9)
            EXPECT_EQ(CurrentPurgatoryData::instance().current(), 10);
        else
            EXPECT_EQ(EndlessPurgatoryManager::instance().mapLifecycle(), eMapLifecycleType::UnLoading);
        ui().DelUI<UIPurgatorySuccess>();
        Frames(2);
    }
    // Releases the clock, which would otherwise stay fixed for the tests that follow.
    WinMain::PinServerTime(std::nullopt);
}

// The failed floor counts 3, 2, 1, 0 and leaves in the second after 0.
TEST_F(TowerWindowsTest, FailedFloorCountsDownAndLeaves) {
    ui().OpenUI<UIPurgatoryFail>();
    Frames(8);
    auto* content = ui().GetUI<UIPurgatoryFail>()->sceneObject()->GetComponentInChildren<PurgatoryFail>(true);
    ASSERT_NE(content, nullptr);
    std::vector<std::string> seen;
    // Steps one frame at a time and keeps a text only when it changes, so no second of the count
    // can be missed. The bound of 160 frames ends the loop if the request does not come.
    for (int i = 0; i < 160 && Sent(kLeaveId) == 0; ++i) {
        Frames(1);
        const std::string now = content->m_text.Get()->text();
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(Sent(kLeaveId), 1);
}

// Back in a world map after leaving a floor, the map change ends the leave and opens the tower.
TEST_F(TowerWindowsTest, LeavingAFloorReturnsToTheTower) {
    LoadTower(3);
    TowerAt(2);
    Scene::SceneServices& services = Scene::SceneServices::instance();
    // Makes sure the hook is set before it is called; it answers false as long as no floor is
    // being left.
    ASSERT_TRUE(services.copies.endEndlessPurgatoryUnloading);
    EXPECT_FALSE(services.copies.endEndlessPurgatoryUnloading());
    EndlessPurgatoryManager::instance().SetMapLifecycle(eMapLifecycleType::UnLoading);
    // The call both reports the leave and ends it, setting the state back to None, so a later map
    // change does not open the tower again.
    EXPECT_TRUE(services.copies.endEndlessPurgatoryUnloading());
    EXPECT_EQ(EndlessPurgatoryManager::instance().mapLifecycle(), eMapLifecycleType::None);
    services.windows.open("UIEndlessPurgatory");
    Frames(8);
    ASSERT_NE(ui().GetUI<UIEndlessPurgatory>(), nullptr);
    EXPECT_TRUE(ui().GetUI<UIEndlessPurgatory>()->sceneObject()->activeInHierarchy());
}

// Every path, field and method the new layouts name exists.
TEST(InstanceLayoutsTest, LayoutsNameOnlyWhatExists) {
    for (const char* name : {"UIEndlessPurgatory", "UIPurgatorySuccess", "UIPurgatoryFail", "UIBraveTrailNpc",
                             "UIBraveTrails", "UIShenLian", "UIMain"}) {
        const std::string file = std::string(ORRIN_SOURCE_DIR) + "/data/UI/" + name + ".xml";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened yields an empty text, so this stops with the layout's name
        // instead of checking nothing.
        ASSERT_FALSE(text.str().empty()) << name;
        // Problems are added without stopping, so one run lists all those found in a layout.
        for (const auto& problem : Engine::UI::CheckLayout(name, text.str()))
            ADD_FAILURE() << problem.ToString();
    }
}

}  // namespace
