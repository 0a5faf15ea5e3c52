/*
 * Feeds hand-built server replies to the card flip, pray, dragon hunt, gold draw and warehouse
 * managers, then checks the state they keep, the requests they send, the events they raise and the
 * messages they float. A reply enters through its protocol handler's process(), which passes it to
 * a singleton manager, or goes to the manager directly. The singletons are shared by the tests, so
 * state is set up in SetUp or at the start of a test. Event listeners that capture local variables
 * are removed before the test returns. The card board test needs the pinned clock, because reuse
 * depends on the time left.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../../growth/treasure/GrowthPageTest.h"
#include "activity/lottery/DrawCardMgr.h"
#include "activity/lottery/DrawCardProcessers.h"
#include "activity/lottery/DrawDataProcessers.h"
#include "activity/lottery/GoldDrawMgr.h"
#include "activity/lottery/PrayProcessers.h"
#include "activity/lottery/UIPrayDataMgr.h"
#include "activity/lottery/XunLongMgr.h"
#include "activity/lottery/ZRedDotLotteryReminders.h"
#include "activity/operate/OperateActivityMgr.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "login/EnterGame.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

// The card flip's board cache and the pray records, with a recording connection and a pinned
// server clock.
class DrawsDataTest : public GrowthPageTest {
protected:
    // No window names are passed: these tests talk to managers and handlers without opening a
    // page.
    void SetUp() override { StartWith({}); }

    static ProtoNetWorkMessage::pray_data_info Pray(PrayType type, int times) {
        ProtoNetWorkMessage::pray_data_info r;
        r.set_type(static_cast<int>(type));
        r.set_times(times);
        return r;
    }
    // Plays a board reply through the handler. The refresh time is a duration in seconds that
    // counts from arrival, so the clock has to be pinned before the call: 10 s arriving at 0 ms
    // runs out at 10000 ms.
    static void Board(int act, int refreshSeconds) {
        NetWorkMessage::Processergs2c_draw_card_info handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_draw_card_info>();
        handler.m_ProtoObj->set_activity_id(act);
        handler.m_ProtoObj->set_refresh_time(refreshSeconds);
        handler.process();
    }
    // The server clock held at `ms` past the start: a loaded machine may stall between two steps
    // for longer than any margin a running clock could leave to a second's edge.
    static void AtMs(std::int64_t ms) { WinMain::PinServerTime(std::int64_t{1700000000} * 1000 + ms); }
    void TearDown() override {
        // The pinned time is static and would outlive the fixture, so it is dropped here to keep
        // it out of the next test.
        WinMain::PinServerTime(std::nullopt);
        GrowthPageTest::TearDown();
    }
};

TEST_F(DrawsDataTest, CardBoard_ReusedWhileCurrent_UnderOneSecondCountsAsRunOut) {
    int fresh = 0;
    // The pair of this and the address of fresh identifies the listener, and RemoveEvent needs the
    // same pair. The lambda holds fresh by reference, so it must not stay registered after the
    // test returns.
    UIEM::instance().AddEvent(UIEventEnum::DrawCardInfoFresh, this, &fresh, [&fresh] { ++fresh; });
    DrawCardMgr& cards = DrawCardMgr::instance();
    cards.ReqInfo(5);
    EXPECT_EQ(Sent(32312), 1) << "never asked before";
    AtMs(0);
    Board(5, 10);
    EXPECT_EQ(fresh, 1);
    // ms after arrival -> sends again, countdown.
    struct Case {
        std::int64_t at;
        bool sends;
        std::int64_t cd;
    };
    // The countdown is the time left in whole seconds, rounded down: 10000 - 4300 = 5700 ms gives
    // 5, 1000 ms left at 9000 gives 1, and 999 ms left at 9001 gives 0. At 0 the board is asked
    // for again; above 0 the cached board is announced without a request.
    for (const Case& c :
         {Case{500, false, 9}, Case{4300, false, 5}, Case{8900, false, 1}, Case{9000, false, 1},
          Case{9001, true, 0}, Case{9600, true, 0}, Case{10000, true, 0}}) {
        // No reply is played after a resend, so the board that arrived at 0 ms stays in place and
        // the later cases still measure against it.
        sent->Clear();
        fresh = 0;
        AtMs(c.at);
        cards.ReqInfo(5);
        EXPECT_EQ(Sent(32312), c.sends ? 1 : 0) << c.at;
        EXPECT_EQ(fresh, c.sends ? 0 : 1) << c.at;
        EXPECT_EQ(cards.GetCDTime(5), c.cd) << c.at;
    }
    // A renewal time of 0 asks every time.
    Board(6, 0);
    // The clock still stands at 10000 ms from the last case, so this board has just arrived and
    // yet has no time left.
    sent->Clear();
    cards.ReqInfo(6);
    EXPECT_EQ(Sent(32312), 1);
    // An activity that no reply has named gives null, so a caller has to test the pointer.
    EXPECT_EQ(cards.GetInfo(77), nullptr);
    UIEM::instance().RemoveEvent(UIEventEnum::DrawCardInfoFresh, this, &fresh);
}

TEST_F(DrawsDataTest, CardAward_ByCode) {
    int awarded = 0;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::DrawCardAward, this, &awarded,
                                            [&awarded](std::int32_t mul) { awarded = mul; });
    struct Case {
        int code;
        std::vector<std::string> texts;
        int mul;
    };
    // The replies carry the multiplier 2 whatever the code, so awarded staying at 0 shows that a
    // refusal does not pass it on. Codes 1 and 2 float one text each, while code 3 is refused
    // without a text.
    for (const Case& c :
         {Case{0, {}, 2}, Case{1, {"元宝不足"}, 0}, Case{2, {"背包空间不足 请先清理"}, 0}, Case{3, {}, 0}}) {
        messages.clear();
        awarded = 0;
        NetWorkMessage::Processergs2c_draw_card_award handler;
        handler.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_draw_card_award>();
        handler.m_ProtoObj->set_ret_code(c.code);
        handler.m_ProtoObj->set_mul(2);
        handler.process();
        EXPECT_EQ(messages, c.texts) << c.code;
        EXPECT_EQ(awarded, c.mul) << c.code;
    }
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::DrawCardAward, this, &awarded);
}

TEST_F(DrawsDataTest, PrayRecords_LaterSameKindWins_RefusalChangesNothing_RedDotByFirstPray) {
    UIPrayDataMgr& pray = UIPrayDataMgr::instance();
    auto node = std::make_shared<RedDot::ZRedDotPray>();
    node->mEdot = RedDot::ZRedDotEnum::PrayReminder;
    std::vector<bool> dots;
    node->ShowHideDot = [&dots](bool on) { dots.push_back(on); };
    // The node is registered before the first reply so that its callback can fill dots; back() on
    // an empty vector would be undefined.
    RedDot::ZRedDotMgr::instance().InitRedDot(node);
    int shows = 0;
    std::vector<PrayType> refs;
    UIEM::instance().AddEvent(UIEventEnum::PrayShow, this, &shows, [&shows] { ++shows; });
    UIEM::instance().AddEvent<PrayType>(UIEventEnum::PrayShowRef, this, &refs,
                                        [&refs](PrayType t) { refs.push_back(t); });

    NetWorkMessage::Processergs2c_pray_data all;
    all.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_pray_data>();
    all.process();
    EXPECT_EQ(shows, 1) << "an empty list still tells the windows";
    EXPECT_FALSE(dots.back());
    *all.m_ProtoObj->add_data() = Pray(PrayType::CoinPray, 5);
    *all.m_ProtoObj->add_data() = Pray(PrayType::GoldPray, 1);
    all.process();
    EXPECT_TRUE(dots.back()) << "the gold pray's first pray is open";

    NetWorkMessage::Processergs2c_pray_rewards reward;
    reward.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_pray_rewards>();
    reward.m_ProtoObj->set_ret_code(1);
    *reward.m_ProtoObj->add_data() = Pray(PrayType::GoldPray, 9);
    // Code 1 comes with a record of 9, but the stored count stays 1 and no event goes out: a
    // refused reply's records are not applied.
    reward.process();
    EXPECT_EQ(pray.DicPrayData[PrayType::GoldPray].times(), 1);
    EXPECT_TRUE(refs.empty());
    reward.m_ProtoObj->set_ret_code(0);
    *reward.m_ProtoObj->add_data() = Pray(PrayType::GoldPray, 3);
    // The message still holds the refused record of 9, so this reply carries two gold records, 9
    // and then 3. They are applied in order, the last one wins, and PrayShowRef goes out once for
    // each. A count of 3 turns the dot off, where 1 had it on.
    reward.process();
    EXPECT_EQ(pray.DicPrayData[PrayType::GoldPray].times(), 3);
    EXPECT_EQ(refs, (std::vector<PrayType>{PrayType::GoldPray, PrayType::GoldPray}));
    EXPECT_FALSE(dots.back());
    // The two full lists account for both calls; a reward reply does not raise PrayShow.
    EXPECT_EQ(shows, 2);
    UIEM::instance().RemoveEvent(UIEventEnum::PrayShow, this, &shows);
    UIEM::instance().RemoveEvent<PrayType>(UIEventEnum::PrayShowRef, this, &refs);

    // ReqPrayData sends the same bare request whatever the kind.
    sent->Clear();
    pray.ReqPrayData(PrayType::CoinPray);
    pray.ReqPrayData(PrayType::PrayFun);
    const auto frames = sent->Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].body, frames[1].body);
}

TEST_F(DrawsDataTest, PerRoleReset_ForgetsTheBoardsAndThePrayRecords) {
    // One entry goes into each store so that the reset has something to clear. Without the reset,
    // the next role to enter would find the previous role's boards and pray counts.
    DrawCardMgr::instance().OnInfo(ProtoNetWorkMessage::gs2c_draw_card_info());
    UIPrayDataMgr::instance().SetData(Pray(PrayType::CoinPray, 2));
    EnterGame::BeforeOnEnter();
    EXPECT_TRUE(DrawCardMgr::instance().m_DrawCardInfo.empty());
    EXPECT_TRUE(UIPrayDataMgr::instance().DicPrayData.empty());
}

TEST_F(DrawsDataTest, IsOpen_PollsWithoutNotices) {
    // Activities of every polled kind that ended long ago: a time test with notices would float
    // "ended" on each poll.
    for (eOperateActivityType type :
         {eOperateActivityType::DrawCard, eOperateActivityType::XunLong, eOperateActivityType::GoldDraw}) {
        ProtoNetWorkMessage::operate_activity act;
        act.set_activity_id(static_cast<int>(type) * 10);
        act.set_activity_type(static_cast<int>(type));
        // Dates are whole numbers in year, month, day order, so this activity ran on 1 and 2
        // January 2020.
        act.set_start_time(20200101);
        act.set_end_time(20200102);
        act.set_receive_time(20200102);
        OperateActivityMgr::instance().ActivityDefList().push_back(act);
    }
    messages.clear();
    EXPECT_FALSE(DrawCardMgr::instance().IsOpen());
    EXPECT_FALSE(XunLongMgr::instance().IsOpen());
    EXPECT_FALSE(GoldDrawMgr::instance().IsOpen());
    // Three activities are listed and one has the dragon hunt type: the list filters by type, and
    // it keeps an activity that has ended.
    EXPECT_EQ(XunLongMgr::instance().XunLongActDefList().size(), 1u);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(DrawsDataTest, DragonHuntAndGoldDrawRecords_ReplacedWhole) {
    NetWorkMessage::Processergs2c_gs2c_search_dragon_info dragon;
    dragon.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_search_dragon_info>();
    dragon.m_ProtoObj->add_activity_infos()->set_activity_id(4);
    dragon.m_ProtoObj->add_activity_infos()->set_activity_id(5);
    dragon.process();
    ASSERT_NE(XunLongMgr::instance().GetXunLongProgressById(5), nullptr);
    // Sending the emptied message again has to forget activity 5; merging into the old records
    // would have kept it.
    dragon.m_ProtoObj->clear_activity_infos();
    dragon.process();
    EXPECT_EQ(XunLongMgr::instance().GetXunLongProgressById(5), nullptr);

    int told = 0;
    UIEM::instance().AddEvent(UIEventEnum::GoldDrawRecord, this, &told, [&told] { ++told; });
    NetWorkMessage::Processergs2c_recharge_turutable_record records;
    records.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_recharge_turutable_record>();
    for (int item : {7, 8, 9})
        records.m_ProtoObj->add_records()->set_item_id(item);
    records.process();
    // Dropping the first record leaves 8 and 9. Replacement gives a queue of 2 with 8 in front,
    // while appending would give 5 with 7 in front.
    records.m_ProtoObj->mutable_records()->DeleteSubrange(0, 1);
    records.process();
    const auto& queue = GoldDrawMgr::instance().m_recordQue;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.front().item_id(), 8);
    EXPECT_EQ(told, 2);
    UIEM::instance().RemoveEvent(UIEventEnum::GoldDrawRecord, this, &told);
}

TEST_F(DrawsDataTest, HouseTakeOut_RemovesTheSlots_ARefusalSaysTheBagIsFull) {
    TableWriter w;
    for (int id : {169, 170}) {
        ConstDefineDef row;
        row.m_id = id;
        row.m_value_int = 40;
        row.SavePublicData(w);
    }
    ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    ItemManager& items = Player().m_items;
    // Both stores get items at slots 0, 1 and 2. Their ids run from 100 to 102, so a removal that
    // matched ids instead of slots would miss the indexes sent below.
    for (int slot : {0, 1, 2}) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(100 + slot);
        r.set_item_id(1);
        r.set_index(slot);
        items.AddSpecialLotteryItem(std::make_shared<Item>(r));
        items.AddGoldEgghouseItem(std::make_shared<Item>(r));
    }
    NetWorkMessage::Processergs2c_special_dragon_out special;
    special.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_special_dragon_out>();
    special.m_ProtoObj->add_indexes(0);
    special.m_ProtoObj->add_indexes(2);
    // No item sits at slot 9, so this index has to be passed over.
    special.m_ProtoObj->add_indexes(9);
    special.m_ProtoObj->set_ret_code(1);
    // The same reply runs twice. With code 1 it floats the message; with code 0 slots 0 and 2 are
    // emptied and slot 1 stays, hence the size of 1 at the end.
    special.process();
    EXPECT_EQ(messages, (std::vector<std::string>{"背包空间不足"}));
    special.m_ProtoObj->set_ret_code(0);
    special.process();
    NetWorkMessage::Processergs2c_egg_out egg;
    egg.m_ProtoObj = std::make_shared<ProtoNetWorkMessage::gs2c_egg_out>();
    egg.m_ProtoObj->add_indexes(1);
    // No return code is set, so the field reads its default and the reply counts as success: slot
    // 1 goes and two items are left.
    egg.process();
    EXPECT_EQ(items.m_SpecialLotteryItems().size(), 1u);
    EXPECT_EQ(items.Gold_EgghouseItems().size(), 2u);
}

}  // namespace

namespace {

class DragonHuntTiersTest : public DrawsDataTest {
protected:
    // A tier is a pair of prize id and the value from which it can be claimed.
    static ProtoNetWorkMessage::operate_activity Hunt(int id, const std::vector<std::pair<int, int>>& tiers) {
        ProtoNetWorkMessage::operate_activity act;
        act.set_activity_id(id);
        act.set_activity_type(static_cast<int>(eOperateActivityType::XunLong));
        act.set_start_time(20231101);
        act.set_end_time(20231130);
        act.set_receive_time(20231130);
        for (auto [prize, from] : tiers) {
            auto* p = act.add_prizes();
            p->set_prize_id(prize);
            p->set_from_value(from);
        }
        return act;
    }
    // The states are the from values of claimed tiers, not their prize ids: 10 marks the tier {1,
    // 10}.
    static void Info(int act, int num, const std::vector<int>& states) {
        ProtoNetWorkMessage::gs2c_search_dragon_info msg;
        auto* info = msg.add_activity_infos();
        info->set_activity_id(act);
        info->set_num(num);
        for (int s : states)
            info->add_states(s);
        XunLongMgr::instance().RecDargonInfo(msg);
    }
    // The optional is dereferenced unchecked, so call this with a listed activity; an unknown id
    // gives no value.
    static std::vector<int> Order(int act) {
        std::vector<int> ids;
        const auto tiers = XunLongMgr::instance().GetModeDataByActId(act);
        for (const auto& tier : *tiers)
            ids.push_back(tier.m_prizeDef.prize_id());
        return ids;
    }
};

TEST_F(DragonHuntTiersTest, TiersOrdered_ClaimableFirst_ClaimedLast) {
    OperateActivityMgr::instance().ActivityDefList().push_back(Hunt(7, {{1, 10}, {2, 50}, {3, 100}}));
    XunLongMgr& hunt = XunLongMgr::instance();
    // No hunt info yet: nothing claimable, order by prize id.
    EXPECT_EQ(Order(7), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(hunt.HaveCanTakeReward());
    // With 60 reached and 10 claimed, tier 2 (from 50) is claimable and comes first, tier 3 (from
    // 100) is still out of reach and comes next, and tier 1 goes last.
    Info(7, 60, {10});
    EXPECT_EQ(Order(7), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(hunt.HaveCanTakeReward());
    EXPECT_EQ(hunt.m_tagActModeData.front().m_takeRewardState(), eActivityPrizeStateType::Can);
    EXPECT_EQ(hunt.m_tagActModeData.back().m_takeRewardState(), eActivityPrizeStateType::Yet);
    EXPECT_FALSE(hunt.GetModeDataByActId(8).has_value());
}

TEST_F(DragonHuntTiersTest, Claim_SentDirectly_SuccessAsksAgain_RefusalOnlyLogs) {
    XunLongMgr& hunt = XunLongMgr::instance();
    hunt.ReqDargonReward(7, 2, 1);
    ASSERT_EQ(Sent(32256), 1);
    sent->Clear();
    ProtoNetWorkMessage::gs2c_operate_activity_reward reply;
    reply.set_ret_code(3);
    hunt.RecDargonReward(reply);
    EXPECT_EQ(Sent(32248), 0);
    // Code 0 on the same reply is what sends 32248; code 3 above sent nothing.
    reply.set_ret_code(0);
    hunt.RecDargonReward(reply);
    EXPECT_EQ(Sent(32248), 1);
}

}  // namespace
