#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Behaviour.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Collider.h"
#include "platform/Light.h"
#include "platform/Loop.h"
#include "platform/NavAgent.h"
#include "platform/NavGeometry.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/UnitMarker.h"
#include "platform/World.h"

using Engine::Ref;
using Engine::SceneObject;
namespace FC = Engine::FrameCallbacks;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The tags of one kind of call ("Fixed", "Update", "Late"), in call order.
std::vector<std::string> Tags(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.ends_with(":" + kind))
            out.push_back(c.substr(0, c.find(':')));
    return out;
}

class Tagged : public Engine::Behaviour {
public:
    std::string tag = "?";

protected:
    void Note(const char* kind) { Calls().push_back(tag + ":" + kind); }
};

class Idle : public Tagged {};

class UpdateOnly : public Tagged {
protected:
    void OnUpdate() override { Note("Update"); }
};

// Overridden as private: a class below cannot call it, and it still must be walked.
class LateOnly : public Tagged {
private:
    void OnLateUpdate() override { Note("Late"); }
};

class Every : public Tagged {
protected:
    void OnFixedUpdate() override { Note("Fixed"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("Late"); }
};

// Inherits its base's override without one of its own.
class InheritsUpdate : public UpdateOnly {};

class Sealed final : public Tagged {
protected:
    void OnLateUpdate() override { Note("Late"); }
};

// Made by name, as layouts and prefabs make components.
class NamedLate : public Tagged {
public:
    NamedLate() { tag = "named"; }

protected:
    void OnLateUpdate() override { Note("Late"); }
};
ORRIN_CLASS(NamedLate, "WorldTest.NamedLate");

static_assert(Engine::FrameCallbacksOf<Idle>() == 0);
static_assert(Engine::FrameCallbacksOf<UpdateOnly>() == FC::kUpdate);
static_assert(Engine::FrameCallbacksOf<LateOnly>() == FC::kLateUpdate);
static_assert(Engine::FrameCallbacksOf<Every>() == FC::kAll);
static_assert(Engine::FrameCallbacksOf<InheritsUpdate>() == FC::kUpdate);
static_assert(Engine::FrameCallbacksOf<Sealed>() == FC::kAll);  // cannot be probed: walked in full
// The engine's own components on every unit and model stay out of the walks they do not use.
static_assert(Engine::FrameCallbacksOf<Engine::Animator>() == FC::kUpdate);
static_assert(Engine::FrameCallbacksOf<Engine::CapsuleCollider>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::BoxCollider>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::MovingBody>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::SkinnedMeshRenderer>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::ParticleSystem>() == 0);
// Left open so that they can be probed: a marker on every unit and a renderer on every effect
// would otherwise be visited by all three walks for nothing.
static_assert(Engine::FrameCallbacksOf<Engine::UnitMarker>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::ParticleRenderer>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::Light>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::WalkableArea>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::NavBlocker>() == 0);
static_assert(Engine::FrameCallbacksOf<Engine::Camera>() == FC::kLateUpdate);
static_assert(Engine::FrameCallbacksOf<Engine::NavAgent>() == FC::kUpdate);

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        Engine::Time::set_fixedStep(1.0f / 30.0f);  // one fixed step per frame
    }
    static std::size_t Listed(int walk) { return Engine::detail::World::Get().frameListCount(walk); }

    template <class T>
    static T* Make(const std::string& tag, SceneObject* on = nullptr) {
        auto* c = (on ? on : SceneObject::Create(tag))->AddComponent<T>();
        c->tag = tag;
        return c;
    }

    Engine::TestWorld world;
};

TEST_F(WorldTest, ComponentsJoinOnlyTheWalksTheirClassOverrides) {
    const std::size_t before[3] = {Listed(0), Listed(1), Listed(2)};
    for (int i = 0; i < 100; ++i)
        Make<Idle>("idle");
    Make<UpdateOnly>("u");
    Make<LateOnly>("l");
    Make<InheritsUpdate>("i");
    EXPECT_EQ(Listed(0) - before[0], 0u);
    EXPECT_EQ(Listed(1) - before[1], 2u);
    EXPECT_EQ(Listed(2) - before[2], 1u);
    // By class name, from a layout, and copied from a live object: the class's walks all the same.
    SceneObject::Create("byName")->AddComponent("WorldTest.NamedLate");
    std::string error;
    auto prefab =
        Engine::Prefab::Parse("P", "P.xml", "<Object name=\"P\"><WorldTest.NamedLate/></Object>", error);
    ASSERT_TRUE(prefab) << error;
    SceneObject* copy = prefab->Instantiate();
    SceneObject::Instantiate(*copy);
    EXPECT_EQ(Listed(0) - before[0], 0u);
    EXPECT_EQ(Listed(1) - before[1], 2u);
    EXPECT_EQ(Listed(2) - before[2], 4u);
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u", "i"}));
    EXPECT_EQ(Tags("Late"), (std::vector<std::string>{"l", "named", "named", "named"}));
    EXPECT_TRUE(Tags("Fixed").empty());
}

TEST_F(WorldTest, EachWalkKeepsCreationOrderThroughDisableAndDestroy) {
    UpdateOnly* u1 = Make<UpdateOnly>("u1");
    Make<LateOnly>("l1");
    Make<Every>("e1");
    Make<Idle>("idle");
    Every* e2 = Make<Every>("e2");
    Make<Sealed>("s");
    Make<UpdateOnly>("u2");
    world.Step();
    EXPECT_EQ(Tags("Fixed"), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u1", "e1", "e2", "u2"}));
    EXPECT_EQ(Tags("Late"), (std::vector<std::string>{"l1", "e1", "e2", "s"}));

    // Disabled and enabled again it keeps its place; a destroyed one leaves no gap behind.
    u1->set_enabled(false);
    Engine::Destroy(e2->sceneObject());
    world.Step();
    u1->set_enabled(true);
    Calls().clear();
    world.Step(2);
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u1", "e1", "u2", "u1", "e1", "u2"}));
    EXPECT_EQ(Tags("Late"), (std::vector<std::string>{"l1", "e1", "s", "l1", "e1", "s"}));
}

// Hidden while the lists close up behind a destroyed one, and shown again: each is walked again
// in its place, and none that stays hidden or was destroyed is.
TEST_F(WorldTest, HiddenThroughACompactionAreWalkedAgainInTheirPlaceOnceShown) {
    UpdateOnly* u1 = Make<UpdateOnly>("u1");
    Every* e1 = Make<Every>("e1");
    UpdateOnly* u2 = Make<UpdateOnly>("u2");
    Every* e2 = Make<Every>("e2");
    Make<UpdateOnly>("u3");
    world.Step();
    u1->sceneObject()->set_active(false);
    e2->sceneObject()->set_active(false);
    Engine::Destroy(e1->sceneObject());
    world.Step();
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u2", "u3"}));
    EXPECT_TRUE(Tags("Fixed").empty());
    u1->sceneObject()->set_active(true);
    Engine::Destroy(u2->sceneObject());
    world.Step();
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u1", "u3"}));
    EXPECT_TRUE(Tags("Late").empty());
    e2->sceneObject()->set_active(true);
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u1", "e2", "u3"}));
    EXPECT_EQ(Tags("Late"), (std::vector<std::string>{"e2"}));
}

// An update that rests until told otherwise.
class Resting : public UpdateOnly {
public:
    void Rest(bool idle) { SetUpdateIdle(idle); }
};

// A resting component is passed over; woken, it is walked in its place again, also after the
// lists closed up behind destroyed ones, and one destroyed while resting is gone for good.
TEST_F(WorldTest, RestingUpdatesArePassedOverAndKeepTheirPlace) {
    Make<UpdateOnly>("u1");
    Resting* r1 = Make<Resting>("r1");
    UpdateOnly* u2 = Make<UpdateOnly>("u2");
    Resting* r2 = Make<Resting>("r2");
    Make<UpdateOnly>("u3");
    world.Step();
    r1->Rest(true);
    r2->Rest(true);
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u1", "u2", "u3"}));
    Engine::Destroy(u2->sceneObject());
    Engine::Destroy(r2->sceneObject());
    world.Step();
    r1->Rest(false);
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u1", "r1", "u3"}));
    // Resting and disabled at once: woken, it still waits for its enable.
    r1->Rest(true);
    r1->set_enabled(false);
    r1->Rest(false);
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u1", "u3"}));
    r1->set_enabled(true);
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"u1", "r1", "u3"}));
}

// Acts on the others from inside its own update.
class Meddler : public Tagged {
public:
    std::vector<Ref<Engine::Component>> destroyNow, disable;
    Ref<SceneObject> deactivate;
    bool spawn = false;
    UpdateOnly* spawnedUpdate = nullptr;
    LateOnly* spawnedLate = nullptr;

protected:
    void OnUpdate() override {
        Note("Update");
        for (auto& c : destroyNow)
            Engine::DestroyNow(c.Get());
        for (auto& c : disable)
            if (auto* b = dynamic_cast<Engine::Behaviour*>(c.Get()))
                b->set_enabled(false);
        if (deactivate)
            deactivate->set_active(false);
        if (spawn) {
            spawn = false;
            spawnedUpdate = SceneObject::Create("new")->AddComponent<UpdateOnly>();
            spawnedUpdate->tag = "newU";
            spawnedLate = spawnedUpdate->sceneObject()->AddComponent<LateOnly>();
            spawnedLate->tag = "newL";
        }
    }
};

TEST_F(WorldTest, ComponentsLeavingDuringAWalkAreSkippedAndTheRestStillRun) {
    Every* before = Make<Every>("before");
    auto* meddler = Make<Meddler>("m");
    Every* gone = Make<Every>("gone");
    UpdateOnly* disabled = Make<UpdateOnly>("disabled");
    UpdateOnly* hidden = Make<UpdateOnly>("hidden");
    Make<Every>("after");
    world.Step();
    Calls().clear();
    // Already called this frame, later in the list, disabled, inactive: each in its own way.
    meddler->destroyNow = {before, gone};
    meddler->disable = {disabled};
    meddler->deactivate = hidden->sceneObject();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"before", "m", "after"}));
    EXPECT_EQ(Tags("Late"), (std::vector<std::string>{"after"}));
    meddler->destroyNow.clear();
    meddler->disable.clear();
    meddler->deactivate = nullptr;
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"m", "after"}));
    EXPECT_EQ(Tags("Fixed"), (std::vector<std::string>{"after"}));
}

TEST_F(WorldTest, ComponentsJoiningDuringAWalkStartNextFrameAtTheEnd) {
    auto* meddler = Make<Meddler>("m");
    Make<Every>("old");
    world.Step();
    Calls().clear();
    meddler->spawn = true;
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"m", "old"}));
    EXPECT_EQ(Tags("Late"), (std::vector<std::string>{"old"}));
    Calls().clear();
    world.Step();
    EXPECT_EQ(Tags("Update"), (std::vector<std::string>{"m", "old", "newU"}));
    EXPECT_EQ(Tags("Late"), (std::vector<std::string>{"old", "newL"}));
    // Destroyed with its object: gone from both walks.
    const std::size_t listed[3] = {Listed(0), Listed(1), Listed(2)};
    Engine::Destroy(meddler->spawnedUpdate->sceneObject());
    world.Step();
    EXPECT_EQ(Listed(0), listed[0]);
    EXPECT_EQ(Listed(1), listed[1] - 1);
    EXPECT_EQ(Listed(2), listed[2] - 1);
}

TEST_F(WorldTest, ManyDestroyedAtOnceLeaveTheSurvivorsCalledOncePerFrame) {
    std::vector<UpdateOnly*> all;
    for (int i = 0; i < 200; ++i)
        all.push_back(Make<UpdateOnly>(std::to_string(i)));
    world.Step();
    for (int i = 0; i < 200; i += 2)
        Engine::Destroy(all[i]->sceneObject());
    world.Step();
    Calls().clear();
    world.Step();
    std::vector<std::string> odd;
    for (int i = 1; i < 200; i += 2)
        odd.push_back(std::to_string(i));
    EXPECT_EQ(Tags("Update"), odd);
}

}  // namespace
