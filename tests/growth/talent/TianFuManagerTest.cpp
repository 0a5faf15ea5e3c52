/*
 * Checks how the talent manager sorts talents into a career's three groups, how it judges whether
 * a talent can be learned, and how it handles the level-up reply. The fixture loads nine groups of
 * two talents and the two items they cost. The manager is a singleton that keeps its lists, so a
 * test that changes career has to destroy it before asking for it again.
 */
#include "../wings/WingTestSupport.h"
#include "growth/talent/TalentProcessers.h"
#include "growth/talent/TianFuManager.h"
#include "protocol/block_17xxx.pb.h"

namespace {

class TianFuManagerTest : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        Items({{8308033, 1}, {8308034, 1}});
        TableWriter w;
        // Groups 1..9 with two talents each, ids type*100+1, +2, rows of the three careers mixed.
        for (int type : {4, 1, 7, 2, 5, 8, 3, 6, 9})
            for (int n = 1; n <= 2; ++n) {
                TalentDef row;
                // Group 4 with n = 2 gives id 402, so an id shows its group and position in the
                // expectations.
                row.m_iD = type * 100 + n;
                row.m_giftGroup = type;
                // Entries are item id and count, split by semicolons: two of 8308033 and one of
                // 8308034, both required.
                row.m_consume = "8308033,2;8308034,1";
                row.SavePublicData(w);
            }
        TalentDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static std::vector<int> Ids(const std::vector<const TalentDef*>& rows) {
        std::vector<int> ids;
        for (const TalentDef* r : rows)
            ids.push_back(r->m_iD);
        return ids;
    }
};

TEST_F(TianFuManagerTest, EachCareerTakesItsThreeGroupsInTableOrder) {
    struct Case {
        int career;
        std::vector<int> one, two, three;
    };
    // Career c takes groups 3c-2 to 3c, so career 3 gets 7, 8 and 9, while career 0 gets three
    // empty lists.
    for (const Case& c :
         {Case{1, {101, 102}, {201, 202}, {301, 302}}, Case{2, {401, 402}, {501, 502}, {601, 602}},
          Case{3, {701, 702}, {801, 802}, {901, 902}}, Case{0, {}, {}, {}}}) {
        Player().m_info.m_career = c.career;
        // The next instance() call then builds its lists for the career set just above.
        TianFuManager::instance().Destroy();
        const TianFuManager& mgr = TianFuManager::instance();
        EXPECT_EQ(Ids(mgr.TianfuList1()), c.one) << c.career;
        EXPECT_EQ(Ids(mgr.TianfuList2()), c.two) << c.career;
        EXPECT_EQ(Ids(mgr.TianfuList3()), c.three) << c.career;
    }
    EXPECT_EQ(TianFuManager::GetIconByType(8), "ui_common_talent_FuoDao");
    EXPECT_EQ(TianFuManager::GetIconByType(9), "ui_common_talent_ShenDao");
}

TEST_F(TianFuManagerTest, LevelsCostsAndTheReply) {
    TianFuManager& mgr = TianFuManager::instance();
    EXPECT_FALSE(mgr.HaveCanLvUpTianFu());
    ASSERT_TRUE(Player().m_items.AddItem(Owned(1, 8308033, 0, 2)));
    EXPECT_FALSE(mgr.HaveCanLvUpTianFu()) << "one cost entry short";
    ASSERT_TRUE(Player().m_items.AddItem(Owned(2, 8308034, 1, 1)));
    EXPECT_TRUE(mgr.HaveCanLvUpTianFu());
    ProtoNetWorkMessage::talent_info levels;
    // The level fields hold the id of the last studied talent, not a count: 102 completes group 1,
    // and 201 leaves 202 as the next in group 2.
    levels.set_level1(102);
    levels.set_level2(201);
    mgr.InitMyLv(&levels);
    EXPECT_FALSE(mgr.CheckCanLvUpTianFuByGroup(1)) << "group complete";
    EXPECT_EQ(mgr.GetHadStudyCountByBigType(1), 2);
    EXPECT_EQ(mgr.NextTalent(2)->m_iD, 202);
    EXPECT_EQ(Ids(mgr.AllStudyTianFu()), (std::vector<int>{101, 102, 201}));
    // A null message keeps the levels already held.
    mgr.InitMyLv(nullptr);
    EXPECT_EQ(mgr.AllLvInfo().level1(), 102);

    std::vector<std::string> order;
    UIEM::instance().AddEvent(UIEventEnum::TianFu_SelectNext, this, &order, [&] { order.push_back("next"); });
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::TianFu_ShowEffect, this, &order,
                                            [&](std::int32_t id) { order.push_back(std::to_string(id)); });
    Text(1011292, "done");
    WatchMessages();
    mgr.ReqLvUp(202);
    ProtoNetWorkMessage::gs2c_talent_level_up reply;
    // A non-zero code must raise neither event, even though a request is pending.
    reply.set_ret_code(2);
    Deliver<NetWorkMessage::Processergs2c_gs2c_talent_level_up>(reply);
    EXPECT_TRUE(order.empty());
    reply.set_ret_code(0);
    reply.mutable_talent()->set_level2(202);
    Deliver<NetWorkMessage::Processergs2c_gs2c_talent_level_up>(reply);
    // The selection moves on before the effect plays for the newly learned id.
    EXPECT_EQ(order, (std::vector<std::string>{"next", "202"}));
    EXPECT_EQ(messages, std::vector<std::string>{"done"});
    EXPECT_EQ(mgr.LevelOf(2), 202);
    // The handlers capture the local vector by reference, so they must be gone before it is
    // destroyed.
    UIEM::instance().RemoveEvent(UIEventEnum::TianFu_SelectNext, this, &order);
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::TianFu_ShowEffect, this, &order);
}

}  // namespace
