#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ForgeServer.h"
#include "ItemStore.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "protocol/MessageId.h"
#include "protocol/block_17xxx.pb.h"

namespace {

using DevServer::ForgeServer;
using DevServer::ItemStore;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 7;

class ForgeServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GodCastDef row;
        row.m_itemID = ItemStore::kStartWeapon;
        row.m_cost = "8308056,2;8308056,3;8308056,4";
        TableWriter w;
        row.SavePublicData(w);
        data.godCast->LoadBytes(w.Take());
        weapon = items.Of(kRole).worn.at(5).id();
    }
    // The answer code of one request; the other frames it sent are kept in `pushes`.
    template <class Request, class Reply>
    int Ask(GameCode request, GameCode answer, std::int64_t uid) {
        Request ask;
        ask.set_index(2);
        ask.set_equip_id(uid);
        pushes.clear();
        int code = -1;
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      if (id != static_cast<int>(answer)) {
                                          pushes.push_back(id);
                                          return;
                                      }
                                      Reply r;
                                      r.ParseFromString(m.SerializeAsString());
                                      code = r.ret_code();
                                  }));
        return code;
    }
    int Cast(std::int64_t uid) {
        return Ask<ProtoNetWorkMessage::c2gs_equip_godcast, ProtoNetWorkMessage::gs2c_equip_godcast>(
            GameCode::cmd_c2gs_equip_godcast, GameCode::cmd_gs2c_equip_godcast, uid);
    }
    int Revert(std::int64_t uid) {
        return Ask<ProtoNetWorkMessage::c2gs_equip_godcast_revert,
                   ProtoNetWorkMessage::gs2c_equip_godcast_revert>(
            GameCode::cmd_c2gs_equip_godcast_revert, GameCode::cmd_gs2c_equip_godcast_revert, uid);
    }
    int Level() { return items.Of(kRole).worn.at(5).god_cast(); }
    int Material() { return items.BagCount(kRole, ForgeServer::kGodCastMaterial); }

    ItemStore items;
    DevServer::ForgeData data;
    ForgeServer server{data, items};
    std::int64_t weapon = 0;
    std::vector<int> pushes;
};

TEST_F(ForgeServerTest, GodCastSpendsTheLevelsCostFromTheBag) {
    EXPECT_EQ(Cast(weapon), ForgeServer::kShort);
    EXPECT_EQ(Level(), 0);
    ASSERT_TRUE(items.Gain(kRole, ForgeServer::kGodCastMaterial, 5, [](int, const auto&) {}));
    EXPECT_EQ(Cast(weapon), 0);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Material(), 3);
    EXPECT_FALSE(pushes.empty());  // the bag says what was taken
    EXPECT_EQ(Cast(weapon), 0);
    EXPECT_EQ(Material(), 0);
    EXPECT_EQ(Cast(weapon), ForgeServer::kShort);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Cast(12345), ForgeServer::kNoItem);
}

TEST_F(ForgeServerTest, RevertGivesTheMaterialBackAndStopsAtTheTop) {
    ASSERT_TRUE(items.Gain(kRole, ForgeServer::kGodCastMaterial, 9, [](int, const auto&) {}));
    EXPECT_EQ(Revert(weapon), ForgeServer::kAtLimit);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Cast(weapon), 0);
    EXPECT_EQ(Cast(weapon), ForgeServer::kAtLimit);
    EXPECT_EQ(Material(), 0);
    EXPECT_EQ(Revert(weapon), 0);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Material(), 9);
}

}  // namespace
