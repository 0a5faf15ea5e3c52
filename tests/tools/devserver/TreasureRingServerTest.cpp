/*
 * Checks levelling treasures and activating and levelling rings on a TreasureRingServer, with
 * tables built in memory and an ItemStore that holds the ingots. SetUp writes the rows and fills
 * the role's property once; the tests then send requests for that role through Ask and pick the
 * reply they want with Find. Treasures are paid for in a material whose new balance comes back as
 * a money change, rings in ingots read straight from the store. Steps build on each other, since a
 * level bought or a ring activated stays so for the next request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemStore.h"
#include "TreasureRingServer.h"
#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace {

using DevServer::ItemStore;
using DevServer::TreasureRingServer;
using ProtoNetWorkMessage::GameCode;

constexpr std::int64_t kRole = 9;

class TreasureRingServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableWriter w;
        // Three levels in a chain, 11000 to 11001 to 11002, where a next id of 0 marks the last.
        // The cost rises by one each level, 40, 41, 42, so a balance shows which row was charged.
        for (int level = 0; level <= 2; ++level) {
            CimeliaDef row;
            row.m_id = 11000 + level;
            row.m_next_id = level < 2 ? row.m_id + 1 : 0;
            row.m_level = level;
            row.m_type = 1;
            row.m_career = 1;
            row.m_cost = "80000017," + std::to_string(40 + level);
            row.SavePublicData(w);
        }
        data.treasures->LoadBytes(w.Take());
        TableWriter r;
        // Ring 2 costs 500 ingots, the second number of its unlock text. The list of two skills
        // lets ring 1 reach level 2 and no further.
        for (const auto& [id, type, unlock] :
             std::vector<std::tuple<int, int, std::string>>{{1, 2, "1,0"}, {2, 1, "4,500"}}) {
            SpecialRingDef row;
            row.m_id = id;
            row.m_type = type;
            row.m_unlock = unlock;
            row.m_skill = "901;902";
            row.SavePublicData(r);
        }
        data.rings->LoadBytes(r.Take());
        TableWriter s;
        SkillDef skill;
        // Only 901 has a row, and the 100 at the end of its text is what the step from level 1 to
        // 2 costs in ingots.
        skill.m_id = 901;
        skill.m_level_up = "2,0,100";
        skill.SavePublicData(s);
        data.skills->LoadBytes(s.Take());
        ProtoNetWorkMessage::gs2c_player_property property;
        server.FillProperty(kRole, 1, property);
        // The treasure test counts from this balance: 100, as 60 is left after a cost of 40.
        EXPECT_EQ(property.blood_jade(), TreasureRingServer::kStartMaterial);
    }
    std::vector<std::pair<int, std::string>> Ask(GameCode request, const google::protobuf::Message& ask) {
        std::vector<std::pair<int, std::string>> out;
        // True is expected for a refused request too; the refusal is in the reply's ret_code, as
        // kFailed.
        EXPECT_TRUE(server.Handle(kRole, static_cast<int>(request), ask.SerializeAsString(),
                                  [&](int id, const google::protobuf::Message& m) {
                                      out.emplace_back(id, m.SerializeAsString());
                                  }));
        return out;
    }
    // The last frame with the id wins. With no such frame the result is an M with nothing set, so
    // the checks on ids, levels and balances matter next to a ret_code of 0.
    template <class M>
    static M Find(const std::vector<std::pair<int, std::string>>& frames, GameCode code) {
        M m;
        for (const auto& [id, body] : frames)
            if (id == static_cast<int>(code))
                m.ParseFromString(body);
        return m;
    }

    DevServer::TreasureRingData data;
    ItemStore items;
    // Built before SetUp loads the tables, so the server has to see rows that are loaded into data
    // afterwards. data and items must stay declared above it.
    TreasureRingServer server{data, items};
};

TEST_F(TreasureRingServerTest, TreasureLevelsUpOnItsMaterial_UntilShort) {
    ProtoNetWorkMessage::c2gs_cimelia_cur_status status;
    const auto list = Find<ProtoNetWorkMessage::gs2c_cimelia_cur_status>(
        Ask(GameCode::cmd_c2gs_cimelia_cur_status, status), GameCode::cmd_gs2c_cimelia_cur_status);
    // The role holds the treasure at level 0 without having asked for it.
    ASSERT_EQ(list.cimelia_infos_size(), 1);
    EXPECT_EQ(list.cimelia_infos(0).id(), 11000);
    ProtoNetWorkMessage::c2gs_cimelia_level_up up;
    up.set_id(11000);
    auto frames = Ask(GameCode::cmd_c2gs_cimelia_level_up, up);
    auto reply =
        Find<ProtoNetWorkMessage::gs2c_cimelia_level_up>(frames, GameCode::cmd_gs2c_cimelia_level_up);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(reply.id(), 11001);
    const auto money =
        Find<ProtoNetWorkMessage::gs2c_money_changed>(frames, GameCode::cmd_gs2c_money_changed);
    EXPECT_EQ(money.money_type(), 11);
    EXPECT_EQ(money.money_value(), 60);
    // A stale id is refused; the next level costs 41 of the 60 left.
    EXPECT_EQ(Find<ProtoNetWorkMessage::gs2c_cimelia_level_up>(Ask(GameCode::cmd_c2gs_cimelia_level_up, up),
                                                               GameCode::cmd_gs2c_cimelia_level_up)
                  .ret_code(),
              TreasureRingServer::kFailed);
    up.set_id(11001);
    EXPECT_EQ(Find<ProtoNetWorkMessage::gs2c_cimelia_level_up>(Ask(GameCode::cmd_c2gs_cimelia_level_up, up),
                                                               GameCode::cmd_gs2c_cimelia_level_up)
                  .ret_code(),
              0);
    // 11002 has a next id of 0, so there is no level to go to; 60 - 41 = 19 is left at this point.
    up.set_id(11002);
    EXPECT_EQ(Find<ProtoNetWorkMessage::gs2c_cimelia_level_up>(Ask(GameCode::cmd_c2gs_cimelia_level_up, up),
                                                               GameCode::cmd_gs2c_cimelia_level_up)
                  .ret_code(),
              TreasureRingServer::kFailed)
        << "the top level";
}

TEST_F(TreasureRingServerTest, RingsActivateOnce_GoldRingsCharge_AndLevelOnTheirSkillCost) {
    ProtoNetWorkMessage::c2gs_special_ring_activate on;
    on.set_id(1);
    auto reply = Find<ProtoNetWorkMessage::gs2c_special_ring_activate>(
        Ask(GameCode::cmd_c2gs_special_ring_activate, on), GameCode::cmd_gs2c_special_ring_activate);
    EXPECT_EQ(reply.ret_code(), 0);
    EXPECT_EQ(reply.data().level(), 1);
    EXPECT_EQ(Find<ProtoNetWorkMessage::gs2c_special_ring_activate>(
                  Ask(GameCode::cmd_c2gs_special_ring_activate, on), GameCode::cmd_gs2c_special_ring_activate)
                  .ret_code(),
              TreasureRingServer::kFailed);
    // Taken after ring 1 is active, so the sums below count only what ring 2 and the level-up
    // cost.
    const std::int64_t ingots = items.Money(kRole, ItemStore::kIngots);
    on.set_id(2);
    EXPECT_EQ(Find<ProtoNetWorkMessage::gs2c_special_ring_activate>(
                  Ask(GameCode::cmd_c2gs_special_ring_activate, on), GameCode::cmd_gs2c_special_ring_activate)
                  .ret_code(),
              0);
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots - 500);

    ProtoNetWorkMessage::c2gs_special_ring_level_up up;
    up.set_id(1);
    auto level = Find<ProtoNetWorkMessage::gs2c_special_ring_level_up>(
        Ask(GameCode::cmd_c2gs_special_ring_level_up, up), GameCode::cmd_gs2c_special_ring_level_up);
    EXPECT_EQ(level.ret_code(), 0);
    EXPECT_EQ(level.data().level(), 2);
    // 500 for ring 2 and 100 for the new level of ring 1.
    EXPECT_EQ(items.Money(kRole, ItemStore::kIngots), ingots - 600);
    // At the top of its skill list.
    EXPECT_EQ(Find<ProtoNetWorkMessage::gs2c_special_ring_level_up>(
                  Ask(GameCode::cmd_c2gs_special_ring_level_up, up), GameCode::cmd_gs2c_special_ring_level_up)
                  .ret_code(),
              TreasureRingServer::kFailed);

    ProtoNetWorkMessage::c2gs_special_ring_infos infos;
    const auto list = Find<ProtoNetWorkMessage::gs2c_special_ring_infos>(
        Ask(GameCode::cmd_c2gs_special_ring_infos, infos), GameCode::cmd_gs2c_special_ring_infos);
    EXPECT_EQ(list.data_size(), 2);
}

}  // namespace
