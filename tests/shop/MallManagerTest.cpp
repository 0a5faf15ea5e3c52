/*
 * Checks how MallManager sorts shop replies into lists, which rows it then lets through, and which
 * events it raises. Replies are built by Row and Reply and fed to Init, and GetMallItem is read
 * back, so no window or network is involved. What GetMallItem returns also depends on the pinned
 * server time and on the opening and merge times in ActivityManager, so those are set before a
 * list is read. The fixture resets the singletons around each test to keep lists, times and
 * listeners from carrying over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/Singletons.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/MallManager.h"
#include "ui/framework/UIEventManager.h"

namespace {

// The factor is LL so that multiplying it by a day number stays in 64 bits.
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// In seconds, while the pinned server time is in milliseconds; hence the factor 1000 where the two
// meet.
constexpr std::int32_t kOpen = 1'700'000'000;

// With the defaults a row has no merge or start-day gate, and order 0, which is no valid day slot.
ProtoNetWorkMessage::shop_item Row(int id, int type, int mergeTimes = 0, int startDay = 0, int order = 0) {
    ProtoNetWorkMessage::shop_item row;
    row.set_shop_id(id);
    row.set_item_type(type);
    row.set_merge_times(mergeTimes);
    row.set_start_day(startDay);
    row.set_order(order);
    row.set_max_buy_num(20);
    return row;
}

// The shop type of the reply is independent of the item types of its rows; some tests make them
// differ on purpose.
ProtoNetWorkMessage::gs2c_get_shop_items Reply(int shopType,
                                               const std::vector<ProtoNetWorkMessage::shop_item>& rows) {
    ProtoNetWorkMessage::gs2c_get_shop_items reply;
    reply.set_shop_type(shopType);
    for (const auto& row : rows)
        *reply.add_shop_items() = row;
    return reply;
}

class MallManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
    }
    void TearDown() override {
        // The pinned time is released separately from the singleton reset, so that later tests do
        // not run at a frozen time.
        WinMain::PinServerTime(std::nullopt);
        Engine::ResetSingletons();
    }
    // Day n of the server (1 = its first day), at noon of that day.
    static void OpenDay(int day) {
        ActivityManager::instance().openServerTime = kOpen;
        // OpenDay(5) pins four and a half days after the opening; noon keeps the time well away
        // from a day boundary.
        WinMain::PinServerTime(std::int64_t{kOpen} * 1000 + (day - 1) * kDayMs + kDayMs / 2);
    }
    static void MergeDay(int merges, int day) {
        // The opening lies 100 days before the merge, so a gate that counted from the opening by
        // mistake would see a day far past every start day used here.
        ActivityManager::instance().openServerTime = kOpen - 100 * 86400;
        ActivityManager::instance().mergeServerTime = kOpen;
        ActivityManager::instance().MergerServerTimes = merges;
        WinMain::PinServerTime(std::int64_t{kOpen} * 1000 + (day - 1) * kDayMs + kDayMs / 2);
    }
    // (shown, new) of one row of the gold shop.
    static std::optional<bool> Shown(int mergeTimes, int startDay) {
        MallManager& mall = MallManager::instance();
        // Init replaces the gold list on each call, so the list holds at most this one row.
        mall.Init(Reply(2, {Row(1, 2, mergeTimes, startDay)}));
        const auto list = mall.GetMallItem(MallType::Gold);
        if (!list || list->empty())
            return std::nullopt;
        return list->front()->isNew;
    }
};

// One gate setting and its outcome, where a hidden row and a shown row without the new mark are
// different results.
struct GateCase {
    int merges;  // 0: never merged
    int day;
    int mergeTimes;
    int startDay;
    std::optional<bool> expected;  // none: hidden; else the new mark
};

TEST_F(MallManagerTest, GetMallItem_OpenAndMergeDayGates) {
    // On open day 5, start days 5 and 3 are new, 2 is no longer new and 6 is still hidden: the
    // mark covers the start day and the two days after it. Start days 0 and 1 never carry it.
    // After two merges, a row for fewer merges shows unmarked whatever its start day, a row for
    // exactly two is gated by the merge day, and a row for three stays hidden unless its start day
    // is below 2.
    const std::vector<GateCase> cases = {
        // never merged, open day 5
        {0, 5, 0, 5, true},
        {0, 5, 0, 3, true},
        {0, 5, 0, 2, false},
        {0, 5, 0, 6, std::nullopt},
        {0, 5, 0, 0, false},
        {0, 5, 0, 1, false},
        {0, 5, 1, 0, std::nullopt},
        // merged twice, merge day 1
        {2, 1, 0, 9, false},
        {2, 1, 1, 9, false},
        {2, 1, 3, 0, false},  // start day below 2 shows whatever the merge count
        {2, 1, 3, 5, std::nullopt},
        {2, 1, 2, 1, false},
        {2, 1, 2, 2, std::nullopt},
        {2, 2, 2, 2, true},
        {2, 5, 2, 2, false},
    };
    for (const GateCase& c : cases) {
        // OpenDay leaves the merge fields alone, so a fresh start is needed for each case.
        Engine::ResetSingletons();
        if (c.merges == 0)
            OpenDay(c.day);
        else
            MergeDay(c.merges, c.day);
        EXPECT_EQ(Shown(c.mergeTimes, c.startDay), c.expected)
            << "merges " << c.merges << " day " << c.day << " merge times " << c.mergeTimes << " start day "
            << c.startDay;
    }
}

TEST_F(MallManagerTest, Init_TypeZeroDropsEveryList_OtherTypesEmptyOnlyTheirOwn) {
    MallManager& mall = MallManager::instance();
    // A reply of type 0 spreads its rows by item type: 1 to Gold, 2 to Drug, 3 to Gems.
    mall.Init(Reply(0, {Row(1, 2), Row(2, 3), Row(3, 4)}));
    ASSERT_TRUE(mall.GetMallItem(MallType::Gems));
    // The reply is for list 3 but its row is of type 4, so Drug is emptied while Gems keeps row 3
    // and gains row 4.
    mall.Init(Reply(3, {Row(4, 4)}));
    EXPECT_TRUE(mall.GetMallItem(MallType::Drug)->empty()) << "list 3 emptied and kept";
    const auto gems = mall.GetMallItem(MallType::Gems);
    ASSERT_EQ(gems->size(), 2u);
    EXPECT_EQ((*gems)[0]->m_id, 3);
    EXPECT_EQ((*gems)[1]->m_id, 4) << "the stray row joins its own list after the old rows";
    // After an empty reply of type 0 there is no list at all, unlike the emptied list above, so
    // callers must test the pointer before its size.
    mall.Init(Reply(0, {}));
    for (int type = 0; type <= 7; ++type)
        EXPECT_FALSE(mall.GetMallItem(type)) << type;
}

TEST_F(MallManagerTest, Init_GuildListRaisesGuildMall_OthersOpenTheMallKeepingTheScroll) {
    MallManager& mall = MallManager::instance();
    std::vector<MallType> guild, open;
    UIEM::instance().AddEvent<MallType>(UIEventEnum::Guild_Mall, &mall, nullptr,
                                        [&guild](MallType t) { guild.push_back(t); });
    UIEM::instance().AddEvent<MallType>(UIEventEnum::Mall_Open, &mall, nullptr,
                                        [&open](MallType t) { open.push_back(t); });
    mall.Init(Reply(6, {Row(1, 6)}));
    EXPECT_EQ(guild, std::vector<MallType>{MallType::Guild});
    EXPECT_TRUE(open.empty());
    EXPECT_FALSE(mall.m_isNoRePostion);
    // Mall_Open carries this remembered type, which is why it is set before the reply.
    mall.SetOpenMallType(MallType::Gems);
    mall.Init(Reply(4, {}));
    EXPECT_EQ(open, std::vector<MallType>{MallType::Gems});
    EXPECT_TRUE(mall.m_isNoRePostion);
}

TEST_F(MallManagerTest, GetMallItem_DayRowsOutsideTheNineSlotsAreSkipped) {
    MallManager& mall = MallManager::instance();
    // Orders 1 to 9 are the valid day slots, so 0 and 10 sit just outside either end.
    mall.Init(Reply(1, {Row(1, 1, 0, 0, 0), Row(2, 1, 0, 0, 1), Row(3, 1, 0, 0, 9), Row(4, 1, 0, 0, 10)}));
    const auto day = mall.GetMallItem(MallType::Day);
    ASSERT_EQ(day->size(), 2u);
    EXPECT_EQ((*day)[0]->m_id, 2);
    EXPECT_EQ((*day)[1]->m_id, 3);
}

TEST_F(MallManagerTest, MallData_ShopRowAndAuctionListing) {
    ProtoNetWorkMessage::shop_item row = Row(7, 2);
    row.set_price_type(3);
    row.set_price(100);
    row.set_sell_price(80);
    row.set_limit(5);
    row.set_buy_times(2);
    row.set_hot(1);
    MallData shop;
    shop.Init(row);
    EXPECT_TRUE(shop.isCanShow);
    EXPECT_TRUE(shop.isHot);
    // Both bounds come from max_buy_num, which is 20 here, and not from the personal limit of 5.
    EXPECT_EQ(shop.m_MaxLimit, 20);
    EXPECT_EQ(shop.m_InputRange, 20);
    EXPECT_EQ(shop.m_boughtNumber, 2);

    MallData listing;
    // A listing puts its price in m_sellPrice and leaves m_price at 0. Its id needs 64 bits and is
    // kept in m_ItemlongId.
    listing.Init(Item(9001, 3), 50, 3, 3, 123456789012LL);
    EXPECT_EQ(listing.m_mallType, MallData::kAuctionMall);
    EXPECT_EQ(listing.m_itemID, 9001);
    EXPECT_EQ(listing.m_limit, 3);
    EXPECT_EQ(listing.m_InputRange, 3);
    EXPECT_EQ(listing.m_sellPrice, 50);
    EXPECT_EQ(listing.m_ItemlongId, 123456789012LL);
    EXPECT_EQ(listing.m_price, 0);
    EXPECT_EQ(listing.m_MaxLimit, 0);
}

}  // namespace
