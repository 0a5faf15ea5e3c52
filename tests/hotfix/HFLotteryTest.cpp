/*
 * Feeds raw draw messages to the hot-update module's static ProcessMsg and checks what reaches the
 * native side. The test plays the network worker: a good body is parsed at once, but its effect
 * waits in ActionList until Update runs it, as the main thread would. The turntable tests follow
 * that path into ActivityManager and the UI events, while frames the module drops must leave
 * nothing queued. Any check of an effect therefore needs ActionList's Update after ProcessMsg.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "activity/hub/ActivityManager.h"
#include "activity/lottery/Turntable.h"
#include "config/ActivityDefManager.h"
#include "core/ActionList.h"
#include "core/hotfix/HotFixManager.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/module/Host.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"

namespace {

namespace fs = std::filesystem;
using Engine::Module::Bytes;
using Engine::Module::Host;
using Engine::Module::Value;

// The draws' frames that only the module sees, through the shipped module.
class HFLotteryTest : public ::testing::Test {
protected:
    // The built module is copied into the resources of this test's own world, and this has to
    // happen before LoadAppDomain.
    void SetUp() override {
        const fs::path built = fs::path(ORRIN_BINARY_DIR) / "resources" / "HotFix" / "OtherGameRes.so";
        ASSERT_TRUE(fs::is_regular_file(built));
        fs::create_directories(world.resources() / "HotFix");
        fs::copy_file(built, world.resources() / "HotFix" / "OtherGameRes.so");
        HotFixManager::instance()->LoadAppDomain();
        world.Step();
    }
    // TearDown runs before the fixture's members are destroyed, so the module is gone while world
    // still exists.
    void TearDown() override { Host::Reset(); }
    // Turns a message into the bytes the network would deliver and passes them to the overload
    // below, which tests also call directly to send a body that is not a valid message.
    static void ProcessMsg(std::int32_t id, const google::protobuf::Message& message) {
        const std::string body = message.SerializeAsString();
        ProcessMsg(id, Bytes(body.begin(), body.end()));
    }
    static void ProcessMsg(std::int32_t id, Bytes body) {
        // The module method takes two arguments, the message id and the body; the body is moved
        // in, not copied.
        const Value args[2] = {Value(id), Value(std::move(body))};
        HotFixManager::CallStaticMethod("HotFix.Network.ProcessHelper", "ProcessMsg", args);
    }
    Engine::TestWorld world;
};

TEST_F(HFLotteryTest, UnspecifiedDrawFrames_AreLoggedAsTheDrawsAndDropped) {
    for (std::int32_t id : {32296, 32298, 32300, 32319, 27026, 27041}) {
        // The braces make a body of two bytes, 1 and 2, which is the size named in the log line.
        ProcessMsg(id, {1, 2});
        EXPECT_EQ(Engine::Log::Count("HotFix: draw message " + std::to_string(id) + " of 2 bytes dropped"),
                  1u)
            << id;
        // These ids must be recognised as draws and then dropped; falling through to the report
        // for ids without a handler would be a different path.
        EXPECT_FALSE(Engine::Log::Contains("no handler for message " + std::to_string(id))) << id;
    }
    // No dropped frame may leave an action behind for the main thread.
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
}

namespace P = ProtoNetWorkMessage;

P::lucky_turntable_item Item(std::int32_t id, std::int32_t cnt) {
    P::lucky_turntable_item item;
    item.set_item_data_id(id);
    item.set_cnt(cnt);
    return item;
}

TEST_F(HFLotteryTest, TurntableInfo_MakesTheActivityOnceAndFeedsIt) {
    P::gs2c_lucky_turntable_info info;
    *info.add_turntable_items() = Item(1001, 2);
    *info.add_turntable_items() = Item(1002, 3);
    info.set_left_free_cnt(1);
    info.set_cost_one_time(20);
    info.set_cost_ten_time(180);
    ProcessMsg(27010, info);
    ActivityManager& manager = ActivityManager::instance();
    EXPECT_EQ(manager.GetActivity(eActivityType::Turntable), nullptr) << "not before the main thread";
    // Runs the queued action, and only now is the activity created.
    ActionList::instance().Update();
    auto* turntable = manager.GetActivityAs<TurntableActivityData>(eActivityType::Turntable);
    ASSERT_NE(turntable, nullptr);
    EXPECT_EQ(turntable->panelType(), eActivityPanelType::Turntable);
    EXPECT_EQ(turntable->activityDef()->m_type, static_cast<int>(eActivityTabType::RewardActivity));
    // The size check is fatal because the next line reads the second entry.
    ASSERT_EQ(turntable->props().size(), 2u);
    EXPECT_EQ(turntable->props()[1].number(), 3);
    EXPECT_EQ(turntable->freeTime(), 1);
    EXPECT_EQ(turntable->tenTimeSpend(), 180);

    P::gs2c_lucky_turntable_info update;
    *update.add_turntable_items() = Item(1003, 1);
    // A value of -1 means "keep what you have": the free count stays 1 and the single price stays
    // 20, while the price for ten moves from 180 to 200. The item list has no such rule; it is
    // replaced, so two items become one.
    update.set_left_free_cnt(-1);
    update.set_cost_one_time(-1);
    update.set_cost_ten_time(200);
    ProcessMsg(27010, update);
    ActionList::instance().Update();
    // The pointer is compared, not the contents: panels holding the activity must see the update
    // in the same object.
    EXPECT_EQ(manager.GetActivityAs<TurntableActivityData>(eActivityType::Turntable), turntable)
        << "the same activity is fed again";
    EXPECT_EQ(manager.data.size(), 1u);
    ASSERT_EQ(turntable->props().size(), 1u);
    EXPECT_EQ(turntable->freeTime(), 1);
    EXPECT_EQ(turntable->onceSpend(), 20);
    EXPECT_EQ(turntable->tenTimeSpend(), 200);

    // Every byte has its continuation bit set, so the first protobuf tag never ends and parsing
    // fails.
    ProcessMsg(27010, Bytes{0xff, 0xff, 0xff});
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u) << "a broken body is dropped on the worker";
    EXPECT_TRUE(Engine::Log::Contains("message 27010 dropped"));
}

// The open times and the draw count may come before the turntable's first state, which makes its
// activity: it opens with the window pushed for its id then (a window closed again leaves it
// closed) and counts the draws told.
TEST_F(HFLotteryTest, TurntableMadeLate_TakesTheOpenTimeAndCountToldBefore) {
    // Sends an open-time message for the turntable straight to the manager, without the module.
    // Type 1 opens the window and type 2 closes it; the start stays at 1000.
    const auto push = [](int type, std::int32_t end) {
        P::gs2c_active_info message;
        message.set_type(type);
        auto* entry = message.add_ids();
        entry->set_id(static_cast<std::int32_t>(eActivityType::Turntable));
        entry->set_start_time(1000);
        entry->set_end_time(end);
        ActivityManager::instance().SetActivity(message);
    };
    P::gs2c_lucky_turntable_info info;
    *info.add_turntable_items() = Item(1001, 2);
    info.set_left_free_cnt(1);
    for (const bool closedAgain : {false, true}) {
        // Drops the turntable made in the previous pass, so that in this one too the times arrive
        // before the activity exists.
        ActivityManager::instance().Destroy();
        push(1, 90000);
        if (closedAgain)
            push(2, 90000);
        ActivityManager::instance().SetTurntableCountState(4);
        // The first turntable state arrives only now, after the times and the count; the queued
        // action then creates the activity and must pick up both.
        ProcessMsg(27010, info);
        ActionList::instance().Update();
        auto* turntable =
            ActivityManager::instance().GetActivityAs<TurntableActivityData>(eActivityType::Turntable);
        ASSERT_NE(turntable, nullptr);
        EXPECT_EQ(turntable->state, closedAgain ? eActivityStateType::Close : eActivityStateType::Open);
        // A closed turntable has no end time left, so 90000 must not survive the close.
        EXPECT_EQ(turntable->endTime(), closedAgain ? 0 : 90000);
        EXPECT_EQ(turntable->count, 4) << "the draw count told before";
        // The remembered opening must be gone in both passes, or it could be applied again to an
        // activity made later.
        EXPECT_TRUE(ActivityManager::instance().m_openBeforeMade.empty()) << "taken once";
    }
}

TEST_F(HFLotteryTest, TurntableResult_RaisesSuccessWithTheItemsOrFailureWithTheCode) {
    std::vector<std::vector<P::lucky_turntable_item>> won;
    std::vector<std::int32_t> refused;
    // Both recorders are in place before the first reply and stay for the second, so each check
    // sees the totals so far.
    UIEM::instance().AddEvent<std::vector<P::lucky_turntable_item>>(
        UIEventEnum::TurntableSuccess, this, &won,
        [&](const std::vector<P::lucky_turntable_item>& items) { won.push_back(items); });
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::TurntableFail, this, &refused,
                                            [&](std::int32_t code) { refused.push_back(code); });
    // No return code is set, which reads as 0 and counts as success.
    P::gs2c_lucky_turntable reply;
    *reply.add_item_data_ids() = Item(1002, 3);
    *reply.add_item_data_ids() = Item(1005, 6);
    ProcessMsg(27012, reply);
    ActionList::instance().Update();
    ASSERT_EQ(won.size(), 1u);
    ASSERT_EQ(won[0].size(), 2u);
    // The second item is checked for both id and amount, so the order and the pairing of the list
    // must survive the trip through the module.
    EXPECT_EQ(won[0][1].item_data_id(), 1005);
    EXPECT_EQ(won[0][1].cnt(), 6);
    EXPECT_TRUE(refused.empty());

    // The same reply is used again with its two items still in it; only the code makes it a
    // refusal, and that code, 4, is what the failure event carries.
    reply.set_ret_code(4);
    ProcessMsg(27012, reply);
    ActionList::instance().Update();
    EXPECT_EQ(won.size(), 1u) << "a refusal carries no prize, whatever it lists";
    EXPECT_EQ(refused, std::vector<std::int32_t>{4});
}

}  // namespace
