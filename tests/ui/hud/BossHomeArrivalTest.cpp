#include <gtest/gtest.h>

#include <memory>

#include "ShippedHudSupport.h"
#include "app/WinMain.h"
#include "boss/UICopyBossHome.h"
#include "core/AppEntry.h"
#include "core/GameGlobalData.h"
#include "platform/Behaviour.h"
#include "tasks/UGuideData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneState.h"
#include "world/scene/SceneSteps.h"

namespace {

// The arrival's routines run on an entry object of their own: the shipped-window fixture keeps the
// client's entry object switched off.
class ArrivalRunner : public Engine::Behaviour {};

// Arrivals as the map change makes them, under the main view opened from its shipped layout.
class BossHomeArrivalTest : public MainViewTest {
protected:
    void SetUp() override {
        MainViewTest::SetUp();
        Engine::SceneObject* holder = Engine::SceneObject::Create("arrival runner");
        Engine::Ref<ArrivalRunner> runner(holder->AddComponent<ArrivalRunner>());
        AppEntry::Runner().Set([runner]() -> Engine::Behaviour* { return runner.Get(); });
        // A role past the guide's first steps: a new one's first-start page would stand over the
        // corner at the arrival.
        UGuideData::instance().InitOverGuide("_1_2@0");
        OpenMain();
    }
    void TearDown() override {
        Scene::SceneChangeOperationOver::StopRoutines();
        AppEntry::Runner().Set([]() -> Engine::Behaviour* { return WinMain::instance(); });
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        MainViewTest::TearDown();
    }
    void Arrive(std::int32_t mapId, Map_Type kind, std::int32_t copyId) {
        MapData& map = GameGlobalData::instance().mapData();
        map.m_mapID = mapId;
        map.m_copyMapConfigID = copyId;
        SceneHelper::s_currentMapType = kind;
        Scene::SceneChangeOperationOver over;
        over.Enter(std::make_shared<Scene::SceneStateData>());
        Frames(45);
    }
    static bool Shown(Engine::Transform* t) { return t && t->sceneObject()->activeInHierarchy(); }
};

// Leaving the boss home for town removes its overlay, and the top-right panel the boss home folded
// unfolds again with its hub button and grid.
TEST_F(BossHomeArrivalTest, BossHomeThenTown_OverlayDeleted_TopRightPanelUnfolded) {
    Arrive(2007, Map_Type::BossHome, 1234);
    ASSERT_NE(UIManager::instance().GetUI<UICopyBossHome>(), nullptr) << "the overlay opens in the home";
    EXPECT_FALSE(Shown(Placed<Engine::Transform>("TopRightButtons/Panel/WorldBoss"))) << "folded";

    Arrive(1001, Map_Type::World_Map, 0);
    EXPECT_EQ(UIManager::instance().GetUI<UICopyBossHome>(), nullptr);
    EXPECT_EQ(Placed<Engine::Transform>("Anchor(TopLeft)/UIBossHome"), nullptr)
        << "the overlay's object went";
    EXPECT_TRUE(Shown(Placed<Engine::Transform>("TopRightButtons/Panel/WorldBoss")));
    EXPECT_TRUE(Shown(Placed<Engine::Transform>("TopRightButtons/Panel/Grid")));
}

// The town arrival unfolds the panel while the corner is hidden: once it shows again, the hub
// button and the grid are there with the unfolded panel.
TEST_F(BossHomeArrivalTest, PanelUnfoldedWhileTheCornerIsHidden_ButtonsBackWhenItShows) {
    Arrive(2007, Map_Type::BossHome, 1234);
    ASSERT_FALSE(Shown(Placed<Engine::Transform>("TopRightButtons/Panel/WorldBoss")));
    // The corner sits under the top-right anchor, not under the main view's own object.
    Engine::Transform* corner = Placed<Engine::Transform>("Anchor(TopRight)/TopRightButtons");
    ASSERT_NE(corner, nullptr);
    Engine::SceneObject* view = corner->sceneObject();
    view->set_active(false);
    UIEM::instance().OnEvent(UIEventEnum::ArenaTopRightTimeOut, true, false);
    Frames(15);
    view->set_active(true);
    Frames(3);
    EXPECT_TRUE(Shown(Placed<Engine::Transform>("TopRightButtons/Panel/WorldBoss")));
    EXPECT_TRUE(Shown(Placed<Engine::Transform>("TopRightButtons/Panel/Grid")));
}

}  // namespace
