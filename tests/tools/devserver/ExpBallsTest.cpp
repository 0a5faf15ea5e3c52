/*
 * Gives FillExpBall a hand-built item table and bag and records the messages it sends back. One
 * kill must fill a ball and announce it; later calls must change nothing and stay silent.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ExpBalls.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "protocol/block_321xx.pb.h"

namespace {

TEST(ExpBalls, KillExperienceFillsTheFirstBallNotFull_UpToItsCapacity_TellingTheClient) {
    ItemDefManager items;
    TableWriter w;
    // The third row has a different use type and no capacity, so the item in slot 0 must be passed
    // over although it comes first.
    for (const auto& [id, use, capacity] :
         std::vector<std::tuple<int, int, int>>{{47200001, 33, 100}, {47200002, 33, 100}, {50000000, 1, 0}}) {
        ItemDef row;
        row.m_id = id;
        row.m_usetype = use;
        row.m_param2 = capacity;
        row.SavePublicData(w);
    }
    items.LoadBytes(w.Take());
    DevServer::ItemStore::Packages packages;
    const auto put = [&](int slot, std::int64_t uid, int itemId, int luck) {
        ProtoNetWorkMessage::item_info& item = packages.bag[slot];
        item.set_id(uid);
        item.set_item_id(itemId);
        item.set_count(1);
        item.set_index(slot);
        item.set_lucky(luck);
    };
    put(0, 10, 50000000, 0);
    put(1, 11, 47200001, 100);  // full already
    put(2, 12, 47200002, 70);
    std::vector<ProtoNetWorkMessage::gs2c_add_item_exp> told;
    int fullNotices = 0;
    const auto send = [&](int id, const google::protobuf::Message& m) {
        if (id == 32065) {
            ++fullNotices;
            return;
        }
        // A fatal assertion here leaves only the lambda; it must come before the cast, which is
        // valid for this message type alone.
        ASSERT_EQ(id, 32100);
        told.push_back(static_cast<const ProtoNetWorkMessage::gs2c_add_item_exp&>(m));
    };
    // Slot 1 is already at 100, so the 50 goes to slot 2: 70 + 50 would be 120, and the ball stops
    // at its capacity of 100.
    EXPECT_TRUE(DevServer::FillExpBall(packages, items, 50, send));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(fullNotices, 1) << "the kill that filled the ball says it waits to be taken";
    EXPECT_EQ(told[0].id(), 12);
    EXPECT_EQ(told[0].exp(), 100);
    EXPECT_EQ(told[0].limit(), 100);
    EXPECT_EQ(packages.bag[2].lucky(), 100);
    EXPECT_EQ(packages.bag[1].lucky(), 100);
    // Every ball full: nothing more to fill, nothing said.
    EXPECT_FALSE(DevServer::FillExpBall(packages, items, 50, send));
    // No experience also returns false.
    EXPECT_FALSE(DevServer::FillExpBall(packages, items, 0, send));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(fullNotices, 1);
}

}  // namespace
