#include <gtest/gtest.h>

#include <memory>

#include "app/net/NetworkCheck.h"
#include "app/states/GS_GamePlay.h"
#include "platform/TestWorld.h"
#include "world/scene/SceneEventManager.h"

namespace {

using Scene::SceneEventEnum;

// The after-load work (heartbeat and first requests) runs once per entry, even when the scene
// hub reports another finished change later; a state object that is gone hears nothing.
TEST(GamePlayState, AfterLoadWorkOncePerEntry) {
    Engine::TestWorld world;
    GameStateData data;
    auto state = std::make_shared<GS_GamePlay>();
    state->Enter(data);
    NetworkCheck* check = NetworkCheck::instance();
    EXPECT_FALSE(check->isOpenHeartBeatCheck);

    SEM::instance().OnEvent(SceneEventEnum::SceneChangeOver);
    EXPECT_TRUE(check->isOpenHeartBeatCheck);
    check->CloseHeartbeatCheck();
    SEM::instance().OnEvent(SceneEventEnum::SceneChangeOver);
    EXPECT_FALSE(check->isOpenHeartBeatCheck);

    auto second = std::make_shared<GS_GamePlay>();
    second->Enter(data);
    second.reset();
    EXPECT_EQ(SEM::instance().HandlerCount(SceneEventEnum::SceneChangeOver), 0u);
}

}  // namespace
