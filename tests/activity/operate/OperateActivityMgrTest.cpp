/*
 * Checks the rules behind the operate activities: when one is open, which state a prize is in and
 * when a claim is sent. Tests build activities with Act and AddPrize, store them with Define, and
 * then question OperateActivityMgr or the manager for one kind of activity, with the pinned server
 * time deciding what is open. State numbers are not shared between managers: a claimable prize is
 * 0 for single recharge, channel recharge and group buy, 1 for time-limited recharge and -1 for
 * reach targets. Claims are followed through the captured frames, the pending records and the
 * notices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "activity/operate/DaBiaoPrizeMgr.h"
#include "activity/operate/DanChongMgr.h"
#include "activity/operate/FirstPayGroupBuyMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/QuDaoCPMgr.h"
#include "activity/operate/QuDaoLeiChongMgr.h"
#include "activity/operate/QuDaoLeiChongPanel.h"
#include "activity/operate/XSLeichongMgr.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/DateTime.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "pay/VipPayManager.h"
#include "protocol/MessageId.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;
using ProtoNetWorkMessage::operate_activity;
using ProtoNetWorkMessage::operate_activity_data;
using ProtoNetWorkMessage::operate_activity_prize;

constexpr int Id(GameCode code) {
    return static_cast<int>(code);
}

// Builds the millisecond value PinServerTime takes, so a test can name its moment as a date. Cases
// add or subtract 1 to step just past a boundary.
std::int64_t Ms(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return DateTime::FromParts(y, m, d, h, min, s).milliseconds();
}

// Dates are numbers in year-month-day form, such as 20260110. The defaults enclose the fixture's
// pinned 5 January 2026. End and receive time get the same value, so a test that needs them apart
// sets receive_time afterwards.
operate_activity Act(std::int32_t id, eOperateActivityType kind, std::int32_t start = 20260101,
                     std::int32_t receive = 20260110) {
    operate_activity act;
    act.set_activity_id(id);
    act.set_activity_type(static_cast<std::int32_t>(kind));
    act.set_start_time(start);
    act.set_end_time(receive);
    act.set_receive_time(receive);
    return act;
}

// What from and to mean depends on the kind of activity: a recharge amount for single recharge, or
// the player's own minimum and the group size for group buy. The returned pointer belongs to act
// and serves to set further fields, such as the platform.
operate_activity_prize* AddPrize(operate_activity& act, std::int32_t id, std::int32_t from,
                                 std::int32_t to = 0, std::int32_t limit = 1) {
    auto* prize = act.add_prizes();
    prize->set_prize_id(id);
    prize->set_from_value(from);
    prize->set_to_value(to);
    prize->set_limit(limit);
    return prize;
}

// One activity's progress. The pairs are prize id and v, where a v of 1 marks a prize as taken in
// the state tests below. value1 and value2 are read differently by each kind of activity.
operate_activity_data Data(std::int32_t id, std::int32_t v1, std::int32_t v2,
                           std::vector<std::pair<std::int32_t, std::int32_t>> prizes = {}) {
    operate_activity_data data;
    data.set_activity_id(id);
    data.set_value1(v1);
    data.set_value2(v2);
    for (const auto& [prize, v] : prizes) {
        auto* p = data.add_prizes();
        p->set_prize_id(prize);
        p->set_v(v);
    }
    return data;
}

class OperateActivityTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        // Server dates read in zone 0, so the cases name them as they are.
        TimeUtility::PinTimeZone(0);
        DebugHelper::m_debug = DebugHelper::m_debugWarn = DebugHelper::m_debugError = true;
        // Notices are collected so that tests can check which text was shown and also that a
        // silent check showed none.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, this,
                                               [this](const std::string& text) { notices.push_back(text); });
        // Noon on 5 January 2026 lies inside Act's default period, so an activity built without
        // dates counts as open.
        WinMain::PinServerTime(Ms(2026, 1, 5, 12));
    }
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        HelpersTest::TearDown();
    }
    static OperateActivityMgr& Mgr() { return OperateActivityMgr::instance(); }
    // Replaces the whole list with a copy. Changing the local activity afterwards has no effect on
    // the manager, so a test either defines it again or edits ActivityDefList() directly.
    static void Define(const std::vector<operate_activity>& list) { Mgr().ActivityDefList() = list; }

    std::vector<std::string> notices;
};

// The period runs from 00:00 on 1 January to 00:00 on 11 January, the midnight that ends receive
// day 10. Both instants still count as inside, and one millisecond beyond either is outside, with
// a different text for too early and too late.
TEST_F(OperateActivityTest, ClaimPeriod_BothEndsInclusive_ReceiveDayEndsAtMidnight) {
    Text(9909436, "not yet");
    Text(1011476, "ended");
    const operate_activity act = Act(1, eOperateActivityType::DanChong);
    const struct {
        std::int64_t now;
        bool inside;
        const char* notice;
    } cases[] = {
        {Ms(2026, 1, 1), true, nullptr},
        {Ms(2026, 1, 11), true, nullptr},
        {Ms(2026, 1, 11) + 1, false, "ended"},
        {Ms(2026, 1, 1) - 1, false, "not yet"},
    };
    for (const auto& c : cases) {
        notices.clear();
        WinMain::PinServerTime(c.now);
        EXPECT_EQ(Mgr().CheckInTime(&act, true), c.inside) << c.now;
        EXPECT_EQ(notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        // The quiet call must reach the same verdict as the one that shows a text.
        EXPECT_FALSE(Mgr().CheckInTime(&act, false) != c.inside);
    }
    // A null activity counts as outside its period.
    EXPECT_FALSE(Mgr().CheckInTime(nullptr, true));
}

// Month 13, 30 February and 0 are refused, while 20240229 passes because 2024 is a leap year. A
// refused number is logged together with its value.
TEST_F(OperateActivityTest, DateNumbers_InvalidOnesLogAndStandForTheEpoch) {
    const struct {
        std::int32_t number;
        bool valid;
    } cases[] = {{20260131, true}, {20261301, false}, {20260230, false}, {20240229, true}, {0, false}};
    for (const auto& c : cases) {
        Engine::Log::Clear();
        const DateTime date = OperateActivityMgr::GetDateTimeByInt(c.number);
        EXPECT_EQ(Engine::Log::Contains("时间格式转换失败:" + std::to_string(c.number)), !c.valid)
            << c.number;
        if (!c.valid)
            EXPECT_EQ(date, DateTime::FromParts(1970, 1, 1));
        else
            EXPECT_EQ(date.Year() * 10000 + date.Month() * 100 + date.Day(), c.number);
    }
}

// The first request passes and a second one straight after it is logged and dropped. The log is
// counted, not merely searched, so that the third request can be shown to add no further warning.
TEST_F(OperateActivityTest, ReqData_SecondWithinFiveSecondsDropped_UntilTheGuardIsReset) {
    Engine::Log::Clear();
    Mgr().ReqData();
    EXPECT_FALSE(Engine::Log::Contains("频繁请求活动数据"));
    Mgr().ReqData();
    EXPECT_EQ(Engine::Log::Count("频繁请求活动数据"), 1u);
    // What the daily refresh does before asking again.
    Mgr().lastReqTime = -5.0f;
    Mgr().ReqData();
    EXPECT_EQ(Engine::Log::Count("频繁请求活动数据"), 1u);
}

// A record for an unknown activity is appended, one without prize entries is replaced, and one
// with entries is merged. Activity 2 starts with prizes 1 and 2. The update carrying 2 and 3
// leaves 1 alone, sets 2 to v = 1 in its old place and adds 3 at the end.
TEST_F(OperateActivityTest, ProgressRecords_AppendReplaceOrMergePrizes) {
    Mgr().UpdateTagActivityData(Data(1, 10, 20));
    Mgr().UpdateTagActivityData(Data(2, 1, 1, {{1, 0}, {2, 0}}));
    // Activity 1 had no prize entries: replaced whole.
    Mgr().UpdateTagActivityData(Data(1, 11, 21, {{5, 1}}));
    // Activity 2 has entries: only they change, a known one in place, a new one appended.
    Mgr().UpdateTagActivityData(Data(2, 99, 99, {{2, 1}, {3, 1}}));
    Mgr().UpdateTagActivityData(Data(3, 0, 0));
    const auto& list = Mgr().ActivityData();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].value1(), 11);
    ASSERT_EQ(list[0].prizes_size(), 1);
    EXPECT_EQ(list[1].value1(), 99) << "a merged record takes the new progress values";
    EXPECT_EQ(list[1].value2(), 99);
    ASSERT_EQ(list[1].prizes_size(), 3);
    EXPECT_EQ(list[1].prizes(1).prize_id(), 2);
    EXPECT_EQ(list[1].prizes(1).v(), 1);
    EXPECT_EQ(list[1].prizes(2).prize_id(), 3);
    EXPECT_EQ(Mgr().GetActivityPrizeProgressDataByID(2, 3)->v(), 1);
    // An unknown prize gives null, so the result has to be checked before use.
    EXPECT_EQ(Mgr().GetActivityPrizeProgressDataByID(2, 9), nullptr);
}

// Walks one claim past its gates. Level 30 is not met, then the period is over, then both are fine
// and the request goes out. The player's VIP level 3 satisfies the required 2 throughout, so the
// "vip" text must not appear.
TEST_F(OperateActivityTest, ClaimGates_LevelVipThenPeriod_RefusedClaimSendsNothing) {
    Text(70062, "level");
    Text(8808026, "vip");
    Text(1011476, "ended");
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    operate_activity act = Act(7, eOperateActivityType::QuDaoLeiChong);
    act.set_level(30);
    act.set_vip_level(2);
    Define({act});
    GameGlobalData::instance().playerData().m_vipLevel = 3;
    EXPECT_FALSE(Mgr().CheckUnLockByActId(7, false));
    EXPECT_TRUE(notices.empty()) << "the level text only when asked";
    // The claim itself shows the level text that the silent check above held back, and nothing is
    // sent.
    Mgr().ReqTakeReward(7, 1, 1);
    EXPECT_EQ(notices, std::vector<std::string>{"level"});
    EXPECT_TRUE(sent.Frames().empty());
    // Edits the manager's own copy, since the local act is no longer connected to it. Level 0
    // lifts the level gate, so the period check is what refuses next.
    Mgr().ActivityDefList()[0].set_level(0);
    WinMain::PinServerTime(Ms(2026, 2, 1));
    notices.clear();
    EXPECT_FALSE(Mgr().CheckUnLockByActId(7, false));
    EXPECT_EQ(notices, std::vector<std::string>{"ended"}) << "the time text always shows";
    WinMain::PinServerTime(Ms(2026, 1, 5));
    Mgr().ReqTakeReward(7, 3, 2);
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_operate_activity_reward>(
        Id(GameCode::cmd_c2gs_operate_activity_reward));
    EXPECT_EQ(request.activity_id(), 7);
    EXPECT_EQ(request.prize_id(), 3);
    EXPECT_EQ(request.times(), 2);
}

// Activity 1 starts in February and is passed over, which makes 2 the first open one. The choice
// is then remembered and does not follow the list by itself.
TEST_F(OperateActivityTest, TokenMall_FirstOpenBecomesCurrentAndStays) {
    Define({Act(1, eOperateActivityType::DaiBiMall, 20260201, 20260210),
            Act(2, eOperateActivityType::DaiBiMall), Act(3, eOperateActivityType::DaiBiMall)});
    EXPECT_TRUE(Mgr().DaiBiMallIsOpen());
    ASSERT_NE(Mgr().CurrentDaiBiMallAct(), nullptr);
    EXPECT_EQ(Mgr().CurrentDaiBiMallAct()->activity_id(), 2);
    Define({Act(3, eOperateActivityType::DaiBiMall)});
    EXPECT_TRUE(Mgr().DaiBiMallIsOpen());
    // Activity 2 is no longer in the list, yet it is still reported as current after another open
    // check.
    EXPECT_EQ(Mgr().CurrentDaiBiMallAct()->activity_id(), 2) << "a later list does not move it";
    // This call answers false and yet has a side effect: it picks the current activity again,
    // which is why the next line finds 3.
    EXPECT_FALSE(Mgr().HaveCanDuiHuanInDaiBiMall()) << "no prizes";
    EXPECT_EQ(Mgr().CurrentDaiBiMallAct()->activity_id(), 3);
    EXPECT_EQ(Mgr().DaiBiItemList(), (std::vector<std::int32_t>{8308057, 8308058}));
}

// With growth at 35 and target 2 already rewarded, targets 10 and 30 are reached and unclaimed
// (-1), 20 is claimed (1) and 40 is out of reach (0). The claimed mark is looked up by target id,
// not by its value.
TEST_F(OperateActivityTest, ReachTarget_StatesOrderAndGrowthTens) {
    DaBiaoPrizeMgr& mgr = DaBiaoPrizeMgr::instance();
    ProtoNetWorkMessage::gs2c_reach_info info;
    info.set_grow(35);
    info.add_grow_reward(2);
    const struct {
        std::int32_t id, target, state;
    } cases[] = {{1, 10, -1}, {2, 20, 1}, {3, 30, -1}, {4, 40, 0}};
    // Tab 1 is the growth tab, so the progress written into the row comes from grow, and it is 35
    // even for rows already claimed or not yet reached.
    mgr.m_curTab = 1;
    for (const auto& c : cases) {
        ProtoNetWorkMessage::reach_config config;
        config.set_id(c.id);
        config.set_type(1);
        config.set_target(c.target);
        DaBiaoItemData row;
        EXPECT_EQ(mgr.checkState(config, &info, row), c.state) << c.id;
        EXPECT_EQ(row._progress, 35);
    }
    mgr.m_curGrowthType = 3;
    // The results fit (value - 1) / 10 in whole numbers: 25 gives 2, 10 gives 0 and 101 gives 10.
    // A plain division by ten would show 1 for the value 10.
    const struct { std::int32_t value, shown; } tens[] = {{25, 2}, {10, 0}, {1, 0}, {101, 10}};
    for (const auto& t : tens)
        EXPECT_EQ(mgr.ShownGrowth(t.value), t.shown) << t.value;
}

// A reply here names just the target id, so the activity has to come from the claim noted when the
// request was made. Replies arrive in another order than the requests, which fails if the manager
// matches them by position or keeps a single last claim.
TEST_F(OperateActivityTest, ReachTarget_ClaimFiledByItsTargetsTab_EachClaimItsOwnRecord) {
    SentFrames sent;
    DaBiaoPrizeMgr& mgr = DaBiaoPrizeMgr::instance();
    ProtoNetWorkMessage::gs2c_reach_config config;
    config.set_activity_id(5);
    for (std::int32_t id : {1, 2}) {
        auto* c = config.add_configs();
        c->set_id(id);
        // Target 1 gets type 1 (growth) and target 2 gets type 2 (consume), so the type decides
        // which reward list a claim is filed under.
        c->set_type(id);
        c->set_target(10);
    }
    mgr.RecDaBiaoConfig(config);
    ProtoNetWorkMessage::gs2c_reach_info info;
    info.set_activity_id(5);
    mgr.RecDaBiaoInfo(info);
    // The consume tab is shown, a growth target and a consume target are claimed, in that order.
    mgr.m_curTab = 2;
    mgr.ReqDaBiaoReward(5, 1);
    // Activity 6 has neither a config nor a progress record, so its reply must be handled without
    // both.
    mgr.ReqDaBiaoReward(6, 9);
    mgr.ReqDaBiaoReward(5, 2);
    EXPECT_EQ(sent.Frames().size(), 3u);
    ProtoNetWorkMessage::gs2c_reach_reward reply;
    reply.set_id(2);
    mgr.RecDaBiaoReward(reply);
    reply.set_id(1);
    mgr.RecDaBiaoReward(reply);
    const auto* stored = mgr.Info(5);
    ASSERT_NE(stored, nullptr);
    // Target 1 lands in the growth list although the consume tab was showing, so the open tab
    // plays no part in filing the claim.
    EXPECT_EQ(std::vector<std::int32_t>(stored->grow_reward().begin(), stored->grow_reward().end()),
              std::vector<std::int32_t>{1});
    EXPECT_EQ(std::vector<std::int32_t>(stored->cost_reward().begin(), stored->cost_reward().end()),
              std::vector<std::int32_t>{2});
    reply.set_id(9);
    mgr.RecDaBiaoReward(reply);
    ASSERT_NE(mgr.Info(6), nullptr) << "an activity without progress gets its empty record";
    EXPECT_EQ(mgr.Info(6)->activity_id(), 6);
    // Each of the three replies removed its own pending claim. One left behind could be matched to
    // a later reply for the same id.
    EXPECT_TRUE(mgr.m_pendingClaims.empty());
}

// The ended activity stands first, so the poll has to pass over it to find the open one, and must
// do so without showing the "ended" text.
TEST_F(OperateActivityTest, ReachTarget_IsOpenPollsSilently) {
    Text(1011476, "ended");
    Define({Act(1, eOperateActivityType::DaBiaoPrize, 20251201, 20251210),
            Act(2, eOperateActivityType::DaBiaoPrize)});
    EXPECT_TRUE(DaBiaoPrizeMgr::instance().IsOpen());
    EXPECT_TRUE(notices.empty());
}

TEST_F(OperateActivityTest, SingleRecharge_TierStatesPlatformFilterAndOrder) {
    operate_activity act = Act(3, eOperateActivityType::DanChong);
    AddPrize(act, 1, 100, 0, 5);
    AddPrize(act, 2, 200, 0, 5);
    AddPrize(act, 3, 300, 0, 5);
    // A limit of 0 leaves nothing to claim: this tier ends in state 3 although its record below
    // would allow two claims.
    AddPrize(act, 4, 400, 0, 0);
    // Same amount as prize 1 but for platform 1. It shares the record for 100 and is listed once
    // the pay platform is switched below.
    AddPrize(act, 5, 100, 0, 5)->set_platform(1);
    Define({act});
    ProtoNetWorkMessage::gs2c_single_pay_info pay;
    auto* entry = pay.add_activity_infos();
    entry->set_activity_id(3);
    const struct {
        std::int32_t amount, got, can;
    } records[] = {{100, 1, 3}, {200, 3, 3}, {300, 5, 5}, {400, 0, 2}};
    for (const auto& r : records) {
        auto* info = entry->add_infos();
        // A record is matched to its tier by recharge amount, so its id equals the prize's
        // from_value and not the prize id.
        info->set_id(r.amount);
        info->set_get_times(r.got);
        info->set_can_get_times(r.can);
    }
    DanChongMgr& mgr = DanChongMgr::instance();
    mgr.RecSinglePayInfo(pay);
    const auto rows = mgr.GetRuntimePlatformDataById(3);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u) << "the other platform's tier is not listed";
    // 100 has 1 of 3 claims used, so it is claimable (0). 200 has used 3 of 3 but its limit is 5,
    // so another recharge could reopen it (1). 300 has reached the limit of 5 and is finished (3).
    const struct { std::int32_t prize, state; } expected[] = {{1, 0}, {2, 1}, {3, 3}, {4, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((*rows)[i].m_prizeDef.prize_id(), expected[i].prize);
        EXPECT_EQ((*rows)[i].m_takeRewardState(), expected[i].state);
    }
    EXPECT_TRUE(mgr.HaveCanTakeReward());
    VipPayManager::instance().m_payPlatform = 1;
    const auto other = mgr.GetRuntimePlatformDataById(3);
    ASSERT_EQ(other->size(), 1u);
    EXPECT_EQ(other->front().m_takeRewardState(), 0);
    EXPECT_FALSE(mgr.CheckCanTakeRewardByActId(99));
    SinglePayMode none(Act(3, eOperateActivityType::DanChong), operate_activity_prize());
    // A tier without a recharge record is in state 2, apart from the claimed and finished states.
    EXPECT_EQ(none.m_takeRewardState(), 2);
}

// Claim sends the request and parks an analytics event until the answer comes. Code 5 logs the
// failure and drops the event without a refresh, while code 0 asks for the pay info again.
TEST_F(OperateActivityTest, SingleRecharge_AnalyticsAndRefreshOnlyOnSuccess) {
    SentFrames sent;
    operate_activity act = Act(3, eOperateActivityType::DanChong);
    AddPrize(act, 1, 100, 0, 5);
    Define({act});
    DanChongMgr& mgr = DanChongMgr::instance();
    mgr.Claim(3, 1, "single100");
    ASSERT_EQ(sent.Frames().size(), 1u);
    ASSERT_EQ(mgr.pendingEvents().size(), 1u);
    sent.Clear();
    ProtoNetWorkMessage::gs2c_operate_activity_reward reply;
    reply.set_activity_id(3);
    reply.set_prize_id(1);
    reply.set_ret_code(5);
    Engine::Log::Clear();
    mgr.RecSingleReward(reply);
    EXPECT_TRUE(Engine::Log::Contains("领奖失败，返回结果码：5"));
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_TRUE(mgr.pendingEvents().empty()) << "a refused claim raises no event";
    mgr.Claim(3, 1, "single100");
    // Drops the claim's own frame, so that what is captured next comes from handling the reply.
    sent.Clear();
    reply.set_ret_code(0);
    mgr.RecSingleReward(reply);
    sent.Only<ProtoNetWorkMessage::c2gs_single_pay_info>(Id(GameCode::cmd_c2gs_single_pay_info));
}

// A tier needs two things: the player's own recharge (value1) at the minimum in param1, and the
// channel's total (value2) at the tier's from_value. 120 and 500 against 100 and 300 are claimable
// (0), a total of 200 or an own sum of 90 is not (2), and exactly 100 and 300 is enough. A taken
// tier is 1.
TEST_F(OperateActivityTest, ChannelRecharge_TierStates) {
    operate_activity act = Act(9, eOperateActivityType::QuDaoLeiChong);
    act.set_param1("100");
    const struct {
        std::int32_t own, channel, need, taken, state;
    } cases[] = {
        {120, 500, 300, 0, 0}, {120, 500, 300, 1, 1}, {120, 200, 300, 0, 2},
        {90, 500, 300, 0, 2},  {100, 300, 300, 0, 0},
    };
    for (const auto& c : cases) {
        operate_activity_prize prize;
        prize.set_prize_id(1);
        prize.set_from_value(c.need);
        const auto data = Data(9, c.own, c.channel, {{1, c.taken}});
        EXPECT_EQ(QuDaoLeiChongMgr::checkState(prize, data, act), c.state) << c.own << " " << c.channel;
    }
    // A minimum that is not a number must not be read as 0, or 500 against a need of 1 would be
    // claimable.
    act.set_param1("abc");
    operate_activity_prize prize;
    prize.set_from_value(1);
    EXPECT_EQ(QuDaoLeiChongMgr::checkState(prize, Data(9, 500, 500), act), 2)
        << "no minimum, never claimable";
}

// The index is passed in and may be rewritten. The strip moves to the claimable tier (state 0):
// position 4 of seven scrolls to the end and position 1 halfway. With three tiers it stays at 0
// and the index becomes 0, although the claimable one stands at 2. If none is claimable, the index
// keeps its old value, 3 here.
TEST_F(OperateActivityTest, ChannelRecharge_StripPosition) {
    const struct {
        std::vector<std::int32_t> states;
        float position;
        std::int32_t index;
    } cases[] = {
        {{1, 1, 1, 1, 0, 2, 2}, 1.0f, 4}, {{1, 0, 2, 2, 2, 2, 2}, 0.5f, 1}, {{1, 1, 0}, 0.0f, 0},
        {{0, 2, 2, 2, 2, 2, 2}, 0.0f, 0}, {{1, 1, 1, 1, 1, 1, 1}, 0.0f, 3},
    };
    for (const auto& c : cases) {
        std::int32_t index = 3;
        EXPECT_FLOAT_EQ(QuDaoLeiChongPanel::StripPosition(c.states, index), c.position);
        EXPECT_EQ(index, c.index);
    }
}

// Each kind has an activity that ended in December, and channel recharge has an open one as well,
// so it alone reports open. The "ended" text is defined, so a check that is not silent would leave
// a notice.
TEST_F(OperateActivityTest, RechargePages_OpenTestsPollSilently) {
    Text(1011476, "ended");
    Define({Act(1, eOperateActivityType::QuDaoLeiChong, 20251201, 20251210),
            Act(2, eOperateActivityType::XSLeiChong, 20251201, 20251210),
            Act(3, eOperateActivityType::QuDaoCP, 20251201, 20251210),
            Act(4, eOperateActivityType::ShouChongTuanGou, 20251201, 20251210),
            Act(5, eOperateActivityType::DanChong, 20251201, 20251210),
            Act(6, eOperateActivityType::QuDaoLeiChong)});
    EXPECT_TRUE(QuDaoLeiChongMgr::instance().IsOpen());
    EXPECT_FALSE(XSLeichongMgr::instance().IsOpen());
    EXPECT_FALSE(QuDaoCPMgr::instance().IsOpen());
    EXPECT_FALSE(FirstPayGroupBuyMgr::instance().IsOpen());
    EXPECT_FALSE(DanChongMgr::instance().IsOpen());
    EXPECT_TRUE(notices.empty());
}

// The start day counts as day 1, so at 09:00 on 3 January an activity begun on the 1st is on day 3
// and one begun that morning is on day 1. State 1 is claimable, 2 not yet reached and 3 taken.
TEST_F(OperateActivityTest, TimeLimitedRecharge_DaysCountFromEachActivitysStart) {
    WinMain::PinServerTime(Ms(2026, 1, 3, 9));
    operate_activity early = Act(1, eOperateActivityType::XSLeiChong, 20260101);
    operate_activity late = Act(2, eOperateActivityType::XSLeiChong, 20260103);
    EXPECT_EQ(XSLeichongMgr::DayCount(early), 3);
    EXPECT_EQ(XSLeichongMgr::DayCount(late), 1);
    XSLeichongMgr& mgr = XSLeichongMgr::instance();
    operate_activity_prize day2;
    day2.set_prize_id(1);
    day2.set_from_value(2);
    // param1 selects the kind of prize. With "1", from_value is a day number and the entry's s
    // marks that day as earned. With "2", further down, from_value is compared with value1.
    day2.set_param1("1");
    operate_activity_data data = Data(1, 1, 0);
    auto* entry = data.add_prizes();
    entry->set_prize_id(1);
    entry->set_s(1);
    EXPECT_EQ(mgr.checkState(day2, data, early), 1);
    EXPECT_EQ(mgr.checkState(day2, data, late), 2) << "day 2 of the later activity is tomorrow";
    operate_activity_prize total;
    total.set_prize_id(2);
    total.set_from_value(5);
    total.set_param1("2");
    // 3 of the required 5 is not enough, 5 is, and a v of 1 turns the same prize into a taken one.
    EXPECT_EQ(mgr.checkState(total, Data(1, 3, 0), early), 2);
    EXPECT_EQ(mgr.checkState(total, Data(1, 5, 0), early), 1);
    EXPECT_EQ(mgr.checkState(total, Data(1, 5, 0, {{2, 1}}), early), 3);
    // data has an entry for prize 1 alone, so prize 2 reads as 0.
    EXPECT_EQ(XSLeichongMgr::checkValue(total, data), 0);
}

// The receive date is compared as a whole date: 5 January and 5 February share a day number, but
// just the second is the receive day, on which the text already reads "ended".
TEST_F(OperateActivityTest, RechargeRank_ReceiveDayByWholeDate_RankIsTheClaimCount) {
    Text(1011476, "ended");
    operate_activity act = Act(4, eOperateActivityType::QuDaoCP, 20260101, 20260105);
    act.set_receive_time(20260205);
    WinMain::PinServerTime(Ms(2026, 1, 5, 10));
    EXPECT_NE(QuDaoCPMgr::TimeText(act), "ended") << "the same day of another month";
    WinMain::PinServerTime(Ms(2026, 2, 5, 10));
    EXPECT_EQ(QuDaoCPMgr::TimeText(act), "ended");

    SentFrames sent;
    act.set_receive_time(20260110);
    Define({act});
    // The activity's end on 5 January is past, but the receive time runs to the 10th, so the claim
    // still gets through the period check.
    WinMain::PinServerTime(Ms(2026, 1, 6));
    QuDaoCPMgr& mgr = QuDaoCPMgr::instance();
    // ClaimRankPrize takes just the prize, so the activity is set on the manager beforehand. The
    // list defined above serves the period check.
    mgr._act = act;
    operate_activity_prize prize;
    prize.set_prize_id(7);
    prize.set_from_value(2);
    mgr.ClaimRankPrize(prize);
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_operate_activity_reward>(
        Id(GameCode::cmd_c2gs_operate_activity_reward));
    // The prize's from_value of 2, its rank, is sent as the number of times.
    EXPECT_EQ(request.times(), 2);
}

TEST_F(OperateActivityTest, GroupBuy_TabsAndStatesAndAnalyticsOnSuccess) {
    operate_activity act = Act(8, eOperateActivityType::ShouChongTuanGou);
    AddPrize(act, 1, 0, 10);
    AddPrize(act, 2, 0, 5);
    AddPrize(act, 3, 100, 10);
    AddPrize(act, 4, 0, 20);
    Define({act});
    FirstPayGroupBuyMgr& mgr = FirstPayGroupBuyMgr::instance();
    // Tabs are the distinct group sizes in order of first appearance. Prizes 1 and 3 both need 10
    // people and share a tab, which therefore holds two prizes.
    EXPECT_EQ(mgr.GetGroup(8), (std::vector<std::int32_t>{10, 5, 20}));
    EXPECT_EQ(mgr.GetOneTabGroup(10).size(), 2u);
    // The player's own recharge is 60 and the group has 12 people. Prize 4 is marked as taken as
    // well, yet counts as unmet (1) because its group of 20 is not reached: the requirements are
    // tested before the taken mark.
    const auto record = Data(8, 60, 12, {{4, 1}});
    EXPECT_EQ(FirstPayGroupBuyMgr::CheckPrizeState(act.prizes(0), record), 0);
    EXPECT_EQ(FirstPayGroupBuyMgr::CheckPrizeState(act.prizes(2), record), 1) << "own minimum of 100 unmet";
    EXPECT_EQ(FirstPayGroupBuyMgr::CheckPrizeState(act.prizes(3), record), 1) << "group of 20 not reached";
    EXPECT_EQ(FirstPayGroupBuyMgr::CheckPrizeState(act.prizes(1), Data(8, 0, 12, {{2, 1}})), 2);

    SentFrames sent;
    // The claim is sent at once, but the analytics event stays pending until RecTakeReward handles
    // a reply for the same activity and prize.
    mgr.Claim(8, 1, "groupbuy10");
    EXPECT_EQ(sent.Frames().size(), 1u);
    ASSERT_EQ(mgr.pendingEvents().size(), 1u) << "the event waits for the server's answer";
    ProtoNetWorkMessage::gs2c_operate_activity_reward reply;
    reply.set_activity_id(8);
    reply.set_prize_id(1);
    reply.set_ret_code(0);
    mgr.RecTakeReward(reply);
    EXPECT_TRUE(mgr.pendingEvents().empty());
    // March lies past the claim period, so the gates refuse this claim. An event stored before
    // that check would stay pending with no reply to clear it.
    WinMain::PinServerTime(Ms(2026, 3, 1));
    mgr.Claim(8, 1, "groupbuy10");
    EXPECT_TRUE(mgr.pendingEvents().empty()) << "a claim the gates refuse is never sent, so no event";
}

}  // namespace
