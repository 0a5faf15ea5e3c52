#include <gtest/gtest.h>

#include <vector>

#include "BossFeatureServer.h"
#include "ItemStore.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"

namespace {

using DevServer::BossFeatureServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 9913;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kNoon = 20000 * kDay + kDay / 2;

// The answers to one purchase each, in order.
std::vector<int> Buy(ItemStore& items, std::int64_t now, int times) {
    std::vector<int> codes;
    for (int i = 0; i < times; ++i)
        BossFeatureServer::Instance().HandleBossHome(
            kRole, static_cast<int>(GameCode::cmd_c2gs_buy_boss_home), items, now,
            [&](int id, const google::protobuf::Message& m) {
                if (id == static_cast<int>(GameCode::cmd_gs2c_buy_boss_home))
                    codes.push_back(
                        static_cast<const ProtoNetWorkMessage::gs2c_buy_boss_home&>(m).ret_code());
            });
    return codes;
}

// The boss-home purchases are a daily allowance: the limit holds within a day, the next day
// allows as many again.
TEST(BossHomeServerTest, PurchasesLimitedPerDay_TheNextDayAllowsThemAgain) {
    ItemStore items;
    items.SetMoney(kRole, ItemStore::kIngots, 1000);
    EXPECT_EQ(Buy(items, kNoon, BossFeatureServer::kBossHomeLimit + 1), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(Buy(items, kNoon + kDay / 4, 1), std::vector<int>{1}) << "the same day";
    EXPECT_EQ(Buy(items, kNoon + kDay, 1), std::vector<int>{0});
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), 1000 - 20 - 40 - 80 - 20)
        << "priced from the first again";
}

}  // namespace
