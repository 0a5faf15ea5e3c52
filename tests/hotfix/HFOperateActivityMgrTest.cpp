/*
 * Tests OperateActivityMgr together with the hot-update module that holds its logic. Three tests
 * load the built module, then send definitions, progress, claim answers or a ranking frame and
 * look at the manager's lists and events. The last test loads nothing and expects calls into the
 * module to be logged and to return empty or false results. Whether an activity is open depends on
 * the date, so the fixture pins the server time and the time zone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/QuDaoCPMgr.h"
#include "app/WinMain.h"
#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "core/hotfix/HotFixManager.h"
#include "helpers/DateTime.h"
#include "helpers/TimeUtility.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/module/Host.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"

namespace {

namespace fs = std::filesystem;
using Engine::Module::Bytes;
using Engine::Module::Host;
using Engine::Module::Value;
using ProtoNetWorkMessage::operate_activity;

const fs::path kBuiltModule = fs::path(ORRIN_BINARY_DIR) / "resources" / "HotFix" / "OtherGameRes.so";

// The operate activities' core in the shipped module, and the manager without it.
class HFOperateActivityMgrTest : public ::testing::Test {
protected:
    // The module is not loaded here, because the last test needs the manager without it; the
    // others call LoadShippedModule first.
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // All three switches are turned on, since a test below counts logged lines.
        DebugHelper::m_debug = DebugHelper::m_debugWarn = DebugHelper::m_debugError = true;
        TimeUtility::PinTimeZone(0);
        // Noon on a day inside the range that Definitions uses, 20260101 to 20260110, with the
        // zone pinned to 0, so neither the machine's clock nor its region can change what is open.
        WinMain::PinServerTime(DateTime::FromParts(2026, 1, 5, 12).milliseconds());
    }
    void TearDown() override {
        // The pins are static and would otherwise reach tests that run later in the same process.
        // An empty optional removes them.
        WinMain::PinServerTime(std::nullopt);
        TimeUtility::PinTimeZone(std::nullopt);
        Host::Reset();
    }
    // Copies the built module into this world's resources and loads it; the file must be there
    // before LoadAppDomain, and one frame is run afterwards.
    void LoadShippedModule() {
        ASSERT_TRUE(fs::is_regular_file(kBuiltModule)) << "the hot-update module is not built";
        fs::create_directories(world.resources() / "HotFix");
        fs::copy_file(kBuiltModule, world.resources() / "HotFix" / "OtherGameRes.so");
        HotFixManager::instance()->LoadAppDomain();
        world.Step();
    }
    // Four activities of different kinds, each with a prize 7 limited to 3. Tests rely on the
    // order: entry 0 is the mall, which one test gives other dates, and entry 3 is kind 301.
    static ProtoNetWorkMessage::gs2c_operate_activity_info Definitions() {
        ProtoNetWorkMessage::gs2c_operate_activity_info msg;
        for (const auto& [id, kind] :
             std::vector<std::pair<int, int>>{{1, 101}, {2, 215}, {3, 205}, {4, 301}}) {
            operate_activity* act = msg.add_activitys();
            act->set_activity_id(id);
            act->set_activity_type(kind);
            act->set_start_time(20260101);
            act->set_end_time(20260110);
            act->set_receive_time(20260110);
            auto* prize = act->add_prizes();
            prize->set_prize_id(7);
            prize->set_limit(3);
        }
        return msg;
    }

    Engine::TestWorld world;
};

TEST_F(HFOperateActivityMgrTest, WithTheModule_DefinitionsRefillTheListAndAMallClaimNamesItsPrize) {
    LoadShippedModule();
    OperateActivityMgr& mgr = OperateActivityMgr::instance();
    // A leftover entry that the new definitions must wipe out: appending to the list would give
    // five entries instead of four.
    mgr.ActivityDefList().push_back(operate_activity());
    std::vector<bool> timeLimitButton;
    // Subscribed before RecData, which raises the event while it handles the definitions.
    UIEM::instance().AddEvent<bool>(UIEventEnum::TimeLimitActivityState, this, this,
                                    [&](bool show) { timeLimitButton.push_back(show); });
    mgr.RecData(Definitions());
    ASSERT_EQ(mgr.ActivityDefList().size(), 4u) << "kinds without a page are stored too";
    EXPECT_EQ(mgr.ActivityDefList()[3].activity_type(), 301);
    EXPECT_EQ(timeLimitButton, std::vector<bool>{true}) << "the channel recharge has a page";
    EXPECT_NE(mgr.m_timeTask, nullptr) << "the daily refresh is armed";

    std::vector<std::int32_t> exchanged;
    UIEM::instance().AddEvent<std::int32_t, ProtoNetWorkMessage::operate_activity_prize>(
        UIEventEnum::DuiHuan, this, &exchanged,
        [&](std::int32_t id, const ProtoNetWorkMessage::operate_activity_prize& prize) {
            exchanged.push_back(id);
            // The answer below carries only ids, so a limit of 3 shows that the prize was looked
            // up in the stored definitions.
            EXPECT_EQ(prize.limit(), 3);
        });
    ProtoNetWorkMessage::gs2c_operate_activity_reward reply;
    reply.set_activity_id(1);
    reply.set_prize_id(7);
    // The return code was never set and reads as 0, so this answer counts as granted.
    mgr.RecTakeReward(reply);
    EXPECT_EQ(exchanged, std::vector<std::int32_t>{7});
    // Only the code changes; activity and prize still match, so the refusal alone must keep the
    // event from being raised.
    reply.set_ret_code(4);
    mgr.RecTakeReward(reply);
    EXPECT_EQ(exchanged.size(), 1u) << "a refused exchange changes nothing";

    ProtoNetWorkMessage::gs2c_operate_activity_data progress;
    auto* record = progress.add_activity_db();
    record->set_activity_id(2);
    record->set_value1(5);
    // No progress was stored for activity 2 before, so the record has to be added and then found
    // by its activity id.
    mgr.RecOperate_activity_data(progress);
    ASSERT_NE(mgr.GetActivityDataById(2), nullptr);
    EXPECT_EQ(mgr.GetActivityDataById(2)->value1(), 5);
}

// The operator opens the mall's season while the player plays: the mall the manager holds is the
// one the new definitions date, not the ended copy of the list before.
TEST_F(HFOperateActivityMgrTest, WithTheModule_NewDefinitionsReplaceTheHeldMall) {
    LoadShippedModule();
    OperateActivityMgr& mgr = OperateActivityMgr::instance();
    ProtoNetWorkMessage::gs2c_operate_activity_info ended = Definitions();
    // All three dates lie before the pinned day, including the last day for claims, so this mall
    // is over in every respect.
    ended.mutable_activitys(0)->set_start_time(20251201);
    ended.mutable_activitys(0)->set_end_time(20251210);
    ended.mutable_activitys(0)->set_receive_time(20251212);
    mgr.RecData(ended);
    EXPECT_FALSE(mgr.DaiBiMallIsOpen());
    // The answer is not checked. What counts is that the manager now holds the ended mall, so the
    // next definitions have something to replace.
    mgr.HaveCanDuiHuanInDaiBiMall();
    ASSERT_NE(mgr.CurrentDaiBiMallAct(), nullptr);
    EXPECT_EQ(mgr.CurrentDaiBiMallAct()->end_time(), 20251210);
    // The same activity id arrives with new dates. The pinned day falls between them, so the mall
    // must read as open, and the held copy must end on 20260110 instead of 20251210.
    mgr.RecData(Definitions());
    EXPECT_TRUE(mgr.DaiBiMallIsOpen());
    ASSERT_NE(mgr.CurrentDaiBiMallAct(), nullptr);
    EXPECT_EQ(mgr.CurrentDaiBiMallAct()->end_time(), 20260110);
}

TEST_F(HFOperateActivityMgrTest, WithTheModule_TheRankListFrameReachesTheManagerOnTheMainThread) {
    LoadShippedModule();
    ProtoNetWorkMessage::gs2c_operate_activity_cost_rank_list list;
    auto* entry = list.add_rank_lists();
    entry->set_rank(1);
    entry->set_name("top");
    // The frame is serialised by hand and enters through the module's static entry point, as a
    // network message would, instead of through the manager.
    const std::string body = list.SerializeAsString();
    const Value args[2] = {Value(std::int32_t{32280}), Value(Bytes(body.begin(), body.end()))};
    HotFixManager::CallStaticMethod("HotFix.Network.ProcessHelper", "ProcessMsg", args);
    EXPECT_EQ(QuDaoCPMgr::instance().GetQuDaoCPRankDataInfo(1), nullptr)
        << "not before the main thread runs it";
    // Runs the action the module queued; until then the ranking is unchanged, as the check above
    // shows.
    ActionList::instance().Update();
    ASSERT_NE(QuDaoCPMgr::instance().GetQuDaoCPRankDataInfo(1), nullptr);
    EXPECT_EQ(QuDaoCPMgr::instance().GetQuDaoCPRankDataInfo(1)->name(), "top");
}

TEST_F(HFOperateActivityMgrTest, WithoutTheModule_EveryCallIsALoggedNoOp) {
    OperateActivityMgr& mgr = OperateActivityMgr::instance();
    // Starts the log afresh, so that the count at the end covers only the calls below.
    Engine::Log::Clear();
    mgr.RecData(Definitions());
    EXPECT_TRUE(mgr.ActivityDefList().empty()) << "every kind reads as having no activity";
    // Asks the module directly, past the manager: with no module to answer, a call that returns
    // bool gives false.
    EXPECT_FALSE(HotFixManager::CallStaticMethod<bool>(OperateActivityMgr::kCore, "CheckDotState"));
    EXPECT_FALSE(mgr.DaiBiMallIsOpen());
    // A lower bound, not an exact number, because one manager call may make more than one logged
    // attempt to reach the module.
    EXPECT_GE(Engine::Log::Count("HotFix.HFOperateActivityMgr"), 2u);
}

}  // namespace
