/*
 * Runs the particle, animator, material-clip, click and marquee helpers against small scenes built
 * by hand, then reads the outcome from the scene objects, the helper singletons and the log. Child
 * builds the object trees, and the fixture's world lives as long as the test. The helpers that
 * manage effects and marquee lines keep state between calls, so those tests depend on the order of
 * their calls: a later call has to replace, remove or add to what an earlier one left. Several
 * tests end with null arguments, which the helpers have to accept.
 */
#include "HelpersTestSupport.h"

#include "core/resources/MeshControllerBase.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/Animator.h"
#include "platform/Layers.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/UIMarquee.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleRenderQueue.h"

namespace {

using UICommon::UICommonMethod;

class EffectsTest : public HelpersTest {
protected:
    // A null parent leaves the new object a root. The object is returned so calls can be nested,
    // as in Child(Child(window, "Panel"), "Buy"), which builds the path Panel/Buy below window.
    Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        if (parent)
            o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    // Built with the fixture, so it exists before SetUp resets the singletons and is destroyed
    // only after TearDown.
    Engine::TestWorld world;
};

// The defaults describe an active, emitting, non-looping system with a rate above 0, so a case
// names only the fields it is about. Designated initializers must keep the order of these
// declarations.
struct System {
    bool loop = false;
    bool emission = true;
    bool active = true;
    float delay = 0, lifetime = 0, duration = 0, rate = 10;
};

// The length is the largest value among the emitting systems: delay plus lifetime at rate 0,
// otherwise delay plus the longer of duration and lifetime. One emitting system that loops turns
// the whole answer into -1, whatever the others last.
TEST_F(EffectsTest, ParticleSystemLength_LongestSystem_MinusOneWhenOneLoops) {
    struct Case {
        const char* what;
        std::vector<System> systems;
        float expected;
    };
    // In the third case the first system gives 1 + max(4, 2) = 5 and the second 0.5 + max(1, 6) =
    // 6.5, so 6.5 is expected. In the last case the looping system and the one of 20 do not emit,
    // which leaves the 2.
    const std::vector<Case> cases = {
        {"no system", {}, 0},
        {"rate 0: delay + lifetime", {{.delay = 1, .lifetime = 2, .duration = 10, .rate = 0}}, 3},
        {"rate > 0: delay + the longer of duration and lifetime",
         {{.delay = 1, .lifetime = 2, .duration = 4}, {.delay = 0.5f, .lifetime = 6, .duration = 1}},
         6.5f},
        {"an inactive system counts", {{.lifetime = 1, .duration = 1}, {.active = false, .duration = 7}}, 7},
        {"one looping system among finite ones",
         {{.duration = 9}, {.loop = true, .duration = 1}, {.duration = 3}},
         -1},
        {"systems that do not emit are left out",
         {{.loop = true, .emission = false}, {.emission = false, .duration = 20}, {.duration = 2}},
         2},
    };
    for (const Case& c : cases) {
        // Each case gets its own root, which carries no system itself, so every system has to be
        // found on a descendant.
        Engine::SceneObject* root = Child(nullptr, "fx");
        Engine::SceneObject* parent = root;
        for (const System& s : c.systems) {
            Engine::SceneObject* o = Child(parent, "ps");
            auto* ps = o->AddComponent<Engine::ParticleSystem>();
            ps->loop = s.loop;
            ps->emissionEnabled = s.emission;
            ps->startDelay = s.delay;
            ps->startLifetime = s.lifetime;
            ps->duration = s.duration;
            ps->rateOverTime = s.rate;
            o->set_active(s.active);
            parent = o;  // nested: systems below an inactive one count too
        }
        EXPECT_FLOAT_EQ(GameHelpers::ParticleSystemLength(root->transform()), c.expected) << c.what;
    }
    // A null transform answers 0, the same as a tree without systems, and not the -1 that stands
    // for looping.
    EXPECT_EQ(GameHelpers::ParticleSystemLength(nullptr), 0);
}

// Both helpers remember the effect they show in a map: FullLvParticle is keyed by the slot number
// as text, StrengParticle by the name of the parent object.
TEST_F(EffectsTest, RuneAndStrengthParticles_ComeFromTheEffectPool_OnePerSlot) {
    GameHelpers& h = GameHelpers::instance();
    h.EffectName[2] = "ui_hunshi_full";  // tells the third entry apart
    Engine::SceneObject* slots = Child(nullptr, "slots");
    struct Case {
        int level;
        const char* effect;  // nullptr: none
    };
    // Levels 5 and 10 are the ends of the range that shows a rune effect, and 4 and 11 lie just
    // outside it. Level 9 still gives the lower effect, so the change comes exactly at 10.
    for (const Case c : {Case{5, "ui_hunshi"}, Case{9, "ui_hunshi"}, Case{10, "ui_hunshi_full"},
                         Case{11, nullptr}, Case{4, nullptr}}) {
        h.FullLvRuneParticle(5, slots, 2);  // an older effect in the slot is replaced at once
        h.FullLvRuneParticle(c.level, slots, 2);
        const auto it = h.FullLvParticle.find("2");
        // The call with level 5 has just put an entry under "2", so finding none shows that the
        // second call removed it and did not merely add nothing.
        if (!c.effect) {
            EXPECT_EQ(it, h.FullLvParticle.end()) << c.level;
            continue;
        }
        ASSERT_NE(it, h.FullLvParticle.end()) << c.level;
        Engine::SceneObject* fx = it->second.Get();
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->name(), c.effect);
        EXPECT_EQ(fx->transform()->parent(), slots->transform());
        EXPECT_EQ(fx->transform()->localScale(), Engine::Vector3(0.5f, 0.5f, 0.5f));
        EXPECT_EQ(fx->layer(), Engine::Layers::FromName("UI"));
        ASSERT_TRUE(fx->GetComponent<ParticleRenderQueue>());
        EXPECT_EQ(fx->GetComponent<ParticleRenderQueue>()->renderQueue, 3015);
    }

    Engine::SceneObject* frame = Child(nullptr, "frame");
    h.StrengLevelShowParticle(7, frame, 0);
    ASSERT_EQ(h.StrengParticle.count("frame"), 1u);
    Engine::SceneObject* fx = h.StrengParticle["frame"].Get();
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->name(), "ui_qianghua_3");
    EXPECT_EQ(fx->transform()->localScale(), Engine::Vector3(500, 500, 500));
    // Level 2 shows no effect, and the call also has to remove the entry that level 7 left under
    // the same parent.
    h.StrengLevelShowParticle(2, frame, 0);
    EXPECT_EQ(h.StrengParticle.count("frame"), 0u);

    // An effect that cannot be had leaves nothing behind.
    h.EffectName[0] = "";
    // Slot 3 has not been used before, so a count of 0 means that no entry was made, not that an
    // old one was cleared.
    h.FullLvRuneParticle(6, slots, 3);
    EXPECT_EQ(h.FullLvParticle.count("3"), 0u);
    EXPECT_TRUE(Engine::Log::Contains("Name of effect is the empty string."));
    h.FullLvRuneParticle(6, nullptr, 4);  // no parent: nothing
    EXPECT_EQ(h.FullLvParticle.count("4"), 0u);
}

TEST_F(EffectsTest, HasParameter_NeedsControllerAndAnimator_MatchesWholeNames) {
    EXPECT_FALSE(GameHelpers::HasParameter(nullptr, "mood"));
    Engine::SceneObject* unit = Child(nullptr, "unit");
    auto* mesh = unit->AddComponent<MeshControllerBase>();
    EXPECT_FALSE(GameHelpers::HasParameter(mesh, "mood"));
    auto* animator = unit->AddComponent<Engine::Animator>();
    animator->AddParameter("mood", Engine::Animator::ParameterType::Int);
    animator->AddParameter("run", Engine::Animator::ParameterType::Bool);
    mesh->animator = animator;
    EXPECT_TRUE(GameHelpers::HasParameter(mesh, "mood"));
    EXPECT_TRUE(GameHelpers::HasParameter(mesh, "run"));
    // "moo" is only the beginning of a known name and "Mood" differs in case, so the comparison
    // has to be exact and case-sensitive.
    EXPECT_FALSE(GameHelpers::HasParameter(mesh, "moo"));
    EXPECT_FALSE(GameHelpers::HasParameter(mesh, "Mood"));
    // The test does not clear mesh->animator itself, so the changed answer comes from the
    // destruction alone.
    Engine::DestroyNow(animator);  // a destroyed animator counts as none
    EXPECT_FALSE(GameHelpers::HasParameter(mesh, "mood"));
}

// The panel's clipping mode decides whether the material is written at all; the enable and disable
// helpers then switch the _NeedClip flag without needing a panel.
TEST_F(EffectsTest, MaterialClip_FollowsASoftClippingPanel) {
    Engine::SceneObject* view = Child(nullptr, "view");
    view->transform()->set_localPosition(Engine::Vector3(10, 20, 0));
    auto* panel = view->AddComponent<Engine::UI::Panel>();
    panel->set_baseClipRegion(Engine::Vector4(0, 0, 200, 100));
    Engine::Material mat;
    GameHelpers::SetMaterialClip(panel, &mat);  // no soft clip: untouched
    EXPECT_FALSE(mat.HasProperty("_NeedClip"));
    panel->set_clipping(Engine::UI::Clipping::SoftClip);
    GameHelpers::SetMaterialClip(panel, &mat);
    EXPECT_EQ(mat.GetInt("_NeedClip"), 1);
    // The first two numbers are the clip centre moved by the panel's position, (0 + 10, 0 + 20).
    // The last two are half the region's size, 200 / 2 and 100 / 2.
    EXPECT_EQ(mat.GetVector("_ClipArgs"), Engine::Vector4(10, 20, 100, 50));
    GameHelpers::DisableMaterialClip(&mat);
    EXPECT_EQ(mat.GetInt("_NeedClip"), 0);
    GameHelpers::EnableMaterialClip(&mat);
    EXPECT_EQ(mat.GetInt("_NeedClip"), 1);
    // These calls have no expectation of their own: getting past them with a null panel or
    // material is the check.
    GameHelpers::SetMaterialClip(nullptr, &mat);
    GameHelpers::SetMaterialClip(panel, nullptr);
    GameHelpers::EnableMaterialClip(nullptr);
}

TEST_F(EffectsTest, HFClick_GivesTheMethodName_AMissingChildIsLogged) {
    Engine::SceneObject* window = Child(nullptr, "window");
    Engine::SceneObject* buy = Child(Child(window, "Panel"), "Buy");
    std::vector<std::string> clicked;
    int plainClicks = 0;
    // Registered before the HF handler on the same object, so the count of 1 below shows that the
    // later registration adds to the listener and does not replace this handler.
    UICommonMethod::SetUiEventListenerClick(buy, [&](Engine::SceneObject*) { ++plainClicks; });
    UICommonMethod::SetHFOnClick(
        window, "Panel/Buy", [&](const std::string& m) { clicked.push_back(m); }, "OnClickBuy");
    UICommonMethod::SetHFOnClick(
        window, [&](const std::string& m) { clicked.push_back(m); }, "OnClickWindow");
    // Each click must reach only its own listener. If the click on Buy also reached window,
    // "OnClickWindow" would be listed twice.
    buy->GetComponent<Engine::UI::EventListener>()->HandleClick();
    window->GetComponent<Engine::UI::EventListener>()->HandleClick();
    EXPECT_EQ(clicked, (std::vector<std::string>{"OnClickBuy", "OnClickWindow"}));
    EXPECT_EQ(plainClicks, 1);  // the plain handler is kept
    EXPECT_EQ(buy->GetComponent<Engine::UI::EventListener>()->mHFClickMethodName, "OnClickBuy");

    // Panel exists but has no child Sell, so the lookup fails and the whole path is logged once.
    // The two calls with a null object must return without logging, which keeps the count at 1.
    UICommonMethod::SetHFOnClick(
        window, "Panel/Sell", [](const std::string&) {}, "OnClickSell");
    EXPECT_EQ(Engine::Log::Count("没有找到路径 :Panel/Sell"), 1u);
    UICommonMethod::SetHFOnClick(
        nullptr, "Panel/Sell", [](const std::string&) {}, "OnClickSell");
    UICommonMethod::SetHFOnClick(
        nullptr, [](const std::string&) {}, "OnClickSell");
    EXPECT_EQ(Engine::Log::Count("没有找到路径 :Panel/Sell"), 1u);  // no object: nothing at all
}

TEST_F(EffectsTest, Marquee_QueuesTheLine_OpensTheWindowOnce_AndFlushes) {
    int flushes = 0;
    // The fixture's address identifies this registration, so RemoveEvent must be given the same
    // one. The handler refers to the local counter and must not be called after the test has
    // returned.
    UIEM::instance().AddEvent<>(UIEventEnum::BLL_UI_MarqueeFlush, this, nullptr, [&] { ++flushes; });
    GameHelpers::SendMarquee("first");
    UIMarquee* window = UIManager::instance().GetUI<UIMarquee>();
    ASSERT_TRUE(window);
    // The window is already open, so the same pointer is expected, but the flush event is raised
    // for each line, which makes two.
    GameHelpers::SendMarquee("second");
    EXPECT_EQ(UIManager::instance().GetUI<UIMarquee>(), window);
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(MarqueeData::instance().Count(), 2u);
    // Lines leave in the order they were sent, and popping an empty queue gives nullopt, not an
    // empty text.
    EXPECT_EQ(MarqueeData::instance().Pop(), "first");
    EXPECT_EQ(MarqueeData::instance().Pop(), "second");
    EXPECT_EQ(MarqueeData::instance().Pop(), std::nullopt);
    UIEM::instance().RemoveEvent<>(UIEventEnum::BLL_UI_MarqueeFlush, this, nullptr);
}

}  // namespace
