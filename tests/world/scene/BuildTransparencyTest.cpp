#include <gtest/gtest.h>

#include <memory>

#include "platform/Material.h"
#include "platform/Renderer.h"
#include "world/SceneTestSupport.h"
#include "world/scene/BuildTransparency.h"

namespace {

class BuildTransparencyTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Engine::SceneObject* house = Engine::SceneObject::Create("house");
        renderer = house->AddComponent<Engine::Renderer>();
        renderer->materials()[0]->set_shader("Diffuse");
        renderer->materials()[0]->SetTexture("_MainTex", "wall");
        renderer->materials().push_back(std::make_shared<Engine::Material>("Bumped", ""));
        building = house->AddComponent<BuildTransparency>();
        player = MakePlayer({0, 0, 0});
        Frames(1);
    }
    float Alpha() const { return renderer->materials()[0]->GetFloat("_Alpha"); }
    Engine::Renderer* renderer = nullptr;
    BuildTransparency* building = nullptr;
    MainCharacterController* player = nullptr;
};

TEST_F(BuildTransparencyTest, PlayerInside_FadesTo03InASecond_OtherUnitsChangeNothing) {
    building->OnTriggerEnter(Engine::SceneObject::Create("monster"));
    EXPECT_FALSE(building->fading());
    EXPECT_EQ(renderer->materials()[0]->shaderName(), "Diffuse");
    building->OnTriggerEnter(player->sceneObject());
    EXPECT_EQ(renderer->materials()[0]->shaderName(), BuildTransparency::kShader);
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_MainTex"), "wall");
    Frames(15, 0.05f);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 1.0f);
    Frames(10, 0.05f);
    EXPECT_NEAR(Alpha(), 0.3f, 1e-4f);
    EXPECT_FALSE(building->fading());
}

TEST_F(BuildTransparencyTest, LeavingHalfwayFadesUpFrom03_ThenTheOwnShadersComeBack) {
    building->OnTriggerEnter(player->sceneObject());
    Frames(10, 0.05f);
    EXPECT_GT(Alpha(), 0.5f);
    building->OnTriggerExit(player->sceneObject());
    Frames(1, 0.001f);
    EXPECT_NEAR(Alpha(), 0.3f, 0.01f);
    Frames(25, 0.05f);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(renderer->materials()[0]->shaderName(), "Diffuse");
    EXPECT_EQ(renderer->materials()[1]->shaderName(), "Bumped");
}

}  // namespace
