/*
 * Checks the map-kind table column by column. Where gathers the kinds whose rows pass a predicate,
 * and each expectation compares that set with a list written out in full, so an extra kind fails
 * as surely as a missing one. The numbers in the lists are Map_Type values.
 */
#include <gtest/gtest.h>

#include <set>

#include "world/scene/MapTypePolicy.h"

namespace {

using namespace MapTypePolicy;

// A set hides repeated rows and their order, which is why the test also checks the row count and
// walks the rows at its end.
std::set<int> Where(auto pick) {
    std::set<int> kinds;
    for (const Row& row : All())
        if (pick(row))
            kinds.insert(static_cast<int>(row.type));
    return kinds;
}

// Each list the copy code switches on, as the map change, the leave button, the copy handlers and
// the in-copy windows give it, against the one table.
TEST(MapTypePolicyTest, TheTableHoldsEveryMapKindList) {
    EXPECT_EQ(All().size(), 32u);
    EXPECT_EQ(Where([](const Row& r) { return r.initCurCopyMap; }),
              (std::set<int>{2, 4, 5, 7, 15, 20, 21, 25, 26, 27, 29, 31}));
    EXPECT_EQ(Where([](const Row& r) { return r.infoWindow == InfoWindow::Open; }),
              (std::set<int>{2, 4, 7, 16, 20, 21, 25, 26, 27, 29, 31}));
    EXPECT_EQ(Where([](const Row& r) { return r.infoWindow == InfoWindow::Other; }),
              (std::set<int>{13, 22, 24}));
    EXPECT_EQ(Where([](const Row& r) { return r.target == TargetView::Open; }),
              (std::set<int>{6, 8, 9, 10, 11, 12, 14, 17}));
    EXPECT_EQ(Where([](const Row& r) { return r.target == TargetView::Close; }), (std::set<int>{1, 13}));
    // A row holds one value per column, so the lists of one column cannot overlap: 7 stands here
    // and must be absent from the next list.
    EXPECT_EQ(Where([](const Row& r) { return r.lineButton == LineButton::Off; }), (std::set<int>{7}));
    EXPECT_EQ(Where([](const Row& r) { return r.lineButton == LineButton::OffUnlessCopyKind56; }),
              (std::set<int>{2, 4, 5, 15, 20, 21, 31, 33}));
    EXPECT_EQ(Where([](const Row& r) { return r.leave == LeaveRoutine::LeaveCopy; }),
              (std::set<int>{2, 3, 4, 7, 20, 21, 26}));
    EXPECT_EQ(Where([](const Row& r) { return r.leave == LeaveRoutine::GuildActivityMapLeave; }),
              (std::set<int>{22, 24}));
    // With the two lists above this places 7 + 2 + 12 = 21 of the 32 rows; the other 11 use leave
    // routines not listed here.
    EXPECT_EQ(Where([](const Row& r) { return r.leave == LeaveRoutine::None; }),
              (std::set<int>{0, 1, 16, 18, 19, 23, 25, 27, 29, 31, 32, 33}));
    EXPECT_EQ(Where([](const Row& r) { return r.complete == CompleteRoute::CopyOver; }),
              (std::set<int>{2, 20, 21, 25, 26, 27, 29, 31}));
    EXPECT_EQ(Where([](const Row& r) { return r.complete == CompleteRoute::Tower; }), (std::set<int>{6}));
    EXPECT_EQ(Where([](const Row& r) { return r.infoView == InfoView::CopyKills; }),
              (std::set<int>{2, 20, 31}));
    EXPECT_EQ(Where([](const Row& r) { return r.infoView == InfoView::CopyNoKills; }),
              (std::set<int>{25, 26, 27, 29}));
    // The exceptions are listed: seven kinds hold false, and the remaining 25 rows must hold true.
    EXPECT_EQ(Where([](const Row& r) { return !r.infoRaisesLeave; }),
              (std::set<int>{2, 7, 20, 25, 26, 27, 29}));
    EXPECT_EQ(Where([](const Row& r) { return r.overButtons == OverButtons::Reward; }),
              (std::set<int>{2, 20, 25, 27, 29, 31}));
    EXPECT_EQ(Where([](const Row& r) { return r.overButtons == OverButtons::DoneLeave; }),
              (std::set<int>{26}));
    EXPECT_EQ(Where([](const Row& r) { return r.finishView == FinishView::DoubleReward; }),
              (std::set<int>{2, 20}));
    EXPECT_EQ(Of(Map_Type::FightLand).finishView, FinishView::Arena);
    EXPECT_EQ(Of(Map_Type::NewShaBaKe).finishView, FinishView::CastleWar);
    EXPECT_EQ(Of(Map_Type::GuildPurgatory).finishView, FinishView::Nothing);
    // 28 is a number without a row of its own, and the lookup is expected to answer with the
    // Map_Type_None row.
    EXPECT_EQ(Of(static_cast<Map_Type>(28)).type, Map_Type::Map_Type_None);
    // One row per kind, in enumeration order.
    int last = -1;
    // Starting at -1 lets kind 0 come first, and the strict comparison fails on a repeated kind as
    // well as on one out of order.
    for (const Row& row : All()) {
        EXPECT_LT(last, static_cast<int>(row.type));
        last = static_cast<int>(row.type);
    }
}

}  // namespace
