/*
 * Checks how global objects reached through static accessors are created, forgotten and created
 * again, first for plain classes and then for scene components. The small classes in front carry
 * the evidence: counts of constructions and destructions, members with known starting values, and
 * the scene object's name as seen during creation. Each test reaches an instance, forgets or
 * destroys it or adds a rival, and then asks the accessor again. Telling a fresh object from an
 * old one rests on its address, its starting value or the counts. The counts are shared between
 * tests, so a test that compares one sets it to zero first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "CoreTestWorld.h"
#include "core/SingleInstance.h"
#include "platform/Scenes.h"
#include "platform/Singletons.h"

namespace {

int g_constructed = 0;
int g_destructed = 0;

class Plain : public SingleInstance::SingleInstance<Plain> {
public:
    Plain() { ++g_constructed; }
    ~Plain() { ++g_destructed; }
    int value = 0;
};

// Forgets itself from inside one of its own calls, as managers do in their callbacks.
class SelfForgetting : public SingleInstance::SingleInstance<SelfForgetting> {
public:
    // Starts from 41 and returns 42 if the object is still there after it has forgotten itself.
    int Leave() {
        Destroy();
        value += 1;  // still this object's own member: it must outlive the call
        return value;
    }
    int value = 41;
};

class Framework : public OrrinCommon::SingleInstance::SingleInstance<Framework> {
public:
    int value = 0;
};

// Not derived from a base: held by it.
struct Holder {
    int value = 7;
};

// Its constructor asks for the very instance that is being constructed, which without a guard
// would construct another one, and so on without end.
class SelfReaching {
public:
    SelfReaching() { SingleInstance::SingleInstance<SelfReaching>::instance(); }
};

// Hands out shared pointers to itself.
class SelfShared : public SingleInstance::SingleInstance<SelfShared>,
                   public std::enable_shared_from_this<SelfShared> {};

// Fails its first construction only.
int g_failuresLeft = 0;
class FailsOnce : public SingleInstance::SingleInstance<FailsOnce> {
public:
    FailsOnce() {
        if (g_failuresLeft > 0) {
            // Lowered before the throw, so a value of 1 fails one construction and lets the next
            // through.
            --g_failuresLeft;
            throw std::runtime_error("not yet");
        }
    }
};

class Persistent : public SingleInstance::ComponentSingleInstanceDontDestroy<Persistent> {
public:
    std::string nameAtCreate;

protected:
    void OnCreate() override {
        // Read before the base's OnCreate runs, so it shows whether the object already had its
        // final name when the component was added.
        nameAtCreate = sceneObject()->name();
        ComponentSingleInstanceDontDestroy::OnCreate();
    }
};

class CommonPersistent
    : public OrrinCommon::SingleInstance::ComponentSingleInstanceDontDestroy<CommonPersistent> {
public:
    std::string nameAtCreate;

protected:
    void OnCreate() override {
        nameAtCreate = sceneObject()->name();
        ComponentSingleInstanceDontDestroy::OnCreate();
    }
};

class SceneBound : public SingleInstance::ComponentSingleInstance<SceneBound> {};
class Found : public SingleInstance::ComponentSingleInstanceNoCreate<Found> {};

using SingleInstanceTest = CoreTest;

TEST_F(SingleInstanceTest, PlainSingleton_DestroyForgets_NextAccessConstructsAgain) {
    g_constructed = 0;
    // The count of 2 below needs no Plain alive at this point: this access makes the first and the
    // access after Destroy the second.
    Plain& first = Plain::instance();
    EXPECT_EQ(&first, &Plain::GetInstance());
    first.value = 5;
    first.Destroy();
    Plain& second = Plain::instance();
    EXPECT_EQ(second.value, 0);
    EXPECT_EQ(g_constructed, 2);
}

TEST_F(SingleInstanceTest, PlainSingleton_DestroyedFromItsOwnCall_LivesToTheEndOfTheFrame_FreshOneAtOnce) {
    SelfForgetting& old = SelfForgetting::instance();
    EXPECT_EQ(old.Leave(), 42);
    EXPECT_FALSE(SelfForgetting::HasInstance());
    // The addresses can be compared because the old object is still held until the frame ends;
    // freed memory could be handed to the new one.
    EXPECT_NE(&SelfForgetting::instance(), &old);
    EXPECT_EQ(SelfForgetting::instance().value, 41);

    g_destructed = 0;
    Plain::instance().Destroy();
    // Making the replacement must not free the old one either, so the count is read after this
    // access.
    Plain::instance();
    EXPECT_EQ(g_destructed, 0);  // the forgotten one waits for the end of the frame
    world.Step(1);
    EXPECT_EQ(g_destructed, 1);
    // No frame step follows this Destroy, so the count can reach 2 only through the reset.
    Plain::instance().Destroy();
    Engine::ResetSingletons();  // a reset does not wait
    EXPECT_EQ(g_destructed, 2);
}

TEST_F(SingleInstanceTest, PlainSingleton_SharedHolderKeepsForgottenObject) {
    // This shared pointer is an owner of its own, so Destroy ends the accessor's hold but not the
    // object: the 9 stays readable and the next access gives another address.
    auto held = Plain::SharedInstance();
    held->value = 9;
    held->Destroy();
    EXPECT_EQ(held->value, 9);
    EXPECT_NE(held.get(), &Plain::instance());
}

TEST_F(SingleInstanceTest, TwinCopies_AreApart_AndFrameworkCopyHasInstanceToo) {
    EXPECT_EQ(&Framework::instance(), &Framework::Instance());
    EXPECT_EQ(&Framework::instance(), &Framework::GetInstance());
    // The two templates live in different namespaces and keep separate instances, even for the
    // same held type.
    auto& feature = SingleInstance::SingleInstance<Holder>::instance();
    auto& common = OrrinCommon::SingleInstance::SingleInstance<Holder>::instance();
    EXPECT_NE(&feature, &common);
    EXPECT_EQ(feature.value, 7);
}

TEST_F(SingleInstanceTest, ResetSingletons_ForgetsPlainInstances) {
    Plain::instance().value = 3;
    Engine::ResetSingletons();
    EXPECT_FALSE(Plain::HasInstance());
    EXPECT_EQ(Plain::instance().value, 0);
}

TEST_F(SingleInstanceTest, SharedFromItself_AndAFailedConstruction_LeavesNoneAndTriesAgain) {
    SelfShared& shared = SelfShared::instance();
    // shared_from_this throws unless a shared pointer already owns the object, so this also shows
    // that the instance is created under shared ownership.
    EXPECT_EQ(shared.shared_from_this(), SelfShared::SharedInstance());

    g_failuresLeft = 1;
    EXPECT_THROW(FailsOnce::instance(), std::runtime_error);
    // A failed construction must leave no half-made instance registered, or the retry would find
    // it instead of constructing.
    EXPECT_FALSE(FailsOnce::HasInstance());
    EXPECT_NO_THROW(FailsOnce::instance());
    EXPECT_TRUE(FailsOnce::HasInstance());
}

TEST_F(SingleInstanceTest, ConstructorReachingItsOwnInstance_IsAnErrorNotARecursion) {
    EXPECT_THROW(SingleInstance::SingleInstance<SelfReaching>::instance(), std::logic_error);
}

TEST_F(SingleInstanceTest, PersistentComponent_CreatedOnFirstUse_NamedBeforeOrAfterAdd) {
    Persistent* p = Persistent::instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sceneObject()->name(), "Persistent");
    EXPECT_EQ(p->nameAtCreate, "Persistent");
    EXPECT_TRUE(p->sceneObject()->persistent());
    EXPECT_EQ(Persistent::GetInstance(), p);

    CommonPersistent* c = CommonPersistent::instance();
    EXPECT_EQ(c->sceneObject()->name(), "CommonPersistent");
    // In this copy the object gets its name after the component is added, so OnCreate still saw a
    // different one.
    EXPECT_NE(c->nameAtCreate, "CommonPersistent");
}

TEST_F(SingleInstanceTest, PersistentComponent_SecondObjectWins_BothStayAlive_AndSurviveSceneLoad) {
    auto* a = Engine::SceneObject::Create("A");
    // Added by hand instead of through the accessor: each new component takes over as the
    // instance, while the displaced one is neither destroyed nor loses its persistence.
    Persistent* first = a->AddComponent<Persistent>();
    auto* b = Engine::SceneObject::Create("B");
    Persistent* second = b->AddComponent<Persistent>();
    EXPECT_EQ(Persistent::instance(), second);
    EXPECT_TRUE(first->alive());
    EXPECT_TRUE(a->persistent());

    // The scene loaded is empty, so the instance found afterwards can only be the one carried
    // over.
    world.WriteResource("Scenes/Empty.xml", "<Scene></Scene>");
    Engine::Scenes::Load("Empty");
    world.Step();
    EXPECT_TRUE(second->alive());
    EXPECT_EQ(Persistent::instance(), second);
}

TEST_F(SingleInstanceTest, SceneComponent_AfterItsObjectIsDestroyed_ANewOneIsMade) {
    SceneBound* first = SceneBound::instance();
    // Destroys the object at once, without a frame step, so the accessor must already notice that
    // its component is gone.
    Engine::DestroyNow(first->sceneObject());
    SceneBound* second = SceneBound::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->sceneObject()->name(), "SceneBound");
    EXPECT_FALSE(second->sceneObject()->persistent());
}

TEST_F(SingleInstanceTest, NoCreateComponent_AnswersNoneUntilPlaced_AndNoneAfterDestroy) {
    // Counting the root objects shows that asking for a missing instance leaves no new object in
    // the scene.
    const auto before = Engine::SceneObject::Roots().size();
    EXPECT_EQ(Found::instance(), nullptr);
    EXPECT_EQ(Engine::SceneObject::Roots().size(), before);
    auto* obj = Engine::SceneObject::Create("Main");
    Found* f = obj->AddComponent<Found>();
    EXPECT_EQ(Found::instance(), f);
    Engine::DestroyNow(obj);
    EXPECT_EQ(Found::instance(), nullptr);
}

}  // namespace
