/*
 * Steps particle systems through a test world in frames of mostly 0.1 s and compares their clock,
 * state and liveness with times worked out by hand. Play, Pause and Stop act on a system and,
 * unless passed false, on the systems below it. Pausing keeps the clock for the next Play, while
 * stopping sends it back to the start. The last tests cover settings read from a prefab's XML and
 * the normalized time of an Animator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

namespace {

using Engine::ParticleSystem;
using Engine::SceneObject;

// A system of 1 s emission and 0.5 s lifetime with one child system.
struct Nested {
    // Both systems are created in the scene, so a TestWorld must exist before a Nested is made.
    // The struct holds plain pointers and destroys neither system.
    Nested() {
        parent = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        SceneObject* c = SceneObject::Create("child");
        c->transform()->SetParent(parent->transform(), false);
        child = c->AddComponent<ParticleSystem>();
        for (ParticleSystem* p : {parent, child}) {
            p->duration = 1;
            p->startLifetime = 0.5f;
        }
    }
    ParticleSystem* parent;
    ParticleSystem* child;
};

TEST(ParticleSystemTest, PlayPauseStop_ReachTheChildrenUnlessToldNot) {
    Engine::TestWorld world;
    Nested n;
    n.parent->Play(false);
    EXPECT_TRUE(n.parent->isPlaying());
    EXPECT_TRUE(n.child->isStopped());
    n.parent->Play();
    EXPECT_TRUE(n.child->isPlaying());
    world.Step(3, 0.1f);
    n.parent->Pause(false);
    EXPECT_TRUE(n.parent->isPaused());
    EXPECT_TRUE(n.child->isPlaying());
    world.Step(5, 0.1f);
    EXPECT_NEAR(n.parent->time(), 0.3f, 1e-4f);  // frozen while paused
    // The child ran through both spells, 0.3 s and then 0.5 s, while the parent stood still for
    // the second. After the next step it is at 0.9, still within its duration of 1, which is why
    // it can be found playing below.
    EXPECT_NEAR(n.child->time(), 0.8f, 1e-4f);
    n.parent->Play(false);  // goes on from where it was
    world.Step(1, 0.1f);
    EXPECT_NEAR(n.parent->time(), 0.4f, 1e-4f);
    n.parent->Stop(false);
    EXPECT_TRUE(n.parent->isStopped());
    EXPECT_TRUE(n.child->isPlaying());
    n.parent->Stop();
    EXPECT_TRUE(n.child->isStopped());
    // Unlike the Play after a pause, which went on from 0.3, a Play after Stop begins at 0.
    n.parent->Play();  // from the start again
    EXPECT_EQ(n.parent->time(), 0);
}

TEST(ParticleSystemTest, AliveWhileEmittingAndUntilTheLastParticlesDie) {
    struct Case {
        const char* what;
        bool loop;
        bool emission;
        float rate;
        float stopAt;      // < 0: never stopped
        float aliveUntil;  // < 0: for ever
    };
    // The end is the moment emission ceases plus the 0.5 s lifetime: 1 + 0.5 = 1.5 when the
    // duration runs out, 0.2 + 0.5 = 0.7 and 2 + 0.5 = 2.5 when stopped early. With a rate of 0
    // only the lifetime counts, and without emission the end is 0.
    const Case cases[] = {
        {"emits for its duration, then its particles live on", false, true, 10, -1, 1.5f},
        {"a burst lives its lifetime", false, true, 0, -1, 0.5f},
        {"stopped, its last particles still live", false, true, 10, 0.2f, 0.7f},
        {"stopped before its delay: nothing out", false, true, 10, -2, 0},
        {"looping is alive until stopped", true, true, 10, -1, -1},
        {"looping, stopped", true, true, 10, 2, 2.5f},
        {"no emission is never alive", false, false, 10, -1, 0},
    };
    for (const Case& c : cases) {
        Engine::TestWorld world;
        auto* p = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        p->loop = c.loop;
        p->emissionEnabled = c.emission;
        p->rateOverTime = c.rate;
        p->duration = 1;
        p->startLifetime = 0.5f;
        // A stopAt of -2 is a marker and not a time: the system gets a delay of 1 s and is stopped
        // at 0.1, before the delay is over. The other negative value, -1, leaves it running.
        if (c.stopAt == -2)
            p->startDelay = 1;
        EXPECT_FALSE(p->IsAlive()) << c.what;
        p->Play();
        const float stopAt = c.stopAt == -2 ? 0.1f : c.stopAt;
        float t = 0;
        bool stopped = false;
        // Forty steps make 4 s, well past the latest end of 2.5 s, so a system that came alive
        // again after its end would be noticed.
        for (int i = 0; i < 40; ++i) {
            // Adding 0.1f again and again can land just below the wanted time, and without the
            // slack the stop would slip a whole step. Stopping comes before the check, so the
            // state is judged with the stop already made.
            if (stopAt >= 0 && !stopped && t >= stopAt - 1e-4f) {
                p->Stop();
                stopped = true;
            }
            const bool expected = c.aliveUntil < 0 || t < c.aliveUntil - 1e-4f;
            // At the very moment of the end rounding could tip the answer either way, so that
            // sample is skipped. For an end of 0 this passes over only the first sample. An
            // aliveUntil of -1 is never near t, so every sample is checked.
            if (std::abs(t - c.aliveUntil) > 0.01f) {
                EXPECT_EQ(p->IsAlive(), expected) << c.what << " at " << t;
            }
            world.Step(1, 0.1f);
            t += 0.1f;
        }
    }
}

TEST(ParticleSystemTest, SpeedChangesCountFromWhenTheyAreMade_HiddenSystemsStop) {
    Engine::TestWorld world;
    auto* p = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
    p->duration = 10;
    p->Play();
    world.Step(10, 0.1f);
    p->set_simulationSpeed(2);
    EXPECT_NEAR(p->time(), 1, 1e-4f);
    world.Step(10, 0.1f);
    // The first second stays as it was counted and only the next one runs double: 1 + 10 * 0.1 * 2
    // = 3. Applying the new speed to the whole time since Play would give 4.
    EXPECT_NEAR(p->time(), 3, 1e-4f);
    p->set_simulationSpeed(-1);  // frozen
    world.Step(10, 0.1f);
    EXPECT_NEAR(p->time(), 3, 1e-4f);
    p->sceneObject()->set_active(false);
    EXPECT_TRUE(p->isStopped());
    EXPECT_FALSE(p->IsAlive());
}

// A looping system hidden while it plays (an icon's glow under a page that is hidden and shown
// again) plays again once shown; a one-shot one, or one stopped before, stays stopped.
TEST(ParticleSystemTest, ALoopingSystemShownAgainPlaysAgain_AOneShotOrStoppedOneDoesNot) {
    Engine::TestWorld world;
    const auto make = [](bool loop) {
        auto* p = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
        p->loop = loop;
        p->duration = 1;
        p->Play();
        return p;
    };
    ParticleSystem* glow = make(true);
    ParticleSystem* burst = make(false);
    ParticleSystem* stopped = make(true);
    // Loops like glow but is no longer playing when hidden, so looping alone must not be enough to
    // start it again.
    stopped->Stop();
    world.Step();
    for (ParticleSystem* p : {glow, burst, stopped})
        p->sceneObject()->set_active(false);
    EXPECT_TRUE(glow->isStopped());
    for (ParticleSystem* p : {glow, burst, stopped})
        p->sceneObject()->set_active(true);
    // No frame is stepped after the objects are shown, so set_active itself must have started the
    // system again.
    EXPECT_TRUE(glow->isPlaying());
    EXPECT_TRUE(glow->IsAlive());
    EXPECT_TRUE(burst->isStopped());
    EXPECT_TRUE(stopped->isStopped());
}

TEST(ParticleSystemTest, DescriptorSettings_RendererWithSortingOrder) {
    Engine::TestWorld world;
    std::string error;
    // The outer system declares no renderer and the inner one does, which covers both the added
    // and the declared case in one prefab.
    auto prefab = Engine::Prefab::Parse(
        "fx", "fx.xml",
        "<Object name=\"fx\"><ParticleSystem duration=\"2\" startSizeMultiplier=\"1.5\" "
        "startSpeedMultiplier=\"0.25\"/><Object name=\"b\"><ParticleSystem/>"
        "<ParticleRenderer sortingOrder=\"9\"/></Object></Object>",
        error);
    ASSERT_TRUE(prefab) << error;
    SceneObject* fx = prefab->Instantiate();
    auto* p = fx->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(p->duration, 2);
    EXPECT_FLOAT_EQ(p->startSizeMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(p->startSpeedMultiplier, 0.25f);
    // Every system draws through a renderer of its own; the declared one is kept, not doubled.
    ASSERT_TRUE(fx->GetComponent<Engine::ParticleRenderer>());
    EXPECT_EQ(fx->GetComponent<Engine::Renderer>(), fx->GetComponent<Engine::ParticleRenderer>());
    SceneObject* b = fx->transform()->Find("b")->sceneObject();
    EXPECT_EQ(b->GetComponents<Engine::ParticleRenderer>().size(), 1u);
    EXPECT_EQ(b->GetComponent<Engine::ParticleRenderer>()->sortingOrder(), 9);
    // One renderer for each of the two systems; the search counts the object it starts from as
    // well as its children.
    EXPECT_EQ(fx->GetComponentsInChildren<Engine::Renderer>().size(), 2u);
}

TEST(ParticleSystemTest, AnimatorNormalizedTime_CountsThePassesOfALoopingClip) {
    Engine::TestWorld world;
    auto* a = SceneObject::Create("blade")->AddComponent<Engine::Animator>();
    EXPECT_EQ(a->normalizedTime(), 0);
    a->AddClip({"Spin", 1, true, {}});
    a->AddClip("Once", 2);
    a->Play("Spin");
    world.Step(15, 0.1f);
    // Fifteen steps of 0.1 s over a clip of length 1 give one full pass and a half, so the value
    // goes past 1 instead of wrapping.
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-3f);
    a->Play("Once");
    world.Step(30, 0.1f);
    // The clip does not loop: 3 s over a length of 2 would be 1.5, but the value is held at 1.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1);
    EXPECT_EQ(a->normalizedTime(1), 0);
}

}  // namespace
