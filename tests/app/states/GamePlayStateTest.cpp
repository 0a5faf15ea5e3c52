#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/states/GS_GamePlay.h"
#include "guild/GuildInfo.h"
#include "helpers/HelpersTestSupport.h"
#include "net/NetworkCheck.h"
#include "platform/TestWorld.h"
#include "social/AcrossCloudArrowManager.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"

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

// Entering starts the map change; once it is over, a guild member's client asks for its guild,
// the castle-war host and the guild copy after the first requests, and the summon queue starts.
TEST(GamePlayState, AfterTheFirstMap_GuildRequestsFollowTheFirstRequests) {
    Engine::TestWorld world;
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    SceneHelper::ReSetPreLoading();
    GuildInfo::instance().set_Leagueid(9);
    AcrossCloudArrowManager::instance().m_Msgs.push_back(std::make_shared<ArrowData>());
    GameStateData data;
    auto state = std::make_shared<GS_GamePlay>();
    state->Enter(data);
    EXPECT_TRUE(SceneHelper::IsPreLoadingMap());

    SEM::instance().OnEvent(SceneEventEnum::SceneChangeOver);
    std::vector<int> ids;
    for (const auto& frame : sent.Frames())
        ids.push_back(frame.id);
    // The entry's own first requests follow, from the world's first-request steps.
    ASSERT_GE(ids.size(), 6u);
    ids.resize(6);
    EXPECT_EQ(ids, (std::vector<int>{21004, 12033, 13005, 29005, 29041, 29023}));
    EXPECT_TRUE(AcrossCloudArrowManager::instance().m_inited);
    EXPECT_TRUE(AcrossCloudArrowManager::instance().m_Msgs.empty());
    NetworkCheck::instance()->CloseHeartbeatCheck();
    SceneHelper::ReSetPreLoading();
    GuildInfo::instance().Destroy();
    AcrossCloudArrowManager::instance().Destroy();
}

}  // namespace
