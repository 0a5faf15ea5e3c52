/*
 * Checks what a pick-up request does to the bag, to the drops on the map and to the frames sent
 * out. The fixture stages a real fight: it puts two players and a monster on a map, kills the
 * monster through Combat and keeps the id of the drop it leaves. Pick() then sends one request
 * through PickUps and returns the answer's code, while the frames sent meanwhile land in one list,
 * heard. The tests compare that list with the item store and with Combat's drops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Combat.h"
#include "ItemStore.h"
#include "PickUps.h"
#include "World.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_16xxx.pb.h"

namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

// The body is kept as bytes because the sink is handed the message by reference, while the tests
// parse it later.
struct Frame {
    int id = 0;
    std::string body;
};

// A chicken killed by one player on map 1002: its drop (40000005, owner the killer) lies at
// (12, 10), the killer at (10, 10); a second player stands beside it.
class PickUpsTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kPlayer = MakeUnitId(UnitKind::Player, 1);
    static constexpr std::int64_t kOther = MakeUnitId(UnitKind::Player, 2);

    // The data is filled before the world and Combat are built on it. Only the killer is entered
    // into Combat, so the other player can stand beside the drop and still be refused as not its
    // owner.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(tables.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        ASSERT_TRUE(items.Load(std::string(ORRIN_BINARY_DIR) + "/resources", &error)) << error;
        data.AddMonster({20001, 30, 100});
        MapInfo map;
        map.id = 1002;
        data.AddMap(map);
        world = std::make_unique<World>(data, World::Options{});
        combat = std::make_unique<Combat>(tables, *world);
        pickUps = std::make_unique<PickUps>(*combat, *world, items);
        ASSERT_TRUE(world->AddPlayer({kPlayer, "P", 1, 1, 1}, 1002, {10, 10}, Sink(), 0));
        ASSERT_TRUE(world->AddPlayer({kOther, "Q", 1, 1, 1}, 1002, {11, 10}, Sink(), 0));
        const std::int64_t monster = world->SpawnMonster(1002, 20001, {12, 10}, 0, 0);
        ProtoNetWorkMessage::gs2c_player_property property;
        property.set_hp(100);
        property.set_hp_total(100);
        property.set_mp(50);
        property.set_mp_total(50);
        combat->Enter(kPlayer, 1, 1, property, Sink());
        world->Tick(0);
        // Three blows, at 1000, 2100 and 3200, each stamped 300 before the moment it is handled.
        // They must suffice to kill the monster, which the check on the drops below confirms.
        for (std::int64_t now = 1000; now <= 3200; now += 1100) {
            ProtoNetWorkMessage::c2gs_use_skill use;
            use.set_skill_id(10011);
            use.set_targetid(monster);
            use.set_time(now - 300);
            combat->Handle(kPlayer, static_cast<int>(GameCode::cmd_c2gs_use_skill), use.SerializeAsString(),
                           now, Sink());
        }
        ASSERT_EQ(combat->drops().size(), 1u);
        drop = combat->drops()[0].id;
        // Frames of the entry and the fight are forgotten, so a test starts from an empty list.
        heard.clear();
    }
    // Both players' sinks write to the same list, so a frame sent to each of them is heard twice
    // and the list does not tell who got it.
    World::Sink Sink() {
        return [this](int id, const google::protobuf::Message& m) {
            heard.push_back({id, m.SerializeAsString()});
        };
    }
    // The answer's code; -1 when none came.
    int Pick(std::int64_t player, std::int64_t id) {
        // Cleared for each request, so that Ids() after a pick shows the frames of that pick
        // alone.
        heard.clear();
        ProtoNetWorkMessage::c2gs_pick_up_item request;
        request.set_item_id(id);
        EXPECT_TRUE(pickUps->Handle(player, static_cast<int>(GameCode::cmd_c2gs_pick_up_item),
                                    request.SerializeAsString(), Sink()));
        for (const Frame& f : heard)
            if (f.id == static_cast<int>(GameCode::cmd_gs2c_pick_up_item)) {
                ProtoNetWorkMessage::gs2c_pick_up_item reply;
                EXPECT_TRUE(reply.ParseFromString(f.body));
                EXPECT_EQ(reply.item_id(), id);
                return reply.ret_code();
            }
        return -1;
    }
    std::vector<int> Ids() const {
        std::vector<int> out;
        for (const Frame& f : heard)
            out.push_back(f.id);
        return out;
    }

    // Members are destroyed in reverse order: PickUps goes first, then Combat and the world, and
    // last the items and tables they were built on.
    CombatData tables;
    WorldData data;
    ItemStore items;
    std::unique_ptr<World> world;
    std::unique_ptr<Combat> combat;
    std::unique_ptr<PickUps> pickUps;
    std::vector<Frame> heard;
    std::int64_t drop = 0;
};

TEST_F(PickUpsTest, OwnerWithinReach_PickedIntoTheBag_TheDropLeavesSight) {
    EXPECT_EQ(Pick(kPlayer, drop), 0);
    // The answer, the bag's new item, then the drop's disappearance for whoever sees the picker.
    EXPECT_EQ(Ids(), (std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_pick_up_item),
                                       static_cast<int>(GameCode::cmd_gs2c_bag_add_item),
                                       static_cast<int>(GameCode::cmd_gs2c_actor_disapearlist),
                                       static_cast<int>(GameCode::cmd_gs2c_actor_disapearlist)}));
    ProtoNetWorkMessage::gs2c_bag_add_item add;
    ASSERT_TRUE(add.ParseFromString(heard[1].body));
    EXPECT_EQ(add.type(), ItemStore::kBag);
    EXPECT_EQ(add.add_item().item_id(), 40000005);
    // The number dropped is not fixed here; the count told to the client is compared with the
    // store's own count below.
    EXPECT_GE(add.add_item().count(), 1);
    EXPECT_NE(add.add_item().id(), 0);
    // The store keeps what the client was told.
    const auto& bag = items.Of(kPlayer).bag;
    const auto cell = bag.find(add.add_item().index());
    ASSERT_NE(cell, bag.end());
    EXPECT_EQ(cell->second.item_id(), 40000005);
    EXPECT_EQ(items.BagCount(kPlayer, 40000005), add.add_item().count());
    EXPECT_TRUE(combat->drops().empty());
    // Gone: a second request is refused.
    EXPECT_EQ(Pick(kPlayer, drop), static_cast<int>(PickUpCode::NoSuchDrop));
}

// Each refusal is provoked alone: first a wrong id, then the wrong player, then a distance of 8
// cells (from 20 to 12), and last a full bag with the picker standing on the drop itself, so that
// neither owner nor reach can be the cause.
TEST_F(PickUpsTest, Refusals_AnsweredWithTheirCode_TheDropStays) {
    EXPECT_EQ(Pick(kPlayer, drop + 100), static_cast<int>(PickUpCode::NoSuchDrop));
    EXPECT_EQ(Pick(kOther, drop), static_cast<int>(PickUpCode::NotOwner));
    ASSERT_TRUE(world->Teleport(kPlayer, {20, 10}));
    EXPECT_EQ(Pick(kPlayer, drop), static_cast<int>(PickUpCode::TooFar));
    ASSERT_TRUE(world->Teleport(kPlayer, {12, 10}));
    // Fill every free cell with a piece that never stacks with the drop.
    int filled = 0;
    // Add answers with an empty result once nothing more fits, which ends the loop. The bound
    // stops a bag that never fills: one successful addition beyond kMaxGrids fails the test.
    while (!items.Add(kPlayer, ItemStore::kStartWeapon, 1).empty())
        ASSERT_LE(++filled, ItemStore::kMaxGrids);
    // A copy, not a reference, so the comparison after the refused pick is with the bag as it was.
    const auto before = items.Of(kPlayer).bag;
    EXPECT_EQ(Pick(kPlayer, drop), static_cast<int>(PickUpCode::BagFull));
    EXPECT_EQ(Ids(), (std::vector<int>{static_cast<int>(GameCode::cmd_gs2c_pick_up_item)}));
    EXPECT_EQ(combat->drops().size(), 1u);
    EXPECT_EQ(items.Of(kPlayer).bag.size(), before.size());
    EXPECT_EQ(items.BagCount(kPlayer, 40000005), 0);
}

// Handle returns false for a message that is not its own, which leaves the caller free to offer it
// elsewhere.
TEST_F(PickUpsTest, OtherRequests_AreNotPickUps) {
    EXPECT_FALSE(pickUps->Handle(kPlayer, static_cast<int>(GameCode::cmd_c2gs_use_skill), "", Sink()));
}

}  // namespace
