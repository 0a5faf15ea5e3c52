#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "MineRounds.h"
#include "config/ItemDefManager.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "net/MapServer.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "tasks/TaskManager.h"
#include "tasks/model/Task.h"
#include "tasks/model/TaskTarget.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

// The sample guild mining task (task row 4002: target kind 26, three of item row 40100001, iron
// ore) against the local server: a role founds a guild, is offered the guild's tasks, takes the
// mining task and digs three rounds; each round's ore reaches the bag through the server's bag
// pushes, and the task counts the ore held until it is complete.
class MiningTaskRoadTest : public InWorldRoadTest {
protected:
    static constexpr int kMiningTask = 4002;
    static constexpr int kOre = DevServer::MineRounds::kOreItemId;
    // The town's mine (NpcDef 10006), whose thirty ore last three rounds.
    static constexpr int kMine = 10006;

    void SetUp() override {
        InWorldRoadTest::SetUp();
        LoadPacked(TaskDefManagerInstance::instance());
        LoadPacked(ItemDefManagerInstance::instance());
        if (HasFatalFailure())
            return;
        EnterWorld(server, "miner", "Minero");
    }

    static std::shared_ptr<Task> Taken() {
        for (const auto& task : TaskManager::instance().getList())
            if (task->taskId() == kMiningTask)
                return task;
        return nullptr;
    }
    static std::int64_t Held() {
        return GameGlobalData::instance().playerData().m_items.GetPackageIDItemNum(kOre);
    }

    // One round as the mine manager runs it: leave to dig, ten seconds, the report.
    bool DigOneRound() {
        const std::int64_t before = Held();
        ProtoNetWorkMessage::c2gs_pre_mine pre;
        pre.set_npc_id(kMine);
        MapServer::instance().Send(&pre, GameCode::cmd_c2gs_pre_mine);
        const auto due = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(DevServer::MineRounds::kRoundMs + 300);
        FrameUntil([due] { return std::chrono::steady_clock::now() >= due; }, 100000);
        ProtoNetWorkMessage::c2gs_mine mine;
        mine.set_npc_id(kMine);
        MapServer::instance().Send(&mine, GameCode::cmd_c2gs_mine);
        return FrameUntil([before] { return Held() == before + 1; }, 1500);
    }

    DevServerProcess server;
};

TEST_F(MiningTaskRoadTest, TheTaskCountsTheOreDugIntoTheBag) {
    ASSERT_FALSE(HasFatalFailure());
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Diggers");
    MapServer::instance().Send(&create, GameCode::cmd_c2gs_create_league);
    TaskManager& tasks = TaskManager::instance();
    ASSERT_TRUE(FrameUntil(
        [&tasks] {
            for (const auto& task : tasks.getCanList())
                if (task->taskId() == kMiningTask)
                    return true;
            return false;
        },
        1500))
        << "the founder is offered the guild mining task";

    ProtoNetWorkMessage::c2gs_accept_task accept;
    accept.set_task_data_id(kMiningTask);
    MapServer::instance().Send(&accept, GameCode::cmd_c2gs_accept_task);
    ASSERT_TRUE(FrameUntil([] { return Taken() != nullptr; }, 1500));
    const std::shared_ptr<Task> task = Taken();
    ASSERT_EQ(task->m_taskType, Task_Detai_Type::Mining);
    EXPECT_EQ(tasks.m_GatherItemId, kOre);
    EXPECT_EQ(task->m_taskTarget->Number(), 0);
    EXPECT_FALSE(task->m_isComplete);

    // A mine is dug where it stands (27, 9.5 in town): the role is put beside it.
    server.Command("teleport 0 28 9.5");
    ASSERT_FALSE(server.WaitFor("ok teleport", 5000).empty());
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(DigOneRound()) << "round " << round << ": ore held " << Held();
        // The count is the ore in the bag, not the ore's item id.
        EXPECT_EQ(task->m_taskTarget->Number(), round);
        EXPECT_EQ(task->m_isComplete, round == 3) << "round " << round;
    }
}

}  // namespace
