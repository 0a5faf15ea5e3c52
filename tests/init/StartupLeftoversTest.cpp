#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MoviePlay.h"
#include "app/PublicAddressReply.h"
#include "app/TestSceneStart.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Vector.h"
#include "ui/framework/UIEventManager.h"

namespace {

TEST(TestSceneStartTest, NoDirectionStopsEveryFrame_AnyAxisMovesWithZeroThirdComponent) {
    Engine::TestWorld world;
    std::vector<std::string> seen;
    std::vector<Engine::Vector3> moves;
    int owner = 0;
    UIEM::instance().AddEvent<Engine::Vector3>(UIEventEnum::ControlKey_Move, &owner, nullptr,
                                               [&](const Engine::Vector3& v) {
                                                   seen.push_back("move");
                                                   moves.push_back(v);
                                               });
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Stop, &owner, nullptr, [&] { seen.push_back("stop"); });
    Engine::SceneObject::Create("TestStart")->AddComponent<TestSceneStart>();
    world.Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"stop", "stop", "stop"}));
    seen.clear();
    Engine::InputDriver::SetAxis("Horizontal", 0.5f);
    Engine::InputDriver::SetAxis("Vertical", -1.0f);
    world.Step(1);
    EXPECT_EQ(seen, std::vector<std::string>{"move"});
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].x, 0.5f);
    EXPECT_FLOAT_EQ(moves[0].y, -1.0f);
    EXPECT_FLOAT_EQ(moves[0].z, 0.0f);
}

TEST(MoviePlayTest, MovieWithoutVideoOutput_EndsAndClearsPlaying) {
    Engine::TestWorld world;
    auto* player = Engine::SceneObject::Create("Movie")->AddComponent<MoviePlay>();
    player->m_name = "logo.mp4";
    world.Step(1);
    EXPECT_TRUE(player->m_isPlaying);
    player->StartRoutine(player->playMovice());
    world.Step(2);
    EXPECT_FALSE(player->m_isPlaying);
}

TEST(PublicAddressReplyTest, ReadsTheAnswer_MissingMembersKeepDefaults_WrongKindThrows) {
    const Root full = nlohmann::json::parse(R"({"code":0,"data":{"ip":"203.0.113.7"}})").get<Root>();
    EXPECT_EQ(full.code, 0);
    EXPECT_EQ(full.data.ip, "203.0.113.7");
    const Root bare = nlohmann::json::parse(R"({"code":3})").get<Root>();
    EXPECT_EQ(bare.code, 3);
    EXPECT_EQ(bare.data.ip, "");
    EXPECT_THROW((void)nlohmann::json::parse(R"({"code":"x"})").get<Root>(), nlohmann::json::exception);
}

}  // namespace
