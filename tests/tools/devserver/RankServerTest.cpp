/*
 * Sends serialized requests to RankServer::Handle and gathers the replies through a callback: it
 * opens a board, then looks at each listed player and compares the two VIP levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_28xxx.pb.h"

namespace {

using DevServer::RankServer;
using ProtoNetWorkMessage::GameCode;

int Code(GameCode c) {
    return static_cast<int>(c);
}

// Looking at a ranked player shows the VIP level the player's row shows: the view read VIP 0 for a
// player whose row read V1.
TEST(RankServerTest, LookAtARankedPlayer_CarriesTheVipOfTheRow) {
    std::vector<ProtoNetWorkMessage::rank_info> rows;
    std::vector<ProtoNetWorkMessage::gs2c_rank_look> looks;
    // The callback sees only the base Message, so each reply is serialized and parsed into its
    // concrete type. A failed ASSERT in here leaves only the lambda, not the test body.
    const RankServer::Send send = [&](int id, const google::protobuf::Message& m) {
        if (id == Code(GameCode::cmd_gs2c_rank_open)) {
            ProtoNetWorkMessage::gs2c_rank_open open;
            ASSERT_TRUE(open.ParseFromString(m.SerializeAsString()));
            // Copied out because open dies with this call.
            rows.assign(open.rank_list().begin(), open.rank_list().end());
        } else if (id == Code(GameCode::cmd_gs2c_rank_look)) {
            looks.emplace_back();
            ASSERT_TRUE(looks.back().ParseFromString(m.SerializeAsString()));
        }
    };
    ProtoNetWorkMessage::c2gs_rank_open open;
    open.set_type(1);
    ASSERT_TRUE(RankServer::Handle(Code(GameCode::cmd_c2gs_rank_open), open.SerializeAsString(), send));
    ASSERT_FALSE(rows.empty());
    bool someVip = false;
    for (const auto& row : rows) {
        ProtoNetWorkMessage::c2gs_rank_look look;
        look.set_player_id(row.player_id());
        // Emptied for each row, so the size check counts this request's replies alone and looks[0]
        // belongs to this row.
        looks.clear();
        ASSERT_TRUE(RankServer::Handle(Code(GameCode::cmd_c2gs_rank_look), look.SerializeAsString(), send));
        ASSERT_EQ(looks.size(), 1u);
        EXPECT_EQ(looks[0].attr().vip(), row.vip()) << row.name();
        someVip = someVip || row.vip() > 0;
    }
    // If every row had VIP 0, a look that always answered 0 would pass the loop.
    EXPECT_TRUE(someVip) << "the board holds a VIP player";
}

}  // namespace
