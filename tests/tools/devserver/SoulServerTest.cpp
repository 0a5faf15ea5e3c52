/*
 * Runs the soul server on small tables written in memory and follows two chains: hunted souls that
 * are fed, composed and worn, and equipment smelted into fragments that pay for artifacts.
 * Requests go through Ask, which returns the reply looked for and notes the ids of the messages
 * sent, so that Pushed can check the updates beside it. The tests put items and coins into the
 * item store the server works on and then see them spent. The counts carry on from step to step,
 * so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemStore.h"
#include "SoulServer.h"
#include "config/ArtifactDefManager.h"
#include "config/TableWriter.h"
#include "config/WarSoulDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "protocol/MessageId.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::SoulServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 4;
constexpr int kHuntItem = 4040001;

class SoulServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter souls;
        // Three souls of one type: 1 grows into 2 by feeding, and 3 is composed out of two of soul
        // 2. Soul 1 alone has m_renascence set, and it is the one the hunts below give.
        for (auto [id, level, next, compose] :
             {std::tuple{1, 1, 2, ""}, std::tuple{2, 2, 0, ""}, std::tuple{3, 3, 0, "2,2"}}) {
            WarSoulDef row;
            row.m_id = id;
            row.m_type = 1;
            row.m_level = level;
            row.m_renascence = level == 1 ? 1 : 0;
            row.m_next_id = next;
            row.m_compose = compose;
            row.SavePublicData(souls);
        }
        data.souls->LoadBytes(souls.Take());
        TableWriter arts;
        for (int id : {11, 21}) {
            ArtifactDef row;
            row.m_id = id;
            // Integer division gives 11 the type 1 and 21 the type 2, so the two artifacts differ
            // in type.
            row.m_type = id / 10;
            row.m_level = 1;
            row.SavePublicData(arts);
        }
        data.artifacts->LoadBytes(arts.Take());
        TableWriter consts;
        ConstDefineDef hunt;
        hunt.m_id = SoulServer::kHuntItemRow;
        hunt.m_value_int = kHuntItem;
        hunt.SavePublicData(consts);
        ConstDefineDef cost;
        cost.m_id = SoulServer::kRefineCostRow;
        // One refining costs 5 fragments and 100 bound coins.
        cost.m_value_list = "5;100";
        cost.SavePublicData(consts);
        data.consts->LoadBytes(consts.Take());
        TableWriter equipment;
        EquipmentDef piece;
        piece.m_id = 10010001;
        // Smelting this piece gives 7 fragments, enough for one refining but not for two.
        piece.m_equipRecover = 7;
        piece.SavePublicData(equipment);
        data.equipment->LoadBytes(equipment.Take());
    }
    // Sends as kRole and parses the frame whose id is answer; the others leave just their id in
    // pushes. Handle must return true even for a request it refuses, such as a hunt without items:
    // the refusal is in ret_code.
    template <class Reply>
    Reply Ask(GameCode request, const google::protobuf::Message& ask, GameCode answer) {
        Reply reply;
        pushes.clear();
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      pushes.push_back(id);
                                      if (id == static_cast<int>(answer))
                                          reply.ParseFromString(m.SerializeAsString());
                                  }));
        return reply;
    }
    ProtoNetWorkMessage::gs2c_war_soul_find Hunt(int type) {
        ProtoNetWorkMessage::c2gs_war_soul_find ask;
        ask.set_type(type);
        return Ask<ProtoNetWorkMessage::gs2c_war_soul_find>(GameCode::cmd_c2gs_war_soul_find, ask,
                                                            GameCode::cmd_gs2c_war_soul_find);
    }
    // Knows the last request alone, since Ask clears pushes, so check it before asking again. The
    // id of the reply itself is in the list too.
    bool Pushed(GameCode code) const {
        return std::find(pushes.begin(), pushes.end(), static_cast<int>(code)) != pushes.end();
    }

    DevServer::SoulData data;
    ItemStore items;
    // Must stay declared after data and items, which it is built from: members are constructed in
    // the order of their declaration. The tables are filled later, in SetUp.
    SoulServer server{data, items};
    std::vector<int> pushes;
};

TEST_F(SoulServerTest, HuntsSpendHuntItemsAndFeedingTurnsSoulsIntoTheNext) {
    EXPECT_EQ(Hunt(1).ret_code(), SoulServer::kShort);
    // Eleven items cover one hunt of ten and one single hunt: type 2 takes 10, a second type 2 is
    // refused and leaves the last item alone, and type 1 takes that: 11 - 10 - 1 = 0.
    items.Add(kRole, kHuntItem, 11);
    EXPECT_EQ(Hunt(2).war_soul_data_ids_size(), 10);
    EXPECT_TRUE(Pushed(GameCode::cmd_gs2c_update_war_soul_bag));
    EXPECT_EQ(Hunt(2).ret_code(), SoulServer::kShort) << "one item left";
    EXPECT_EQ(Hunt(1).ret_code(), 0);
    EXPECT_EQ(items.BagCount(kRole, kHuntItem), 0);
    // Ten souls from the first hunt and one from the second, all of them soul 1.
    EXPECT_EQ(server.Of(kRole).souls[1], 11);

    ProtoNetWorkMessage::c2gs_war_soul_level feed;
    // The same id is listed once for each copy fed.
    for (int i = 0; i < 3; ++i)
        feed.add_ids(1);
    // Sets the failure by hand, so that the outcome is known: three copies of soul 1 are spent, 11
    // - 3 = 8, but just two of soul 2 come of them.
    server.failNext = {2};
    const auto fed = Ask<ProtoNetWorkMessage::gs2c_war_soul_level>(GameCode::cmd_c2gs_war_soul_level, feed,
                                                                   GameCode::cmd_gs2c_war_soul_level);
    EXPECT_EQ(fed.ret_code(), 0);
    EXPECT_EQ(std::vector<int>(fed.fail_list().begin(), fed.fail_list().end()), std::vector<int>{2});
    EXPECT_EQ(server.Of(kRole).souls[1], 8);
    EXPECT_EQ(server.Of(kRole).souls[2], 2);

    ProtoNetWorkMessage::c2gs_war_soul_compose compose;
    compose.set_war_soul_data_id(3);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_war_soul_compose>(GameCode::cmd_c2gs_war_soul_compose, compose,
                                                              GameCode::cmd_gs2c_war_soul_compose)
                  .war_soul_data_id(),
              3);
    // Composing used up both copies of soul 2. The entry itself must be gone, not left at zero, as
    // count looks for the key.
    EXPECT_EQ(server.Of(kRole).souls.count(2), 0u);

    ProtoNetWorkMessage::c2gs_war_soul_equip wear;
    // Worn in order to be replaced: souls 1 and 3 share type 1, so wearing 3 takes 1 off and the
    // reply names it.
    wear.set_war_soul_data_id(1);
    Ask<ProtoNetWorkMessage::gs2c_war_soul_equip>(GameCode::cmd_c2gs_war_soul_equip, wear,
                                                  GameCode::cmd_gs2c_war_soul_equip);
    wear.set_war_soul_data_id(3);
    const auto swapped = Ask<ProtoNetWorkMessage::gs2c_war_soul_equip>(
        GameCode::cmd_c2gs_war_soul_equip, wear, GameCode::cmd_gs2c_war_soul_equip);
    EXPECT_EQ(swapped.old_war_soul_data_id(), 1) << "one soul per type";
    EXPECT_EQ(server.Of(kRole).wornSouls, std::vector<int>{3});
}

TEST_F(SoulServerTest, SmeltingGivesFragmentsAndRefiningDrawsArtifacts) {
    // A reference, so the check after the smelting sees the bag as the server left it.
    ItemStore::Packages& p = items.Of(kRole);
    int weaponSlot = -1;
    items.Add(kRole, 10010001, 1);
    // The slot is not known beforehand, so it is looked up by item id. If nothing matches, -1
    // stays and the assertion ends the test.
    for (const auto& [slot, item] : p.bag)
        if (item.item_id() == 10010001)
            weaponSlot = slot;
    ASSERT_GE(weaponSlot, 0);
    ProtoNetWorkMessage::c2gs_artifact_smelt smelt;
    smelt.add_indexs(weaponSlot);
    // A second index beside the piece's own. It neither gets the request refused nor adds
    // fragments: the piece's 7 are the whole yield.
    smelt.add_indexs(77);
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_artifact_smelt>(GameCode::cmd_c2gs_artifact_smelt, smelt,
                                                            GameCode::cmd_gs2c_artifact_smelt)
                  .ret_code(),
              0);
    EXPECT_EQ(server.Of(kRole).pieces, 7);
    EXPECT_TRUE(Pushed(GameCode::cmd_gs2c_update_artifact_piece));
    EXPECT_EQ(p.bag.count(weaponSlot), 0u);

    items.SetMoney(kRole, ItemStore::kBindCoins, 150);
    ProtoNetWorkMessage::c2gs_artifact_mixdevice refine;
    refine.set_times(1);
    const auto drawn = Ask<ProtoNetWorkMessage::gs2c_artifact_mixdevice>(
        GameCode::cmd_c2gs_artifact_mixdevice, refine, GameCode::cmd_gs2c_artifact_mixdevice);
    EXPECT_EQ(drawn.artifact_data_ids_size(), 1);
    EXPECT_TRUE(Pushed(GameCode::cmd_gs2c_update_artifact_bag));
    EXPECT_EQ(server.Of(kRole).pieces, 2);
    EXPECT_EQ(items.Money(kRole, ItemStore::kBindCoins), 50);
    // What is left is too little on both sides, 2 fragments against 5 and 50 coins against 100, so
    // the same request is now refused.
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_artifact_mixdevice>(GameCode::cmd_c2gs_artifact_mixdevice, refine,
                                                                GameCode::cmd_gs2c_artifact_mixdevice)
                  .ret_code(),
              SoulServer::kShort);

    ProtoNetWorkMessage::c2gs_artifact_equip wear;
    // The draw may give either artifact, so the id is taken from the reply.
    wear.set_artifact_data_id(drawn.artifact_data_ids(0));
    EXPECT_EQ(Ask<ProtoNetWorkMessage::gs2c_artifact_equip>(GameCode::cmd_c2gs_artifact_equip, wear,
                                                            GameCode::cmd_gs2c_artifact_equip)
                  .ret_code(),
              0);
    ProtoNetWorkMessage::c2gs_artifact_info info;
    const auto state = Ask<ProtoNetWorkMessage::gs2c_artifact_info>(GameCode::cmd_c2gs_artifact_info, info,
                                                                    GameCode::cmd_gs2c_artifact_info);
    // Wearing moved the one artifact drawn out of the bag, and the refused refining cost nothing,
    // so 2 fragments remain.
    EXPECT_EQ(state.equip_artifacts_size(), 1);
    EXPECT_EQ(state.bag_artifacts_size(), 0);
    EXPECT_EQ(state.artifact_piece(), 2);
}

}  // namespace
