/*
 * Checks the on-hook reward data in two ways: through server messages that switch the state, and
 * through the formulas that estimate the earnings. Messages go through their real handlers into
 * one shared data object, which the tests then read. The earnings interval comes from a constant
 * table loaded before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "core/MessageBase.h"
#include "platform/TestWorld.h"
#include "protocol/block_321xx.pb.h"
#include "world/auto/OnhookProcessers.h"
#include "world/auto/UIOnhookRewardDataMgr.h"
#include "world/combat/MainCharacterBuffs.h"

namespace {

using namespace NetWorkMessage;

// H is the handler and has to be named by the caller, while M is deduced from the argument. The
// message takes the way of received bytes, and the handler is released after processing.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

class OnhookTest : public ::testing::Test {
protected:
    // Sets the interval to 600, the border that the state test probes with 599 and 600.
    void SetUp() override {
        TableWriter w;
        ConstDefineDef rate;
        rate.m_id = static_cast<int>(eConstDefine::OnhookEarningsRate);
        rate.m_value_int = 600;
        rate.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static UIOnhookRewardDataMgr& Data() { return UIOnhookRewardDataMgr::instance(); }
    Engine::TestWorld world;
};

TEST_F(OnhookTest, ServerState_OnHookFromOneWholeIntervalAtALevel) {
    struct Case {
        int level;
        int time;
        bool onhook;
    };
    for (const Case c :
         {Case{0, 5000, false}, Case{1, 600, true}, Case{1, 599, false}, Case{2, 1200, true}}) {
        // Cleared for each case, so a true result can come only from the message just delivered.
        Data().set_IsOnhook(false);
        ProtoNetWorkMessage::gs2c_onhook_exp msg;
        msg.set_onhook_level(c.level);
        msg.set_onhook_time(c.time);
        Deliver<Processergs2c_onhook_exp>(msg);
        EXPECT_EQ(Data().IsOnhook(), c.onhook) << c.level << "/" << c.time;
        EXPECT_EQ(Data().OnhookTime(), c.time);
        EXPECT_EQ(Data().OnhookLevel(), c.level);
    }
}

TEST_F(OnhookTest, StartAndCollect_ResetTheTimeOnlyOnSuccess) {
    // A nonzero time is set before each reply, since a reset to 0 would otherwise not show.
    Data().set_OnhookTime(5000);
    ProtoNetWorkMessage::gs2c_onhook_req start;
    start.set_ret_code(0);
    Deliver<Processergs2c_onhook_req>(start);
    EXPECT_TRUE(Data().IsOnhook());
    EXPECT_EQ(Data().OnhookTime(), 0);
    Data().set_OnhookTime(700);
    ProtoNetWorkMessage::gs2c_get_onhook_exp refused;
    refused.set_ret_code(3);
    Deliver<Processergs2c_get_onhook_exp>(refused);
    EXPECT_TRUE(Data().IsOnhook());
    EXPECT_EQ(Data().OnhookTime(), 700);
    // No return code is set, so it reads as protobuf's default of 0 and counts as success.
    ProtoNetWorkMessage::gs2c_get_onhook_exp collected;
    Deliver<Processergs2c_get_onhook_exp>(collected);
    EXPECT_FALSE(Data().IsOnhook());
    EXPECT_EQ(Data().OnhookTime(), 0);
    start.set_ret_code(1);
    // Raised by hand to show that a refused start clears the state, whereas a refused collection
    // above left it alone.
    Data().set_IsOnhook(true);
    Deliver<Processergs2c_onhook_req>(start);
    EXPECT_FALSE(Data().IsOnhook());
}

TEST_F(OnhookTest, Estimate_CoinsByIntervalExpByWholeFiveMinutesSkillCapped) {
    OfflineExpDef row;
    row.m_coinreward = 50;
    row.m_expreward = 1000;
    row.m_skillreward = 40;
    // 900 s at an interval of 600: one interval of coins, three 300 s steps of experience.
    EXPECT_EQ(UIOnhookRewardDataMgr::Intervals(900, 600), 1);
    EXPECT_FLOAT_EQ(UIOnhookRewardDataMgr::Coins(row, 900, 600, 1.0f), 50);
    EXPECT_FLOAT_EQ(Data().Exp(row, 900, 1.0f), 3000);
    EXPECT_FLOAT_EQ(UIOnhookRewardDataMgr::Coins(row, 900, 600, 1.5f), 75);
    // One interval yields 40, cut to the cap of 10 given as the last argument. With a cap of 100
    // the full 40 remains.
    EXPECT_FLOAT_EQ(UIOnhookRewardDataMgr::SkillProficiency(row, 900, 600, 1.0f, 10), 10);
    EXPECT_FLOAT_EQ(UIOnhookRewardDataMgr::SkillProficiency(row, 900, 600, 1.0f, 100), 40);
    // A missing interval constant earns nothing rather than dividing by zero.
    EXPECT_EQ(UIOnhookRewardDataMgr::Intervals(900, 0), 0);
    // The exp buff's percentage adds to the experience.
    TableWriter w;
    BuffDef buff;
    buff.m_id = 77;
    buff.m_powerPercent = "50";
    buff.SavePublicData(w);
    BuffDefManagerInstance::instance().LoadBytes(w.Take());
    // The buff finds its percentage through id 77 in the table loaded above: 3000 plus 50 percent
    // is 4500.
    Buff on(77, 10, 10);
    Data().set_CurBuff(&on);
    EXPECT_FLOAT_EQ(Data().Exp(row, 900, 1.0f), 4500);
    // The data object outlives this test but the buff is a local, so the pointer must not stay
    // behind.
    Data().set_CurBuff(nullptr);
}

}  // namespace
