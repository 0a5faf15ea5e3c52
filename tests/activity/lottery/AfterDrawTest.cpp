/*
 * Steps a small world by hand to check the gray effect's fade value over time, its reset on
 * enabling, and the single blit that carries picture and fade to the shader.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/RenderTexture.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "world/scene/AfterDraw.h"

namespace {

TEST(AfterDrawTest, FadeRisesOverASecond_RestartsOnEachEnable_EveryPictureThroughGray) {
    Engine::TestWorld world;
    Engine::SceneObject* o = Engine::SceneObject::Create("camera");
    o->AddComponent<Engine::Camera>();
    auto* gray = o->AddComponent<AfterDraw>();
    world.Step(1, 0.0f);
    struct Case {
        float after, per;
    };
    float at = 0;
    // The clock runs on between cases, so each steps just the difference; the 1e-4 margin keeps
    // float rounding from adding a step. At 3 s the value is still 1.
    for (const Case& c : {Case{0, 0}, Case{0.5f, 0.5f}, Case{1, 1}, Case{3, 1}}) {
        for (; at < c.after - 1e-4f; at += 0.05f)
            world.Step(1, 0.05f);
        EXPECT_NEAR(gray->per(), c.per, 0.02f) << c.after;
    }
    gray->set_enabled(false);
    world.Step(100, 0.05f);
    gray->set_enabled(true);
    EXPECT_NEAR(gray->per(), 0.0f, 1e-4f) << "enabled again after 5 s";

    Engine::RenderTexture picture;
    picture.name = "camera";
    picture.width = picture.height = 8;
    Engine::RenderTexture out;
    out.name = "screen";
    out.width = out.height = 8;
    // The blit count is shared by the whole graphics layer, so the difference is tested, not the
    // total.
    const auto before = Engine::Graphics::blitCount();
    gray->RenderImage(picture, out);
    ASSERT_EQ(Engine::Graphics::blitCount(), before + 1);
    EXPECT_EQ(Engine::Graphics::recentBlits().back().shader, "Gray");
    EXPECT_EQ(gray->material().GetTexture("_MainTex"), "camera");
    EXPECT_NEAR(gray->material().GetFloat("_per"), 0.0f, 1e-4f);
}

}  // namespace
