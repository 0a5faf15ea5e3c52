/*
 * Checks the state that rendering components keep without drawing to a real screen: material
 * properties, particle time, animator clips and the blits of camera hooks. Where time matters, a
 * TestWorld is stepped by hand and the component is asked for its state afterwards.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/RenderTexture.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

using namespace Engine;

// Properties that were never set read as offset 0, scale 1 and float 0, so a plain material shows
// its whole texture unshifted.
TEST(RenderEffects, MaterialTextureOffsetScaleAndFloats) {
    Material m("Unlit", "Sheet");
    EXPECT_EQ(m.GetTextureOffset("_MainTex").x, 0);
    EXPECT_EQ(m.GetTextureScale("_MainTex").y, 1);
    EXPECT_EQ(m.GetFloat("_Alpha"), 0);
    m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    m.SetTextureScale("_MainTex", {0.25f, 0.5f});
    m.SetFloat("_Alpha", 1.15f);
    EXPECT_FLOAT_EQ(m.GetTextureOffset("_MainTex").y, 0.25f);
    EXPECT_FLOAT_EQ(m.GetTextureScale("_MainTex").x, 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 1.15f);
    EXPECT_TRUE(m.HasProperty("_Alpha"));
    EXPECT_EQ(m.mainTexture(), "Sheet");
}

// Calling material() gives a renderer its own copy, which later calls return again. The write
// through "a" therefore reaches neither the shared material nor "b".
TEST(RenderEffects, RendererMaterialIsItsOwnCopy) {
    TestWorld world;
    auto* a = SceneObject::Create("a")->AddComponent<Renderer>();
    auto* b = SceneObject::Create("b")->AddComponent<Renderer>();
    auto shared = std::make_shared<Material>("Unlit", "Sheet");
    a->set_sharedMaterial(shared);
    b->set_sharedMaterial(shared);
    a->material()->SetFloat("x", 2);
    EXPECT_EQ(a->material(), a->material());
    EXPECT_EQ(shared->GetFloat("x"), 0);
    EXPECT_EQ(b->material()->GetFloat("x"), 0);
    EXPECT_EQ(a->material()->mainTexture(), "Sheet");
    a->DestroyMaterialInstance();
    EXPECT_FALSE(a->hasMaterialInstance());
}

TEST(RenderEffects, ParticlePlaybackTimeWrapsWhenLoopingAndStopsAtTheDuration) {
    struct Case {
        bool loop;
        float speed;
        float expected;
    };
    // 25 steps of 0.1 make 2.5 seconds against a duration of 2. Without looping the time stops at
    // 2, with looping it wraps to 0.5, and at half speed only 1.25 has passed, so nothing wraps
    // yet.
    for (const Case c : {Case{false, 1, 2}, Case{true, 1, 0.5f}, Case{true, 0.5f, 1.25f}}) {
        TestWorld world;
        auto* ps = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->duration = 2;
        ps->loop = c.loop;
        ps->set_simulationSpeed(c.speed);
        EXPECT_EQ(ps->time(), 0);
        ps->Play();
        world.Step(25, 0.1f);
        EXPECT_NEAR(ps->time(), c.expected, 1e-3) << c.loop << " " << c.speed;
        ps->Stop();
        EXPECT_EQ(ps->time(), 0);
    }
}

TEST(RenderEffects, AnimatorDefaultClipIsTheFirstDeclared) {
    TestWorld world;
    auto* animator = SceneObject::Create("btn")->AddComponent<Animator>();
    EXPECT_FALSE(animator->Play());
    animator->AddClip("Press", 0.5f);
    // "Idle" sorts before "Press", so the expectation below holds only if declaration order
    // decides.
    animator->AddClip("Idle", 1);
    EXPECT_EQ(animator->defaultClip(), "Press");
    EXPECT_TRUE(animator->Play());
    EXPECT_EQ(animator->currentClip(), "Press");
    EXPECT_TRUE(animator->isPlaying());
}

TEST(RenderEffects, CameraHooksGetTheImageAfterEachFrameAndRecordTheirCopies) {
    TestWorld world;
    auto* camera = SceneObject::Create("cam")->AddComponent<Camera>();
    Material mask("UI/Mask", "");
    int owner = 0;
    // The address of owner serves as the handle for removing the hook later. The temporary texture
    // must be released inside the hook, or the count checked below would not return to 0.
    camera->AddRenderImageHook(&owner, [&](RenderTexture& src, RenderTexture& dst) {
        RenderTexture* tmp = RenderTexture::GetTemporary(src.width, src.height, 0, src.format);
        Graphics::Blit(src, *tmp, &mask);
        Graphics::Blit(*tmp, dst);
        RenderTexture::ReleaseTemporary(tmp);
    });
    world.Step();
    EXPECT_EQ(camera->renderedFrames(), 1);
    // The recorded content gains the shader name from the masked blit, while the plain copy to the
    // screen adds nothing.
    EXPECT_EQ(camera->lastScreenContent(), "camera > UI/Mask");
    ASSERT_EQ(Graphics::recentBlits().size(), 2u);
    EXPECT_EQ(Graphics::recentBlits()[0].shader, "UI/Mask");
    EXPECT_EQ(Graphics::recentBlits()[1].destination, "screen");
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
    camera->RemoveRenderImageHook(&owner);
    world.Step();
    // Still the two blits of the first frame: the removed hook did not run in the second.
    EXPECT_EQ(Graphics::blitCount(), 2u);
}

}  // namespace
