/*
 * Checks the task model from table text to finished state: targets, rewards, way points and the
 * task variants built from them. A factory splits the text and picks a target class, progress
 * reports then move the target's count, and the task derives its state and progress text from
 * that. Several tests write rows through a TableWriter and load them before building a task, since
 * the builders look the rows up by id. The bag, the task manager and the carriage manager are
 * shared singletons that some tests set or read directly.
 */
#include "tasks/TaskTestSupport.h"

#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/SoulsArtifacts.h"
#include "helpers/Format.h"
#include "items/store/ItemManager.h"
#include "pvp/CarriageManager.h"
#include "tasks/model/Task.h"
#include "tasks/model/TaskAward.h"
#include "tasks/model/TaskPath.h"
#include "tasks/model/TaskTarget.h"

namespace {

using T = Task_Detai_Type;

class TaskModelTest : public TaskTest {};

// A plain function for each class, so the case table can hold it as a pointer. The cast also
// succeeds for classes derived from C.
template <class C>
bool Is(const TaskTarget* t) {
    return dynamic_cast<const C*>(t) != nullptr;
}

// Kind number to target class, and the needed count each text layout gives.
TEST_F(TaskModelTest, TheFactoryMakesTheClassOfEachKind) {
    struct Case {
        T kind;
        const char* text;
        bool made;
        int need;
        bool (*is)(const TaskTarget*);
    };
    // Where the count stands depends on the kind: Kill takes the third field, so 2,1001,30 needs
    // 30 and 2,1001 falls back to 0. MultiKill adds up its entries but counts a repeated id once,
    // with its first number: 10 + 5 = 15, and the later 9 for 5001 is left out. Kinds without a
    // class leave the pointer null.
    const Case cases[] = {
        {T::Talk, "", true, 0, &Is<TalkTarget>},
        {T::Kill, "2,1001,30", true, 30, &Is<KillMonster>},
        {T::Kill, "2,1001", true, 0, &Is<KillMonster>},
        {T::Collection, "3,9,5,0,0", true, 5, &Is<Collection>},
        {T::Guide, "5,9,6,0,0", true, 6, &Is<Collection>},
        {T::Pick, "4,9,2,11-12", true, 2, &Is<Pick>},
        {T::JoinCamp, "", true, 0, &Is<CampTarget>},
        {T::Boss, "22,3", true, 3, &Is<Boss>},
        {T::ExpCopy, "18,3", true, 3, &Is<ExpCopy>},
        {T::FinishDailyTask, "16,4", true, 0, &Is<FinishDailyTask>},
        {T::FinishDailyTask, "16,4,0", true, 4, &Is<FinishDailyTask>},
        {T::CarriageTask, "27,0,1", true, 1, &Is<CarriageTask>},
        {T::EquipCollection, "28,0,0,4", true, 4, &Is<EquipCollection>},
        {T::NewZhiXian, "30,7", true, 1, &Is<EquipCollection>},
        {T::MultiKillTask, "29,5001,10;29,5002,5;29,5001,9", true, 15, &Is<MultiKillTask>},
        {T::Mining, "26,70,4", true, 4, &Is<MiningTask>},
        {T::None, "0,1", false, 0, nullptr},
        {static_cast<T>(31), "31,1", false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared before the target, so it is destroyed after it; the target is handed just a raw
        // pointer to the task.
        auto task = std::make_shared<Task>();
        std::unique_ptr<TaskTarget> target;
        TaskTarget::Build(c.kind, c.text, task.get(), target);
        ASSERT_EQ(target != nullptr, c.made);
        if (!target)
            continue;
        EXPECT_TRUE(c.is(target.get()));
        EXPECT_EQ(target->Count(), c.need);
    }
}

// Completion sticks against a smaller report; the escort count may go back; a wrong layout needs 0.
TEST_F(TaskModelTest, CountersAreStickyButTheEscortIsNot) {
    ExpCopy exp({"18", "3"});
    exp.ProgressUpdate(2);
    EXPECT_FALSE(exp.isComplete());
    // The need is 3, so 5 completes it. The later report of 1 is ignored and the number stays at
    // 5.
    exp.ProgressUpdate(5);
    exp.ProgressUpdate(1);
    EXPECT_TRUE(exp.isComplete());
    EXPECT_EQ(exp.Number(), 5);
    CarriageTask escort({"27", "0", "1"});
    escort.ProgressUpdate(1);
    EXPECT_TRUE(escort.isComplete());
    escort.ProgressUpdate(0);
    EXPECT_FALSE(escort.isComplete());
    // Two fields are too few for this kind, so the need is 0 and a report of 0 already completes
    // it.
    FinishDailyTask shortText({"16", "4"});
    shortText.ProgressUpdate(0);
    EXPECT_TRUE(shortText.isComplete());
    // A plain counter keeps its count when its task is given up and taken again.
    Boss boss({"22", "3"});
    boss.ProgressUpdate(2);
    boss.Reset();
    EXPECT_EQ(boss.Number(), 2);
}

TEST_F(TaskModelTest, PickIdsSkipEmptyPartsAndCampNeedsACamp) {
    // The double dash leaves an empty part between 12 and 13, which must not turn into an id of 0.
    Pick pick({"4", "9", "3", "11-12--13"});
    EXPECT_EQ(pick.ojectId(), (std::vector<std::int32_t>{11, 12, 13}));
    CampTarget camp;
    // The report is a camp number and not an amount, so 0 means no camp and leaves the target
    // open.
    camp.ProgressUpdate(0);
    EXPECT_FALSE(camp.isComplete());
    camp.ProgressUpdate(2);
    EXPECT_TRUE(camp.isComplete());
}

// The gather target counts the bag: complete at once with enough, back when items leave.
TEST_F(TaskModelTest, GatherRecountsTheBag) {
    ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    auto item = std::make_shared<Item>();
    item->m_ItemID = 70;
    item->m_count = std::make_shared<Counter>(7);
    bag.AddItem(item);
    GatherTask gather({"24", "70", "5"});
    // Without an argument the target recounts at once: 7 in the bag against a need of 5.
    gather.ProgressUpdate();
    EXPECT_TRUE(gather.isComplete());
    EXPECT_EQ(TaskManager::instance().m_GatherItemId, 70);
    // The bag shares this item object, so swapping its counter changes what the next recount
    // finds.
    item->m_count = std::make_shared<Counter>(4);
    // 71 is another item, so there is no recount and the target stays complete although 4 are
    // left. The report for 70 then recounts and finds 4 of 5.
    gather.ProgressUpdate(71);
    EXPECT_TRUE(gather.isComplete());
    gather.ProgressUpdate(70);
    EXPECT_FALSE(gather.isComplete());
    EXPECT_EQ(gather.Number(), 4);
}

// The daily text keeps one text per star; the target is the star's eight characters from index 2.
TEST_F(TaskModelTest, TheDailyFactoryCutsTheStarsText) {
    std::string text;
    // Star 3 becomes 3,xx2,1003,3. The remainder keeps each id at four digits, so every star's
    // kill text has the same length until star 10, whose id is 1000 and whose count has two
    // digits.
    for (int star = 1; star <= 10; ++star)
        text += (star > 1 ? ";" : "") + std::to_string(star) + ",xx2,100" + std::to_string(star % 10) + "," +
                std::to_string(star);
    std::map<std::int32_t, std::string> perStar;
    std::unique_ptr<TaskTarget> target;
    auto task = std::make_shared<Task>();
    TaskTarget::Build(text, task.get(), target, perStar, 3);
    EXPECT_EQ(perStar.size(), 10u);
    ASSERT_NE(target, nullptr);
    auto* kill = dynamic_cast<KillMonster*>(target.get());
    ASSERT_NE(kill, nullptr);
    // Species 1003 and count 3 show that the kill text cut out for star 3 is 2,1003,3.
    EXPECT_EQ(kill->m_species, 1003);
    EXPECT_EQ(kill->Count(), 3);
    std::unique_ptr<TaskTarget> none;
    // The entry is too short to hold a target text, so the pointer stays null.
    TaskTarget::Build("1,short", task.get(), none, perStar, 1);
    EXPECT_EQ(none, nullptr);
}

// Career list first, then the common list; an entry counts for sex 2 or the player's sex.
TEST_F(TaskModelTest, RewardsInOrderAndFilteredBySex) {
    std::vector<TaskAward> list;
    // Item 10 is for sex 2 and is kept, 30 is kept with sex 1, and 11 is dropped with sex 0. The
    // list holding 20 adds nothing for this player. Coins come last, and an experience value of 0
    // adds no entry.
    TaskAward::Build(0, 500, "30,1,0,1", "10,1,0,2;11,1,0,0", "20,1,0,2", "", list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].itemId(), 10);
    EXPECT_EQ(list[1].itemId(), 30);
    EXPECT_EQ(list[2].itemId(), TaskAward::kCoin);
    EXPECT_EQ(list[2].number(), 500);
    // The list is refilled and not appended to. The item entry has three fields, without the sex,
    // and is dropped, so experience is the one reward left.
    TaskAward::Build(100, 0, "30,1,0", "", "", "", list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].itemId(), TaskAward::kExp);
    std::map<std::int32_t, std::string> perStar;
    // One experience value per star: star 10 takes the tenth, 1000, and all ten are kept in
    // perStar for a later change of star.
    TaskAward::Build("1;2;3;4;5;6;7;8;9;1000", 0, list, perStar, 10);
    EXPECT_EQ(perStar.size(), 10u);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].number(), 1000);
    // Moving to star 2 rewrites the amount in place from the kept texts, so the list is not built
    // again.
    TaskAward::UpdateTaskAward(list, 2, perStar);
    EXPECT_EQ(list[0].number(), 2);
}

TEST_F(TaskModelTest, WayPoints) {
    // Three fields are the transfer id, x and z, with the height set to 0.
    const TaskPath three("101,20.5,33");
    EXPECT_EQ(three.transferId(), 101);
    EXPECT_FLOAT_EQ(three.position().x, 20.5f);
    EXPECT_FLOAT_EQ(three.position().y, 0);
    EXPECT_FLOAT_EQ(three.position().z, 33);
    EXPECT_TRUE(three.legality());
    std::optional<TaskPath> a, b, c;
    // The text starts with a separator, so the first way point is empty. It is still created, but
    // its legality is false.
    TaskPath::Build(";1002,8,0,8;1002,30,0,40", a, b, c);
    ASSERT_TRUE(a && b && c);
    EXPECT_FALSE(a->legality());
    EXPECT_EQ(b->transferId(), 1002);
    std::optional<TaskPath> x, y, z;
    // Three parts are required; with two, none of the way points is set.
    TaskPath::Build("1;2", x, y, z);
    EXPECT_FALSE(x || y || z);
}

// The variants: a missing row, the escort line, the weapon-soul hand-in NPC.
TEST_F(TaskModelTest, Variants) {
    // An unknown id gives an empty task and not a null pointer, so callers can still use it;
    // Accept leaves it in the state that cannot be taken.
    const auto missing = Task::Build(999);
    EXPECT_EQ(missing->taskId(), 0);
    EXPECT_EQ(missing->m_taskTarget, nullptr);
    missing->Accept();
    EXPECT_EQ(missing->m_taskState, TaskState::TaskCannotGet);
    CarriageManager::instance().chooseCarriageType = yabiao_Type::yabiao_double_Normal;
    // Built straight from the carriage state, without a table row or an Accept call, and already
    // under way.
    const Task escort(eCarriageState::EscortCarriage);
    EXPECT_EQ(escort.taskId(), Task::kCarriageTaskId);
    EXPECT_TRUE(escort.m_taskName.empty());
    EXPECT_EQ(escort.m_taskState, TaskState::TaskGoing);
    WeaponSoulTaskDef soul;
    soul.m_iD = 5;
    soul.m_taskType = 2;
    soul.m_taskTarget = "1001,3";
    // The hand-in NPC's id stands before the semicolon and its way point after it; the target
    // location has the same layout.
    soul.m_endNpc = "1005;1002,8,0,8";
    soul.m_targetlocation = "2001;1002,30,0,40";
    // Talked to at its target NPC: the way points are that NPC's, the hand-in's and that NPC's.
    soul.m_openUIName = "1";
    TableWriter w;
    soul.SavePublicData(w);
    WeaponSoulTaskDefManagerInstance::instance().LoadBytes(w.Take());
    const auto weapon = Task::BulidWeaponSoulTask(5, 1, 3);
    EXPECT_EQ(weapon->endNpc(), 1005);
    EXPECT_EQ(weapon->taskId(), 5);
    ASSERT_TRUE(weapon->m_complete);
    EXPECT_EQ(weapon->m_complete->transferId(), 1002);
    // Both NPCs share transfer id 1002, so the x of 30 checked next is what tells the target's way
    // point from the hand-in's at 8.
    EXPECT_EQ(weapon->m_receive->transferId(), 1002);
    EXPECT_FLOAT_EQ(weapon->m_target->position().x, 30);
}

// Previous ids skip what does not read; a talk task takes its NPC's name and is done on accept.
TEST_F(TaskModelTest, TableTaskFieldsAndStates) {
    TaskDef talk = Row(1, 2, 1);
    // The middle part is not a number and is left out, which gives 100 and 102.
    talk.m_prevId = "100;abc;102";
    talk.m_endNpc = 10001;
    TaskDef kill = Row(2, 4, 2, "2,1001,3");
    kill.m_path = ";1002,8,0,8;1002,30,0,40";
    Load({talk, kill});
    const auto t = Task::Build(1);
    EXPECT_EQ(t->m_lastTaskId, (std::vector<std::int32_t>{100, 102}));
    t->Accept();
    EXPECT_EQ(t->m_taskState, TaskState::TaskCanComplete);
    const auto k = Task::Build(2);
    k->Accept();
    EXPECT_EQ(k->m_taskState, TaskState::TaskGoing);
    // The target 2,1001,3 needs 3, so this report completes it, and the smaller report after it
    // does not take the state back.
    k->ProgressUpdate(3, false);
    EXPECT_EQ(k->m_taskState, TaskState::TaskCanComplete);
    k->ProgressUpdate(1, false);
    EXPECT_EQ(k->m_taskState, TaskState::TaskCanComplete);
    // Giving up makes the task available again and sets the kill count back to 0, unlike the plain
    // counter of Boss.
    k->GiveUp();
    EXPECT_EQ(k->m_taskState, TaskState::TaskCanGet);
    EXPECT_EQ(k->m_taskTarget->Number(), 0);
    k->Completed();
    EXPECT_EQ(k->m_taskState, TaskState::TaskYetComplete);
}

// The daily target stays with the daily task; the shared row keeps its own text.
TEST_F(TaskModelTest, TheDailyTargetDoesNotRewriteTheSharedRow) {
    // The shared row asks for 1 kill and the daily text below for 5, so the count shows which text
    // a task was built from.
    Load({Row(7, 3, 2, "2,1,1")});
    Daily_taskDef daily;
    daily.m_task_id = 7;
    daily.m_daily_target = "1,xx2,1001,5";
    daily.m_award_exp = "10";
    TableWriter w;
    daily.SavePublicData(w);
    Daily_taskDefManagerInstance::instance().LoadBytes(w.Take());
    const auto built = Task::BuildDailyTask(7, 1, TaskState::TaskGoing);
    EXPECT_EQ(built->targetText(), "1,xx2,1001,5");
    ASSERT_NE(built->m_taskTarget, nullptr);
    EXPECT_EQ(built->m_taskTarget->Count(), 5);
    EXPECT_EQ(std::string(TaskDefManagerInstance::instance().GetDataByID(7)->m_target), "2,1,1");
    // Built the ordinary way after the daily task, the same id still needs 1.
    EXPECT_EQ(Task::Build(7)->m_taskTarget->Count(), 1);
}

// The exact mark-up of the progress texts, and the guild values of one entry.
TEST_F(TaskModelTest, ProgressMarkUpAndGuildValues) {
    TaskDef guild = Row(3, 4, 2, "2,1,10");
    // An award entry is item id, amount, a further field and sex. Item 80000016 is read back as
    // guild devotion and 80000014 as guild funds.
    guild.m_awardItems = "80000016,50,0,2";
    TaskDef two = Row(4, 4, 27, "27,0,1");
    two.m_awardItems = "80000016,50,0,2;80000014,7,0,2";
    Load({guild, two});
    const auto kill = Task::Build(3);
    // The state is set by hand because the progress text depends on it.
    kill->m_taskState = TaskState::TaskGoing;
    kill->ProgressUpdate(3, false);
    EXPECT_EQ(kill->GetProgress(), "[09e127]([ff8a8a]3[-]/10)");
    kill->m_taskState = TaskState::TaskCanComplete;
    // A task ready for hand-in shows the full count, 10/10, although just 3 kills were reported.
    EXPECT_EQ(kill->GetProgress(), "[09e127](10/10)");
    EXPECT_EQ(kill->GetGuildDevote(), 50);
    const auto escort = Task::Build(4);
    escort->m_taskState = TaskState::TaskGoing;
    // The escort has a need of 1, yet its progress text is empty while it is under way.
    EXPECT_EQ(escort->GetProgress(), "");
    EXPECT_EQ(escort->GetGuildDevote(), 50);
    EXPECT_EQ(escort->GetGuildFund(), 7);
    // Once the task is finished the sign-in text is empty and the finish marker is on.
    kill->m_taskState = TaskState::TaskYetComplete;
    EXPECT_EQ(kill->GetSignin(), "");
    EXPECT_TRUE(kill->GetFinishSpShowOff());
}

}  // namespace
