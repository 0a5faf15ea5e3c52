/*
 * Exercises the nearby-position queries of the player, monster and NPC registries, which feed on
 * units created through each registry. The test asks once before an own unit exists, then puts one
 * at the origin so that the later queries share the same centre. Each returned entry pairs a type
 * number (1 player, 2 monster, 3 NPC) with a position.
 */
#include <gtest/gtest.h>

#include "config/NpcDefManager.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/player/MainCharacter.h"
#include "world/units/MonsterManager.h"
#include "world/units/NpcManager.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitTestSupport.h"

namespace {

class RadarDotsTest : public UnitTest {};

// Each registry lists its kind strictly inside the distance from the own unit, at the record's
// position; monsters are measured where their unit stands in the scene.
TEST_F(RadarDotsTest, EachRegistryListsItsNearUnits) {
    EXPECT_TRUE(PlayerManager::instance().GetPlayerPos(10).empty());  // no own unit yet
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    own->transform()->set_position({0, 0, 0});

    PlayerBase* nearPlayer = PlayerManager::instance().Create(500, PlayerLook(500));
    PlayerBase* edgePlayer = PlayerManager::instance().Create(501, PlayerLook(501));
    // A 3-4-5 triangle: the distance is 5, inside the limit of 10.
    nearPlayer->Info().m_pos = {3, 0, 4};
    edgePlayer->Info().m_pos = {6, 0, 8};  // exactly 10 away: not strictly nearer
    const auto players = PlayerManager::instance().GetPlayerPos(10);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].type, 1);
    EXPECT_EQ(players[0].pos, (Engine::Vector3{3, 0, 4}));

    MonsterBase* monster = MonsterManager::instance().Create(600, MonsterLook(600), nullptr);
    // Record and scene disagree on purpose. By the record the monster is 50 away and would be left
    // out; by its transform it is 1 away and is listed, yet the entry still reports x = 50.
    monster->Info().m_pos = {50, 0, 0};
    monster->transform()->set_position({1, 0, 0});
    const auto monsters = MonsterManager::instance().GetMonsterPos(10);
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(monsters[0].type, 2);
    EXPECT_EQ(monsters[0].pos, (Engine::Vector3{50, 0, 0}));

    TableWriter w;
    NpcDef row;
    row.m_id = 601;
    row.SavePublicData(w);
    // The look message names row 601, so the table is loaded before the NPC is created from it.
    NpcDefManagerInstance::instance().LoadBytes(w.Take());
    ProtoNetWorkMessage::gs2c_look_info_npc look;
    look.set_id(9);
    look.set_npc_data_id(601);
    NPCBase* npc = NpcManager::instance().Create(9, look);
    npc->Info().m_pos = {0, 0, 2};
    const auto npcs = NpcManager::instance().GetNpcPos(10);
    ASSERT_EQ(npcs.size(), 1u);
    EXPECT_EQ(npcs[0].type, 3);
    // At distance 2 the same NPC drops out once the limit shrinks to 1.
    EXPECT_TRUE(NpcManager::instance().GetNpcPos(1).empty());
}

}  // namespace
