/*
 * Exercises the task tracker of the main view: how its lines are drawn from task data, how they
 * react to progress and taps, and the goal line that appears once the daily tasks are done. The
 * fixture loads four task definitions, accepts three of them and opens the view, so Line(0),
 * Line(1) and Line(2) start as the main, feeder and carriage tasks. Tests then change TaskManager
 * or a config table, raise TaskListChange or call a line directly, and read the labels back.
 * Definitions are loaded before the task list, because the list names its tasks by id alone.
 */
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "core/FunctionType.h"
#include "growth/character/UIMainCharacter.h"
#include "helpers/Format.h"
#include "login/AutoLoginDriver.h"
#include "platform/Input.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_19xxx.pb.h"
#include "shop/UIShopData.h"
#include "tasks/MissionInterFace.h"
#include "tasks/TaskManager.h"
#include "tasks/guide/GuideGoal.h"
#include "tasks/guide/UIGuideGoal.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/hud/MainTaskItem.h"
#include "ui/hud/MinMissionParty.h"

namespace {

// Task definition ids. kDaily gets a definition but is not accepted in SetUp, so it takes no
// tracker line; the daily offer test builds it by hand.
constexpr int kMain = 100;
constexpr int kFeeder = 200;
constexpr int kCarriage = 300;
constexpr int kDaily = 400;

class MainTaskItemTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Text(11101, "going");
        Text(11102, "done");
        Text(11104, "take");
        Text(9001, "Slay wolves");
        Text(9002, "Find herbs");
        Text(9100, "kill {0}");
        TableWriter w;
        // Each tuple holds the task id, its type, its detail kind and the text id of its name. The
        // kind also decides which target string the row gets below.
        for (auto [id, type, kind, name] :
             {std::tuple{kMain, 1, 2, 9001}, std::tuple{kFeeder, 2, 3, 9002},
              std::tuple{kCarriage, 5, 27, 9002}, std::tuple{kDaily, 3, 2, 9002}}) {
            TaskDef row;
            row.m_id = id;
            row.m_type = type;
            row.m_detailType = kind;
            row.m_taskName = name;
            // All rows share the text "kill {0}". For the main task the placeholder is filled with
            // the 10 from its target "2,5001,10", which gives the "kill 10" that the first test
            // looks for.
            row.m_simpleDes = 9100;
            // The kind first, then the kind's own fields.
            row.m_target = kind == 2 ? "2,5001,10" : kind == 3 ? "3,9002,10,0,0" : "27,0,10";
            row.SavePublicData(w);
        }
        TaskDefManagerInstance::instance().LoadBytes(w.Take());
        MakePlayer();
        ProtoNetWorkMessage::gs2c_init_task_list msg;
        for (int id : {kMain, kFeeder, kCarriage}) {
            auto* a = msg.add_accepted_list();
            a->set_task_data_id(id);
            // Three done of the ten in the target strings, so an unfinished line reads 3/10.
            a->mutable_progress_list()->set_cur_count(3);
        }
        TaskManager::instance().Init(msg);
        view = OpenMain();
        // A fatal assertion in SetUp keeps the test body from running, so the tests can use view
        // and tracker without checking them again.
        ASSERT_TRUE(view->m_minMissionParty);
        Engine::Transform* list = view->m_minMissionParty->transform()->Find("Task");
        ASSERT_NE(list, nullptr);
        tracker = list->sceneObject()->GetComponent<MissionInterFace>();
        ASSERT_NE(tracker, nullptr);
        ASSERT_EQ(tracker->m_list.size(), 3u);
    }
    std::vector<std::pair<std::string, std::string>> Resources() const override {
        return {{"UIGuideGoal", "UI/UIGuideGoal"},
                {"UIMainCharacter", "UI/UIMainCharacter"},
                {"UIResolveShop", "UI/UIResolveShop"}};
    }
    // Does no range check of its own: i must be below the size of tracker->m_list, which SetUp has
    // checked to be 3.
    MainTaskItem* Line(std::size_t i) { return tracker->m_list[i].Get(); }
    // Sends a real touch through the input driver instead of calling the handler. The frame
    // between press and release lets the press be processed before the finger lifts, and the four
    // after it let the click take effect. A failed assertion here leaves only this helper, so the
    // calling test goes on.
    void Tap(Engine::Component* part) {
        Engine::Vector2 at;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(part->sceneObject(), at));
        Engine::InputDriver::BeginTouch(1, at);
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(4);
    }
    UIMain* view = nullptr;
    MissionInterFace* tracker = nullptr;
};

TEST_F(MainTaskItemTest, LinesShowNameProgressAndState) {
    EXPECT_EQ(Line(0)->m_taskName->text(), "Slay wolves");
    // The count has a colour of its own while it is below the target. Once the target is reached
    // that inner colour is gone, as in the plain "(10/10)" of the progress test.
    EXPECT_EQ(Line(0)->m_number->text(), "[09e127]([ff8a8a]3[-]/10)");
    EXPECT_EQ(Line(0)->m_sign->text(), "going");
    EXPECT_NE(Line(0)->m_target->text().find("kill 10"), std::string::npos);
    EXPECT_TRUE(Line(0)->sceneObject()->active());
}

// A kind with a type-name image shows it; an order (like a transmigration or an escort) has none and
// shows none, not a frame the line kept from its last task.
TEST_F(MainTaskItemTest, TheTypeNameImage_ShowsForAKindThatHasOne) {
    ASSERT_TRUE(Line(0)->m_taskTypeName);
    EXPECT_TRUE(Line(0)->m_taskTypeName->sceneObject()->activeInHierarchy());
    EXPECT_EQ(Line(0)->m_taskTypeName->spriteName(), "Ui_Main_renwu_type_02");
    ASSERT_TRUE(Line(2)->m_taskTypeName);
    EXPECT_FALSE(Line(2)->m_taskTypeName->sceneObject()->active()) << "an order line";
    // The line redrawn with a main task shows its image again.
    Line(2)->Init(TaskManager::instance().getList()[0]);
    EXPECT_TRUE(Line(2)->m_taskTypeName->sceneObject()->active());
}

// The new list holds one task where the old one had three. The first line is reused for it, and
// the second is switched off rather than left showing its old task.
TEST_F(MainTaskItemTest, ANewTaskListRedrawsTheOpenTracker) {
    ProtoNetWorkMessage::gs2c_init_task_list msg;
    msg.add_accepted_list()->set_task_data_id(kFeeder);
    TaskManager::instance().Init(msg);
    // The new book is drawn on the list change that the loaded map raises.
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, 0);
    EXPECT_EQ(Line(0)->m_taskName->text(), "Find herbs");
    EXPECT_TRUE(Line(0)->sceneObject()->active());
    EXPECT_FALSE(Line(1)->sceneObject()->active());
}

TEST_F(MainTaskItemTest, AProgressChangeTouchesOnlyItsOwnLine) {
    const auto tasks = TaskManager::instance().getList();
    // A marker that no text in the fixture matches, so a redraw of this line's state would
    // overwrite it and be noticed.
    Line(2)->m_sign->set_text("escorting");
    // Moves the feeder task from 3 to its full 10. The tracker is then told by hand which task
    // changed, and only that task's line may follow.
    tasks[1]->ProgressUpdate(10, false);
    tracker->TargetNumberChange(tasks[1]);
    EXPECT_EQ(Line(1)->m_sign->text(), "done");
    EXPECT_EQ(Line(1)->m_number->text(), "[09e127](10/10)");
    EXPECT_EQ(Line(0)->m_sign->text(), "going");
    EXPECT_EQ(Line(2)->m_sign->text(), "escorting");
    // A carriage task keeps its state text even on its own change.
    tracker->TargetNumberChange(tasks[2]);
    EXPECT_EQ(Line(2)->m_sign->text(), "escorting");
}

TEST_F(MainTaskItemTest, TheGuidePressRunsOnlyTheMainTask) {
    std::vector<int> clicked;
    UITBE::instance().AddEvent<std::int32_t>(TaskBroadcast::OnTaskClick, this, &clicked,
                                             [&](std::int32_t id) { clicked.push_back(id); });
    UIEM::instance().OnEvent(UIEventEnum::AutoTaskByEvent);
    // Comparing the whole vector also catches a second click or a click for another accepted task.
    EXPECT_EQ(clicked, std::vector<int>{kMain});
    EXPECT_EQ(Task::s_processed, kMain);
    EXPECT_EQ(MainTaskItem::m_select.Get(), Line(0));
    // A hidden line ignores taps.
    Line(1)->Reset();
    // Emptied so that anything found afterwards can only come from the hidden line.
    clicked.clear();
    Line(1)->ButtonOnClick();
    EXPECT_TRUE(clicked.empty());
}

// The limit shown on a daily offer grows once the base count is used up. With 9 done, the base of
// 10 still has room and the line reads 9/10; with 10 done, the 5 extra of the VIP row are added
// and it reads 10/15.
TEST_F(MainTaskItemTest, DailyOfferLimit) {
    ConstDefineDef base;
    base.m_id = static_cast<int>(eConstDefine::DailyTaskCount);
    base.m_value_int = 10;
    TableWriter c;
    base.SavePublicData(c);
    ConstDefineDefManagerInstance::instance().LoadBytes(c.Take());
    VipDef vip;
    vip.m_money = 0;
    vip.m_viplevel = 0;
    vip.m_daily_task_count = 5;
    TableWriter v;
    vip.SavePublicData(v);
    VipDefManagerInstance::instance().LoadBytes(v.Take());
    TaskManager& tasks = TaskManager::instance();
    // The offer is built straight from its definition and drawn on the first line, so neither the
    // accepted list nor a list change is involved.
    auto offer = Task::Build(kDaily);
    offer->m_taskState = TaskState::TaskCanGet;
    for (auto [done, limit] : {std::pair{9, 10}, std::pair{10, 15}}) {
        tasks.m_dailyIdx = done;
        Line(0)->Init(offer);
        EXPECT_EQ(Line(0)->m_number->text(), Format("[09e127]([ff8a8a]{0}[-]/{1})", done, limit)) << done;
    }
}

// Once the day's daily tasks are all handed in, the tracker's goal line opens the goal list: the
// tap that opens it leaves it open (the list's close-on-any-tap hook is set by then, but hears only
// the taps after it), and the next tap outside the list closes it.
TEST_F(MainTaskItemTest, TheGoalLine_OpensTheGoalListUntilATapOutsideIt) {
    Text(77000021, "goal");
    Text(77000022, "grow stronger");
    GuidegoalDef goal;
    goal.m_id = 1;
    goal.m_typename = 77000021;
    goal.m_goaldec = 77000022;
    goal.m_mapnpcid = "1;5";
    TableWriter w;
    goal.SavePublicData(w);
    GuidegoalDefManagerInstance::instance().LoadBytes(w.Take());
    // The main task alone, so that the goal line is the tracker's second.
    for (int id : {kFeeder, kCarriage})
        TaskManager::instance().m_getDic.Remove(id);
    // The daily index is moved on and the list change raised by hand; the redraw that follows
    // brings in the goal line.
    TaskManager::instance().m_dailyIdx = 11;
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, 0);
    Frames(2);
    // The goal line is found by its description, not by a fixed index. Inactive lines are passed
    // over, since they may still hold the text of an earlier task.
    MainTaskItem* line = nullptr;
    for (std::size_t i = 0; i < tracker->m_list.size(); ++i)
        if (Line(i)->sceneObject()->activeInHierarchy() && Line(i)->m_target->text() == "grow stronger")
            line = Line(i);
    ASSERT_NE(line, nullptr);

    Tap(line);
    auto* window = ui().GetUI<UIGuideGoal>();
    ASSERT_NE(window, nullptr);
    // Leaves time for a close wrongly set off by the opening tap to happen before the list is
    // checked.
    Frames(10);
    GuideGoal* list = window->sceneObject()->GetComponentInChildren<GuideGoal>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->sceneObject()->activeInHierarchy()) << "the opening tap closed the list";
    ASSERT_EQ(list->m_buttonList.size(), 2u);

    // The main task's line lies outside the goal list, so this counts as the tap outside.
    Tap(Line(0));
    EXPECT_FALSE(list->sceneObject()->activeInHierarchy()) << "a tap outside left the list open";
    // The hook has to go together with the list, or later taps would still be sent to a list that
    // is already closed.
    EXPECT_FALSE(Engine::UI::EventCamera::hasClickHook());
}

// The resolve goal of a VIP player closes the character window and opens the resolve window in its
// decompose mode.
TEST_F(MainTaskItemTest, TheResolveGoal_ClosesTheCharacterWindow_OpensTheResolveWindowToDecompose) {
    Text(77000031, "resolve");
    Text(77000032, "break old gear");
    GuidegoalDef goal;
    goal.m_id = 3;
    goal.m_typename = 77000031;
    goal.m_goaldec = 77000032;
    TableWriter w;
    goal.SavePublicData(w);
    GuidegoalDefManagerInstance::instance().LoadBytes(w.Take());
    // The unlock row opens the resolve function from level 1, which the level 12 player made in
    // SetUp meets.
    UnlockDef open;
    open.m_id = static_cast<int>(Function_Type::EquipResolvee);
    open.m_unlockType = 2;
    open.m_level = 1;
    TableWriter u;
    open.SavePublicData(u);
    UnlockDefManagerInstance::instance().LoadBytes(u.Take());
    // Set before the list change below, so that the goal line is drawn for a VIP player.
    GameGlobalData::instance().playerData().m_vipLevel = 1;
    for (int id : {kFeeder, kCarriage})
        TaskManager::instance().m_getDic.Remove(id);
    TaskManager::instance().m_dailyIdx = 11;
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, 0);
    // The shop type is static. Starting from 1 shows that the 2 expected later was set by the
    // click, and the last line of the test puts 1 back for the tests that follow.
    UIShopData::m_CurrentType = 1;
    auto* character = ui().OpenUI<UIMainCharacter>(ePanelShowStyle::CenterScaleBigNomal);
    ASSERT_NE(character, nullptr);
    Frames(10);
    ASSERT_TRUE(character->sceneObject()->activeInHierarchy());
    MainTaskItem* line = nullptr;
    for (std::size_t i = 0; i < tracker->m_list.size(); ++i)
        if (Line(i)->m_target->text() == "break old gear")
            line = Line(i);
    ASSERT_NE(line, nullptr);

    // Calls the handler directly, so the open character window cannot catch a touch meant for the
    // line.
    line->ButtonOnClick();
    // One second at the default step, for the one window to close and the other to open.
    Frames(30);
    EXPECT_FALSE(character->sceneObject()->activeInHierarchy()) << "the character window stays open";
    EXPECT_EQ(UIShopData::m_CurrentType, 2);
    Engine::Component* resolve = ui().GetUI("UIResolveShop");
    ASSERT_NE(resolve, nullptr);
    EXPECT_TRUE(resolve->sceneObject()->activeInHierarchy());
    UIShopData::m_CurrentType = 1;
}

}  // namespace
