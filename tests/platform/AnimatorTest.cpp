/*
 * Exercises the animator's parameters, clips, states, events and binding, and adds short checks of
 * the particle system's end and the capsule's ray test. Most animators are parsed from layout
 * text, where a bool parameter named like a clip acts as a state: raising it plays the clip. Time
 * moves only when the test world is stepped, and events reach a listener as text, collected in the
 * order heard.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/AnimatorBinding.h"
#include "platform/Collider.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

using Engine::Animator;

TEST(AnimatorTest, LayoutDeclaresParameters_CodeSetsThemByNameAndKind) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    // The log is searched below, so an entry left from before must not satisfy the check.
    Engine::Log::Clear();
    std::string error;
    // Each entry is name:kind. A name alone, as speed, is a float; an unknown kind is logged and
    // skipped while the other entries stay.
    auto prefab =
        Engine::Prefab::Parse("Models/Unit", "Models/Unit.xml",
                              "<Object name=\"Unit\"><Animator "
                              "parameters=\"mood:int;run:bool;speed;hit:trigger;odd:vector\"/></Object>",
                              error);
    ASSERT_TRUE(prefab) << error;
    Engine::SceneObject* unit = prefab->Instantiate();
    Animator* animator = unit->GetComponent<Animator>();
    ASSERT_TRUE(animator);

    std::vector<std::string> names;
    for (const Animator::Parameter& p : animator->parameters())
        names.push_back(p.name);
    // Declaration order is kept, which is why index 3 means hit at the end of this test.
    EXPECT_EQ(names, (std::vector<std::string>{"mood", "run", "speed", "hit"}));
    EXPECT_TRUE(Engine::Log::Contains("odd:vector"));
    EXPECT_FALSE(animator->AddParameter("run", Animator::ParameterType::Float));  // name taken

    animator->SetInteger("mood", 3);
    animator->SetBool("run", true);
    animator->SetFloat("speed", 1.5f);
    animator->SetFloat("mood", 9);  // another kind: ignored
    animator->SetBool("nothing", true);
    EXPECT_EQ(animator->GetInteger("mood"), 3);
    EXPECT_TRUE(animator->GetBool("run"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    // Reading an int parameter as a float gives 0, neither the 3 stored nor the 9 refused.
    EXPECT_FLOAT_EQ(animator->GetFloat("mood"), 0);
    animator->SetTrigger("hit");
    // A trigger keeps its state in boolValue and stays raised here until it is reset.
    EXPECT_TRUE(animator->parameters()[3].boolValue);
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->parameters()[3].boolValue);
}

}  // namespace

namespace {

TEST(AnimatorTest, NamedClips_CrossFadeBlendsThenPlaysToTheEnd_UnknownClipChangesNothing) {
    Engine::TestWorld world;
    Engine::Log::SetEcho(false);
    std::string error;
    auto prefab =
        Engine::Prefab::Parse("Models/Camera", "Models/Camera.xml",
                              "<Object name=\"Camera\"><Animator clips=\"A:1;B:2;bad:x\"/></Object>", error);
    ASSERT_TRUE(prefab) << error;
    Animator* anim = prefab->Instantiate()->GetComponent<Animator>();
    ASSERT_TRUE(anim);
    // The entry whose length is not a number is dropped and the other two remain.
    ASSERT_EQ(anim->clips().size(), 2u);
    EXPECT_EQ(anim->clips()[1].length, 2.0f);

    EXPECT_TRUE(anim->CrossFade("A", 0.5f));
    // 0.75 s is past the 0.5 s fade but still inside A's 1 s.
    world.Step(3, 0.25f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(anim->CrossFade("B", 0.5f));
    EXPECT_EQ(anim->fadingFrom(), "A");
    // An unknown clip is refused without disturbing the fade to B.
    EXPECT_FALSE(anim->CrossFade("C"));
    EXPECT_EQ(anim->currentClip(), "B");
    world.Step(3, 0.25f);
    EXPECT_EQ(anim->fadingFrom(), "");
    EXPECT_FLOAT_EQ(anim->fadeWeight(), 1.0f);
    // With the 0.75 s above this makes 2.25 s, past B's 2 s. The clip has ended but stays the
    // current one until Stop clears it.
    world.Step(6, 0.25f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentClip(), "B");
    anim->Stop();
    EXPECT_EQ(anim->currentClip(), "");
}

// A model's clips and parameter-driven states, as the unit models declare them.
Animator* UnitAnimator(Engine::TestWorld& world, std::vector<std::string>& heard) {
    (void)world;
    std::string error;
    // A clip entry is name:length, then an optional loop, then events as text@seconds separated by
    // commas. skill2, for one, lasts 0.8 s and calls SkillCast at 0.3 s and Hit at 0.5 s.
    auto prefab = Engine::Prefab::Parse(
        "Models/Body", "Models/Body.xml",
        "<Object name=\"Body\"><Animator parameters=\"idle:bool;hit:bool;skill:bool;skillType:int\" "
        "clips=\"idle:1:loop:Tick@0.5;hit:0.6:HitOver@0.6;skill:1;skill2:0.8:SkillCast@0.3,Hit@0.5\"/></"
        "Object>",
        error);
    EXPECT_TRUE(prefab) << error;
    if (!prefab)
        return nullptr;
    Animator* anim = prefab->Instantiate()->GetComponent<Animator>();
    // The listener keeps a reference to the caller's vector, which must live as long as the world
    // is stepped.
    anim->set_onEvent([&heard](const std::string& text) { heard.push_back(text); });
    return anim;
}

TEST(AnimatorTest, LoopingClip_EachEventOncePerLoop_InGameTimeTimesSpeed) {
    // Four seconds of the 1 s loop pass Tick at 0.5, 1.5, 2.5 and 3.5, so it is heard 4 times;
    // double speed fits eight loops into the same time and is heard 8 times.
    for (const float speed : {1.0f, 2.0f}) {
        Engine::TestWorld world;
        std::vector<std::string> heard;
        Animator* anim = UnitAnimator(world, heard);
        ASSERT_TRUE(anim);
        anim->set_speed(speed);
        anim->SetBool("idle", true);
        world.Step(40, 0.1f);  // 4 s
        EXPECT_EQ(heard.size(), static_cast<std::size_t>(4 * speed)) << speed;
        EXPECT_TRUE(anim->isPlaying());
    }
}

// A clip without events is stepped without looking at its list; the next one entered is heard.
TEST(AnimatorTest, EventsFollowTheClipEntered_NoneFromAClipWithout) {
    Engine::TestWorld world;
    std::vector<std::string> heard;
    Animator* anim = UnitAnimator(world, heard);
    ASSERT_TRUE(anim);
    // skillType is still 0, so the plain skill clip plays. It has no events, and 2.5 s run well
    // past its end.
    anim->SetBool("skill", true);
    ASSERT_EQ(anim->currentClip(), "skill");
    world.Step(25, 0.1f);
    EXPECT_TRUE(heard.empty());
    // skill is still raised, yet the state raised last takes over. One second of idle passes Tick
    // once.
    anim->SetBool("idle", true);
    world.Step(10, 0.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"Tick"});
    anim->Stop();
    world.Step(10, 0.1f);
    EXPECT_EQ(heard.size(), 1u);
    // A fade of 0 switches at once, and a clip entered by name sends its events just as a state
    // does.
    EXPECT_TRUE(anim->CrossFade("hit", 0));
    world.Step(10, 0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Tick", "HitOver"}));
}

TEST(AnimatorTest, HitState_EndsAtItsClipLength_ThenBackToTheStateStillRaised) {
    Engine::TestWorld world;
    std::vector<std::string> heard;
    Animator* anim = UnitAnimator(world, heard);
    ASSERT_TRUE(anim);
    anim->SetBool("idle", true);
    // Both are raised now, and the later one plays.
    anim->SetBool("hit", true);
    EXPECT_EQ(anim->currentClip(), "hit");
    EXPECT_FLOAT_EQ(anim->GetCurrentStateLength(0), 0.6f);
    world.Step(5, 0.1f);
    EXPECT_TRUE(heard.empty());
    // 0.7 s in all. An event placed exactly at the clip's end, 0.6 s, is still sent before the
    // state stops.
    world.Step(2, 0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"HitOver"}));
    EXPECT_FALSE(anim->isPlaying());
    // A clip that has ended does not send its event again, even while its parameter stays raised.
    world.Step(5, 0.1f);
    EXPECT_EQ(heard.size(), 1u);
    anim->SetBool("hit", false);
    EXPECT_EQ(anim->currentClip(), "idle");

    // The skill parameter plays the clip of its skill type.
    anim->SetInteger("skillType", 2);
    // The type is set first so that it is in place when the raised skill picks its clip.
    anim->SetBool("skill", true);
    EXPECT_EQ(anim->currentClip(), "skill2");
    heard.clear();
    // 0.9 s covers the whole 0.8 s clip, so both events arrive, in time order.
    world.Step(9, 0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"SkillCast", "Hit"}));
}

// A state is found by its parameter once, but a clip added later still becomes the parameter's
// state, and one added while a state plays leaves that state and its events in place.
TEST(AnimatorTest, StateClipAddedLater_TakesOver_AddingClipsKeepsThePlayingState) {
    Engine::TestWorld world;
    std::vector<std::string> heard;
    Animator* anim = UnitAnimator(world, heard);
    ASSERT_TRUE(anim);
    ASSERT_TRUE(anim->AddParameter("run", Animator::ParameterType::Bool));
    anim->SetBool("idle", true);
    anim->SetBool("run", true);  // no clip yet: not a state
    EXPECT_EQ(anim->currentClip(), "idle");
    // Lowered before the clip is added, so that the next SetBool is a fresh raise.
    anim->SetBool("run", false);
    ASSERT_TRUE(anim->AddClip("run", 2));
    anim->SetBool("run", true);
    EXPECT_EQ(anim->currentClip(), "run");
    anim->SetBool("run", false);
    EXPECT_EQ(anim->currentClip(), "idle");
    // Many clips added from an event listener move the list; the playing state goes on.
    anim->set_onEvent([&](const std::string& text) {
        // The count of events heard goes into the clip names, so each event adds twenty new ones:
        // extra1_0 to extra1_19, then extra2_0 and on.
        heard.push_back(text);
        for (int i = 0; i < 20; ++i)
            anim->AddClip("extra" + std::to_string(heard.size()) + "_" + std::to_string(i), 1);
    });
    world.Step(24, 0.1f);  // 2.4 s of the 1 s looping idle: Tick at 0.5 and 1.5
    EXPECT_EQ(heard, (std::vector<std::string>{"Tick", "Tick"}));
    EXPECT_EQ(anim->currentClip(), "idle");
    // Finished loops stay in the figure: 2.4 s of a 1 s clip is 2.4, not 0.4.
    EXPECT_NEAR(anim->normalizedTime(), 2.4f, 1e-3f);
}

TEST(AnimatorTest, PlayFromNormalisedTime_Disabled_StandsStill) {
    Engine::TestWorld world;
    std::vector<std::string> heard;
    Animator* anim = UnitAnimator(world, heard);
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->HasParameter("hit"));
    EXPECT_FALSE(anim->HasParameter("mood"));
    // The clip exists, but layer 1 does not take it; the accepted call below uses layer 0.
    EXPECT_FALSE(anim->Play("hit", 1, 0));
    EXPECT_FALSE(anim->Play("nothing", 0, 0));
    // The start is a share of the clip's length: 0.25 of 1 s is 0.25 s.
    ASSERT_TRUE(anim->Play("idle", 0, 0.25f));
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.25f);
    anim->set_enabled(false);
    world.Step(10, 0.1f);
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.25f);
    EXPECT_TRUE(heard.empty());
    anim->set_enabled(true);
    // Time goes on from where it stood: 0.25 + 0.3 = 0.55 s, just past Tick at 0.5.
    world.Step(3, 0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Tick"}));
}

TEST(ParticleSystemTest, FinishedAfterDelayAndDuration_UnlessLooping) {
    Engine::TestWorld world;
    auto* p = Engine::SceneObject::Create("fx")->AddComponent<Engine::ParticleSystem>();
    p->startDelay = 0.5f;
    p->duration = 1;
    EXPECT_FALSE(p->isFinished());  // never played
    p->Play();
    // Delay and duration add up to 1.5 s: at 1.4 s it still runs, at 1.6 s it has finished.
    world.Step(14, 0.1f);
    EXPECT_FALSE(p->isFinished());
    world.Step(2, 0.1f);
    EXPECT_TRUE(p->isFinished());
    // The flag counts at the moment of asking; no step is needed for the answer to change.
    p->loop = true;
    EXPECT_FALSE(p->isFinished());
}

TEST(CapsuleColliderTest, RayHitsTheBodyAndTheCaps_MissesBeside) {
    Engine::TestWorld world;
    auto* c = Engine::SceneObject::Create("unit")->AddComponent<Engine::CapsuleCollider>();
    // The height includes the caps: centred at y = 1 with height 2, the capsule reaches from y = 0
    // to 2 and 0.5 out to each side.
    c->set_radius(0.5f);
    c->set_height(2);
    c->set_center({0, 1, 0});
    float d = 0;
    EXPECT_TRUE(c->Raycast(Engine::Ray({0, 1, -5}, {0, 0, 1}), d));
    // The front lies at z = -0.5, which is 4.5 from the ray's start at -5. From above, y = 5 down
    // to the top at 2 gives 3.
    EXPECT_NEAR(d, 4.5f, 0.01f);
    EXPECT_TRUE(c->Raycast(Engine::Ray({0, 5, 0}, {0, -1, 0}), d));
    EXPECT_NEAR(d, 3.0f, 0.01f);
    // 0.6 passes outside the radius of 0.5, and the next ray at y = 2.6 goes over the top.
    EXPECT_FALSE(c->Raycast(Engine::Ray({0.6f, 1, -5}, {0, 0, 1}), d));
    EXPECT_FALSE(c->Raycast(Engine::Ray({0, 2.6f, -5}, {0, 0, 1}), d));
    EXPECT_EQ(Engine::Collider::enabledAll().size(), 1u);
}

}  // namespace

namespace {

TEST(AnimatorBindingTest, BoundOnlyAfterARebindWhileActive_TheRebindResetsParameters) {
    Engine::TestWorld world;
    Engine::SceneObject* unit = Engine::SceneObject::Create("Unit");
    unit->set_active(false);
    auto* animator = unit->AddComponent<Engine::Animator>();
    ASSERT_TRUE(animator->AddParameter("show", Engine::Animator::ParameterType::Bool));
    animator->SetBool("show", true);
    Engine::AnimatorBinding::Rebind(*animator);  // inactive: reset, not bound
    EXPECT_FALSE(animator->GetBool("show"));
    // Becoming active does not bind the animator by itself; a Rebind has to follow.
    unit->set_active(true);
    EXPECT_FALSE(Engine::AnimatorBinding::IsInitialized(*animator));

    // Set again to show that a Rebind which binds also clears values, so parameters must be set
    // after it.
    animator->SetBool("show", true);
    Engine::AnimatorBinding::Rebind(*animator);
    EXPECT_TRUE(Engine::AnimatorBinding::IsInitialized(*animator));
    EXPECT_FALSE(animator->GetBool("show"));
    // Switching the object off drops the binding.
    unit->set_active(false);
    EXPECT_FALSE(Engine::AnimatorBinding::IsInitialized(*animator));

    // A copy is a new animator: not bound until rebound.
    unit->set_active(true);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*unit);
    EXPECT_FALSE(Engine::AnimatorBinding::IsInitialized(*copy->GetComponent<Engine::Animator>()));
}

}  // namespace
