#include <gtest/gtest.h>

#include "platform/BoxCollider.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/ui/UIFlyButton.h"
#include "world/scene/SceneHelper.h"

namespace {

TEST(UIFlyButtonTest, ShownOnlyWithAJumpReasonAndOffTheCastleWarAndBossHomeMaps) {
    Engine::TestWorld world;
    Engine::SceneObject* o = Engine::SceneObject::Create("FlyButton");
    auto* collider = o->AddComponent<Engine::BoxCollider>();
    auto* button = o->AddComponent<UIFlyButton>();
    struct Case {
        int useId;
        Map_Type map;
        bool shown;
    };
    for (const Case c : {Case{0, Map_Type::World_Map, false}, Case{5, Map_Type::World_Map, true},
                         Case{5, Map_Type::SandCityWar, false}, Case{5, Map_Type::BossHome, false}}) {
        AutoManager::instance().m_useId = c.useId;
        SceneHelper::s_currentMapType = c.map;
        UIEM::instance().OnEvent(UIEventEnum::FindWayShow, true);
        EXPECT_EQ(collider->enabled(), c.shown) << c.useId << " " << static_cast<int>(c.map);
        EXPECT_EQ(UIFlyButton::dontShowFlyShoe(), !c.shown);
    }
    (void)button;
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
}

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

}  // namespace
