/*
 * Drives the one TaskManager instance as the server would: task rows are loaded, protocol messages
 * go in through Init, the other book calls or the real message handlers, and the resulting lists,
 * task states and sent messages are read back. Where a test both loads rows and calls Init, the
 * rows come first, since the messages carry ids and counts while levels, targets and links come
 * from the rows. Tests that count requests clear the sent log just before the step they measure.
 * Listeners added to the event managers capture locals by reference and are removed before the
 * test ends.
 */
#include "TaskTestSupport.h"

#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/SoulsArtifacts.h"
#include "guild/GuildInfo.h"
#include "items/store/ItemManager.h"
#include "protocol/MessageId.h"
#include "protocol/block_19xxx.pb.h"
#include "tasks/MissionInterFace.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/TaskMsg.h"
#include "tasks/TaskProcessers.h"
#include "tasks/model/TaskTarget.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/SceneHelper.h"
#include "world/units/UnitHooks.h"

namespace {

using ProtoNetWorkMessage::GameCode;
// Kept as an int because SentOf takes the id as an int and SentIds is compared with a vector of
// int.
constexpr int kAccept = static_cast<int>(GameCode::cmd_c2gs_accept_task);

// The helpers are static and keep no state, so a second Init in the same test acts on the same
// book as the first.
class TaskManagerTest : public TaskTest {
protected:
    static TaskManager& Book() { return TaskManager::instance(); }
    // Keeps the order of the list, so comparing the result checks sorting as well as membership.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Task>>& list) {
        std::vector<int> ids;
        for (const auto& t : list)
            ids.push_back(t->taskId());
        return ids;
    }
    // Builds the login message from three lists: ids that can be taken, pairs of task id and
    // current count, and ids already finished. A pair such as {40, 5} means task 40 is accepted
    // and stands at 5.
    static void Init(std::vector<int> canGet, std::vector<std::pair<int, int>> accepted = {},
                     std::vector<int> done = {}) {
        ProtoNetWorkMessage::gs2c_init_task_list msg;
        for (int id : canGet)
            msg.add_can_accepted_list(id);
        for (auto [id, progress] : accepted) {
            auto* a = msg.add_accepted_list();
            a->set_task_data_id(id);
            a->mutable_progress_list()->set_cur_count(progress);
        }
        for (int id : done)
            msg.add_completed_list(id);
        Book().Init(msg);
    }
};

// Init judges the server's takeable list again and sorts by main kind, then id.
TEST_F(TaskManagerTest, InitFillsTheMapsByLevelAndPreviousTasks) {
    // Its minimum level of 25 is above the player's, so it ends in the cannot-get list although
    // the server offered it as takeable.
    TaskDef high = Row(30, 2, 2, "2,1,1");
    high.m_minLevel = 25;
    TaskDef needsPrev = Row(31, 1, 1);
    // The 0 among the previous ids lets the task be taken even though 500 was never finished.
    needsPrev.m_prevId = "500;0";
    TaskDef needsDone = Row(32, 1, 1);
    // One finished id out of the two is enough: 501 is done, 500 is not, and the task is still
    // takeable.
    needsDone.m_prevId = "500;501";
    TaskDef item = Row(33, 1, 1);
    item.m_useItemId = 9;
    Load({Row(20, 2, 1), Row(10, 1, 1), high, needsPrev, needsDone, item, Row(40, 1, 2, "2,1,5"),
          Row(41, 8, 1)});
    // Of the offered ids, 33 (it has a use item) and 41 (main type 8) end in neither list. Task 40
    // arrives with 5 of the 5 its target asks for, so it can be handed in straight away.
    Init({20, 10, 30, 31, 32, 33, 41}, {{40, 5}}, {501});
    // Task 20 was sent first but comes last, because its main type is 2 and the other three are of
    // type 1.
    EXPECT_EQ(Ids(Book().getCanList()), (std::vector<int>{10, 31, 32, 20}));
    EXPECT_EQ(Ids(Book().cannotGetList()), (std::vector<int>{30}));
    ASSERT_EQ(Book().getList().size(), 1u);
    EXPECT_EQ(Book().getList()[0]->m_taskState, TaskState::TaskCanComplete);
    EXPECT_TRUE(Book().IsCompleteTask(501));
}

// A takeable task marks its start NPC and an accepted one its end NPC. With these rows main type 1
// gives mark 1, type 2 gives 2, type 3 gives 3 and type 5 gives 4, so the mark is not simply the
// type. An NPC without a task gives 0.
TEST_F(TaskManagerTest, NpcMarks) {
    TaskDef main = Row(1, 1, 1);
    main.m_startNpc = 11;
    TaskDef daily = Row(2, 3, 1);
    daily.m_startNpc = 13;
    TaskDef feed = Row(3, 2, 2, "2,1,1");
    feed.m_endNpc = 12;
    TaskDef order = Row(4, 5, 2, "2,1,1");
    order.m_endNpc = 14;
    Load({main, daily, feed, order});
    Init({1, 2}, {{3, 1}, {4, 1}});
    EXPECT_EQ(TaskManager::GetNpcState(11), 1);
    EXPECT_EQ(TaskManager::GetNpcState(12), 2);
    EXPECT_EQ(TaskManager::GetNpcState(13), 3);
    EXPECT_EQ(TaskManager::GetNpcState(14), 4);
    EXPECT_EQ(TaskManager::GetNpcState(99), 0);
}

// Handing in a main task whose next main task can be taken accepts it at once, once.
TEST_F(TaskManagerTest, AMainChainSendsOneAccept) {
    // The two rows are linked from both sides: the first names 2 as next, the second names 1 as
    // previous.
    TaskDef first = Row(1, 1, 2, "2,1,1");
    first.m_nextId = "2";
    TaskDef second = Row(2, 1, 1);
    second.m_prevId = "1";
    Load({first, second});
    Init({}, {{1, 1}});
    std::vector<int> phoney;
    // The listener is keyed by this object and a null second key; the removal at the end has to
    // pass the same pair to find it.
    UITBE::instance().AddEvent<std::shared_ptr<Task>>(
        TaskBroadcast::MainReceivePhoney, this, nullptr,
        [&](std::shared_ptr<Task> t) { phoney.push_back(t->taskId()); });
    sent->Clear();
    // This one call both records task 1 as finished and sends the accept for task 2; no server
    // reply is fed in between.
    Book().CompleteTask(1);
    const auto accepts = SentOf<ProtoNetWorkMessage::c2gs_accept_task>(kAccept);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].task_data_id(), 2);
    EXPECT_EQ(phoney, std::vector<int>{2});
    EXPECT_TRUE(Book().IsCompleteTask(1));
    // The lambda refers to the local vector, so it must be gone before the vector is destroyed.
    UITBE::instance().RemoveEvent<std::shared_ptr<Task>>(TaskBroadcast::MainReceivePhoney, this, nullptr);
}

// A jump over several bands releases every band passed.
TEST_F(TaskManagerTest, LevellingOverSeveralBandsReleasesEveryParkedBand) {
    // Level 19 is below both rows, 25 to 29 and 31 to 39. Both are parked in m_phasedDic rather
    // than put in the cannot-get list, which stays empty until the level rises.
    Player(19);
    TaskDef band2 = Row(1, 3, 2, "2,1,1");
    band2.m_minLevel = 25;
    band2.m_maxLevel = 29;
    TaskDef band3 = Row(2, 3, 2, "2,1,1");
    band3.m_minLevel = 31;
    band3.m_maxLevel = 39;
    Load({band2, band3});
    Init({1, 2});
    EXPECT_TRUE(Book().cannotGetList().empty());
    EXPECT_EQ(Book().m_phasedDic.size(), 2u);
    Player(31);
    // The player's level is already 31 when the check runs. Both bands are released: task 2 fits
    // 31 to 39 and can be taken, while task 1 ended at 29 and moves to the cannot-get list.
    Book().CheckByUpgrade(31);
    EXPECT_TRUE(Book().m_phasedDic.empty());
    EXPECT_EQ(Ids(Book().getCanList()), std::vector<int>{2});
    EXPECT_EQ(Ids(Book().cannotGetList()), std::vector<int>{1});
}

// Asking a guild task's state sends nothing; accepting it sends once however often it is asked.
TEST_F(TaskManagerTest, GuildStateQueriesSendNothingAndOneAcceptPerTask) {
    Load({Row(70, 4, 2, "2,1,1"), Row(71, 4, 2, "2,1,1")});
    Init({70, 71});
    ProtoNetWorkMessage::gs2c_guild_task list;
    // Task 71 is sent twice and ahead of 70, yet the list below holds it once and after 70, so
    // neither duplicates nor the order of arrival survive.
    for (auto [id, rank] : {std::pair{71, 2}, std::pair{70, 1}, std::pair{71, 3}}) {
        auto* g = list.add_guild_task_list();
        g->set_task_data_id(id);
        g->set_task_rank(rank);
    }
    Book().InitGuildTask(list);
    EXPECT_EQ(Book().GetGuildTaskList(), (std::vector<std::int32_t>{70, 71}));
    GuildInfo::instance().m_haveGuild = true;
    sent->Clear();
    EXPECT_TRUE(Book().GuildTaskCanShowRed()) << "a takeable guild task lights the dot";
    EXPECT_EQ(Book().GetGuildTaskState(70)->m_taskState, TaskState::TaskCanGet);
    EXPECT_TRUE(SentIds().empty());
    const auto task = Book().GetGuildTaskState(70);
    Book().IsAcceptGuildTask(task);
    // The first call has already moved the state on. Setting it back by hand shows that the single
    // accept does not depend on the state alone: the book also remembers that it asked.
    task->m_taskState = TaskState::TaskCanGet;
    Book().IsAcceptGuildTask(task);
    EXPECT_EQ(SentIds(), std::vector<int>{kAccept});
}

// Runs a reply through the real handler, so the test covers the path from message to book. The
// reply is copied into a new shared object, which lets the caller change and reuse its own
// message.
void Accepted(const ProtoNetWorkMessage::gs2c_accept_task& reply) {
    NetWorkMessage::Processergs2c_accept_task handler;
    handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_accept_task>(reply);
    handler.process();
}

// A refused accept leaves the guild task takeable, and taking it again sends a new accept.
TEST_F(TaskManagerTest, RefusedGuildAcceptCanBeTakenAgain) {
    Load({Row(70, 4, 2, "2,1,1")});
    Init({70});
    ProtoNetWorkMessage::gs2c_guild_task list;
    list.add_guild_task_list()->set_task_data_id(70);
    Book().InitGuildTask(list);
    int refreshes = 0;
    UIEM::instance().AddEvent<>(UIEventEnum::Guild_Task_Refresh, this, nullptr, [&] { ++refreshes; });
    sent->Clear();
    const auto task = Book().GetGuildTaskState(70);
    // The state changes to going as soon as the request is sent, before any answer, so a refusal
    // has to undo it.
    Book().IsAcceptGuildTask(task);
    EXPECT_EQ(task->m_taskState, TaskState::TaskGoing);
    ProtoNetWorkMessage::gs2c_accept_task refused;
    refused.set_task_data_id(70);
    refused.set_ret_code(2);
    Accepted(refused);
    EXPECT_EQ(Book().GetGuildTaskState(70)->m_taskState, TaskState::TaskCanGet);
    EXPECT_EQ(refreshes, 1) << "the guild window shows it takeable again";
    // A second accept goes out because the refusal also cleared the record of the first request.
    // In the previous test, where no refusal came, the repeated call sent nothing.
    Book().IsAcceptGuildTask(Book().GetGuildTaskState(70));
    EXPECT_EQ(SentIds(), (std::vector<int>{kAccept, kAccept}));
    // Granted this time: the task is under way.
    refused.set_ret_code(0);
    // Code 0 grants the request, and with it the task enters the accepted list.
    Accepted(refused);
    EXPECT_EQ(Book().GetGuildTaskState(70)->m_taskState, TaskState::TaskGoing);
    EXPECT_EQ(Ids(Book().getList()), std::vector<int>{70});
    UIEM::instance().RemoveEvent<>(UIEventEnum::Guild_Task_Refresh, this, nullptr);
}

// A bag change of the ore moves an accepted mining task by the ore held, not by the ore's id.
TEST_F(TaskManagerTest, MiningProgressIsTheOreInTheBag) {
    // The same number stands in the target below, which reads as kind 26, this ore, 10 pieces.
    constexpr int kOre = 40000123;
    Load({Row(80, 1, 26, "26,40000123,10")});
    Init({}, {{80, 0}});
    ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    bag.set_CurGridNum(10);
    auto ore = std::make_shared<Item>();
    ore->m_ItemID = kOre;
    ore->m_count = std::make_shared<Counter>(3);
    bag.AddItem(ore);
    // The book took the ore's id from the accepted task's target. It is asserted because the
    // progress calls below pass that same id.
    ASSERT_EQ(Book().m_GatherItemId, kOre);
    // The argument is the item id and not an amount. Were it used as the count, 40000123 would
    // pass 10 and complete the task; the bag holds 3, so the number must be 3.
    Book().UpgradeProgressGather(kOre);
    const auto task = Book().getList().front();
    EXPECT_FALSE(task->m_isComplete) << "3 of 10";
    EXPECT_EQ(task->m_taskTarget->Number(), 3);
    // The item in the bag is changed through the pointer the test kept, and the next call has to
    // read the bag again to see 10.
    ore->m_count = std::make_shared<Counter>(10);
    Book().UpgradeProgressGather(kOre);
    EXPECT_TRUE(task->m_isComplete);
    EXPECT_EQ(task->m_taskTarget->Number(), 10);
}

// The table gives 10 tasks a day and the VIP row allows 5 more, so 15 is the ceiling for the cases
// below.
TEST_F(TaskManagerTest, TheDailyBuyRule) {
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
    Load({Row(7, 3, 2, "2,1,1")});
    struct Case {
        int index, bought;
        bool canBuy, end;
    };
    // At 10 with none bought the base is used up, so one can be bought. At 12 with 2 bought, 10 +
    // 2 is used up again. At 12 with 3 bought one of 13 is left, so there is nothing to buy yet.
    // At 15 the ceiling of 10 + 5 is reached and the day ends, whatever was bought.
    for (const Case& c : {Case{10, 0, true, false}, Case{12, 2, true, false}, Case{12, 3, false, false},
                          Case{15, 0, false, true}}) {
        ProtoNetWorkMessage::gs2c_daily_task_info info;
        info.set_task_id(7);
        info.set_index(c.index);
        info.set_task_star(1);
        info.set_buy_count(c.bought);
        Book().InitDailyTask(info);
        EXPECT_EQ(Book().m_isCanBuyDailyTask, c.canBuy) << c.index << "/" << c.bought;
        EXPECT_EQ(Book().m_isEndDailyTask, c.end) << c.index << "/" << c.bought;
    }
}

// The branch pick: the first branch, or the next of a finished one; never without a maximum level.
TEST_F(TaskManagerTest, TheBranchPick) {
    TaskDef start = Row(201, 2, 2, "2,1,1");
    start.m_prevId = "0";
    start.m_nextId = "202";
    start.m_maxLevel = 99;
    TaskDef next = Row(202, 2, 2, "2,1,1");
    next.m_maxLevel = 99;
    // A starting branch like 201, since its previous id is 0, but its row sets no maximum level.
    // It is open in both halves of the test and is picked in neither.
    TaskDef open = Row(203, 2, 2, "2,1,1");
    open.m_prevId = "0";
    Load({start, next, open});
    TaskManager::instance().Destroy();
    // With 201 finished, its next id leads to 202, which has a maximum level and is therefore the
    // one accepted.
    Init({}, {}, {201});
    sent->Clear();
    Book().AcceptBranchTask();
    auto accepts = SentOf<ProtoNetWorkMessage::c2gs_accept_task>(kAccept);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].task_data_id(), 202);
    // 203 alone, with no upper level, is never taken.
    TaskManager::instance().Destroy();
    Init({}, {}, {201, 202});
    sent->Clear();
    Book().AcceptBranchTask();
    EXPECT_TRUE(SentIds().empty());
}

// The units' state updates feed the book: a level applied to any unit looks for a branch task, and
// the own camp change moves the accepted join-camp task.
TEST_F(TaskManagerTest, LevelAndCampUpdatesOfTheUnitsFeedTheBook) {
    // The range 25 to 99 is what the level steps below test: 24 stays outside, 25 is the first
    // level inside.
    TaskDef branch = Row(301, 2, 2, "2,1,1");
    branch.m_prevId = "0";
    branch.m_minLevel = 25;
    branch.m_maxLevel = 99;
    TaskDef camp = Row(302, 1, static_cast<int>(Task_Detai_Type::JoinCamp), "7,1");
    Load({branch, camp});
    TaskManager::instance().Destroy();
    Init({}, {{302, 0}});
    ASSERT_EQ(Ids(Book().getList()), std::vector<int>{302});
    ASSERT_FALSE(Book().getList()[0]->isComplete());
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    // The character is linked to its controller by hand, because the objects are built bare here
    // and the state changes go in through the controller.
    character->m_control = own->AddComponent<MainCharacterController>();
    sent->Clear();

    character->m_control->ChangeStates(UnitProperty::Level, 24, true);
    EXPECT_TRUE(SentOf<ProtoNetWorkMessage::c2gs_accept_task>(kAccept).empty()) << "below the range";
    character->m_control->ChangeStates(UnitProperty::Level, 25, true);
    auto accepts = SentOf<ProtoNetWorkMessage::c2gs_accept_task>(kAccept);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].task_data_id(), 301);
    // Another unit's level asks again, with the player's own level.
    sent->Clear();
    Engine::SceneObject* other = Engine::SceneObject::Create("other");
    auto* unit = other->AddComponent<MainCharacterController>();
    // Level 3 would fail the minimum of 25 if it were used, so the accept shows that the player's
    // own 25 was judged. Task 301 can be asked for again because no reply has confirmed the first
    // request.
    unit->ChangeStates(UnitProperty::Level, 3, false);
    EXPECT_EQ(SentOf<ProtoNetWorkMessage::c2gs_accept_task>(kAccept).size(), 1u);

    // No progress message is pushed, so the completion comes from the state change itself.
    character->m_control->ChangeStates(UnitProperty::CampID, 2, true);
    EXPECT_TRUE(Book().getList()[0]->isComplete()) << "the join-camp task moves with the camp";
}

// The nine handlers apply their messages; the hand-in codes react each in their own way.
TEST_F(TaskManagerTest, HandInCodes) {
    Load({Row(5, 2, 2, "2,1,1")});
    Init({}, {{5, 0}});
    std::vector<std::string> messages;
    UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                           [&](const std::string& t) { messages.push_back(t); });
    // The first text is a pattern and the second fills its {0}, which gives the "need room"
    // expected below.
    Text(304505043, "need {0}");
    Text(40007, "room");
    // All three codes leave the task in the accepted list. Code -6 is the one that shows a
    // message; 7 and -9 add none.
    for (int code : {-6, 7, -9}) {
        NetWorkMessage::Processergs2c_complete_task handler;
        ProtoNetWorkMessage::gs2c_complete_task reply;
        reply.set_task_data_id(5);
        reply.set_ret_code(code);
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_complete_task>(reply);
        handler.process();
        EXPECT_EQ(Book().getList().size(), 1u) << code;
    }
    EXPECT_EQ(messages, std::vector<std::string>{"need room"});
    // The return code is left unset and so reads as 0, which is success: the task leaves the
    // accepted list and counts as finished.
    NetWorkMessage::Processergs2c_complete_task done;
    ProtoNetWorkMessage::gs2c_complete_task ok;
    ok.set_task_data_id(5);
    done.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_complete_task>(ok);
    done.process();
    EXPECT_TRUE(Book().getList().empty());
    EXPECT_TRUE(Book().IsCompleteTask(5));
    UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
}

// The accept for the daily task sends nothing, so the single accept found belongs to the branch
// task. Its arguments land as 77 in npc_id and 10001 in npc_data_id, and the last argument, 2,
// gives is_bind 0. The daily hand-in puts its 3 into completed_double_type and leaves the NPC and
// the type at 0.
TEST_F(TaskManagerTest, RequestsCarryTheirFields) {
    Load({Row(5, 2, 2, "2,1,1"), Row(6, 3, 2, "2,1,1")});
    const auto branch = Task::Build(5);
    const auto daily = Task::Build(6);
    sent->Clear();
    TaskMsg::instance().SendAcceptTaskMsg(daily.get(), 1, 2, 1);
    TaskMsg::instance().SendAcceptTaskMsg(branch.get(), 77, 10001, 2);
    TaskMsg::instance().SendCompleteDailyTaskMsg(6, 3);
    const auto accepts = SentOf<ProtoNetWorkMessage::c2gs_accept_task>(kAccept);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].npc_id(), 77);
    EXPECT_EQ(accepts[0].npc_data_id(), 10001);
    EXPECT_EQ(accepts[0].is_bind(), 0);
    const auto done =
        SentOf<ProtoNetWorkMessage::c2gs_complete_task>(static_cast<int>(GameCode::cmd_c2gs_complete_task));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].completed_double_type(), 3);
    EXPECT_EQ(done[0].npc_data_id(), 0);
    EXPECT_EQ(done[0].completed_type(), 0);
}

// The tracker's six keys: an upgrade task that can be handed in leads, then main, branch, escort,
// transmigration, daily and order, equal tasks in gathered order.
TEST_F(TaskManagerTest, TheTrackersOrder) {
    // Builds a task without the tables. The row is a local that is gone once the lambda returns,
    // so the task must hold its own copy for its id to be read after the sort.
    const auto make = [](int id, Task_Type type, Task_Detai_Type kind, TaskState state) {
        auto t = std::make_shared<Task>();
        TaskDef row;
        row.m_id = id;
        t->OwnRow(row);
        t->m_taskMainType = type;
        t->m_taskType = kind;
        t->m_taskState = state;
        return t;
    };
    using K = Task_Detai_Type;
    std::vector<std::shared_ptr<Task>> list = {
        make(1, Task_Type::Order, K::Kill, TaskState::TaskGoing),
        make(2, Task_Type::Daily, K::Kill, TaskState::TaskGoing),
        make(3, Task_Type::Main, K::Upgrade, TaskState::TaskGoing),
        make(4, Task_Type::Feeder, K::Upgrade, TaskState::TaskCanComplete),
        make(5, Task_Type::Transmigration, K::Kill, TaskState::TaskGoing),
        make(6, Task_Type::Main, K::Kill, TaskState::TaskGoing),
        make(7, Task_Type::Feeder, K::Kill, TaskState::TaskGoing),
        make(8, Task_Type::Carriage, K::CarriageTask, TaskState::TaskGoing),
    };
    // A stable sort is needed because tasks with equal keys must stay as gathered, and OrderBefore
    // reports neither of them as first.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return MissionInterFace::OrderBefore(*a, *b); });
    // Task 4, an upgrade that can be handed in, leads. Task 3 is an upgrade too and a main task,
    // but it is still under way, which puts it last, behind even the order task.
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 6, 7, 8, 5, 2, 1, 3}));
}

// Resident tasks at entry: under way or used up are skipped; a later push puts an accepted one
// back to take with its new counts, or drops it when the day's count is reached.
TEST_F(TaskManagerTest, ResidentPushes) {
    Load({Row(60, 8, 2, "2,1,3"), Row(61, 8, 2, "2,1,3"), Row(62, 8, 2, "2,1,3")});
    Init({}, {{62, 1}});
    ProtoNetWorkMessage::gs2c_all_resident_task_info all;
    // Task 60 has 1 of 3 done and is offered. Task 61 has used 3 of 3, and 62 is already accepted,
    // so both are skipped.
    for (auto [id, done, max] : {std::tuple{60, 1, 3}, std::tuple{61, 3, 3}, std::tuple{62, 0, 3}}) {
        auto* r = all.add_all_resident_list();
        r->set_task_id(id);
        r->set_finish_count(done);
        r->set_max_count(max);
    }
    Book().InitResidentTask(all);
    EXPECT_EQ(Ids(Book().getCanList()), std::vector<int>{60});
    EXPECT_EQ(Book().getCanList()[0]->m_taskState, TaskState::TaskCanGet);
    EXPECT_EQ(Book().getCanList()[0]->FinishCount, 1);
    EXPECT_EQ(Book().getCanList()[0]->MaxCount, 3);
    EXPECT_TRUE(Book().hasResidentTask);

    const auto update = [](int id, int done, int max) {
        ProtoNetWorkMessage::gs2c_update_resident_task_info msg;
        auto* r = msg.mutable_resident_info();
        r->set_task_id(id);
        r->set_finish_count(done);
        r->set_max_count(max);
        NetWorkMessage::Processergs2c_update_resident_task_info handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_update_resident_task_info>(msg);
        handler.process();
    };
    // With 2 of 3 done the task leaves the accepted list and can be taken again for the last
    // round.
    update(62, 2, 3);
    EXPECT_TRUE(Book().getList().empty());
    const auto back = Book().m_canGetDic.Find(62);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)->FinishCount, 2);
    EXPECT_EQ((*back)->m_taskState, TaskState::TaskCanGet);
    // Accepting it again matters for the next push: that one has to remove an accepted task, not a
    // takeable one.
    Book().AcceptTask(62);
    update(62, 3, 3);
    EXPECT_TRUE(Book().getList().empty());
    EXPECT_FALSE(Book().hasResidentTask);
    // A push without its record changes nothing.
    NetWorkMessage::Processergs2c_update_resident_task_info empty;
    // The message has no resident record, so the handler must check for one before it reads any
    // counts.
    empty.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_update_resident_task_info>();
    empty.process();
    EXPECT_FALSE(Book().hasResidentTask);
}

// The weapon-soul task by its record: none for a finished one, talk tasks can be handed in at
// once, counted ones by their progress.
TEST_F(TaskManagerTest, TheWeaponSoulTaskQuery) {
    TableWriter w;
    // Row 1 is a talk task with an empty target; row 2 is counted and needs 5, the second number
    // of its target.
    for (auto [id, type, target] : {std::tuple{1, 1, ""}, std::tuple{2, 2, "2,5"}}) {
        WeaponSoulTaskDef row;
        row.m_iD = id;
        row.m_taskType = type;
        row.m_taskTarget = target;
        row.SavePublicData(w);
    }
    WeaponSoulTaskDefManagerInstance::instance().LoadBytes(w.Take());
    EXPECT_EQ(Book().GetWeaponSoulTask(nullptr), nullptr);
    // When no task is expected, the expected state and maximum are not compared, so their values
    // in that case are fillers.
    struct Case {
        int id, state, progress;
        bool some;
        TaskState expected;
        int max;
    };
    // State 1 means finished and gives no task, whatever the progress. The talk task can be handed
    // in at progress 0 with a maximum of 1. The counted one is going at 2 of 5 and can be handed
    // in at 5 of 5.
    for (const Case& c :
         {Case{2, 1, 0, false, TaskState::TaskYetComplete, 0},
          Case{1, 0, 0, true, TaskState::TaskCanComplete, 1}, Case{2, 0, 2, true, TaskState::TaskGoing, 5},
          Case{2, 0, 5, true, TaskState::TaskCanComplete, 5}}) {
        ProtoNetWorkMessage::gs2c_wuhun_task_info info;
        info.set_task_data_id(c.id);
        info.set_task_state(c.state);
        info.set_task_progress(c.progress);
        const auto task = Book().GetWeaponSoulTask(&info);
        ASSERT_EQ(task != nullptr, c.some) << c.id << "/" << c.progress;
        // The stored task follows each query, including a null result, so a finished record leaves
        // no earlier task behind.
        EXPECT_EQ(Book().m_currentWuHunTask, task);
        if (!task)
            continue;
        EXPECT_EQ(task->m_taskState, c.expected) << c.id << "/" << c.progress;
        EXPECT_EQ(task->MaxCount, c.max);
        EXPECT_EQ(task->FinishCount, c.progress);
    }
}

// On the demonstration map a multi-kill task counts every pushed kill and keeps its run going
// until the last one.
TEST_F(TaskManagerTest, AMultiKillTaskOnTheDemonstrationMap) {
    // The map type is a static that outlives the test, which is why the last line sets it back.
    SceneHelper::s_currentMapType = Map_Type::Demonstration;
    // Two kinds of target, 2 of the first and 3 of the second, add up to the count of 5 asserted
    // below.
    Load({Row(80, 1, 29, "29,20001,2;29,20002,3")});
    Init({}, {{80, 0}});
    const auto task = Book().getList().at(0);
    ASSERT_EQ(task->m_taskTarget->Count(), 5);
    for (int kills = 1; kills <= 5; ++kills) {
        // The run is started with no task before each push, so finding the task there afterwards
        // shows that this push put it back.
        TaskAutoProcess::instance().Start(nullptr);
        ProtoNetWorkMessage::gs2c_player_task_progress_changed push;
        push.set_task_data_id(80);
        // The pushed count is the total so far and not a step: the third push carries 3 and the
        // number becomes 3, not 1 + 2 + 3.
        push.mutable_progress_list()->set_cur_count(kills);
        NetWorkMessage::Processergs2c_player_task_progress_changed handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_player_task_progress_changed>(push);
        handler.process();
        EXPECT_EQ(task->m_taskTarget->Number(), kills);
        EXPECT_EQ(task->m_taskState, kills < 5 ? TaskState::TaskGoing : TaskState::TaskCanComplete) << kills;
        // The fifth kill completes the task, so the run is not expected to hold it any more and is
        // left unchecked.
        if (kills < 5) {
            EXPECT_EQ(TaskAutoProcess::instance().AutoTask(), task.get()) << kills;
        }
    }
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
}

}  // namespace
