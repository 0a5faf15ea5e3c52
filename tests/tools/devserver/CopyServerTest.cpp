#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "RoleRules.h"
#include "config/TableWriter.h"
#include "config/tables/Instances.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

// The copies' answers of the local server: the entry records after entering the world, and the
// tower, brave-trial and transmigration requests.
class CopyServerTest : public DevServerFixture {
protected:
    void Enter() {
        TableWriter copies;
        Copy_infoDef copy;
        copy.m_id = 7001;
        copy.m_type = 1;
        copy.m_free_cd = 3;
        copy.SavePublicData(copies);
        realm.mapEntry.copies->LoadBytes(copies.Take());
        ASSERT_TRUE(GameLogin(client, Road("copy01")));
        ASSERT_EQ(Create(client, "Delver", 1, 1, &hero), kCreateOk);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
    }
    ScriptedClient client;
    std::int64_t hero = 0;
};

TEST_F(CopyServerTest, EntryRecordsAndTheCopyRequests) {
    Enter();
    const auto take = [this](GameCode code, google::protobuf::Message& into) {
        const auto frame = client.Take(static_cast<int>(code));
        return frame && into.ParseFromString(frame->body);
    };
    ProtoNetWorkMessage::gs2c_all_copy_cd_info records;
    ASSERT_TRUE(take(GameCode::cmd_gs2c_all_copy_cd_info, records));
    ASSERT_EQ(records.copy_cd_infos_size(), 1);
    EXPECT_EQ(records.copy_cd_infos(0).copy_id(), 7001);
    EXPECT_EQ(records.copy_cd_infos(0).remain_cnt(), 3);

    client.Send(GameCode::cmd_c2gs_tower_info, ProtoNetWorkMessage::c2gs_tower_info());
    ProtoNetWorkMessage::gs2c_tower_info tower;
    ASSERT_TRUE(take(GameCode::cmd_gs2c_tower_info, tower));
    EXPECT_EQ(tower.cur_layer(), 1);
    client.Send(GameCode::cmd_c2gs_brave_damage_infos, ProtoNetWorkMessage::c2gs_brave_damage_infos());
    EXPECT_TRUE(client.Take(static_cast<int>(GameCode::cmd_gs2c_brave_damage_infos)));
    client.Send(GameCode::cmd_c2gs_start_to_transmigrate, ProtoNetWorkMessage::c2gs_start_to_transmigrate());
    ProtoNetWorkMessage::g2cs_start_to_transmigrate start;
    ASSERT_TRUE(take(GameCode::cmd_g2cs_start_to_transmigrate, start));
    EXPECT_EQ(start.ret_code(), 0);
}

}  // namespace
