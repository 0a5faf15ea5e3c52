#include <gtest/gtest.h>

#include <vector>

#include "MineRounds.h"
#include "protocol/GameCode.h"
#include "protocol/block_13xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

struct Answer {
    int id = 0;
    int code = -1;
    int hp = -1;
};

class MineRoundsTest : public ::testing::Test {
protected:
    std::vector<Answer> Ask(GameCode code, int npcId, std::int64_t nowMs) {
        std::string body;
        if (code == GameCode::cmd_c2gs_pre_mine) {
            ProtoNetWorkMessage::c2gs_pre_mine m;
            m.set_npc_id(npcId);
            body = m.SerializeAsString();
        } else {
            ProtoNetWorkMessage::c2gs_mine m;
            m.set_npc_id(npcId);
            body = m.SerializeAsString();
        }
        std::vector<Answer> out;
        EXPECT_TRUE(rounds.Handle(
            7, static_cast<int>(code), body, nowMs, [&out](int id, const google::protobuf::Message& message) {
                Answer a{id};
                if (id == static_cast<int>(GameCode::cmd_gs2c_pre_mine)) {
                    a.code = static_cast<const ProtoNetWorkMessage::gs2c_pre_mine&>(message).ret_code();
                } else {
                    const auto& m = static_cast<const ProtoNetWorkMessage::gs2c_mine&>(message);
                    a.code = m.ret_code();
                    a.hp = m.npc_hp();
                }
                out.push_back(a);
            }));
        return out;
    }
    MineRounds rounds;
};

TEST_F(MineRoundsTest, TenSecondRounds_HpDown_CodesByControl) {
    ASSERT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 501, 0).at(0).code, 0);
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_mine, 501, 3000).at(0).code, 3);  // too early for a round
    ASSERT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 501, 3000).at(0).code, 0);
    const Answer done = Ask(GameCode::cmd_c2gs_mine, 501, 13000).at(0);
    EXPECT_EQ(done.code, 0);
    EXPECT_EQ(done.hp, MineRounds::kStartHp - 10);
    ASSERT_TRUE(rounds.SetCode("mine", 9));
    Ask(GameCode::cmd_c2gs_pre_mine, 501, 13000);
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_mine, 501, 23000).at(0).code, 9);
    ASSERT_TRUE(rounds.SetCode("pre", 2));
    EXPECT_EQ(Ask(GameCode::cmd_c2gs_pre_mine, 501, 23000).at(0).code, 2);
    EXPECT_FALSE(rounds.SetCode("other", 1));
    EXPECT_FALSE(rounds.Handle(7, static_cast<int>(GameCode::cmd_c2gs_heart_beat), "", 0,
                               [](int, const google::protobuf::Message&) {}));
}

}  // namespace
