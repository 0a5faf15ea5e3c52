/*
 * Runs Task::Process on a task built from one table row and checks what it leaves in shared state:
 * a walk in TaskAutoRoute, a run in TaskAutoProcess, the shoe use in AutoRealize, and the task
 * itself in Task::g_data and TaskNpc::g_data. Two more tests follow that remembered task as
 * Task::Keep or a teleport handler resumes it. The last test leaves tasks aside and checks which
 * mine is picked for gathering. Since the state is static or held by singletons, tests clear what
 * an earlier step could have left before they check it.
 */
#include "tasks/TaskTestSupport.h"

#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitCreater.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/model/Task.h"
#include "tasks/npc/TaskNpc.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/MapData.h"
#include "world/units/MineManager.h"
#include "world/units/NPCBase.h"
#include "world/units/UnitProcessers.h"

namespace {

class TaskProcessTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        // Both holders are static and outlive a test, so a task left in one of them would spoil
        // the checks for null.
        TaskNpc::g_data.reset();
        Task::g_data.reset();
        // The task points lie on the current map: a transfer is not needed to reach them.
        GameGlobalData::instance().mapData().m_mapID = 1001;
    }
    void TearDown() override {
        TaskNpc::g_data.reset();
        Task::g_data.reset();
        TaskTest::TearDown();
    }
    // The row has the fixed id 50, which is why the tests expect m_useId to be 50. The state is
    // written after Build, so a case can start in whichever state it needs without a server
    // message.
    static std::shared_ptr<Task> Make(int type, int kind, std::string target, std::string path,
                                      TaskState state) {
        TaskDef row = Row(50, type, kind, std::move(target));
        row.m_path = std::move(path);
        Load({row});
        auto task = Task::Build(50);
        task->m_taskState = state;
        return task;
    }
    Engine::TestWorld world;
};

constexpr const char* kWays = "1001,1,0,1;1001,2,0,2;1001,3,0,3";

// What the auto-go routes to, by state and kind, and what it notes for the transfer and the dialogue.
TEST_F(TaskProcessTest, RoutesByStateAndKind) {
    struct Case {
        const char* name;
        int type, kind;
        const char* target;
        const char* path;
        TaskState state;
        bool canTrans, oneKey;
        bool routes, featured;
    };
    // The two resident kill rows differ only in canTrans: type 8 gets a walk when it is true and
    // none when it is false. A task to take or hand in is featured even when no walk starts; a
    // going or finished one is not.
    const Case cases[] = {
        {"hand in", 1, 2, "2,1,1", kWays, TaskState::TaskCanComplete, false, false, true, true},
        {"hand in without a point", 1, 2, "2,1,1", "", TaskState::TaskCanComplete, false, false, false, true},
        {"resident kill by the run", 8, 2, "2,1,1", kWays, TaskState::TaskCanComplete, false, false, false,
         true},
        {"resident kill by a tap", 8, 2, "2,1,1", kWays, TaskState::TaskCanComplete, true, false, true, true},
        {"take", 1, 1, "1", kWays, TaskState::TaskCanGet, false, false, true, true},
        {"target", 1, 2, "2,1,5", kWays, TaskState::TaskGoing, false, false, true, false},
        {"daily one-key", 3, 2, "2,1,5", kWays, TaskState::TaskGoing, false, true, false, false},
        {"finished", 1, 2, "2,1,5", kWays, TaskState::TaskYetComplete, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share these singletons. Without the reset, the walk started by "hand in" would
        // still be enabled in "hand in without a point", which expects none.
        TaskAutoRoute::instance().Reset();
        TaskNpc::g_data.reset();
        auto task = Make(c.type, c.kind, c.target, c.path, c.state);
        task->canTrans = c.canTrans;
        task->isOnKeyFinish = c.oneKey;
        task->Process();
        EXPECT_EQ(Task::g_data, task);
        EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::Task);
        EXPECT_EQ(AutoRealize::instance().m_useId, 50);
        EXPECT_EQ(TaskAutoRoute::instance().enabled(), c.routes);
        EXPECT_EQ(TaskNpc::g_data == task, c.featured);
    }
}

// A target at the origin is worked where the player stands: the kill target starts the run.
TEST_F(TaskProcessTest, ATargetAtTheOriginWorksAtOnce) {
    // Only the third point is zeroed, because that is the one a going task heads for; the first
    // two stay away from the origin.
    auto task = Make(1, 2, "2,1,5", "1001,1,0,1;1001,2,0,2;1001,0,0,0", TaskState::TaskGoing);
    task->Process();
    EXPECT_FALSE(TaskAutoRoute::instance().enabled());
    EXPECT_EQ(TaskAutoProcess::instance().AutoTask(), task.get());
}

// Keep resumes the task last processed once and forgets it.
TEST_F(TaskProcessTest, KeepResumesOnce) {
    auto task = Make(1, 2, "2,1,5", kWays, TaskState::TaskGoing);
    task->Process();
    // Clearing the run first means that a task found there afterwards was put back by Keep, not
    // left over from Process.
    TaskAutoProcess::instance().Start(nullptr);
    Task::Keep();
    EXPECT_EQ(TaskAutoProcess::instance().AutoTask(), task.get());
    EXPECT_EQ(Task::g_data, nullptr);
    // Process does not feature a going task, so this value comes from Keep.
    EXPECT_EQ(TaskNpc::g_data, task);
    TaskAutoProcess::instance().Start(nullptr);
    Task::Keep();
    EXPECT_EQ(TaskAutoProcess::instance().AutoTask(), nullptr);
}

// A teleport made for a task resumes the task's walk 0.23 s later, once.
TEST_F(TaskProcessTest, ATeleportForTheTaskResumesItLater) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Player");
    auto* player = o->AddComponent<MainCharacterController>();
    o->AddComponent<MainCharacter>()->m_control = player;
    player->Info().m_ID = 77;
    auto task = Make(1, 2, "2,1,5", kWays, TaskState::TaskGoing);
    task->Process();
    // The handler acts on this mark. It turns it to None at once, while the walk itself waits for
    // the timer.
    ASSERT_EQ(AutoRealize::instance().m_useType, eShoesUseType::Task);
    TaskAutoProcess::instance().Start(nullptr);
    NetWorkMessage::Processergs2c_teleport handler;
    ProtoNetWorkMessage::gs2c_teleport jump;
    jump.set_id(77);
    handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_teleport>(jump);
    handler.process();
    EXPECT_EQ(AutoRealize::instance().m_useType, eShoesUseType::None);
    // The world clock moves before the timers are updated, so a timer due in this frame sees the
    // new time.
    const auto step = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1, 0.02f);
            TimeTaskManager::instance().Update();
        }
    };
    step(10);  // 0.2 s
    EXPECT_EQ(TaskAutoProcess::instance().AutoTask(), nullptr);
    step(3);  // 0.26 s
    EXPECT_EQ(TaskAutoProcess::instance().AutoTask(), task.get());
    EXPECT_EQ(Task::g_data, nullptr);
    TaskAutoProcess::instance().Start(nullptr);
    // Another 0.6 s is more than twice the delay, so a repeating timer would show up here.
    step(30);
    EXPECT_EQ(TaskAutoProcess::instance().AutoTask(), nullptr);
    // The timer handle is static and the fixture does not clear it, so it is dropped here.
    Task::m_taskKeepTime.reset();
}

// The nearest mine is clicked; of two at the same distance the one listed first.
TEST_F(TaskProcessTest, TheNearestMineAndATie) {
    // With no player and no mines yet, the call has to report false.
    EXPECT_FALSE(TaskManager::instance().GatherBlackIronOreTask());
    Engine::SceneObject* o = Engine::SceneObject::Create("Player");
    auto* player = o->AddComponent<MainCharacterController>();
    o->AddComponent<MainCharacter>()->m_control = player;
    std::vector<NPCMine*> mines;
    // Seen from the player at the origin the distances are 5, 3 and 3. The mines at -3 and 3 tie,
    // and index 1 wins because a later mine must be strictly nearer to replace it.
    for (float x : {5.0f, -3.0f, 3.0f}) {
        auto* mine = OrrinCommon::GameUnitCreater::CreateGameUnit<NPCMine>();
        mine->transform()->set_position({x, 0, 0});
        MineManager::instance().MineList.emplace_back(mine);
        mines.push_back(mine);
    }
    EXPECT_TRUE(TaskManager::instance().GatherBlackIronOreTask());
    EXPECT_FLOAT_EQ(mines[0]->mDistance, 5);
    EXPECT_FLOAT_EQ(mines[1]->mDistance, 3);
    EXPECT_FLOAT_EQ(mines[2]->mDistance, 3);
    EXPECT_EQ(MineManager::instance().CurMine(), mines[1]);
}

}  // namespace
