/*
 * Checks when the fly-shoe button may be used, what its jump request contains and which effect a
 * tap starts. The button draws on shared state, namely the auto-play singleton's target and use id
 * and the static current map type, so the tests fill these in before raising the event or building
 * the request. Each test has its own TestWorld for its scene objects.
 */
#include <gtest/gtest.h>

#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/ui/UIFlyButton.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/scene/SceneHelper.h"

namespace {

TEST(UIFlyButtonTest, ShownOnlyWithAJumpReasonAndOffTheCastleWarAndBossHomeMaps) {
    Engine::TestWorld world;
    Engine::SceneObject* o = Engine::SceneObject::Create("FlyButton");
    // The collider goes on before the button, so it is already there when the button is added; its
    // enabled flag is how the test sees whether the button is shown.
    auto* collider = o->AddComponent<Engine::BoxCollider>();
    auto* button = o->AddComponent<UIFlyButton>();
    struct Case {
        int useId;
        Map_Type map;
        bool shown;
    };
    // Use id 5 passes on the world map and fails on the other two, so there the map alone decides.
    // Use id 0 fails even on the world map.
    for (const Case c : {Case{0, Map_Type::World_Map, false}, Case{5, Map_Type::World_Map, true},
                         Case{5, Map_Type::SandCityWar, false}, Case{5, Map_Type::BossHome, false}}) {
        AutoManager::instance().m_useId = c.useId;
        SceneHelper::s_currentMapType = c.map;
        // The event makes the button work out its state again, so both inputs must be set before
        // it.
        UIEM::instance().OnEvent(UIEventEnum::FindWayShow, true);
        EXPECT_EQ(collider->enabled(), c.shown) << c.useId << " " << static_cast<int>(c.map);
        EXPECT_EQ(UIFlyButton::dontShowFlyShoe(), !c.shown);
    }
    (void)button;
    // The map type is static and outlives this TestWorld, so it is put back for whatever runs
    // next.
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
}

// Wire coordinates are the world ones times 100000 with two axes swapped: y carries the world z,
// 30.25 becoming 3025000, and z carries the height, 1 becoming 100000.
TEST(UIFlyButtonTest, RequestCarriesTheRouteTargetInWireCoordinatesAndTheJumpReason) {
    Engine::TestWorld world;
    AutoRealize& autoPlay = AutoManager::instance();
    autoPlay.m_autoTarget = AutoTarget(1002, {12.5f, 1, 30.25f});
    autoPlay.m_useType = eShoesUseType::Monster;
    autoPlay.m_useId = 601;
    const ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg = UIFlyButton::Request();
    EXPECT_EQ(msg.map_data_id(), 1002);
    EXPECT_EQ(msg.x(), 1250000);
    EXPECT_EQ(msg.y(), 3025000);
    EXPECT_EQ(msg.z(), 100000);
    EXPECT_EQ(msg.use_type(), 2);
    EXPECT_EQ(msg.use_id(), 601);
    EXPECT_EQ(msg.line_id(), 0);
}

// A tap plays the fly-shoe glow under the player, even when the jump is refused, and the glow
// takes itself away once it has played.
TEST(UIFlyButtonTest, TapPlaysTheGlowUnderThePlayer) {
    Engine::TestWorld world;
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    // Away from the origin, so that the player's place and the world's zero point are different.
    own->transform()->set_position({4, 0, 6});
    Engine::SceneObject* o = Engine::SceneObject::Create("FlyButton");
    o->AddComponent<Engine::BoxCollider>();
    auto* button = o->AddComponent<UIFlyButton>();
    world.Step();
    button->CanFly();
    ParticleSystemBase* glow = nullptr;
    // An entry's object may be gone, so the reference is resolved and checked before its name is
    // read.
    for (const auto& ref : ParticleSystemManager::instance().m_set)
        if (ParticleSystemBase* unit = ref.Get(); unit && unit->m_resourceName == "flyshoeseffect")
            glow = unit;
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform()->parent(), own->transform());
    // A zero offset under the player's transform puts the glow at (4, 0, 6) and makes it move
    // along with the player.
    EXPECT_EQ(glow->transform()->localPosition(), Engine::Vector3::Zero());
    EXPECT_TRUE(glow->m_autoRemove);
}

}  // namespace
