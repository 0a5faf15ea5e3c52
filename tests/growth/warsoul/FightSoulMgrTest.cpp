/*
 * Feeds the war-soul manager decoded server messages and checks what it keeps: the bag, the worn
 * list, the last hunt and the lists built for feeding and composing. Bag lays down the starting
 * state as a full info message; the tests then deliver smaller replies or call the manager's
 * queries. Table rows have to be written before a query that reads them. Results are read from the
 * singleton's public fields, from raised UI events, from sent requests and from the log.
 */
#include "SoulsTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/warsoul/FightSoulProcessers.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using namespace ProtoNetWorkMessage;

class FightSoulMgrTest : public SoulsTest {
protected:
    static FightSoulMgr& Mgr() { return FightSoulMgr::instance(); }
    // A full info message replaces the bag instead of merging into it: in the order test, 310 is
    // gone after the second call.
    static void Bag(std::initializer_list<std::pair<int, int>> entries, std::vector<int> worn = {}) {
        gs2c_war_soul_info info;
        for (int id : worn)
            info.add_equip_war_souls(id);
        for (const auto& [id, num] : entries) {
            auto* e = info.add_bag_war_souls();
            e->set_war_soul_data_id(id);
            e->set_num(num);
        }
        DeliverSoul<NetWorkMessage::Processergs2c_war_soul_info>(info);
    }
    static std::vector<int> Keys(const FightSoulMgr::SoulBag& bag) {
        std::vector<int> keys;
        for (const auto& [id, count] : bag)
            keys.push_back(id);
        return keys;
    }
    // The listener writes to the local n, so it is removed, with the same key and owner, before
    // the function returns.
    int Raised(UIEventEnum key, const std::function<void()>& act) {
        int n = 0;
        UIEM::instance().AddEvent(key, this, nullptr, [&n] { ++n; });
        act();
        UIEM::instance().RemoveEvent(key, this, nullptr);
        return n;
    }
};

TEST_F(FightSoulMgrTest, OpensByMergeCountAloneAndOnlyThenAsks) {
    struct Case {
        bool row;
        int need, merges;
        bool open;
    };
    // The row's value is a minimum: 3 merges satisfy a need of 2, while 0 merges fail a need of 1.
    // Without row 79 nothing is required, so the feature is open.
    for (const Case& c :
         {Case{false, 0, 0, true}, Case{true, 1, 0, false}, Case{true, 1, 1, true}, Case{true, 2, 3, true}}) {
        Consts(c.row ? std::vector<ConstDefineDef>{Const(79, c.need)} : std::vector<ConstDefineDef>{});
        ActivityManager::instance().MergerServerTimes = c.merges;
        // Drops the request of the previous case, which would otherwise be counted again below.
        sent.Clear();
        Mgr().RequestFightSoulData();
        EXPECT_EQ(Mgr().isOpen, c.open) << c.need << " " << c.merges;
        EXPECT_EQ(Sent(32196), c.open ? 1 : 0);
    }
}

TEST_F(FightSoulMgrTest, BagCountsAreAbsoluteAndZeroRemoves) {
    Bag({{5, 2}, {6, 0}}, {9});
    EXPECT_EQ(Mgr().GetCountInBagByID(5), 2);
    EXPECT_TRUE(Mgr().m_FightSoulDic.ContainsKey(6)) << "an info entry of 0 is kept";
    EXPECT_EQ(Mgr().m_EquipedFightSoulIdList, std::vector<int>{9});
    gs2c_update_war_soul_bag push;
    // Soul 5 shows that counts are absolute: it holds 2, and an update of 0 removes it, where a
    // difference of 0 would leave 2. Soul 6 goes from its kept 0 to 4, and 8 is new.
    for (auto [id, num] : {std::pair{7, 0}, std::pair{5, 0}, std::pair{8, 3}, std::pair{6, 4}}) {
        auto* e = push.add_update_list();
        e->set_war_soul_data_id(id);
        e->set_num(num);
    }
    // Four entries in one message raise one event, not four.
    EXPECT_EQ(Raised(UIEventEnum::FightSoul_UpdateBag,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_update_war_soul_bag>(push); }),
              1);
    EXPECT_FALSE(Mgr().m_FightSoulDic.ContainsKey(7)) << "0 for an absent id changes nothing";
    EXPECT_EQ(Mgr().GetCountInBagByID(5), 0);
    EXPECT_EQ(Mgr().GetCountInBagByID(8), 3);
    EXPECT_EQ(Mgr().GetCountInBagByID(6), 4);
}

TEST_F(FightSoulMgrTest, OrderBagSortsByLastTwoDigitsHighestFirstKeepingTies) {
    Bag({{105, 1}, {203, 2}, {310, 3}});
    // The sort keys are 10, 5 and 3, so the hundreds play no part.
    EXPECT_EQ(Keys(Mgr().GetOrderBag()), (std::vector<int>{310, 105, 203}));
    Bag({{203, 1}, {105, 1}, {303, 1}, {405, 1}});
    // 105 and 405 tie on 5, 203 and 303 tie on 3; within a tie the order they had in the bag
    // stays.
    EXPECT_EQ(Keys(Mgr().GetOrderBag()), (std::vector<int>{105, 405, 203, 303}));
    EXPECT_EQ(*Mgr().GetOrderBag().Find(303), 1);
}

TEST_F(FightSoulMgrTest, FeedListsLeaveSelectedSoulsOutInFeedOrder) {
    // Soul 20 has renascence 0, so its five copies stay out of the feed lists.
    Souls({{.id = 12, .level = 1, .renascence = 1},
           {.id = 15, .level = 1, .renascence = 1},
           {.id = 9, .level = 0, .renascence = 1},
           {.id = 20, .level = 1, .renascence = 0}});
    Bag({{12, 2}, {15, 1}, {20, 5}});
    Mgr().GetCanReBirthItems();
    // One entry per copy here, so 12 appears twice, while m_ReBirthIdList below holds one entry
    // per kind. At equal level the higher id comes first.
    EXPECT_EQ(Mgr().m_autoSortList, (std::vector<int>{15, 12, 12}));
    EXPECT_EQ(Mgr().m_ReBirthIdList, (std::vector<int>{15, 12}));
    // The selection is subtracted from the bag count, one copy per entry: 2 - 1 leaves one of soul
    // 12.
    Mgr().m_currentSelectIdList = {12};
    const auto& dic = Mgr().GetCanReBirthItems();
    EXPECT_EQ(*dic.Find(12), 1);
    EXPECT_EQ(*dic.Find(15), 1);
    Mgr().m_currentSelectIdList = {12, 15, 12};
    EXPECT_TRUE(Mgr().GetCanReBirthItems().empty()) << "wholly selected kinds leave the bag";
    Mgr().m_currentSelectIdList.clear();
    // Level outranks id: soul 9 at level 0 goes before the two copies of 12 at level 1.
    Bag({{12, 2}, {9, 1}});
    Mgr().GetCanReBirthItems();
    EXPECT_EQ(Mgr().m_autoSortList, (std::vector<int>{9, 12, 12})) << "lower level first";
}

TEST_F(FightSoulMgrTest, ComposeCheckListsEachComposableTypeOnce) {
    Souls({{.id = 1, .type = 3, .level = 1}});
    Bag({{1, 9}});
    EXPECT_FALSE(Mgr().CheckCanHC());
    EXPECT_TRUE(Mgr().m_currentTypeList.empty());
    // A compose cost reads as soul id, then count. With three copies of soul 1, rows 2 and 3 are
    // both affordable, but they share type 3, which is listed once. Row 4 would need ten copies.
    Souls({{.id = 1, .type = 3, .level = 1},
           {.id = 2, .type = 3, .level = 2, .compose = "1,2"},
           {.id = 3, .type = 3, .level = 3, .compose = "1,3"},
           {.id = 4, .type = 5, .level = 2, .compose = "1,10"},
           {.id = 5, .type = 6, .level = 2, .career = 2, .compose = "1,1"},
           {.id = 6, .type = 7, .level = 2, .compose = "bad"}});
    Bag({{1, 3}});
    EXPECT_TRUE(Mgr().CheckCanHC());
    EXPECT_EQ(Mgr().m_currentTypeList, std::vector<int>{3})
        << "another career's row and a bad cost are skipped";
    // One copy would pay for row 5, so the false result also rests on that row being of another
    // career.
    Bag({{1, 1}});
    EXPECT_FALSE(Mgr().CheckCanHC());
}

TEST_F(FightSoulMgrTest, HuntCheckLooksForTheItemOfRow82) {
    Items({{4040001, 2}});
    // Row 82 holds the item id. A defined item that the player does not own is not enough.
    Consts({Const(82, 4040001)});
    EXPECT_FALSE(Mgr().CheckCanShootSoul());
    Put(4040001, 3);
    EXPECT_TRUE(Mgr().CheckCanShootSoul());
}

TEST_F(FightSoulMgrTest, RepliesChangeTheWornListAndTellThePages) {
    Souls({{.id = 31, .type = 2, .level = 4}});
    Bag({}, {11, 12});
    gs2c_war_soul_equip equip;
    equip.set_war_soul_data_id(31);
    EXPECT_EQ(Raised(UIEventEnum::FightSoul_ZhuangBeiJieGuo,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_war_soul_equip>(equip); }),
              1);
    EXPECT_EQ(Mgr().m_EquipedFightSoulIdList, (std::vector<int>{11, 12, 31}));
    // With an old id the reply is a swap: 11 leaves the list and 32 is appended. The first reply
    // carried no old id, so it just appended.
    equip.set_war_soul_data_id(32);
    equip.set_old_war_soul_data_id(11);
    DeliverSoul<NetWorkMessage::Processergs2c_war_soul_equip>(equip);
    EXPECT_EQ(Mgr().m_EquipedFightSoulIdList, (std::vector<int>{12, 31, 32}));
    // Worn souls 12 and 32 have no table row here, and the search by type has to get past them.
    EXPECT_EQ(Mgr().GetEquipFightSoulByType(2)->m_id, 31);
    EXPECT_EQ(Mgr().GetEquipFightSoulByType(3), nullptr);
    equip.set_ret_code(1);
    equip.set_war_soul_data_id(40);
    DeliverSoul<NetWorkMessage::Processergs2c_war_soul_equip>(equip);
    EXPECT_EQ(Mgr().m_EquipedFightSoulIdList.size(), 3u) << "a refusal changes nothing";

    WatchMessages();
    gs2c_war_soul_unequip off;
    off.set_war_soul_data_id(99);
    EXPECT_EQ(Raised(UIEventEnum::FightSoul_XieXiaJieGuo,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_war_soul_unequip>(off); }),
              1);
    EXPECT_EQ(messages, (std::vector<std::string>{"卸下成功"})) << "an id not worn still says so";
    // Removing from the middle keeps the order of the rest.
    off.set_war_soul_data_id(12);
    DeliverSoul<NetWorkMessage::Processergs2c_war_soul_unequip>(off);
    EXPECT_EQ(Mgr().m_EquipedFightSoulIdList, (std::vector<int>{31, 32}));
    off.set_ret_code(3);
    off.set_war_soul_data_id(31);
    EXPECT_EQ(Raised(UIEventEnum::FightSoul_XieXiaJieGuo,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_war_soul_unequip>(off); }),
              0);
    EXPECT_TRUE(Logged("战魂卸下失败! Code = 3"));
}

TEST_F(FightSoulMgrTest, HuntReplyKeepsRepeatsAndAFailureKeepsTheLastHunt) {
    Text(701413, "hunt failed");
    gs2c_war_soul_find found;
    // The hunt list is one entry per find, so two finds of soul 5 stay two entries.
    for (int id : {5, 5, 7})
        found.add_war_soul_data_ids(id);
    EXPECT_EQ(Raised(UIEventEnum::BuyFightSoulResult,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_war_soul_find>(found); }),
              1);
    EXPECT_EQ(Mgr().m_BuyListId, (std::vector<int>{5, 5, 7}));
    WatchMessages();
    gs2c_war_soul_find failed;
    // The failed reply also carries an id, to show that the return code decides and the list is
    // left untouched.
    failed.set_ret_code(2);
    failed.add_war_soul_data_ids(9);
    EXPECT_EQ(Raised(UIEventEnum::BuyFightSoulResult,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_war_soul_find>(failed); }),
              0);
    EXPECT_EQ(Mgr().m_BuyListId, (std::vector<int>{5, 5, 7}));
    EXPECT_EQ(messages, std::vector<std::string>{"hunt failed"});
}

TEST_F(FightSoulMgrTest, ComposeReplyNamesTheSoulAndAnUnknownSoulIsLoggedNotShown) {
    Souls({{.id = 41, .level = 3}});
    WatchMessages();
    gs2c_war_soul_compose reply;
    reply.set_war_soul_data_id(41);
    EXPECT_EQ(Raised(UIEventEnum::FightSoul_HeChengJieGuo,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_war_soul_compose>(reply); }),
              1);
    // The number is the row's level, 3; its stage is left at 1. The name is the description Souls
    // builds from the id.
    EXPECT_EQ(messages, std::vector<std::string>{"合成成功 获得3阶soul41"});
    // Starts a fresh message list, so that the success text above does not spoil the empty check.
    WatchMessages();
    reply.set_war_soul_data_id(404);
    // The page is still told about an unknown soul; just the text is missing.
    EXPECT_EQ(Raised(UIEventEnum::FightSoul_HeChengJieGuo,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_war_soul_compose>(reply); }),
              1);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Logged("404"));
    reply.set_ret_code(5);
    EXPECT_EQ(Raised(UIEventEnum::FightSoul_HeChengJieGuo,
                     [&] { DeliverSoul<NetWorkMessage::Processergs2c_war_soul_compose>(reply); }),
              0);
    EXPECT_TRUE(Logged("战魂合成失败! Code = 5"));
}

TEST_F(FightSoulMgrTest, FeedReplyReachesThePageOnlyOnSuccess) {
    int got = 0;
    UIEM::instance().AddEvent<gs2c_war_soul_level>(
        UIEventEnum::FightSoul_ReBirthJieGuo, this, nullptr,
        [&](const gs2c_war_soul_level& r) { got = r.fail_list_size(); });
    gs2c_war_soul_level reply;
    reply.add_fail_list(2);
    reply.add_fail_list(3);
    DeliverSoul<NetWorkMessage::Processerggs2c_war_soul_level>(reply);
    EXPECT_EQ(got, 2);
    // The reply keeps its two failed entries, so a wrongly raised event would set this back to 2.
    got = 0;
    reply.set_ret_code(1);
    DeliverSoul<NetWorkMessage::Processerggs2c_war_soul_level>(reply);
    EXPECT_EQ(got, 0);
    // The handler captures the local got by reference and must not outlive this test.
    UIEM::instance().RemoveEvent<gs2c_war_soul_level>(UIEventEnum::FightSoul_ReBirthJieGuo, this, nullptr);
}

}  // namespace
