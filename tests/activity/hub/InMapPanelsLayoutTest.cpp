/*
 * Drives the in-map activity panels and the feast's multiplier window through the real main view
 * layout. The first fixture loads a small activity table, opens the main view and finds the one
 * TargetManager in it; the tests then set the static current map type, raise UI events and read
 * back which panel is current and what its labels say. The second fixture feeds the global
 * variables a multiplier list, opens the chooser window and clicks its rows, checking the messages
 * that go out. Clock, time zone, map type and singletons are shared state, so the setup order
 * matters.
 */
#include <gtest/gtest.h>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/Feast.h"
#include "activity/hub/InMapActivityPanels.h"
#include "app/WinMain.h"
#include "config/ActivityDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "instance/TargetManager.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/hud/HudTestSupport.h"
#include "world/player/PlayerData.h"

namespace {

// Server time in milliseconds. Activity end times are in seconds, so tests derive them from kNow /
// 1000.
constexpr std::int64_t kNow = 1'799'020'800'000;

// The data pack's main view hosts the in-map activity panels under its objective manager: each
// map kind of a daily map activity opens its own panel in place of the task list.
class InMapPanelsLayoutTest : public HudTest {
protected:
    // The pins and the activity table come before the main view opens, so the view starts with a
    // fixed clock and known activities. A fatal assertion here makes the test framework skip the
    // test body, which is why the tests use view and manager without checking them again.
    void SetUp() override {
        HudTest::SetUp();
        TimeUtility::PinTimeZone(0);
        WinMain::PinServerTime(kNow);
        TableWriter writer;
        // The same number serves as row id and detail type, so a lookup by activity type finds the
        // row with that id.
        for (int id : {8, 22, 29, 39}) {
            ActivityDef row;
            row.m_iD = id;
            row.m_detailType = id;
            row.m_type = 3;
            row.SavePublicData(writer);
        }
        ActivityDefManagerInstance::instance().LoadBytes(writer.Take());
        ActivityManager::instance().SetOpenServerTime(1);
        MakePlayer(20);
        view = OpenMain();
        ASSERT_NE(view, nullptr);
        auto managers = root->sceneObject()->GetComponentsInChildren<TargetManager>(true);
        ASSERT_EQ(managers.size(), 1u);
        manager = managers.front();
    }
    // The pins are static and would outlast the fixture; passing nullopt lifts them before the
    // base tears the HUD down.
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        HudTest::TearDown();
    }

    // Both point into the opened main view and are not owned here.
    UIMain* view = nullptr;
    TargetManager* manager = nullptr;
};

// The panels are opened one after another with no close in between. The hidden check at the top of
// each round therefore also proves that opening the earlier panels did not show this one, for
// example that KungFu is still hidden after Feast opened.
TEST_F(InMapPanelsLayoutTest, EachActivityMapKindOpensItsPanel) {
    struct Case {
        Map_Type type;
        const char* name;
    };
    for (const Case& c :
         {Case{Map_Type::Feast, "Feast"}, Case{Map_Type::KungFu, "KungFu"},
          Case{Map_Type::ExorciseDemons, "ExorciseDemons"}, Case{Map_Type::FamTreasure, "FamTreasure"}}) {
        SCOPED_TRACE(c.name);
        const auto it = manager->m_dic.find(c.type);
        ASSERT_NE(it, manager->m_dic.end());
        TargetBase* panel = it->second.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->sceneObject()->name(), c.name);
        EXPECT_FALSE(panel->sceneObject()->active()) << "hidden until its map";
        // OpenTarget carries no argument: the manager picks the panel from this static, so it has
        // to be set before the event is raised.
        SceneHelper::s_currentMapType = c.type;
        UIEM::instance().OnEvent(UIEventEnum::OpenTarget);
        EXPECT_TRUE(panel->sceneObject()->activeInHierarchy());
        EXPECT_EQ(manager->m_current.Get(), panel);
    }
    // With the map type back on the world map, closing must leave no current panel instead of the
    // last one, ExorciseDemons.
    SceneHelper::s_currentMapType = Map_Type::World_Map;
    UIEM::instance().OnEvent(UIEventEnum::CloseTarget);
    EXPECT_EQ(manager->m_current.Get(), nullptr);
}

// The layout wires every field the panels draw: the contest's figures and countdown follow its
// event, the feast's buy button opens nothing without an activity.
TEST_F(InMapPanelsLayoutTest, LayoutPanelsDrawTheirActivity) {
    // at() throws if the map kind has no panel, and the cast gives null if the panel is of another
    // class, so a wrongly wired layout stops the test here.
    KungFu* kungFu = dynamic_cast<KungFu*>(manager->m_dic.at(Map_Type::KungFu).Get());
    ASSERT_NE(kungFu, nullptr);
    ASSERT_TRUE(kungFu->m_score && kungFu->m_killNumber && kungFu->m_ranking && kungFu->m_rewardTips &&
                kungFu->m_countdown);
    SceneHelper::s_currentMapType = Map_Type::KungFu;
    UIEM::instance().OnEvent(UIEventEnum::OpenTarget);
    auto* data = ActivityManager::instance().GetActivityAs<KungFuActivityData>(eActivityType::KungFu);
    ASSERT_NE(data, nullptr);
    data->m_score = 30;
    // 65 seconds remain on the pinned clock: 65 / 60 is 1 and 65 % 60 is 5, drawn without padding
    // as "1:5".
    data->m_endTime = kNow / 1000 + 65;
    UIEM::instance().OnEvent(UIEventEnum::KungFuOpen, data);
    Frames(1);
    EXPECT_EQ(kungFu->m_score->text(), "30");
    EXPECT_EQ(kungFu->m_countdown->text(), "1:5");

    Feast* feast = dynamic_cast<Feast*>(manager->m_dic.at(Map_Type::Feast).Get());
    ASSERT_NE(feast, nullptr);
    EXPECT_TRUE(feast->m_expContent && feast->m_goldContent && feast->m_button && feast->m_buttonText &&
                feast->m_countdown);
    FamTreasure* treasure = dynamic_cast<FamTreasure*>(manager->m_dic.at(Map_Type::FamTreasure).Get());
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->m_prop.size(), 3u);
    // The map's award message hands the panel its activity; the corner's lottery dot raises the
    // same event with none, which keeps what the panel shows.
    auto* treasureData =
        ActivityManager::instance().GetActivityAs<FamTreasureActivityData>(eActivityType::FamTreasure);
    ASSERT_NE(treasureData, nullptr);
    // The cast makes the event's argument the base pointer type. The null case further down needs
    // it too, since a bare nullptr would have a type of its own.
    UIEM::instance().OnEvent(UIEventEnum::ActivityAwardOpen,
                             static_cast<DailyActivityDataBase*>(treasureData));
    EXPECT_EQ(treasure->m_data, treasureData);
    UIEM::instance().OnEvent(UIEventEnum::ActivityAwardOpen, static_cast<DailyActivityDataBase*>(nullptr));
    EXPECT_EQ(treasure->m_data, treasureData);
    ExorciseDemons* exorcism =
        dynamic_cast<ExorciseDemons*>(manager->m_dic.at(Map_Type::ExorciseDemons).Get());
    ASSERT_NE(exorcism, nullptr);
    EXPECT_TRUE(exorcism->m_title && exorcism->m_prop && exorcism->m_countdown);
}

// The multiplier window of the data pack lists one row per multiplier of the global variables:
// its cost with its word, red when the gold is short, and its caption; a row's button buys that multiplier
// only when the gold suffices.
class FeastRewardChooseTest : public HudTest {
protected:
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIFeastRewardChoose", "UI/UIFeastRewardChoose"}};
    }
};

TEST_F(FeastRewardChooseTest, RowsPerMultiplier_CostColour_BuyOnlyWithEnoughGold) {
    GlobalVariableDef global;
    global.m_id = 1;
    // Entries are multiplier,cost pairs. Multiplier 2 appears twice and the later cost wins, so
    // this gives two rows: 2 for 150 and 3 for 200.
    global.m_map_exp_gold = "2,100;3,200;2,150";
    TableWriter writer;
    global.SavePublicData(writer);
    GlobalVariableDefManagerInstance::instance().LoadBytes(writer.Take());
    Text(301802011, "x{0}");
    Text(304581004, "{0} gold");
    MakePlayer(20);
    // Lies between the two costs, so exactly one row is affordable: 150 fits into 160, 200 does
    // not.
    GameHelpers::playerData().m_gold = 160;
    ASSERT_NE(ui().OpenUI<UIFeastRewardChoose>(), nullptr);
    Frames(8);
    auto windows = root->sceneObject()->GetComponentsInChildren<UIFeastRewardChooseWnd>(true);
    ASSERT_EQ(windows.size(), 1u);
    Engine::UI::Grid* grid = windows.front()->m_FeastBtnGrid.Get();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->transform()->childCount(), 3) << "the grid's first child and one row per multiplier";
    struct Row {
        const char* cost;
        const char* caption;
        bool red;
    } rows[] = {{"150 gold", "x2", false}, {"200 gold", "x3", true}};
    // Child 0 is not a multiplier row, so row i sits at child i + 1; rows follow ascending
    // multipliers.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Engine::Transform* row = grid->transform()->GetChild(i + 1);
        auto* cost = row->Find("ConsumeNum")->sceneObject()->GetComponent<Engine::UI::Label>();
        EXPECT_EQ(cost->text(), rows[i].cost);
        // Compares with pure red only; the affordable row may have whatever other colour the
        // layout gives it.
        EXPECT_EQ(cost->color() == Engine::Color(1, 0, 0), rows[i].red);
        EXPECT_EQ(row->Find("Button/BtnLabel")->sceneObject()->GetComponent<Engine::UI::Label>()->text(),
                  rows[i].caption);
    }
    // Drops what opening the window sent, so the counts below cover the clicks alone. The
    // unaffordable row is clicked first, while no purchase has been sent yet that could blur the
    // zero.
    sent->Clear();
    Engine::SceneObject* tooDear = grid->transform()->GetChild(2)->Find("Button")->sceneObject();
    Engine::UI::EventListener::Get(tooDear)->onClick(tooDear);
    EXPECT_EQ(Sent(31005), 0) << "short of gold: the shortage dialog, nothing sent";
    Engine::SceneObject* affordable = grid->transform()->GetChild(1)->Find("Button")->sceneObject();
    Engine::UI::EventListener::Get(affordable)->onClick(affordable);
    // The message carries the multiplier, 2, not its cost of 150.
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_buy_map_exp>(31005).times(), 2);
}

}  // namespace
