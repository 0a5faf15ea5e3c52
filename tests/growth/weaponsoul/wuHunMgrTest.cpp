/*
 * Runs the weapon soul task manager against a six-row task chain, with server replies delivered
 * through their processors. Requests are read back from the sent list, while replies change the
 * manager, the player and the task list, and recorded events show what was announced. State
 * carries over from step to step inside a test, so the order of replies matters: a task reply
 * raises different events when it repeats the current task or follows an activation.
 */
#include "../../items/tips/TipsTestSupport.h"
#include "../wings/WingTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/TasksGuide.h"
#include "equip/suits/UIEquipHandbook.h"
#include "growth/weaponsoul/WuHunProcessers.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"

namespace {

constexpr std::int64_t kNow = 1700000000;

// Soul type 1: 101 to 103; soul type 2: 201, 202; soul type 3: 301 (the chain's end).
class wuHunMgrTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        wuHunMgr::instance().Destroy();
        TaskManager::instance().Destroy();
        // Server time is in milliseconds, the opening time in seconds; the server opened 10 days
        // and 60 seconds ago, past the day limit of 5.
        WinMain::set_ServerTime(kNow * 1000 + 100);
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow - 10 * 86400 - 60);
        Consts({Const(133, 5)});
        TableWriter u;
        UnlockDef unlock;
        unlock.m_id = 38;
        unlock.m_level = 40;
        unlock.SavePublicData(u);
        UnlockDefManagerInstance::instance().LoadBytes(u.Take());
        TableWriter w;
        // The columns are id, next id, soul type and kind. A task closes its soul type when the
        // next row has another type: 102 to 103 stays in type 1, 103 to 201 leaves it, and 301 has
        // no next row.
        for (auto [id, next, soul, kind] : {std::tuple{101, 102, 1, 1},
                                            {102, 103, 1, 3},
                                            {103, 201, 1, 2},
                                            {201, 202, 2, 2},
                                            {202, 301, 2, 2},
                                            {301, 0, 3, 2}}) {
            WeaponSoulTaskDef row;
            row.m_iD = id;
            row.m_nextID = next;
            row.m_soulTpye = soul;
            row.m_taskType = kind;
            row.m_taskTarget = "7,5";
            row.SavePublicData(w);
        }
        WeaponSoulTaskDefManagerInstance::instance().LoadBytes(w.Take());
        for (UIEventEnum key : {UIEventEnum::WeaponSoulChange, UIEventEnum::WeaponSoulTaskChange,
                                UIEventEnum::WeaponSoulCountChange})
            UIEM::instance().AddEvent<std::int32_t>(key, this, nullptr, [this, key](std::int32_t v) {
                events.emplace_back(static_cast<int>(key), v);
            });
        UITBE::instance().AddEvent<std::int32_t>(TaskBroadcast::TaskListChange, this, nullptr,
                                                 [this](std::int32_t) { ++listChanges; });
    }
    void TearDown() override {
        for (UIEventEnum key : {UIEventEnum::WeaponSoulChange, UIEventEnum::WeaponSoulTaskChange,
                                UIEventEnum::WeaponSoulCountChange})
            UIEM::instance().RemoveEvent<std::int32_t>(key, this, nullptr);
        UITBE::instance().RemoveEvent<std::int32_t>(TaskBroadcast::TaskListChange, this, nullptr);
        wuHunMgr::instance().Destroy();
        TipsTest::TearDown();
    }
    static wuHunMgr& Mgr() { return wuHunMgr::instance(); }
    void Info(int id, int state, int progress = 0) {
        ProtoNetWorkMessage::gs2c_wuhun_task_info info;
        info.set_task_data_id(id);
        info.set_task_state(state);
        info.set_task_progress(progress);
        Deliver<NetWorkMessage::Processergs2c_wuhun_task_info>(info);
    }
    static constexpr int kChange = static_cast<int>(UIEventEnum::WeaponSoulChange);
    static constexpr int kTasks = static_cast<int>(UIEventEnum::WeaponSoulTaskChange);
    static constexpr int kCount = static_cast<int>(UIEventEnum::WeaponSoulCountChange);
    // Pairs of event and value in the order raised; the value is a soul type for the first two
    // events and a task id for the count event.
    std::vector<std::pair<int, int>> events;
    int listChanges = 0;
};

TEST_F(wuHunMgrTest, OpenByServerDayThenLevel) {
    Text(1011422, "day {0}");
    Text(1011555, "need ");
    Text(10113, "lv{0}");
    Text(60103, "!");
    struct Case {
        int days, level;
        bool open;
        const char* tip;
    };
    // The opening day counts as day 1: 4 days and 60 seconds after opening is day 5 and passes,
    // while 3 days is day 4 and fails. The last case has days enough and misses level 40 by one.
    for (const Case& c :
         {Case{4, 40, true, ""}, Case{3, 40, false, "day 5"}, Case{10, 39, false, "need lv40!"}}) {
        ActivityManager::instance().openServerTime = static_cast<std::int32_t>(kNow - c.days * 86400 - 60);
        Player().m_info.m_level = c.level;
        // IsOpen sets the tip as it judges, so it has to run before the tip is read.
        EXPECT_EQ(Mgr().IsOpen(), c.open) << c.days;
        EXPECT_EQ(Mgr().m_noOpenTips, c.tip);
    }
}

TEST_F(wuHunMgrTest, ChainEndAtFirstReplyReadsAsTheLastTaskFinished) {
    sent.Clear();
    Mgr().RequestCurTaskInfo();
    EXPECT_EQ(SentIds(), std::vector<int>{19023});
    // Id 0 is taken as the end of the chain: the manager falls back to row 301, the one with no
    // next row, and gives it state 1. A finished task is not put on the task list.
    Info(0, 0);
    ASSERT_TRUE(Mgr().curTaskInfo);
    EXPECT_EQ(Mgr().curTaskInfo->task_data_id(), 301);
    EXPECT_EQ(Mgr().curTaskInfo->task_state(), 1);
    EXPECT_EQ(Mgr().m_preTaskId, 301);
    EXPECT_TRUE(TaskManager::instance().m_getDic.empty());
    EXPECT_EQ(listChanges, 1);
}

TEST_F(wuHunMgrTest, TaskChangesProgressActivationAndCanNext) {
    Player().m_info.m_level = 50;
    Mgr().RequestCurTaskInfo();
    Mgr().CanNext = true;
    Info(101, 0);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{kChange, 1}, {kTasks, 1}}));
    EXPECT_TRUE(TaskManager::instance().m_getDic.ContainsKey(101));
    EXPECT_TRUE(Mgr().CanShowDot()) << "the first task lights the dot while under way";
    events.clear();
    listChanges = 0;
    // Progress: the task list keeps still.
    Info(101, 0, 1);
    // The id is the one already held, so this is progress: no soul change is announced, and the
    // count event names the task.
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{kTasks, 1}, {kCount, 101}}));
    EXPECT_EQ(listChanges, 0);

    Info(102, 1);
    EXPECT_FALSE(Mgr().CanShowDot()) << "finished, followed by the same soul type";
    Info(103, 1);
    EXPECT_TRUE(Mgr().CanShowDot()) << "the last of its soul type";

    // Activation: the next task shows as the soul type just activated.
    Mgr().m_CurWuHunId = 1;
    sent.Clear();
    Mgr().RequsetActiveWuHun();
    EXPECT_EQ(SentAs<ProtoNetWorkMessage::c2gs_active_wuhun>(19029).at(0).wuhun_data_id(), 1);
    // The refusal comes first, to show that its code 2 gives a message and leaves CanNext set. The
    // default reply after it has code 0 and counts as success.
    ProtoNetWorkMessage::gs2c_active_wuhun refused;
    refused.set_ret_code(2);
    WatchMessages();
    Deliver<NetWorkMessage::Processergs2c_active_wuhun>(refused);
    EXPECT_EQ(messages, std::vector<std::string>{"未满足激活条件"});
    EXPECT_TRUE(Mgr().CanNext);
    Deliver<NetWorkMessage::Processergs2c_active_wuhun>(ProtoNetWorkMessage::gs2c_active_wuhun());
    EXPECT_EQ(Player().m_wuHun, 1);
    EXPECT_FALSE(Mgr().CanNext);
    events.clear();
    // Row 201 has soul type 2, yet both events carry 1, because the activation left CanNext false.
    // Handling this reply sets CanNext again, so the exception lasts for one task.
    Info(201, 0);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{kChange, 1}, {kTasks, 1}}));
    EXPECT_TRUE(Mgr().CanNext);
    EXPECT_FALSE(TaskManager::instance().m_getDic.ContainsKey(103));
}

TEST_F(wuHunMgrTest, RewardOpensTheHandbookOnlyAtTheEndOfASoulType) {
    Mgr().RequestCurTaskInfo();
    Info(102, 1);
    ProtoNetWorkMessage::gs2c_complete_wuhun_task reward;
    reward.set_task_data_id(102);
    Deliver<NetWorkMessage::Processergs2c_complete_wuhun_task>(reward);
    EXPECT_TRUE(Mgr().CanAutoAccept);
    EXPECT_FALSE(ui().GetUI<UIEquipHandbook>());
    // Row 102 is followed by 103 of the same soul type, so the next task may be accepted
    // automatically; 103 ends the type and brings up the handbook instead.
    reward.set_task_data_id(103);
    Deliver<NetWorkMessage::Processergs2c_complete_wuhun_task>(reward);
    EXPECT_FALSE(Mgr().CanAutoAccept);
    EXPECT_TRUE(ui().GetUI<UIEquipHandbook>());
    EXPECT_EQ(Mgr().equipHandBookType, 3);
    // A refusal, and a reply naming no row, change nothing.
    Mgr().CanAutoAccept = true;
    // The message still names 103, which would clear the flag if the refusal were handled as a
    // success. The code then goes back to 0, so that the unknown id is tested by itself.
    reward.set_ret_code(1);
    Deliver<NetWorkMessage::Processergs2c_complete_wuhun_task>(reward);
    reward.set_ret_code(0);
    reward.set_task_data_id(999);
    Deliver<NetWorkMessage::Processergs2c_complete_wuhun_task>(reward);
    EXPECT_TRUE(Mgr().CanAutoAccept);
}

}  // namespace
