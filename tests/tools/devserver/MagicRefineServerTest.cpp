#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemStore.h"
#include "MagicRefineServer.h"
#include "config/GodRefineDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/FourImagesRefining.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::MagicRefineServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;
constexpr int kStone = 900, kRefineStone = 800;

// Weapon levels 1001..1002 at one stone each; the weapon part's refining rows 1001..1002 at one
// refine stone each; one free boss 9001.
class MagicRefineServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter levels;
        for (int id : {1001, 1002}) {
            MagicalWeaponDef row;
            row.m_iD = id;
            row.m_consume = std::to_string(kStone) + ",1";
            row.SavePublicData(levels);
        }
        data.levels->LoadBytes(levels.Take());
        TableWriter bosses;
        MagicalWeaponChallengeDef boss;
        boss.m_monsterid = 9001;
        boss.m_level = 1;
        boss.SavePublicData(bosses);
        data.bosses->LoadBytes(bosses.Take());
        TableWriter refines;
        for (int level : {1, 2}) {
            GodRefineDef row;
            row.m_iD = 1000 + level;
            row.m_place = 1;
            row.m_level = level;
            row.m_consume = std::to_string(kRefineStone) + ",1";
            row.SavePublicData(refines);
        }
        data.refines->LoadBytes(refines.Take());
    }
    // The replies of one request, by id.
    std::vector<std::pair<int, std::string>> Ask(GameCode code, const google::protobuf::Message& ask) {
        std::vector<std::pair<int, std::string>> replies;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(code), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      replies.emplace_back(id, m.SerializeAsString());
                                  }));
        return replies;
    }
    template <class M>
    static M Reply(const std::vector<std::pair<int, std::string>>& replies, GameCode code) {
        M m;
        for (const auto& [id, body] : replies)
            if (id == static_cast<int>(code))
                m.ParseFromString(body);
        return m;
    }

    DevServer::MagicRefineData data;
    ItemStore items;
    MagicRefineServer server{data, items};
};

TEST_F(MagicRefineServerTest, LevelUp_PaysEachLevelAndStopsAtTheTop) {
    server.Of(kRole);
    ASSERT_EQ(items.BagCount(kRole, kStone), MagicRefineServer::kStartMaterials);
    ProtoNetWorkMessage::c2gs_magic_level ask;
    ask.set_type(1);
    ask.set_level_type(2);
    auto reply = Reply<ProtoNetWorkMessage::gs2c_magic_level>(Ask(GameCode::cmd_c2gs_magic_level, ask),
                                                              GameCode::cmd_gs2c_magic_level);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(reply.cur_id(), 1002);
    EXPECT_EQ(items.BagCount(kRole, kStone), MagicRefineServer::kStartMaterials - 2);
    reply = Reply<ProtoNetWorkMessage::gs2c_magic_level>(Ask(GameCode::cmd_c2gs_magic_level, ask),
                                                         GameCode::cmd_gs2c_magic_level);
    EXPECT_EQ(reply.ret_code(), MagicRefineServer::kNoRow);
    EXPECT_EQ(reply.cur_id(), 1002);
    const auto info = Reply<ProtoNetWorkMessage::gs2c_magic_info>(
        Ask(GameCode::cmd_c2gs_magic_info, ProtoNetWorkMessage::c2gs_magic_info()),
        GameCode::cmd_gs2c_magic_info);
    EXPECT_EQ(info.weapon_id(), 1002);
}

TEST_F(MagicRefineServerTest, BossCopy_BeatsTheBossAndItsRewardIsTakenOnce) {
    std::vector<int> pushed;
    server.BossCopyAsked(kRole, 9001);
    server.BossCopyEntered(kRole, [&](int id, const google::protobuf::Message&) { pushed.push_back(id); });
    EXPECT_EQ(pushed, std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_magic_info)});
    EXPECT_EQ(server.Of(kRole).bosses.at(9001), 0);
    ProtoNetWorkMessage::c2gs_magic_reward ask;
    ask.set_boss_data_id(9001);
    EXPECT_EQ(Reply<ProtoNetWorkMessage::gs2c_magic_reward>(Ask(GameCode::cmd_c2gs_magic_reward, ask),
                                                            GameCode::cmd_gs2c_magic_reward)
                  .ret_code(),
              0);
    EXPECT_EQ(server.Of(kRole).bosses.at(9001), 1);
    EXPECT_NE(Reply<ProtoNetWorkMessage::gs2c_magic_reward>(Ask(GameCode::cmd_c2gs_magic_reward, ask),
                                                            GameCode::cmd_gs2c_magic_reward)
                  .ret_code(),
              0);
    // An entry without a boss asked for beats nothing.
    pushed.clear();
    server.BossCopyEntered(kRole, [&](int id, const google::protobuf::Message&) { pushed.push_back(id); });
    EXPECT_TRUE(pushed.empty());
}

TEST_F(MagicRefineServerTest, Refine_KeepsEachPartsRowAndListsItAtEntry) {
    ProtoNetWorkMessage::c2gs_equip_refine ask;
    ask.set_part(5);
    for (int expected : {1001, 1002}) {
        const auto reply = Reply<ProtoNetWorkMessage::gs2c_equip_refine>(
            Ask(GameCode::cmd_c2gs_equip_refine, ask), GameCode::cmd_gs2c_equip_refine);
        EXPECT_EQ(reply.ret_code(), 0);
        EXPECT_EQ(reply.refine().id(), expected);
    }
    const auto top = Reply<ProtoNetWorkMessage::gs2c_equip_refine>(Ask(GameCode::cmd_c2gs_equip_refine, ask),
                                                                   GameCode::cmd_gs2c_equip_refine);
    EXPECT_EQ(top.ret_code(), MagicRefineServer::kRefineNoRow);
    EXPECT_EQ(top.refine().id(), 1002) << "the reply still names the part's row";
    ProtoNetWorkMessage::gs2c_player_property property;
    server.FillProperty(kRole, property);
    ASSERT_EQ(property.refines_size(), 1);
    EXPECT_EQ(property.refines(0).part(), 5);
    EXPECT_EQ(property.refines(0).id(), 1002);
}

}  // namespace

namespace {

// A new role has cleared no break-the-sky stage: the record names none (the ladder starts at
// stage 1001), and no stage can be mopped up, so the challenges stay.
TEST_F(MagicRefineServerTest, SkyLadder_ANewRoleStartsAtTheFirstStage_NothingToMopUp) {
    const auto info = Reply<ProtoNetWorkMessage::gs2c_refine_copy_info>(
        Ask(GameCode::cmd_c2gs_refine_copy_info, ProtoNetWorkMessage::c2gs_refine_copy_info{}),
        GameCode::cmd_gs2c_refine_copy_info);
    EXPECT_EQ(info.cur_copy_id(), 0);
    EXPECT_EQ(info.challenge_cnt(), MagicRefineServer::kChallenges);
    ProtoNetWorkMessage::c2gs_refine_copy_mopup mopup;
    mopup.set_copy_id(MagicRefineServer::kFirstStage);
    const auto replies = Ask(GameCode::cmd_c2gs_refine_copy_mopup, mopup);
    EXPECT_EQ(
        Reply<ProtoNetWorkMessage::gs2c_refine_copy_mopup>(replies, GameCode::cmd_gs2c_refine_copy_mopup)
            .ret_code(),
        1);
    EXPECT_EQ(replies.size(), 1u) << "no new record: the challenges are as they were";
}

}  // namespace
