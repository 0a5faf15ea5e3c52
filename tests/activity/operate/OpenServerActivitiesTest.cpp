/*
 * Checks the open-server activities through their managers and page helpers: competitions,
 * bundles, rebates, continuous recharge, the discount shop, the side lists and the ranking tiers.
 * Many replies pass through message handlers into singleton managers, and the tests then read the
 * lists, flags and sent requests. The fixture also records floating messages and asset reports, so
 * a test can tell a refused action from one that went through. Competition claims and bundle
 * purchases keep a pending id between request and reply, so the request has to come first.
 */
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../hub/ActivityHubTestSupport.h"
#include "activity/operate/BiPinManager.h"
#include "activity/operate/DiscountActivity.h"
#include "activity/operate/DiscountMgr.h"
#include "activity/operate/LianChongMgr.h"
#include "activity/operate/LianXuXiaoFeiMgr.h"
#include "activity/operate/OpenServerActivityPanel.h"
#include "activity/operate/OpenServerBiPinPanel.h"
#include "activity/operate/OpenServerProcessers.h"
#include "activity/operate/OperateTexts.h"
#include "activity/operate/ServerCompletition.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/SpecialBundles.h"
#include "activity/operate/SpecialBundlesManager.h"
#include "core/GameGlobalData.h"
#include "core/SystemControlManager.h"
#include "core/TrackEventManager.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/LayoutChecker.h"
#include "rank/RankingData.h"
#include "ui/framework/UIManager.h"

namespace {

using Entry = ProtoNetWorkMessage::server_competition_data;

// Fixture that listens to the message and asset-change signals for the length of a test. The
// switches are static and some tests turn them off, hence the reset in SetUp.
class OpenServerActivitiesTest : public ActivityHubTest {
protected:
    void SetUp() override {
        ActivityHubTest::SetUp();
        SystemControlManager::ResetSwitches();
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, &m_floats,
                                               [this](const std::string& text) { m_floats.push_back(text); });
        TrackEM::instance().AddEvent<std::string, int, float, AssetType>(
            TrackEventEnum::AssetChange, this, &m_spent,
            [this](const std::string& name, int, float value, AssetType) {
                m_spent.emplace_back(name, value);
            });
    }
    void TearDown() override {
        // The listeners capture this, so they are removed while the fixture still exists, under
        // the same owner and token they were added with.
        UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, this, &m_floats);
        TrackEM::instance().RemoveEvent(TrackEventEnum::AssetChange, this, &m_spent);
        ActivityHubTest::TearDown();
    }
    static Entry Competition(std::int32_t id, std::int32_t type, std::int32_t start, std::int32_t end,
                             std::int32_t isfinish) {
        Entry entry;
        entry.set_id(id);
        entry.set_type(type);
        entry.set_start_time(start);
        entry.set_end_time(end);
        entry.set_isfinish(isfinish);
        entry.set_num(3);
        return entry;
    }
    template <class Handler, class Message>
    static void Deliver(const Message& message) {
        Handler handler;
        handler.m_ProtoObj = std::make_shared<Message>(message);
        handler.process();
    }
    static std::vector<int> Ids(const SentFrames& sent) {
        std::vector<int> ids;
        for (const auto& f : sent.Frames())
            ids.push_back(f.id);
        return ids;
    }

    std::vector<std::string> m_floats;
    std::vector<std::pair<std::string, float>> m_spent;
};

TEST_F(OpenServerActivitiesTest, Competition_EntriesInclusive_EventWindowStrict) {
    ProtoNetWorkMessage::gs2c_openserver_activity msg;
    *msg.add_data() = Competition(1, 3, 900, 1000, 1);
    *msg.add_data() = Competition(2, 1, 1000, 1100, 0);
    *msg.add_data() = Competition(3, 6, 800, 1000, 1);
    *msg.add_data() = Competition(4, 2, 1001, 1100, 1);
    // The event runs from 900 to 900 + 100 = 1000, separately from the entries' own windows.
    msg.set_open_time(900);
    msg.set_dur_time(100);
    Deliver<NetWorkMessage::Processergs2c_openserver_activity>(msg);
    ServerCompletitionManager& m = ServerCompletitionManager::instance();
    ASSERT_EQ(m.m_ServerCompletitionList.size(), 4u);
    EXPECT_EQ(m.m_ServerCompletitionList.front().id(), 3) << "ordered by start";

    // Kinds follow the order of start times: 6 at 800, 3 at 900, 1 at 1000, 2 at 1001. At 1000 the
    // entries ending then are still in and the one starting then is already in, so three are
    // listed, while the event itself is over. At 1001 kinds 6 and 3 drop out and kind 2 joins.
    struct Case {
        std::int64_t now;
        bool eventOpen;
        std::vector<std::int32_t> kinds;
        bool wingClaimable;
    } cases[] = {
        {900, false, {6, 3}, true},  // the event's own start is outside it
        {950, true, {6, 3}, true},
        {1000, false, {6, 3, 1}, true},  // entries end inclusive; the event ends strict
        {1001, false, {1, 2}, false},
    };
    for (const Case& c : cases) {
        PinServer(c.now * 1000);
        EXPECT_EQ(m.GetActivityIsOpen(), c.eventOpen) << c.now;
        std::vector<std::int32_t> kinds;
        for (const auto& [kind, text] : m.GetDataType())
            kinds.push_back(kind);
        EXPECT_EQ(kinds, c.kinds) << c.now;
        EXPECT_EQ(m.GetServerCompletitionStateByType(3), c.wingClaimable) << c.now;
    }
    PinServer(950'000);
    EXPECT_TRUE(m.HaveOpenServerCompetitionActivity()) << "kind 6 counts though it has no key";
}

TEST_F(OpenServerActivitiesTest, CompetitionClaim_MarksTheSentId_FailureOnlyFloats) {
    Text(1011200, "claim failed");
    ServerCompletitionManager& m = ServerCompletitionManager::instance();
    // Both entries share type and window, so only the id tells which one was claimed.
    m.m_ServerCompletitionList = {Competition(7, 1, 0, 2000, 1), Competition(8, 1, 0, 2000, 1)};
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    int refreshed = 0;
    // The manager remembers id 8 and the callback until a reply succeeds; the reply built below is
    // given just a result code.
    m.SendUpdateData(8, [&] { ++refreshed; });
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_complete_server_competition>(32014).id(), 8);

    ProtoNetWorkMessage::gs2c_complete_server_competition reply;
    reply.set_ret_code(3);
    // A refusal leaves the pending claim in place: the success that follows still marks entry 8
    // and runs the callback.
    Deliver<NetWorkMessage::Processergs2c_complete_server_competition>(reply);
    EXPECT_EQ(m_floats, std::vector<std::string>{"claim failed"});
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(m.m_ServerCompletitionList[1].isfinish(), 1);

    reply.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_complete_server_competition>(reply);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(m.m_ServerCompletitionList[0].isfinish(), 1);
    // A claim moves the state from 1 to 2 and takes one from the count, which Competition() set to
    // 3.
    EXPECT_EQ(m.m_ServerCompletitionList[1].isfinish(), 2);
    EXPECT_EQ(m.m_ServerCompletitionList[1].num(), 2);
}

// Counts start at 1, so the stage is (n - 1) / 10 and the star is what remains: 20 gives stage 1
// and star 10, not stage 2 and star 0. Zero and negative values give 0 and 0.
TEST_F(OpenServerActivitiesTest, StageAndStar_LastStarOfAStageReadsTen) {
    struct Case {
        std::int32_t n, stage, star;
    } cases[] = {{10, 0, 10}, {11, 1, 1}, {20, 1, 10}, {1, 0, 1}, {0, 0, 0}, {-3, 0, 0}};
    for (const Case& c : cases) {
        const OperateTexts::StageStar got = OperateTexts::ToStageStar(c.n, 10);
        EXPECT_EQ(got.stage, c.stage) << c.n;
        EXPECT_EQ(got.star, c.star) << c.n;
    }
}

TEST_F(OpenServerActivitiesTest, CompetitionPage_ClaimOrderAndTreasureTargets) {
    std::vector<Entry> entries = {Competition(5, 6, 0, 9, 2), Competition(4, 6, 0, 9, 0),
                                  Competition(9, 6, 0, 9, 1), Competition(2, 6, 0, 9, 3),
                                  Competition(3, 6, 0, 9, 1)};
    std::vector<std::int32_t> ids;
    // State 1 comes first, ordered by id, and state 2 comes last; states 3 and 0 stand between
    // them.
    for (const Entry& e : ServerCompletition::Ordered(entries))
        ids.push_back(e.id());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 9, 2, 4, 5}));

    Entry office = Competition(1, 6, 0, 9, 0);
    office.set_des("{0}:{1}/{2}");
    office.set_conf_num(3);
    // For type 6 the condition is a running number split into stage and star: 10 becomes 0 and 10,
    // 11 becomes 1 and 1. What follows a semicolon is not used.
    for (auto [condition, text] :
         {std::pair{"10", "3:0/10"}, std::pair{"11;x", "3:1/1"}, std::pair{"", "3:0/0"}}) {
        office.set_condition(condition);
        EXPECT_EQ(ServerCompletition::TargetText(office), text) << condition;
    }
    // Type 2 puts the condition in whole and fills two places only, so {2} stays as written.
    office.set_type(2);
    office.set_condition("5000");
    EXPECT_EQ(ServerCompletition::TargetText(office), "3:5000/{2}");
}

TEST_F(OpenServerActivitiesTest, BundlePurchase_SendsTheRecordId_ReplyMarksThePendingOne) {
    SpecialBundlesManager& m = SpecialBundlesManager::instance();
    ProtoNetWorkMessage::gs2c_require_bundle_data list;
    // Arrives as 9, 4 and is stored by id, which puts bundle 9 at the second place.
    for (auto [id, price] : {std::pair{9, 50}, std::pair{4, 30}}) {
        auto* bundle = list.add_data();
        bundle->set_id(id);
        bundle->set_price(price);
    }
    Deliver<NetWorkMessage::Processergs2c_require_bundle_data>(list);
    ASSERT_EQ(m.m_bundlesList.front().id(), 4);
    Player().m_gold = 50;
    EXPECT_TRUE(m.CheckCanBuy()) << "gold equal to the price";
    // The definition row is keyed by the place, 2, while the server knows the bundle as 9. The
    // name in the asset report comes from this row.
    Special_bundleDef row;
    row.m_id = 2;
    row.m_name_id = 5001;
    row.m_cost = 50;
    Load(Special_bundleDefManagerInstance::instance(), std::vector<Special_bundleDef>{row});
    Text(5001, "big bundle");
    auto& bag = GameGlobalData::instance().playerData().m_items;
    // Leaves ten free places in the bag, so that lack of room does not stop the purchase.
    bag.set_CurGridNum(bag.ItemCount() + 10);

    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Engine::SceneObject* obj = Engine::SceneObject::Create("SpecialBundles");
    auto* page = obj->AddComponent<SpecialBundles>();
    // Counted from 1, so 2 is m_bundlesList[1], the bundle with id 9.
    m.m_selected = 2;
    page->PurchaseOnClick();
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_purchase_bundle>(32018).id(), 9) << "the id, not the place";

    m.m_selected = 1;  // the player moves on before the reply
    ProtoNetWorkMessage::gs2c_purchase_bundle reply;
    reply.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_purchase_bundle>(reply);
    EXPECT_EQ(m.m_bundlesList[1].isfinish(), 1);
    EXPECT_EQ(m.m_bundlesList[0].isfinish(), 0);
    EXPECT_EQ(m_floats.back(), "领取成功");
    ASSERT_EQ(m_spent.size(), 1u) << "reported once bought";
    EXPECT_EQ(m_spent[0].first, "big bundle");

    // Code 1 floats a message about too little gold and adds no second report.
    reply.set_ret_code(1);
    Deliver<NetWorkMessage::Processergs2c_purchase_bundle>(reply);
    EXPECT_EQ(m_floats.back(), "元宝不足，领取失败");
    EXPECT_EQ(m_spent.size(), 1u);
}

TEST_F(OpenServerActivitiesTest, BundleBuyButton_OneClickPerThirtyFrames) {
    SpecialBundlesManager& m = SpecialBundlesManager::instance();
    ProtoNetWorkMessage::gs2c_require_bundle_data list;
    list.add_data()->set_id(1);
    m.InitList(list);
    auto& bag = GameGlobalData::instance().playerData().m_items;
    bag.set_CurGridNum(bag.ItemCount() + 10);
    Engine::SceneObject* obj = Engine::SceneObject::Create("SpecialBundles");
    auto* page = obj->AddComponent<SpecialBundles>();
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    // The wait runs from the last click that was sent. The click 29 frames later is dropped
    // without starting the wait again, so one more frame makes 30 and the next click goes out;
    // five frames after that is too early.
    struct Step {
        int framesBefore;
        int sentAfter;
    } steps[] = {{0, 1}, {29, 1}, {1, 2}, {5, 2}};
    for (const Step& s : steps) {
        world.Step(s.framesBefore);
        page->PurchaseOnClick();
        int count = 0;
        for (int id : Ids(sent))
            count += id == 32018;
        EXPECT_EQ(count, s.sentAfter) << s.framesBefore;
    }
}

// Cost times percent over 100, rounded up: 33 percent of 3 is 0.99 and gives 1, while an exact 10
// stays 10.
TEST_F(OpenServerActivitiesTest, Rebate_PercentOfTheCostTakenUp) {
    struct Case {
        std::int32_t percent, cost, rebate;
    } cases[] = {{15, 10, 2}, {15, 0, 0}, {10, 100, 10}, {33, 3, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(LianXuXiaoFeiMgr::Rebate(c.percent, c.cost), c.rebate) << c.percent << "x" << c.cost;
}

TEST_F(OpenServerActivitiesTest, ContinuousSpend_ClaimOfThePreviousRoleClearedAtEntry) {
    LianXuXiaoFeiMgr& m = LianXuXiaoFeiMgr::instance();
    ProtoNetWorkMessage::gs2c_continue_cost_reward claimed;
    claimed.set_ret_code(0);
    // The manager is a singleton and outlives a change of role, so the claimed flag would carry
    // over to the next one if the request did not clear it.
    m.RefreshLianXiao(claimed);
    ASSERT_TRUE(m.gainSuccess);
    // What the next entry into the world sends first.
    m.RequestLianXiaoData();
    EXPECT_FALSE(m.gainSuccess) << "the next role's rebate is not taken yet";
}

TEST_F(OpenServerActivitiesTest, ContinuousRecharge_SevenDaysOneOpen_DotAndEighthClaimable) {
    LianChongMgr& m = LianChongMgr::instance();
    m.needConfig = false;
    ProtoNetWorkMessage::gs2c_continue_pay_config config;
    for (int k = 0; k < 8; ++k)
        config.add_configs()->set_item_data_id(100 + k);
    m.AddServerConfig(config);
    ProtoNetWorkMessage::gs2c_continue_pay_info info;
    for (int day = 1; day <= 7; ++day) {
        auto* d = info.add_infos();
        d->set_day(day);
        d->set_state(day == 3 ? 0 : 1);
    }
    m.AddServerData(info);
    EXPECT_TRUE(m.isOpenLianChong);
    EXPECT_TRUE(m.CanGainGoods());
    // An open reward, 0 from the server, is held as -1, and a taken one as 1. allsate uses the
    // same values: seven recorded days make the eighth reward claimable, even with day 3 not yet
    // taken.
    EXPECT_EQ(m._dataList[2].state, -1);
    EXPECT_EQ(m._dataList[1].state, 1);
    EXPECT_EQ(m.allsate, -1);

    // Drops day 7 and marks day 3, at index 2, as taken. With six days on record allsate falls to
    // 0, neither claimable nor taken.
    info.mutable_infos()->RemoveLast();
    info.mutable_infos(2)->set_state(1);
    m.AddServerData(info);
    EXPECT_FALSE(m.CanGainGoods()) << "six days, all taken";
    EXPECT_EQ(m.allsate, 0);
    m.GetServerRet(8);
    EXPECT_EQ(m.allsate, 1) << "a successful eighth claim stands";
}

TEST_F(OpenServerActivitiesTest, DiscountShop_OrderAndAnalyticsOnSuccess) {
    ProtoNetWorkMessage::gs2c_server_shop_data data;
    data.set_open(1);
    for (auto [id, bought] : {std::pair{3, 0}, std::pair{1, 1}, std::pair{2, 0}}) {
        auto* row = data.add_shops();
        row->set_id(id);
        row->set_type(1);
        row->set_price(40);
        row->set_des("礼包" + std::to_string(id));
        row->set_buy_count(bought);
    }
    // A second type at a price out of reach: it adds a key to m_typeDic but cannot be what makes
    // CheckCanBuy true.
    auto* other = data.add_shops();
    other->set_type(2);
    other->set_price(1000);
    Deliver<NetWorkMessage::Processergs2c_server_shop_data>(data);
    DiscountMgr& m = DiscountMgr::instance();
    ASSERT_TRUE(m.IsDiscountActOpen);
    std::vector<std::int32_t> order;
    for (const DiscountShopItem& row : m.SortedByType(1))
        order.push_back(row._def.m_id);
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(m.m_typeDic.size(), 2u);

    Player().m_gold = 39;
    EXPECT_FALSE(m.CheckCanBuy());
    Player().m_gold = 40;
    EXPECT_TRUE(m.CheckCanBuy());

    // The reply is given just an id and a code; the name and price in the report come from the
    // stored offer. Code 5 produces no report, code 0 exactly one.
    ProtoNetWorkMessage::gs2c_server_shop_buy reply;
    reply.set_id(2);
    reply.set_ret_code(5);
    Deliver<NetWorkMessage::Processergs2c_server_shop_buy>(reply);
    EXPECT_TRUE(m_spent.empty()) << "a refused purchase spends nothing";
    reply.set_ret_code(0);
    Deliver<NetWorkMessage::Processergs2c_server_shop_buy>(reply);
    ASSERT_EQ(m_spent.size(), 1u);
    EXPECT_EQ(m_spent[0].first, "购买：礼包2");
    EXPECT_FLOAT_EQ(m_spent[0].second, 40.0f);

    data.set_open(0);
    Deliver<NetWorkMessage::Processergs2c_server_shop_data>(data);
    EXPECT_FALSE(m.IsDiscountActOpen);
    EXPECT_EQ(m.m_curShopList.size(), 4u) << "a closing reply keeps the rows";
}

TEST_F(OpenServerActivitiesTest, DiscountBuy_ClosedShopEnds_SilencedDialogSendsAtOnce) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Engine::SceneObject* obj = Engine::SceneObject::Create("Row");
    auto* row = obj->AddComponent<discountItem>();
    DiscountShopItem offer;
    offer._def.m_id = 12;
    offer._def.m_price = 30;
    row->InitData(offer);
    Player().m_gold = 100;
    // Buying passes several gates: the shop must be open, then a dialog asks unless it has been
    // silenced, and after that the request goes out. Here the shop is still closed.
    row->OnBuyBtnClick();
    EXPECT_EQ(m_floats, std::vector<std::string>{"活动结束"});

    DiscountMgr::instance().IsDiscountActOpen = true;
    row->OnBuyBtnClick();
    EXPECT_TRUE(Ids(sent).empty()) << "the dialog asks first";
    row->ToggleAction(true);
    row->OnBuyBtnClick();
    EXPECT_EQ(sent.Only<ProtoNetWorkMessage::c2gs_server_shop_buy>(27076).id(), 12);
    EXPECT_TRUE(m_spent.empty()) << "nothing is spent until the server says so";
    sent.Clear();
    row->ToggleAction(false);
    row->OnBuyBtnClick();
    EXPECT_TRUE(Ids(sent).empty());
    // The silenced choice is kept in UIManager under this name, beyond the row's life, so it is
    // removed for the tests that follow.
    UIManager::instance().RemoveDontShowAgain(discountItem::m_dontShowName);
}

TEST_F(OpenServerActivitiesTest, RankingTab_Id11NeverListed_SwitchedIdsFollowTheirSwitch) {
    struct Case {
        std::int32_t id;
        bool on, listedOn, listedOff;
    } cases[] = {{11, true, false, false},
                 {16, true, true, false},
                 {14, true, true, false},
                 {48, true, true, false},
                 {12, true, true, true}};
    for (const Case& c : cases) {
        // Id 11 is kept out even with the switches on, and 12 depends on none of the three below.
        // The reset is repeated each round because the round before turned them off.
        SystemControlManager::ResetSwitches();
        EXPECT_EQ(OpenServerActivityPanel::ListsRankingId(c.id), c.listedOn) << c.id;
        SystemControlManager::DanCiChongZhi = false;
        SystemControlManager::LeiJiXiaoHao = false;
        SystemControlManager::LeiJiChongZhi = false;
        EXPECT_EQ(OpenServerActivityPanel::ListsRankingId(c.id), c.listedOff) << c.id;
    }
}

TEST_F(OpenServerActivitiesTest, LeftList_BundlesFirstThenDiscount) {
    DiscountMgr::instance().IsDiscountActOpen = true;
    std::int32_t btnIndex = 0;
    // BuildEntries fills btnIndex: 1 while the bundles head the list, 7 when the discount entry
    // stands alone.
    auto entries = OpenServerActivityPanel::BuildEntries(btnIndex);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(btnIndex, 1);
    EXPECT_EQ(entries[1].m_click, OpenServerActivityPanel::Click::Discount);
    SystemControlManager::TeHuiLiBao = false;
    btnIndex = 0;
    entries = OpenServerActivityPanel::BuildEntries(btnIndex);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(btnIndex, 7);
}

TEST_F(OpenServerActivitiesTest, BiPinEntry_ListedOnDaySixGoneOnDaySeven) {
    AM().SetOpenServerTime(1'000'000);
    for (auto [days, listed] : {std::pair{6, true}, std::pair{7, false}}) {
        // Ten seconds past the sixth and the seventh full day after opening: at 6 x 86400 + 10 =
        // 518410 s the entry is still listed, a day later it is gone.
        PinServer((1'000'000 + std::int64_t{days} * 86400 + 10) * 1000);
        std::int32_t btnIndex = 0;
        bool found = false;
        for (const auto& entry : OpenServerBiPinPanel::BuildEntries(btnIndex))
            found = found || entry.m_click == OpenServerBiPinPanel::Click::BiPin;
        EXPECT_EQ(found, listed) << days;
    }
}

TEST_F(OpenServerActivitiesTest, BiPinTiers_BetterTiersTakeTheBetterPlacedQualifier) {
    std::vector<std::shared_ptr<RankingListData>> board;
    for (std::int32_t power : {90, 85, 70, 10}) {
        auto entry = std::make_shared<RankingListData>();
        entry->m_fighting = power;
        board.push_back(entry);
    }
    auto candidates = BiPinManager::Candidates(board);
    std::vector<std::int32_t> placed;
    // Tiers are placed from the hardest down, and each one placed uses up its candidate. 100 finds
    // nobody and uses up nobody; 80 takes 90, 60 takes 85 and 40 takes 70, leaving 10 unplaced.
    // Placing the easiest tier first would give it the best player.
    for (const char* require : {"100", "80", "60", "40"}) {
        // A plain pointer to an entry that board shares ownership of, so board has to stay alive
        // while it is used; null when no candidate qualifies.
        RankingListData* who = BiPinManager::PlaceTier(5, require, candidates);
        placed.push_back(who ? who->m_fighting : -1);
    }
    EXPECT_EQ(placed, (std::vector<std::int32_t>{-1, 90, 85, 70}));

    // Short boards are padded: two entries become four and an empty board eight. A requirement of
    // 0 lets both real entries in, so the null on the third call shows that the padding is passed
    // over.
    auto padded = BiPinManager::Candidates({board[0], board[1]});
    ASSERT_EQ(padded.size(), 4u);
    EXPECT_EQ(BiPinManager::PlaceTier(5, "0", padded)->m_fighting, 90);
    EXPECT_EQ(BiPinManager::PlaceTier(5, "0", padded)->m_fighting, 85);
    EXPECT_EQ(BiPinManager::PlaceTier(5, "0", padded), nullptr) << "placeholders never qualify";
    EXPECT_EQ(BiPinManager::Candidates({}).size(), 8u);
}

TEST_F(OpenServerActivitiesTest, Layouts_AreSound) {
    for (const char* name :
         {"UI/UIOpenServerActivity.xml", "UI/UIOpenServerBiPinActivity.xml", "UI/UIMergeActivity.xml"}) {
        // A file that cannot be opened leaves the text empty, and the assertion below stops the
        // test there, before the checker is given a layout with nothing in it.
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + name);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << name;
        for (const auto& problem : Engine::UI::CheckLayout(name, text.str()))
            ADD_FAILURE() << problem.ToString();
    }
}

}  // namespace
