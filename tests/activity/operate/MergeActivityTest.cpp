/*
 * Feeds merge-activity replies to the manager, directly or through their message handlers, and
 * checks the requests, signals, red dots and window views that follow. The manager is a singleton
 * that keeps the config, the remaining time and the shop and pay records; the window and rows read
 * from it, so tests fill it before building them. Replies about a player's place are built with a
 * rank and no competition, which makes the order of requests decide where each is filed. One test
 * class builds objects in code, the other opens the window from its shipped layout.
 */
#include <memory>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../hub/ActivityHubTestSupport.h"
#include "activity/operate/MergeActivity.h"
#include "activity/operate/MergeActivityMgr.h"
#include "activity/operate/MergeActivityPages.h"
#include "activity/operate/OpenServerProcessers.h"
#include "activity/operate/UIMergeActivity.h"
#include "core/TrackEventManager.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIManager.h"

#include "support/ShippedWindow.h"

namespace {

using View = MergeActivityCompareViewType;

class MergeActivityTest : public ActivityHubTest {
protected:
    void SetUp() override {
        ActivityHubTest::SetUp();
        // Two forms of the rest time, with and without days. RestTimeText takes the first from one
        // full day up, so 3599 s reads 0h59m59s.
        Text(730005, "{0}d{1}h{2}m{3}s");
        Text(730006, "{0}h{1}m{2}s");
        Text(1010994, "no place");
        Text(1011486, "over");
    }
    // Plays a server message through its handler: the message is copied into m_ProtoObj and
    // processed at once, so effects can be checked on the next line. Handler is named by the
    // caller and Message is deduced.
    template <class Handler, class Message>
    static void Deliver(const Message& message) {
        Handler handler;
        handler.m_ProtoObj = std::make_shared<Message>(message);
        handler.process();
    }
    static MergeActivityMgr& M() { return MergeActivityMgr::instance(); }
};

TEST_F(MergeActivityTest, Config_RestTimeTenStaysClosed_ElevenOpensAndAsksForRecords) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    std::vector<bool> states;
    // this and &states together identify the listener, and RemoveEvent at the end needs the same
    // pair. The lambda holds a reference to the local vector, so it must be gone before the test
    // returns.
    UIEM::instance().AddEvent<bool>(UIEventEnum::MergeActivity_State, this, &states,
                                    [&](bool open) { states.push_back(open); });
    // Not reset between the two rounds: the config signal fires for the closed activity as well,
    // which gives 2 at the end.
    int& fresh = Count(UIEventEnum::MergeActivity_ConfigInfoFresh);
    // The limit is strict. At 10 s left nothing is sent and no state is signalled; at 11 s the
    // activity signals open once and sends its two requests in this order.
    for (auto [rest, opens] : {std::pair{10, false}, std::pair{11, true}}) {
        sent.Clear();
        states.clear();
        ProtoNetWorkMessage::gs2c_merge_activity_config config;
        config.set_rest_time(rest);
        config.add_open_list(2);
        Deliver<NetWorkMessage::Processergs2c_merge_activity_config>(config);
        std::vector<int> ids;
        for (const auto& f : sent.Frames())
            ids.push_back(f.id);
        EXPECT_EQ(ids, (opens ? std::vector<int>{32137, 32141} : std::vector<int>{})) << rest;
        EXPECT_EQ(states, (opens ? std::vector<bool>{true} : std::vector<bool>{})) << rest;
    }
    EXPECT_EQ(fresh, 2);
    EXPECT_EQ(M().m_OpenList, std::vector<std::int32_t>{2});
    UIEM::instance().RemoveEvent(UIEventEnum::MergeActivity_State, this, &states);
}

TEST_F(MergeActivityTest, RestTime_CountsOnTheRealClockAndNeverBelowZero) {
    ProtoNetWorkMessage::gs2c_merge_activity_config config;
    config.set_rest_time(30);
    M().ResponseMergeActivityCfgData(config);
    // Forty seconds pass against a rest time of 30, so the plain difference would be -10 and the
    // result is held at 0.
    world.Step(40, 1.0f);
    EXPECT_EQ(M().GetRestTime(), 0);
    EXPECT_FALSE(M().IsOpen());
    // RestTime is the value at the moment of the reply, from which the elapsed time is taken: 42 -
    // 40 = 2. IsOpen still holds with 2 s left, so the limit of ten in the config test applies to
    // the opening signal and not to IsOpen.
    M().RestTime = 42;  // 40 s after the reply
    EXPECT_EQ(M().GetRestTime(), 2);
    EXPECT_TRUE(M().IsOpen());
}

TEST_F(MergeActivityTest, RedDots_ShopByIdAndRebateByThreshold) {
    ProtoNetWorkMessage::gs2c_merge_activity_config config;
    config.set_rest_time(5);
    for (auto [id, limit] : {std::pair{1, 1}, std::pair{2, 2}}) {
        auto* row = config.add_shop_config_list();
        row->set_id(id);
        row->set_limit(limit);
    }
    for (auto [id, money] : {std::pair{1, 100}, std::pair{2, 500}}) {
        auto* tier = config.add_pay_config_list();
        tier->set_id(id);
        tier->set_money(money);
    }
    M().ResponseMergeActivityCfgData(config);
    EXPECT_TRUE(M().CheckCanShopBuy()) << "no records yet";
    ProtoNetWorkMessage::gs2c_merge_shop_info shop;
    for (auto [id, times] : {std::pair{1, 1}, std::pair{2, 2}}) {
        auto* info = shop.add_info_list();
        info->set_id(id);
        info->set_times(times);
    }
    M().ResponseMergeShopInfo(shop);
    EXPECT_FALSE(M().CheckCanShopBuy());
    // After the swap the record of id 2 stands first. Matched by place, row 2 would see 1 purchase
    // against its limit of 2 and look buyable; matched by id, both rows stay full.
    shop.mutable_info_list()->SwapElements(0, 1);
    M().ResponseMergeShopInfo(shop);
    EXPECT_FALSE(M().CheckCanShopBuy()) << "records in another order than the rows, each full";
    // Index 0 is now the record of id 2, so this leaves it at 1 of 2.
    shop.mutable_info_list(0)->set_times(1);
    M().ResponseMergeShopInfo(shop);
    EXPECT_TRUE(M().CheckCanShopBuy());

    ProtoNetWorkMessage::gs2c_merge_pay_info pay;
    // 300 reaches the tier at 100 but not the one at 500, so taking tier 1 leaves nothing to
    // claim.
    pay.set_pay(300);
    M().ResponseMergePayInfo(pay);
    EXPECT_TRUE(M().CheckCanPayGet());
    // The same tier twice in the reply is stored once.
    pay.add_get_list(1);
    pay.add_get_list(1);
    M().ResponseMergePayInfo(pay);
    EXPECT_EQ(M().m_PayInfo.size(), 1u);
    EXPECT_FALSE(M().CheckCanPayGet());
}

TEST_F(MergeActivityTest, RestTimeText_ShowsTheDaysOnEveryTab) {
    struct Case {
        std::int32_t rest;
        const char* text;
    } cases[] = {
        {2 * 86400 + 3 * 3600, "2d3h0m0s"},
        {86400 + 3600 + 61, "1d1h1m1s"},
        {3599, "0h59m59s"},
        {0, "0h0m0s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeActivity::RestTimeText(c.rest), c.text) << c.rest;
    EXPECT_EQ(MergeActivity::RankText(100), "100");
    // 100 still shows as a number; 101, zero and negative ranks read as no place.
    for (std::int32_t rank : {101, 0, -1})
        EXPECT_EQ(MergeActivity::RankText(rank), "no place") << rank;
    // The tab is the lowest open competition number less one, whatever order the list has: {3, 1}
    // gives 0 and {2, 3} gives 1. An empty list gives -1.
    struct Tab {
        std::vector<std::int32_t> open;
        std::int32_t tab;
    } tabs[] = {{{2, 3}, 1}, {{3}, 2}, {{}, -1}, {{3, 1}, 0}};
    for (const Tab& t : tabs)
        EXPECT_EQ(MergeActivity::FirstOpenTab(t.open), t.tab);
}

// The window as the player opens it, from its shipped layout.
class MergeWindowTest : public ShippedWindowTest {
protected:
    template <class Handler, class Message>
    static void Deliver(const Message& message) {
        Handler handler;
        handler.m_ProtoObj = std::make_shared<Message>(message);
        handler.process();
    }
};

// Open competitions 1 and 3: the window opens on the luck tab with the luck tiers; the spending
// tab shows its own tiers, and each reply of the player's place is filed under the tab that asked.
TEST_F(MergeWindowTest, TabsOfTheOpenCompetitions_EachWithItsTiersAndPlace) {
    ProtoNetWorkMessage::gs2c_merge_activity_config config;
    config.set_rest_time(3700);
    config.add_open_list(1);
    config.add_open_list(3);
    // Two tiers of competition 1 and one of competition 3, so a view that ignored the type would
    // show three rows.
    for (auto [id, type] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 3}}) {
        auto* tier = config.add_compare_config_list();
        tier->set_id(id);
        tier->set_type(type);
        tier->set_des("tier" + std::to_string(id));
        tier->set_requirement(10 * id);
    }
    // Comes before OpenUI, because the window takes its open tabs and tiers from the manager.
    Deliver<NetWorkMessage::Processergs2c_merge_activity_config>(config);

    UIManager::instance().OpenUI<UIMergeActivity>();
    Frames(10);
    auto* shell = UIManager::instance().GetUI<UIMergeActivity>();
    ASSERT_NE(shell, nullptr);
    auto* window = shell->sceneObject()->GetComponentInChildren<MergeActivity>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Node(window, "Tabs/Luck")->active());
    EXPECT_FALSE(Node(window, "Tabs/WarSoul")->active()) << "competition 2 is not open";
    EXPECT_TRUE(Node(window, "Tabs/Cost")->active());
    EXPECT_TRUE(Node(window, "Tabs/Luck/On")->active());
    ASSERT_TRUE(Node(window, "Views/Luck")->activeInHierarchy());
    EXPECT_FALSE(Node(window, "Views/Cost")->activeInHierarchy());
    // The rest time runs on the real clock: a second may have turned since the text was set.
    const std::int32_t rest = MergeActivityMgr::instance().GetRestTime();
    const std::string endTime = Text(window, "Head/EndTime");
    EXPECT_TRUE(endTime == MergeActivity::RestTimeText(rest) ||
                endTime == MergeActivity::RestTimeText(rest + 1))
        << endTime << " at " << rest << " s left";
    int luckRows = 0;
    for (auto* row :
         Node(window, "Views/Luck/Rows/Grid")->GetComponentsInChildren<MergeActivityCompareObj>(false))
        luckRows += row->sceneObject()->activeInHierarchy();
    EXPECT_EQ(luckRows, 2) << "the luck tiers only";
    EXPECT_TRUE(Node(window, "Head/RankBtn")->active());
    EXPECT_FALSE(Node(window, "Head/Recharge")->active());

    ProtoNetWorkMessage::gs2c_merge_compare_info info;
    info.set_rank(4);
    Deliver<NetWorkMessage::Processergs2c_merge_compare_info>(info);
    EXPECT_EQ(Text(window, "Head/RankRow/Rank"), "4");
    Tap(window, "Tabs/Cost");
    ASSERT_TRUE(Node(window, "Views/Cost")->activeInHierarchy());
    EXPECT_FALSE(Node(window, "Views/Luck")->activeInHierarchy());
    int costRows = 0;
    for (auto* row :
         Node(window, "Views/Cost/Rows/Grid")->GetComponentsInChildren<MergeActivityCompareObj>(false))
        costRows += row->sceneObject()->activeInHierarchy();
    EXPECT_EQ(costRows, 1) << "the spending tier only";
    // The same message with a new rank: nothing set in it says which competition it is for, so the
    // tab that asked decides. The luck place of 4 has to survive it.
    info.set_rank(9);
    Deliver<NetWorkMessage::Processergs2c_merge_compare_info>(info);
    EXPECT_EQ(Text(window, "Head/RankRow/Rank"), "9");
    EXPECT_EQ(window->LuckRank, 4);
    EXPECT_EQ(window->CostRank, 9);
}

// Replies that come after the player moved on: both pages live at once (made in code, as the
// window never shows two), each files only the reply to its own request; the ranking's cache.
TEST_F(MergeActivityTest, CompareReplies_FiledUnderTheTypeRequested) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Engine::SceneObject* root = Engine::SceneObject::Create("UIMergeActivity");
    auto* window = root->AddComponent<MergeActivity>();
    std::vector<MergeActivityCompareView*> pages;
    for (View type : {View::Luck, View::Cost}) {
        Engine::SceneObject* obj = Engine::SceneObject::Create("View");
        // Kept inactive while m_Type is set, since a page sends its request on activation and must
        // know its type by then.
        obj->set_active(false);
        auto* page = obj->AddComponent<MergeActivityCompareView>();
        page->m_Type = type;
        pages.push_back(page);
    }
    // The order of activation is the order of the requests, luck first, and the replies below are
    // matched to it: 4 to luck, 9 to spending.
    pages[0]->sceneObject()->set_active(true);
    pages[1]->sceneObject()->set_active(true);
    window->m_CViewType = View::Cost;  // the player is on the spending tab when both replies come

    ProtoNetWorkMessage::gs2c_merge_compare_info info;
    info.set_rank(4);
    Deliver<NetWorkMessage::Processergs2c_merge_compare_info>(info);
    info.set_rank(9);
    Deliver<NetWorkMessage::Processergs2c_merge_compare_info>(info);
    EXPECT_EQ(pages[0]->m_Rank, 4);
    EXPECT_EQ(pages[1]->m_Rank, 9);
    EXPECT_EQ(window->LuckRank, 4);
    EXPECT_EQ(window->CostRank, 9);

    // The list opens on the luck competition, and asks for it; the player is on the spending tab
    // again when the reply comes.
    window->m_CViewType = View::Luck;
    Engine::SceneObject* listObj = Engine::SceneObject::Create("RankList");
    auto* list = listObj->AddComponent<MergeActivityRankList>();
    window->m_CViewType = View::Cost;
    ProtoNetWorkMessage::gs2c_merge_compare_rank ranks;
    ranks.add_rank_list()->set_player_name("first");
    Deliver<NetWorkMessage::Processergs2c_merge_compare_rank>(ranks);
    // mLevelRankList holds the luck ranking, whatever its name suggests.
    EXPECT_TRUE(list->mLevelRankList.received);
    EXPECT_FALSE(list->mCostRankList.received) << "not the tab selected on arrival";

    sent.Clear();
    list->ShowFor(View::Luck);
    EXPECT_TRUE(sent.Frames().empty()) << "a fresh list is shown from the cache";
    // After 601 s the cached list counts as old, so the same call that sent nothing before now
    // sends one request.
    world.Step(601, 1.0f);
    list->ShowFor(View::Luck);
    EXPECT_EQ(sent.Frames().size(), 1u);
}

TEST_F(MergeActivityTest, ShopRow_GuardRecordsAndAnalyticsOnlyOnSuccess) {
    std::vector<float> spent;
    TrackEM::instance().AddEvent<std::string, int, float, AssetType>(
        TrackEventEnum::AssetChange, this, &spent,
        [&](const std::string&, int, float value, AssetType) { spent.push_back(value); });
    Engine::SceneObject* obj = Engine::SceneObject::Create("Row");
    obj->set_active(false);
    auto* row = obj->AddComponent<MergeActivityCompareObj>();
    row->isInDiscount = true;
    ProtoNetWorkMessage::merge_shop_config config;
    config.set_id(6);
    config.set_limit(2);
    config.set_price(80);
    row->Init(config);
    obj->set_active(true);

    // The arguments are the shop id and the result code. Id 6 with code 2 is a refusal, and id 5
    // belongs to another row; neither may create a record for id 6 or report spending.
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_ShopBuy, 6, 2);
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_ShopBuy, 5, 0);
    EXPECT_TRUE(spent.empty());
    EXPECT_EQ(M().GetShopInfo(6), nullptr);
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_ShopBuy, 6, 0);
    ASSERT_NE(M().GetShopInfo(6), nullptr);
    EXPECT_EQ(M().GetShopInfo(6)->times(), 1);
    EXPECT_EQ(row->iSortPlus, 0);
    // The second success reaches the limit of 2, and iSortPlus rises from 0 to 100 to mark the row
    // as sold out in the sort.
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_ShopBuy, 6, 0);
    EXPECT_EQ(row->iSortPlus, 100) << "sold out";
    EXPECT_EQ(spent, (std::vector<float>{80.0f, 80.0f}));
    TrackEM::instance().RemoveEvent(TrackEventEnum::AssetChange, this, &spent);
}

TEST_F(MergeActivityTest, RebateRows_SortedClaimableThenBelowThenTaken) {
    M().m_YetPay = 300;
    M().m_PayInfo = {1};
    std::vector<std::pair<std::int32_t, std::int32_t>> sorts;
    // With 300 paid, tier 1 (100) is taken, tier 2 (500) is out of reach and tier 3 (200) can be
    // claimed. The sort value is the id plus 200, 100 or 0 in that order, giving 201, 102 and 3;
    // ascending, claimable rows come first. Steps of 100 keep the groups apart for ids up to 100.
    for (auto [id, money] : {std::pair{1, 100}, std::pair{2, 500}, std::pair{3, 200}}) {
        Engine::SceneObject* obj = Engine::SceneObject::Create("Row");
        obj->set_active(false);
        auto* row = obj->AddComponent<MergeActivityCompareObj>();
        row->isInRebate = true;
        ProtoNetWorkMessage::merge_pay_config tier;
        tier.set_id(id);
        tier.set_money(money);
        row->Init(tier);
        obj->set_active(true);
        sorts.emplace_back(id, row->Sort());
    }
    EXPECT_EQ(sorts, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 201}, {2, 102}, {3, 3}}));
}

}  // namespace
