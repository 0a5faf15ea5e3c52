/*
 * Checks that a renderer's material list and its single material accessor lead to the same
 * objects, and that writing to them leaves the shared material alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

TEST(RendererTest, MaterialsKeepTheirShaderTexturesAndValues) {
    Engine::TestWorld world;
    auto* renderer = Engine::SceneObject::Create("house")->AddComponent<Engine::Renderer>();
    ASSERT_EQ(renderer->materials().size(), 1u);
    EXPECT_EQ(renderer->materials()[0], renderer->material());
    // materials() hands out the live list, so the added entry stays and is found again at index 1
    // below.
    renderer->materials().push_back(std::make_shared<Engine::Material>());
    // Refers to the renderer's own first material, so what is written through it must show up
    // through both material() and materials()[0].
    Engine::Material& wall = *renderer->materials()[0];
    EXPECT_FALSE(wall.HasProperty("_Alpha"));
    EXPECT_FLOAT_EQ(wall.GetFloat("_Alpha"), 0);
    EXPECT_EQ(wall.GetTexture("_MainTex"), "");
    wall.set_shader("Diffuse");
    wall.SetFloat("_Alpha", 0.5f);
    wall.SetTexture("_MainTex", "Texture/wall");
    EXPECT_EQ(renderer->material()->shaderName(), "Diffuse");
    EXPECT_FLOAT_EQ(renderer->materials()[0]->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(renderer->materials()[0]->GetTexture("_MainTex"), "Texture/wall");
    EXPECT_TRUE(wall.HasProperty("_MainTex"));
    EXPECT_EQ(renderer->materials()[1]->shaderName(), "");
    // The shared material is untouched by the own copies.
    EXPECT_EQ(renderer->sharedMaterial()->GetTexture("_MainTex"), "");
}

}  // namespace
