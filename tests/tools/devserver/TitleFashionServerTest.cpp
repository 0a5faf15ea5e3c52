/*
 * Checks how titles and fashions are gained, put on and shown, with a TitleFashionServer working
 * on small tables made in memory and a World that holds one player. Requests go in through Ask
 * under their numeric ids, and the direct replies land in sent. What the world sends to the player
 * lands in seen, so a test can tell an answer to the wearer from a sync to the units in view.
 * Progress comes from Levelled, which must reach 10 before title 3001 can be worn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TitleFashionServer.h"
#include "UnitIds.h"
#include "World.h"
#include "config/TableWriter.h"
#include "config/TitleDefManager.h"
#include "config/tables/WingsTitlesFashion.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

struct Frame {
    int id;
    std::string body;
};

class TitleFashionServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows are written with the table writer and loaded back as bytes, so the test needs
        // no resource files.
        TableWriter titles;
        // 3001 is gained at level 10, the others by deeds.
        for (const auto& [id, type, value] :
             {std::tuple{3001, 1, 10}, std::tuple{3002, 2, 10}, std::tuple{3003, 3, 1}}) {
            TitleDef row;
            row.m_id = id;
            row.m_finish_type = type;
            row.m_finish_value = value;
            row.SavePublicData(titles);
        }
        data.titles->LoadBytes(titles.Take());
        TableWriter fashions;
        // Suit 1 has a piece for part 1 and one for part 2; 21 is another piece for part 2, from
        // suit 2, which the role does not hold.
        for (const auto& [id, part, suit] :
             {std::tuple{11, 1, 1}, std::tuple{12, 2, 1}, std::tuple{21, 2, 2}}) {
            NewFashionDef row;
            row.m_iD = id;
            row.m_tpye = part;
            row.m_suitId = suit;
            row.m_fashionIcon = part == 2 ? "f;m" : "w";
            row.SavePublicData(fashions);
        }
        data.fashions->LoadBytes(fashions.Take());
        MapInfo map;
        map.id = 1;
        worldData.AddMap(map);
        // The world is built once the map is in worldData, and the server last, on the filled
        // tables and the world with the player in it.
        world.emplace(worldData, World::Options{});
        world->AddPlayer(
            {role, "P"}, 1, {10, 10},
            [this](int id, const google::protobuf::Message& m) {
                seen.push_back({id, m.SerializeAsString()});
            },
            0);
        server.emplace(data, *world);
    }
    void Ask(int id, const google::protobuf::Message& m) {
        server->Handle(role, id, m.SerializeAsString(),
                       [this](int replyId, const google::protobuf::Message& r) {
                           sent.push_back({replyId, r.SerializeAsString()});
                       });
    }
    // Reads on to the end, as each parse replaces the one before, so the newest list in sent wins;
    // with none there, the result is an empty list.
    ProtoNetWorkMessage::gs2c_fashion_list LastList() const {
        ProtoNetWorkMessage::gs2c_fashion_list list;
        for (const Frame& f : sent)
            if (f.id == static_cast<int>(GameCode::cmd_gs2c_fashion_list))
                list.ParseFromString(f.body);
        return list;
    }

    const std::int64_t role = MakeUnitId(UnitKind::Player, 7);
    TitleFashionData data;
    WorldData worldData;
    std::optional<World> world;
    std::optional<TitleFashionServer> server;
    std::vector<Frame> sent, seen;
};

TEST_F(TitleFashionServerTest, Titles_TheLevelTitleGainedAtItsLevel_ListedAndWornAsTheUnitsTitleState) {
    // sent is emptied first so that the one frame checked is the answer to this request and not an
    // earlier one.
    const auto listed = [this] {
        sent.clear();
        Ask(32004, ProtoNetWorkMessage::c2gs_open_title());
        ProtoNetWorkMessage::gs2c_open_title list;
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty())
            list.ParseFromString(sent[0].body);
        return list;
    };
    ProtoNetWorkMessage::gs2c_open_title list = listed();
    ASSERT_EQ(list.title_list_size(), 2);
    EXPECT_EQ(list.title_list(0).id(), 3001);
    EXPECT_EQ(list.title_list(0).value(), 1) << "a new role's level, toward 10";
    EXPECT_EQ(list.title_list(1).value(), 0);

    std::vector<Frame> told;
    const auto tell = [&told](int id, const google::protobuf::Message& m) {
        told.push_back({id, m.SerializeAsString()});
    };
    // Level 9 is one short of the 10 that 3001 asks for, so nothing is told, but the list shows
    // the new progress.
    server->Levelled(role, 9, tell);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(listed().title_list(0).value(), 9);
    server->Levelled(role, 10, tell);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].id, static_cast<int>(GameCode::cmd_gs2c_get_title));
    ProtoNetWorkMessage::gs2c_get_title gained;
    ASSERT_TRUE(gained.ParseFromString(told[0].body));
    EXPECT_EQ(gained.title_id(), 3001);
    server->Levelled(role, 11, tell);
    EXPECT_EQ(told.size(), 1u) << "gained once";
    list = listed();
    // A title that is gained shows -1 in place of its progress.
    EXPECT_EQ(list.title_list(0).value(), -1);
    sent.clear();
    // The one in progress cannot be worn; the complete one can, and so can none.
    const struct {
        int title;
        bool told;
    } cases[] = {{3002, false}, {3001, true}, {0, true}, {3009, false}};
    // The wearer hears it as its own property (its title page marks the worn one), the units in
    // view as the sync; a refused change tells nothing.
    for (const auto& c : cases) {
        seen.clear();
        sent.clear();
        ProtoNetWorkMessage::c2gs_change_title change;
        change.set_title_id(c.title);
        Ask(32006, change);
        // The wearer is the only player in this world, so the sync for the units in view is caught
        // on its own channel.
        ASSERT_EQ(seen.size(), c.told ? 1u : 0u) << c.title;
        ASSERT_EQ(sent.size(), c.told ? 1u : 0u) << c.title;
        if (!c.told)
            continue;
        ProtoNetWorkMessage::gs2c_player_single_property_sync sync;
        ASSERT_TRUE(sync.ParseFromString(seen[0].body));
        EXPECT_EQ(sync.type(), 21);
        EXPECT_EQ(sync.value(), c.title);
        EXPECT_EQ(sent[0].id, static_cast<int>(GameCode::cmd_gs2c_player_single_property));
        ProtoNetWorkMessage::gs2c_player_single_property own;
        ASSERT_TRUE(own.ParseFromString(sent[0].body));
        EXPECT_EQ(own.type(), 21);
        EXPECT_EQ(own.value(), c.title);
    }
}

TEST_F(TitleFashionServerTest, Fashions_FirstSuitHeld_PutOnOnePerPart_AndBothAtEntry) {
    Ask(32340, ProtoNetWorkMessage::c2gs_fashion_list());
    ASSERT_EQ(LastList().fashion_lists_size(), 2);
    EXPECT_EQ(LastList().fashion_lists(0).left_time(), -1);
    ProtoNetWorkMessage::c2gs_equip_fashion on;
    on.set_type(1);
    on.set_part(2);
    on.set_fashion_id(12);
    on.set_show_type(1);
    Ask(32342, on);
    ASSERT_EQ(LastList().fashion_lists(1).part(), 2);
    EXPECT_EQ(LastList().fashion_lists(1).show_type(), 1);
    on.set_fashion_id(21);  // not held
    sent.clear();
    Ask(32342, on);
    // The refusal comes alone, with no list after it.
    ASSERT_EQ(sent.size(), 1u);
    ProtoNetWorkMessage::gs2c_equip_fashion refused;
    ASSERT_TRUE(refused.ParseFromString(sent[0].body));
    EXPECT_EQ(refused.ret_code(), TitleFashionServer::kNotOwned);
    // 3001 can be worn only once gained, so the role is brought to level 10 first; with no
    // callback given, the gain is not told.
    server->Levelled(role, 10, nullptr);
    ProtoNetWorkMessage::c2gs_change_title change;
    change.set_title_id(3001);
    Ask(32006, change);
    ProtoNetWorkMessage::gs2c_player_property property;
    property.set_level(10);
    server->FillProperty(role, property);
    EXPECT_EQ(property.title(), 3001);
    // Both held pieces are in the property, though only 12 was put on by request.
    ASSERT_EQ(property.fashions_size(), 2);
    EXPECT_EQ(property.fashions(1).part(), 2);
}

}  // namespace
