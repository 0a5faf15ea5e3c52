/*
 * Runs small animation and material widgets in a stepped test world and checks what they leave on
 * sprites, textures, materials and the screen image. A timed test builds an object, adds the
 * widget, fills its public fields by hand, calls world.Step with a chosen frame length and reads
 * the result back. The fields have to be set before the steps that use them, and the expected
 * counts follow from frame length times rate. Tests of plain state changes, such as grey sprites
 * or sprite groups, call the widget directly and need no steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"
#include "platform/RenderTexture.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFixture.h"
#include "ui/widgets/AnimationUV.h"
#include "ui/widgets/FrameAni.h"
#include "ui/widgets/ScreenMask.h"
#include "ui/widgets/SetTimeToShader.h"
#include "ui/widgets/SpriteArray.h"
#include "ui/widgets/UISpriteAnimator.h"
#include "ui/widgets/UISpriteEx.h"
#include "ui/widgets/UISpriteGroup.h"
#include "ui/widgets/UITextureAnimation.h"

namespace {

class AnimationWidgetsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Engine::Log::SetEcho(false);
        // Gives "UIAtlas/Common" a single 8 by 8 sprite named "a" on CommonTex; the grey material
        // test relies on both names.
        WriteAtlas("UIAtlas/Common.atlas",
                   R"({"texture": "CommonTex", "width": 64, "height": 64,
                       "sprites": [{"name": "a", "x": 0, "y": 0, "width": 8, "height": 8}]})");
    }
    // The sprite names shown, one per change.
    struct Watch {
        Engine::UI::Sprite* sprite;
        std::vector<std::string> seen;
        // Appends the current name only when it differs from the last one kept, so looking after
        // every step gives the order of changes without repeats. A name that came and went between
        // two calls would not be noticed.
        void Look() {
            if (seen.empty() || seen.back() != sprite->spriteName())
                seen.push_back(sprite->spriteName());
        }
    };
};

TEST_F(AnimationWidgetsTest, SpriteAnimator_PlaysZeroToThreeThenBack) {
    auto* sprite = Add<Engine::UI::Sprite>("Icon");
    auto* anim = sprite->sceneObject()->AddComponent<UISpriteAnimator>();
    anim->m_sprite = Engine::Ref<Engine::UI::Sprite>(sprite);
    for (const char* n : {"s0", "s1", "s2", "s3", "s4"})
        anim->m_group.push_back({n});
    // Each name lasts 0.1 s, which is two of the 0.05 s steps below. The 20 steps make 1 s, ample
    // for the three changes of one pass.
    anim->m_time = 0.1f;
    world.Step();
    Watch w{sprite, {}};
    anim->PlayMenu();
    w.Look();
    for (int i = 0; i < 20; ++i) {
        world.Step(1, 0.05f);
        w.Look();
    }
    // The group holds five names, yet a pass ends at index 3, so s4 does not appear.
    EXPECT_EQ(w.seen, (std::vector<std::string>{"s0", "s1", "s2", "s3"}));
    EXPECT_FALSE(anim->m_playing);
    EXPECT_EQ(anim->m_index, 3);

    // With the list emptied, the next Look records the name the sprite still shows, s3, as the
    // start of the way back.
    w.seen.clear();
    anim->Reverse(false);
    w.Look();
    for (int i = 0; i < 20; ++i) {
        world.Step(1, 0.05f);
        w.Look();
    }
    EXPECT_EQ(w.seen, (std::vector<std::string>{"s3", "s2", "s1", "s0"}));
    EXPECT_FALSE(anim->m_reverseing);
    EXPECT_EQ(anim->m_index, 0);

    // Two entries: nothing to play.
    anim->m_group.resize(2);
    // This name is not in the group, so it would be lost if PlayMenu showed an entry.
    sprite->set_spriteName("kept");
    anim->PlayMenu();
    world.Step(10, 0.05f);
    EXPECT_EQ(sprite->spriteName(), "kept");
}

TEST_F(AnimationWidgetsTest, FrameAni_AdvancesAtMostOneEntryAFrame) {
    struct Case {
        float frameSeconds;
        int frames;
        int advances;
    };
    // 10 a second: at 60 frames a second about every 6 frames; at 5 frames a second one a frame.
    for (const Case c : {Case{1.0f / 60, 60, 9}, Case{0.2f, 10, 10}}) {
        auto* icon = Add<Engine::UI::Sprite>("Ani");
        auto* ani = icon->sceneObject()->AddComponent<FrameAni>();
        ani->m_Icon = Engine::Ref<Engine::UI::Sprite>(icon);
        ani->aniName = {"f0", "f1", "f2"};
        // One step goes by before the counters are zeroed, so what the widget does on its first
        // frame stays out of the count.
        world.Step(1, c.frameSeconds);
        ani->frame = 0;
        ani->mDelta = 0;
        int advances = 0;
        int last = ani->frame;
        for (int i = 0; i < c.frames; ++i) {
            world.Step(1, c.frameSeconds);
            // Counts the steps on which the index changed; going from 2 back to 0 is a change too.
            // At 0.2 s a frame, 10 frames last 2 s, time enough for 20 entries at 10 a second, but
            // the expected count is 10.
            if (ani->frame != last)
                ++advances;
            last = ani->frame;
        }
        // The margin of 1 absorbs rounding in the summed frame times: 60 frames of 1/60 s may give
        // 9 or 10 changes.
        EXPECT_NEAR(advances, c.advances, 1) << c.frameSeconds;
        EXPECT_EQ(ani->FrameCount, 3);
        Engine::DestroyNow(icon->sceneObject());
    }
}

TEST_F(AnimationWidgetsTest, TextureAnimation_DropsTheRemainderAboveOne) {
    auto* tex = Add<Engine::UI::Texture>("Tex");
    auto* anim = tex->sceneObject()->AddComponent<UITextureAnimation>();
    anim->m_Texture = Engine::Ref<Engine::UI::Texture>(tex);
    // With speed 2 a 0.1 s step adds 0.2 to the timer, so five steps bring it to 1.0 and the sixth
    // to 1.2.
    anim->speed = 2;
    world.Step();
    world.Step(10, 0.1f);
    EXPECT_EQ(tex->mainTexture(), "");  // no textures: nothing changes
    anim->Textures = {"t0", "t1"};
    // Timer and index are set back so that the steps below count from zero, whatever the earlier
    // ten left.
    anim->timer = 0;
    anim->textureidx = 0;
    world.Step(6, 0.1f);  // 1.2 > 1 at the sixth step
    EXPECT_EQ(tex->mainTexture(), "t0");
    // The timer restarts at 0 and not at the 0.2 left over, hence the next change takes six steps
    // again; with the remainder kept it would take five.
    EXPECT_FLOAT_EQ(anim->timer, 0);
    world.Step(5, 0.1f);  // 1.0: not above 1 yet
    EXPECT_EQ(tex->mainTexture(), "t0");
    world.Step(1, 0.1f);
    EXPECT_EQ(tex->mainTexture(), "t1");
}

TEST_F(AnimationWidgetsTest, AnimationUV_TileAtTimesAndStopsAtTheLastTile) {
    struct Case {
        int tileX, tileY;
        float seconds;
        Engine::Vector2 offset, scale;
        bool playing;
    };
    // The expected values mean 10 tiles a second with rows counted from the top. The index is the
    // whole part of seconds times 10, the column is index % tileX, the row index / tileX; x is
    // column / tileX and y is 1 - (row + 1) / tileY. For 4 by 2 at 0.55 s that is index 5, column
    // 1, row 1, so (0.25, 0). The times lie mid-tile, so rounding does not pick a neighbour.
    const Case cases[] = {
        {24, 1, 1.25f, {12.0f / 24, 0}, {1.0f / 24, 1}, true},
        {24, 1, 2.35f, {23.0f / 24, 0}, {1.0f / 24, 1}, false},
        {4, 2, 0.55f, {0.25f, 0}, {0.25f, 0.5f}, true},     // index 5
        {4, 2, 0.15f, {0.25f, 0.5f}, {0.25f, 0.5f}, true},  // index 1, top row
    };
    for (const Case& c : cases) {
        Engine::TestWorld::ResetEngine();
        auto* obj = Engine::SceneObject::Create("Sheet");
        auto* renderer = obj->AddComponent<Engine::Renderer>();
        auto* uv = obj->AddComponent<AnimationUV>();
        uv->uvAnimationTileX = c.tileX;
        uv->uvAnimationTileY = c.tileY;
        world.Step(1, 0.05f);  // starts
        const float start = uv->offsettime;
        // The small slack keeps rounding from adding a step: if 25 steps of 0.05 summed to a hair
        // under 1.25, the loop would otherwise run on to 1.30, where tile 13 is shown instead of
        // 12.
        while (Engine::Time::time() - start < c.seconds - 1e-4f)
            world.Step(1, 0.05f);
        const auto m = renderer->material();
        EXPECT_NEAR(m->GetTextureOffset("_MainTex").x, c.offset.x, 1e-4) << c.seconds;
        EXPECT_NEAR(m->GetTextureOffset("_MainTex").y, c.offset.y, 1e-4) << c.seconds;
        EXPECT_NEAR(m->GetTextureScale("_MainTex").x, c.scale.x, 1e-4) << c.seconds;
        EXPECT_NEAR(m->GetTextureScale("_MainTex").y, c.scale.y, 1e-4) << c.seconds;
        EXPECT_EQ(uv->play, c.playing) << c.seconds;
    }
}

TEST_F(AnimationWidgetsTest, SetTimeToShader_FeedsPlaybackTimeAndDropsItsCopy) {
    auto* obj = Engine::SceneObject::Create("Fx");
    auto* renderer = obj->AddComponent<Engine::Renderer>();
    auto* ps = obj->AddComponent<Engine::ParticleSystem>();
    auto* feed = obj->AddComponent<SetTimeToShader>();
    // Longer than the 1 s stepped below, so playback does not reach its end during the test.
    ps->duration = 5;
    ps->Play();
    world.Step(10, 0.1f);
    // The margin is just over one 0.1 s step, which allows the material to hold the time of the
    // step before.
    EXPECT_NEAR(feed->ps_mat->GetFloat("_particleTime"), ps->time(), 0.11);
    // Without this, the check above would also pass with both times at 0.
    EXPECT_GT(feed->ps_mat->GetFloat("_particleTime"), 0.5f);
    Engine::DestroyNow(feed);
    EXPECT_FALSE(renderer->hasMaterialInstance());
}

TEST_F(AnimationWidgetsTest, ScreenMask_DrawsTheImageThroughItsShaderEachFrame) {
    auto* mask = camera->sceneObject()->AddComponent<ScreenMask>();
    mask->m_shader = "UI/ScreenMask";
    mask->m_m = std::make_shared<Engine::Material>(mask->m_shader, "");
    world.Step();
    EXPECT_EQ(camera->lastScreenContent(), "camera > UI/ScreenMask");
    EXPECT_FLOAT_EQ(mask->m_m->GetFloat("_Alpha"), 1.15f);
    // Temporary textures taken for the frame have to be given back, or their number would grow as
    // frames go by.
    EXPECT_EQ(Engine::RenderTexture::temporaryCount(), 0);
    // Read before the component goes, so that an equal count after one more step shows the drawing
    // ended with it.
    const auto blits = Engine::Graphics::blitCount();
    Engine::DestroyNow(mask);
    world.Step();
    EXPECT_EQ(Engine::Graphics::blitCount(), blits);
}

TEST_F(AnimationWidgetsTest, SpriteEx_OneGreyMaterialPerTexture) {
    auto* a = Add<UISpriteEx>("A");
    auto* b = Add<UISpriteEx>("B");
    for (auto* s : {a, b}) {
        s->set_atlas("UIAtlas/Common");
        s->set_spriteName("a");
    }
    const auto normal = a->material();
    // Needed before going grey, because the last comparison would prove little against a null
    // material.
    ASSERT_TRUE(normal);
    a->SetGray();
    b->SetGray();
    // The cache is static and shared by the sprites: both use CommonTex, so the second SetGray
    // finds the material made by the first. A count of 1 also requires that no entries remain from
    // other tests.
    EXPECT_EQ(UISpriteEx::m_GrayMats().size(), 1u);
    EXPECT_EQ(a->material(), b->material());
    EXPECT_EQ(a->material()->shaderName(), UISpriteEx::kGrayShader);
    EXPECT_EQ(a->material()->mainTexture(), "CommonTex");
    EXPECT_EQ(a->panelObj.Get(), panel);
    a->SetNormal();
    EXPECT_EQ(a->material(), normal);
}

TEST_F(AnimationWidgetsTest, SpriteGroup_FromTheLayoutSwitchesLooksAndTheButton) {
    // An Item reads target, normal sprite, disabled sprite, normal colour, disabled colour; the
    // two colours may be left out, as for Frame. The "." makes the button the object that carries
    // the group itself.
    world.WriteResource("UI/Group.xml", R"(<Object name="Tab">
  <Button/>
  <UISpriteGroup m_button=".">
    <m_group><Item>Icon|tab_on|tab_off|ffffff|808080</Item><Item>Frame|f_on|f_off</Item></m_group>
  </UISpriteGroup>
  <Object name="Icon"><Sprite/></Object>
  <Object name="Frame"><Sprite/></Object>
</Object>)");
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/Group");
    ASSERT_TRUE(prefab);
    std::vector<std::string> problems;
    Engine::SceneObject* first = prefab->Instantiate(panel->transform(), &problems);
    for (const auto& p : problems)
        ADD_FAILURE() << p;
    // A copy of a copy keeps its own targets.
    Engine::SceneObject* tab = Engine::SceneObject::Instantiate(*first, panel->transform());
    auto* group = tab->GetComponent<UISpriteGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->m_group.size(), 2u);
    auto* icon = tab->transform()->Find("Icon")->sceneObject()->GetComponent<Engine::UI::Sprite>();
    // The target has to be the icon inside this copy; a reference still leading into first would
    // change the wrong object.
    EXPECT_EQ(group->m_group[0].m_target.Get(), icon);
    group->Disabled();
    EXPECT_EQ(icon->spriteName(), "tab_off");
    // 0x80 is 128 of 255, about 0.502, hence the margin.
    EXPECT_NEAR(icon->color().r, 0.5f, 0.01f);
    EXPECT_FALSE(tab->GetComponent<Engine::UI::Button>()->isEnabled());
    EXPECT_EQ(
        first->transform()->Find("Icon")->sceneObject()->GetComponent<Engine::UI::Sprite>()->spriteName(),
        "");
    group->Normal();
    EXPECT_EQ(
        tab->transform()->Find("Frame")->sceneObject()->GetComponent<Engine::UI::Sprite>()->spriteName(),
        "f_on");
    EXPECT_TRUE(tab->GetComponent<Engine::UI::Button>()->isEnabled());
}

// Gold is one past the end of the three names used below and serves as the out-of-range value.
enum class Look { Red = 0, Green = 1, Blue = 2, Gold = 3 };

TEST_F(AnimationWidgetsTest, SpriteArray_AnswersEnumerationValuesInsideTheList) {
    auto* array = Engine::SceneObject::Create("Array")->AddComponent<SpriteArray>();
    array->set_array({"red", "green", "blue"});
    EXPECT_EQ((*array)[Look::Green], "green");
    EXPECT_EQ((*array)[Look::Gold], "");
    // A plain 1 gives an empty name although index 1 exists, because the lookup answers
    // enumeration values and not bare integers.
    EXPECT_EQ((*array)[1], "");
    EXPECT_EQ((*array)[std::string("x")], "");
}

}  // namespace
