#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransmigrationRounds.h"
#include "protocol/block_320xx.pb.h"

namespace {

using DevServer::TransmigrationRounds;

// The transmigration challenge can be lost: by the first row's end time (300 s in the sample) from
// its start, or at once when its guarded monster falls; a lost challenge is answered 32064 with 0
// and over, and a challenge not under way is not lost again.
TEST(TransmigrationRoundsTest, LostWhenItsTimeRunsOutOrItsGuardFalls) {
    TransmigrationRounds rounds;
    std::string error;
    ASSERT_TRUE(rounds.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
    std::vector<int> results;
    const auto send = [&](int id, const google::protobuf::Message& m) {
        if (id == 32064)
            results.push_back(
                static_cast<const ProtoNetWorkMessage::gs2c_transmigrate_result&>(m).ret_code());
    };
    constexpr std::int64_t kStart = 1'000'000;
    const struct {
        std::int64_t at;
        bool guardFell, lost;
    } cases[] = {
        {kStart + 299'999, false, false},
        {kStart + 300'000, false, true},
        {kStart + 1'000, true, true},
    };
    std::int64_t role = 70;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at - kStart);
        results.clear();
        ASSERT_TRUE(rounds.Start(++role, 1, kStart, send));
        EXPECT_EQ(rounds.CheckLost(role, c.at, c.guardFell, send), c.lost);
        EXPECT_EQ(results, c.lost ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(rounds.RoundOf(role), c.lost ? 0 : 1);
        results.clear();
        if (c.lost)
            EXPECT_FALSE(rounds.CheckLost(role, c.at + 1, true, send)) << "over already";
    }
}

}  // namespace
