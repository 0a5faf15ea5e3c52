/*
 * These tests drive the wing equipment manager through its public calls and through server replies
 * run by their handlers. Each test loads its own piece, wing and constant rows, sets what is worn
 * with Wear, and then checks the manager's lists, the bag and the messages. The opening rule
 * depends on the server time, the merge count and two start times, which live in shared
 * singletons, so each case sets them before asking.
 */
#include "WingTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "growth/wings/WingProcessers.h"

namespace {

constexpr std::int64_t kNow = 1700000000;

class UIWingMgrTest : public WingTest {
protected:
    void SetUp() override {
        WingTest::SetUp();
        // The server time is set in milliseconds, while the opening and merge times further down
        // are in seconds. The extra 100 ms must not change a day count.
        WinMain::set_ServerTime(kNow * 1000 + 100);
        Text(1011547, "merges {0} days {1}");
        Text(1011425, "days {0}");
    }
};

TEST_F(UIWingMgrTest, OpenRuleCountsWholeDaysSinceOpeningOrMerge) {
    struct Case {
        const char* rule;
        int merges, daysSinceOpen, daysSinceMerge;
        bool open;
        const char* reason;
    };
    // A rule reads merges;days. The opening day counts as day one: 7 full days since opening is
    // day 8 and satisfies "0;8", while 6 days is only day 7. With merges required, the days run
    // from the merge, so "2;3" opens 2 days after it, and an opening 90 days ago does not help
    // when the merge was yesterday.
    for (const Case& c : {Case{"0;8", 0, 7, 0, true, ""}, Case{"0;8", 0, 6, 0, false, "days 8"},
                          Case{"2;3", 2, 0, 2, true, ""}, Case{"2;3", 1, 90, 90, false, "merges 2 days 3"},
                          Case{"2;3", 3, 90, 1, false, "merges 2 days 3"}}) {
        Consts({{158, c.rule}});
        ActivityManager::instance().MergerServerTimes = c.merges;
        // The extra 60 seconds put the start just past the day boundary, so the elapsed time
        // divides to exactly the case's number of whole days.
        ActivityManager::instance().openServerTime =
            static_cast<std::int32_t>(kNow - c.daysSinceOpen * 86400 - 60);
        ActivityManager::instance().mergeServerTime =
            static_cast<std::int32_t>(kNow - c.daysSinceMerge * 86400 - 60);
        EXPECT_EQ(UIWingMgr::instance().isOpen(), c.open) << c.rule << " " << c.daysSinceOpen;
        EXPECT_EQ(UIWingMgr::instance()._wingSuitOpenStr, c.reason) << c.rule;
    }
}

TEST_F(UIWingMgrTest, MarkMaskAndRank) {
    Pieces({{1, 1, 3, "", 0, "3;2"}, {2, 2, 5}, {3, 3, 5}, {4, 4, 7}, {5, 1, 3}, {6, 1, 4}, {7, 2, 9}});
    Wings({{10, 3, 2}, {11, 2, 9}});
    UIWingMgr& mgr = UIWingMgr::instance();
    Wear({{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(mgr.GetGMId(), 0) << "three places filled";
    EXPECT_TRUE(mgr.isShowMark(4)) << "its place is empty";
    EXPECT_FALSE(mgr.isShowMark(1)) << "the same id is worn";
    EXPECT_FALSE(mgr.isShowMark(5)) << "same rank as the worn one";
    EXPECT_TRUE(mgr.isShowMark(6)) << "one rank higher";
    EXPECT_FALSE(mgr.isShowMark(999)) << "no row";
    Wear({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // The result is the lowest level among the four worn pieces, whose levels are 3, 5, 5 and 7.
    // With one of the four places empty it was 0.
    EXPECT_EQ(mgr.GetGMId(), 3);
    // Three worn pieces have level 5 or more: 5, 5 and 7.
    EXPECT_EQ(mgr.GetCurRankCount(5), 3);

    // Stage 3 level 2 needed: a 3-2 wing wears it, a 2-9 wing and no wing do not.
    for (auto [wing, masked] : {std::pair{10, false}, std::pair{11, true}, std::pair{0, true}}) {
        Player().m_info.m_wings = wing;
        EXPECT_EQ(mgr.isShowMask(1), masked) << wing;
    }
}

TEST_F(UIWingMgrTest, TakeOnIntoAnOccupiedPlaceReturnsTheOldPieceToTheFreedCell) {
    Items({{1, 12}, {6, 12}});
    Pieces({{1, 1, 3}, {6, 1, 4}});
    Wear({{1, 1}});
    auto bagged = Owned(55, 6, 7);
    ASSERT_TRUE(Player().m_items.AddItem(bagged));
    UIWingMgr& mgr = UIWingMgr::instance();
    sent.Clear();
    mgr.ReqWingEquipTakeOn(*bagged);
    // The request names the piece by its bag cell, 7, not by its item id.
    EXPECT_EQ(SentAs<ProtoNetWorkMessage::c2gs_wing_equip_on>(32287).at(0).index(), 7);
    int changed = 0;
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::WingEquipStateChange, this, nullptr,
                                            [&](std::int32_t place) { changed = place; });
    ProtoNetWorkMessage::gs2c_wing_equip_on reply;
    reply.set_index(7);
    Deliver<NetWorkMessage::Processergs2c_wing_equip_on>(reply);
    // The handler writes to a local variable through a reference, so it must be removed before the
    // test function returns.
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::WingEquipStateChange, this, nullptr);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(mgr.m_idList, std::vector<std::int32_t>{6});
    const auto back = Player().m_items.GetPackageTypeItem(eItemType::WING_SUIT);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->ItemID(), 1);
    EXPECT_EQ(back[0]->PackagePos(), 7);
}

TEST_F(UIWingMgrTest, TakeOffAndResolveReplies) {
    Items({{1, 12}});
    Pieces({{1, 2, 3}});
    Wear({{1, 2}}, 4, 10);
    WatchMessages();
    Text(70094, "bag full");
    UIWingMgr& mgr = UIWingMgr::instance();
    ProtoNetWorkMessage::gs2c_wing_equip_down down;
    down.set_ret_code(1);
    down.set_part(2);
    Deliver<NetWorkMessage::Processergs2c_wing_equip_down>(down);
    EXPECT_EQ(messages, std::vector<std::string>{"bag full"});
    EXPECT_EQ(mgr.m_idList.size(), 1u);
    // The part is still 2 from the refused reply, so the accepted one takes off that same piece
    // and leaves the worn list empty.
    down.set_ret_code(0);
    down.set_index(3);
    Deliver<NetWorkMessage::Processergs2c_wing_equip_down>(down);
    EXPECT_TRUE(mgr.m_idList.empty());
    ASSERT_EQ(Player().m_items.GetPackageTypeItem(eItemType::WING_SUIT).size(), 1u);

    ProtoNetWorkMessage::gs2c_wing_equip_decompose resolve;
    resolve.set_ret_code(5);
    resolve.set_level(9);
    Deliver<NetWorkMessage::Processergs2c_wing_equip_decompose>(resolve);
    EXPECT_EQ(mgr.m_strongId, 4) << "a failed resolve keeps the level";
    // The level of 9 stays in the message from the refused reply. It is applied only now that the
    // code is 0, together with the experience of 3.
    resolve.set_ret_code(0);
    resolve.set_exp(3);
    Deliver<NetWorkMessage::Processergs2c_wing_equip_decompose>(resolve);
    EXPECT_EQ(mgr.m_strongId, 9);
    EXPECT_EQ(mgr.m_strongProgress, 3);
}

}  // namespace
