#include <gtest/gtest.h>

#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

TEST(RendererTest, MaterialsKeepTheirShaderTexturesAndValues) {
    Engine::TestWorld world;
    auto* renderer = Engine::SceneObject::Create("house")->AddComponent<Engine::Renderer>();
    renderer->materials().resize(2);
    Engine::Material& wall = renderer->materials()[0];
    EXPECT_FALSE(wall.HasProperty("_Alpha"));
    EXPECT_FLOAT_EQ(wall.GetFloat("_Alpha"), 0);
    EXPECT_EQ(wall.GetTexture("_MainTex"), "");
    wall.set_shader("Diffuse");
    wall.SetFloat("_Alpha", 0.5f);
    wall.SetTexture("_MainTex", "Texture/wall");
    EXPECT_EQ(renderer->materials()[0].shader(), "Diffuse");
    EXPECT_FLOAT_EQ(renderer->materials()[0].GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(renderer->materials()[0].GetTexture("_MainTex"), "Texture/wall");
    EXPECT_TRUE(wall.HasProperty("_MainTex"));
    EXPECT_EQ(renderer->materials()[1].shader(), "");
}

}  // namespace
