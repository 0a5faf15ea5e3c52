#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InitSkillResource.h"
#include "app/MoviePlay.h"
#include "app/PublicAddressReply.h"
#include "app/TestSceneStart.h"
#include "core/DebugHelper.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/effects/DirEffect.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/TargetEffect.h"
#include "world/player/PlayerData.h"
#include "world/player/TestPlayerController.h"
#include "world/scene/CameraFollow.h"

namespace {

void GiveSkill(int id, int effectType, const std::string& res, int passive = 0) {
    SkillDef row;
    row.m_id = id;
    row.m_effectType = effectType;
    row.m_skillres = res;
    row.m_passitive = passive;
    MainCharacterSkills::instance().Myskills.emplace(id, Skill(row));
}

// The names of the effects played so far, in order.
std::vector<std::string> PlayedEffects() {
    std::vector<std::string> names;
    for (const auto& effect : ParticleSystemManager::instance().m_set)
        if (effect)
            names.push_back(effect->sceneObject()->name());
    return names;
}

TEST(TestSceneStartTest, ChangeModel_ReplacesTheCharacter_KeepsTheCamera_PreloadsTheEffectsOnce) {
    Engine::TestWorld world;
    GiveSkill(10, 3, "fx_fire");
    GameGlobalData::instance().playerData().m_info.m_speed = 4;
    Engine::SceneObject* object = Engine::SceneObject::Create("TestStart");
    object->transform()->set_position({3, 0, 4});
    auto* start = object->AddComponent<TestSceneStart>();
    world.Step(1);
    start->CreatePlayer();
    TestPlayerController* first = start->currentPlayer.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->position(), Engine::Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(first->info().m_speed, 4);
    CameraFollow* camera = start->m_camera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->sceneObject()->name(), "Main Camera");
    EXPECT_EQ(camera->target(), first->transform());
    EXPECT_TRUE(InitSkillResource::instance().Init());
    EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"fx_fire"});

    Engine::Ref<TestPlayerController> old(first);
    UIEM::instance().OnEvent(UIEventEnum::TestChangeModel, std::string("ZS02_Display"));
    world.Step(1);
    EXPECT_FALSE(old);
    TestPlayerController* second = start->currentPlayer.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->info().m_modelName, "ZS02_Display");
    EXPECT_EQ(start->m_camera.Get(), camera);
    EXPECT_EQ(camera->target(), second->transform());
    EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"fx_fire"});
}

TEST(TestSceneStartTest, DefaultCameraDirection_KeysTurnMinus45Degrees_CharacterWalksAwayFromTheCamera) {
    Engine::TestWorld world;
    GameGlobalData::instance().playerData().m_info.m_speed = 2;
    auto* start = Engine::SceneObject::Create("TestStart")->AddComponent<TestSceneStart>();
    world.Step(1);
    start->CreatePlayer();
    EXPECT_FLOAT_EQ(GameDefaultSet::s_cameraAngle, -45);
    const Engine::Vector3 up = GameDefaultSet::s_controlKeyRotoation * Engine::Vector3(0, 0, 1);
    EXPECT_NEAR(up.x, -0.70710678f, 1e-5f);
    EXPECT_NEAR(up.y, 0, 1e-5f);
    EXPECT_NEAR(up.z, 0.70710678f, 1e-5f);
    // The camera sits along the default direction and looks at the character.
    const Engine::Vector3 cam = start->m_camera->transform()->position();
    EXPECT_GT(cam.x, 0);
    EXPECT_GT(cam.y, 0);
    EXPECT_LT(cam.z, 0);
    Engine::InputDriver::SetAxis("Vertical", 1.0f);
    world.Step(3);
    const Engine::Vector3 walked = start->currentPlayer->transform()->position();
    EXPECT_LT(walked.x, 0);
    EXPECT_GT(walked.z, 0);
    EXPECT_NEAR(walked.x, -walked.z, 1e-4f);
}

TEST(InitSkillResourceTest, PreloadsActiveSkillsByKind_SkipsEmptyResources_LogsUnknownKinds) {
    Engine::TestWorld world;
    DebugHelper::m_debugError = true;
    GiveSkill(1, 1, "fx_target");
    GiveSkill(2, 2, "fx_dir");
    GiveSkill(3, 4, "fx_pos");
    GiveSkill(4, 5, "fx_self");
    GiveSkill(5, 3, "");
    GiveSkill(6, 9, "fx_unknown");
    GiveSkill(7, 1, "fx_passive", 1);
    EXPECT_FALSE(InitSkillResource::instance().Init());
    InitSkillResource::instance().LoadResource();
    EXPECT_TRUE(InitSkillResource::instance().Init());
    EXPECT_EQ(PlayedEffects(), (std::vector<std::string>{"fx_target", "fx_dir", "fx_pos", "fx_self"}));
    const auto& set = ParticleSystemManager::instance().m_set;
    ASSERT_EQ(set.size(), 4u);
    EXPECT_NE(dynamic_cast<TargetEffect*>(set[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<DirEffect*>(set[1].Get()), nullptr);
    EXPECT_EQ(dynamic_cast<PosEffect*>(set[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PosEffect*>(set[2].Get()), nullptr);
    EXPECT_NE(dynamic_cast<PosEffect*>(set[3].Get()), nullptr);
    EXPECT_EQ(Engine::Log::Count("Unexpected:    [InitSkillResource]", Engine::LogSeverity::Error), 1u);
}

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

TEST(PublicAddressReplyTest, ACodeNoInt32HoldsThrows) {
    for (const char* reply : {R"({"code":222222222222222222226})", R"({"code":2.5e20})",
                              R"({"code":4294967296})", R"({"code":-2147483649})"})
        EXPECT_THROW((void)nlohmann::json::parse(reply).get<Root>(), nlohmann::json::out_of_range) << reply;
    EXPECT_EQ(nlohmann::json::parse(R"({"code":-2147483648})").get<Root>().code, -2147483647 - 1);
}

}  // namespace
