/*
 * Fixes the rules of the event hub, which keeps a chain of handlers for each key. A raise walks a
 * read-only snapshot of the chain, so changes made by a handler are seen by later or nested raises
 * but not by the one under way. A chain holds one signature at a time, and argument types must
 * match it exactly. An exception or a destroyed owner costs that one handler its turn, not the
 * others. Listeners write into a shared list, which is how the order of calls is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "CoreTestWorld.h"
#include "core/GameEventManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/SceneEventManager.h"

namespace {

using GameSpace::GameEventEnum;
using Hub = GameSpace::GameEventManager;

// Several listeners point to the same list, so it records their order relative to each other.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void None() { calls->push_back(name); }
    void One(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void Four(int a, int b, int c, int d) { calls->push_back(name + std::to_string(a + b + c + d)); }
    void Throw() { throw std::runtime_error("boom"); }
};

// Free functions have no object to carry a list, so theirs is global and must be cleared by the
// test that uses it.
std::vector<std::string> g_free;
void FreeOne(int v) {
    g_free.push_back("free1:" + std::to_string(v));
}
void FreeFour(int a, int, int, int) {
    g_free.push_back("free4:" + std::to_string(a));
}

struct Unit : Engine::Behaviour {
    std::vector<std::string>* calls = nullptr;
    void OnHit() { calls->push_back("unit"); }
};

// Changes the chain while it is being raised: the other listener is taken out and put back at the
// end.
struct Remover {
    Hub* hub;
    Listener* other;
    std::vector<std::string>* calls;
    void Go() {
        calls->push_back("remover");
        hub->RemoveEvent(GameEventEnum::Team_Create, other, &Listener::None);
        hub->AddEvent(GameEventEnum::Team_Create, other, &Listener::None);
    }
};

using EventControlerTest = CoreTest;

TEST_F(EventControlerTest, Raise_CallsSnapshot_RemovedStillCalled_AddedWaitsForNextRaise) {
    Hub hub;
    std::vector<std::string> calls;
    Listener b{&calls, "b"};
    Remover r{&hub, &b, &calls};
    hub.AddEvent(GameEventEnum::Team_Create, &r, &Remover::Go);
    hub.AddEvent(GameEventEnum::Team_Create, &b, &Listener::None);
    hub.OnEvent(GameEventEnum::Team_Create);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b"}));
    calls.clear();
    hub.OnEvent(GameEventEnum::Team_Create);
    // b was removed and added again during the first raise: it runs once, after the remover.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b"}));
    // Removing and adding in each raise balances out, so the chain does not grow.
    EXPECT_EQ(hub.HandlerCount(GameEventEnum::Team_Create), 2u);
}

TEST_F(EventControlerTest, Snapshot_IsReadOnly_AndUnchangedByLaterAddsRemovesAndNestedRaises) {
    Hub hub;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    hub.AddEvent(GameEventEnum::Team_Create, &a, &Listener::None);
    const auto before = hub.Snapshot(GameEventEnum::Team_Create);
    // Checks at compile time that a holder of the snapshot cannot alter the list others may be
    // walking.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(*before)>>);
    hub.AddEvent(GameEventEnum::Team_Create, &b, &Listener::None);
    hub.RemoveEvent(GameEventEnum::Team_Create, &a, &Listener::None);
    // Both sizes are 1 but stand for different handlers: a in the old snapshot, b in the current
    // chain.
    ASSERT_EQ(before->size(), 1u);
    EXPECT_EQ(hub.Snapshot(GameEventEnum::Team_Create)->size(), 1u);
    EXPECT_EQ(hub.Snapshot(GameEventEnum::Auto_Attack), nullptr);

    // A raise nested in a handler sees the chain as that handler left it; the outer one does not.
    struct Nester {
        Hub* hub;
        Listener* late;
        std::vector<std::string>* calls;
        void Go() {
            calls->push_back("nester");
            // Taking itself out before raising again also ends the recursion, as the nested raise
            // no longer finds it.
            hub->RemoveEvent(GameEventEnum::Team_Dismiss, this, &Nester::Go);
            hub->AddEvent(GameEventEnum::Team_Dismiss, late, &Listener::None);
            hub->OnEvent(GameEventEnum::Team_Dismiss);
        }
    } nester{&hub, &b, &calls};
    calls.clear();
    hub.AddEvent(GameEventEnum::Team_Dismiss, &nester, &Nester::Go);
    hub.AddEvent(GameEventEnum::Team_Dismiss, &a, &Listener::None);
    hub.OnEvent(GameEventEnum::Team_Dismiss);
    // The outer raise holds nester and a. Nester leaves a and b in the chain, so the nested raise
    // adds "a" and "b", and then the outer one goes on to its own "a".
    EXPECT_EQ(calls, (std::vector<std::string>{"nester", "a", "b", "a"}));
}

TEST_F(EventControlerTest, SameHandlerTwice_RunsTwice_RemoveTakesOneAndUnknownRemovesNothing) {
    Hub hub;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, c{&calls, "c"};
    hub.AddEvent(GameEventEnum::Team_Create, &a, &Listener::None);
    hub.AddEvent(GameEventEnum::Team_Create, &c, &Listener::None);
    hub.AddEvent(GameEventEnum::Team_Create, &a, &Listener::None);
    hub.RemoveEvent(GameEventEnum::Team_Create, &a, &Listener::None);
    // Object and method must both match: c is registered with None, so asking for Throw removes
    // nothing. Nor does a key without a chain.
    hub.RemoveEvent(GameEventEnum::Team_Create, &c, &Listener::Throw);
    hub.RemoveEvent(GameEventEnum::Auto_Attack, &c, &Listener::None);
    hub.OnEvent(GameEventEnum::Team_Create);
    // The more recent of the two a's went.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventControlerTest, Signatures_ChainKeepsOne_RaiseWithOtherArgumentsCallsNothing) {
    Hub hub;
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    // The first handler sets the chain's signature, here a single int.
    hub.AddEvent(GameEventEnum::Use_Skill, &a, &Listener::One);
    hub.AddEvent(GameEventEnum::Use_Skill, &a, &Listener::None);  // silent refusal
    EXPECT_EQ(hub.HandlerCount(GameEventEnum::Use_Skill), 1u);
    hub.OnEvent(GameEventEnum::Use_Skill);
    // A 64-bit 5 is not converted to int, although the value would fit.
    hub.OnEvent<std::int64_t>(GameEventEnum::Use_Skill, 5);
    EXPECT_TRUE(calls.empty());
    // Repeats the pair of signatures just reported and adds no line. The two lines are for no
    // argument against int, and long against int.
    hub.OnEvent<std::int64_t>(GameEventEnum::Use_Skill, 6);
    hub.OnEvent(GameEventEnum::Use_Skill, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5"}));
    // A raise that reaches no one is a caller's mistake worth one line per pair of signatures.
    EXPECT_EQ(Engine::Log::Lines().size(), 2u);
    EXPECT_EQ(Engine::Log::Count(
                  "raised with arguments its handlers do not take (void (*)(long) for void (*)(int))"),
              1u);

    hub.AddEvent(GameEventEnum::Team_Create, &a, &Listener::None);
    // The reverse of the refusal above: a handler with an argument on a chain without one throws.
    EXPECT_THROW(hub.AddEvent(GameEventEnum::Team_Create, &a, &Listener::One),
                 OrrinCommon::EventSignatureError);
    hub.RemoveEvent(GameEventEnum::Team_Create, &a, &Listener::None);
    // The key outlives its last handler, but the empty chain is free to take a new signature.
    EXPECT_TRUE(hub.HasKey(GameEventEnum::Team_Create));
    EXPECT_NO_THROW(hub.AddEvent(GameEventEnum::Team_Create, &a, &Listener::One));
}

TEST_F(EventControlerTest, FreeFunction_LoggedAndSkippedUpToThreeArguments_CalledWithFour) {
    Hub hub;
    g_free.clear();
    hub.AddEvent(GameEventEnum::Npc_Click, &FreeOne);
    hub.OnEvent(GameEventEnum::Npc_Click, 1);
    hub.OnEvent(GameEventEnum::Npc_Click, 2);
    EXPECT_TRUE(g_free.empty());
    // Reported at each raise, hence two lines for two raises.
    EXPECT_EQ(Engine::Log::Count("RunningLog log :   gateList[i].Target == null, eventName is Npc_Click"),
              2u);
    // With four arguments the missing target object does not matter, and the function is called.
    hub.AddEvent(GameEventEnum::Team_Info, &FreeFour);
    hub.OnEvent(GameEventEnum::Team_Info, 7, 0, 0, 0);
    EXPECT_EQ(g_free, (std::vector<std::string>{"free4:7"}));
}

TEST_F(EventControlerTest, FailingHandler_LoggedOnce_OthersRunInOrder) {
    Hub hub;
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    hub.AddEvent(GameEventEnum::Game_Logout, &a, &Listener::Throw);
    hub.AddEvent(GameEventEnum::Game_Logout, &b, &Listener::None);
    // The throwing handler stands on both sides of b, so the raise must get past a failure in
    // front and report another behind: two errors in all.
    hub.AddEvent(GameEventEnum::Game_Logout, &a, &Listener::Throw);
    hub.OnEvent(GameEventEnum::Game_Logout);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(Engine::Log::Count("action run error, eventName is Game_Logoutex is std::runtime_error: boom",
                                 Engine::LogSeverity::Error),
              2u);
}

// Skipped although the raise's snapshot holds it: its object is gone, calling it would touch freed memory.
TEST_F(EventControlerTest, OwnerDestroyedDuringRaise_IsSkipped_NotCalledIntoFreedMemory) {
    Hub hub;
    std::vector<std::string> calls;
    auto* obj = Engine::SceneObject::Create("U");
    Unit* unit = obj->AddComponent<Unit>();
    unit->calls = &calls;
    struct Killer {
        Engine::SceneObject* obj;
        void Go() { Engine::DestroyNow(obj); }
    } killer{obj};
    // The killer has to be added first, so the unit is destroyed after the snapshot is taken but
    // before its own turn.
    hub.AddEvent(GameEventEnum::Auto_Attack, &killer, &Killer::Go);
    hub.AddEvent(GameEventEnum::Auto_Attack, unit, &Unit::OnHit);
    hub.OnEvent(GameEventEnum::Auto_Attack);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventControlerTest, TaggedCallable_RemovedByOwnerAndTag) {
    Hub hub;
    int hits = 0;
    // A lambda cannot be compared with another, so owner and tag address together identify it.
    // Being static, the tag keeps one address for the whole run.
    static const char tag = 0;
    hub.AddEvent<int>(GameEventEnum::Npc_Func, this, &tag, [&hits](const int& v) { hits += v; });
    hub.OnEvent(GameEventEnum::Npc_Func, 3);
    // The argument type has to be spelled out, as there is no handler here to deduce it from.
    hub.RemoveEvent<int>(GameEventEnum::Npc_Func, this, &tag);
    hub.OnEvent(GameEventEnum::Npc_Func, 3);
    EXPECT_EQ(hits, 3);
}

TEST_F(EventControlerTest, KeyEnumerations_HoldTheirValues) {
    EXPECT_EQ(static_cast<int>(UIEventEnum::UpdateExpBtn), 587);
    EXPECT_EQ(static_cast<int>(UIEventEnum::BottomBtns), 151);
    EXPECT_EQ(static_cast<int>(UIEventEnum::newShaBakeSuitFresh), 776);
    EXPECT_EQ(static_cast<int>(UIEventEnum::HF_UIEvent_1009), 1009);
    EXPECT_EQ(ToString(UIEventEnum::MainHeadHpInfoChange), "MainHeadHpInfoChange");
    EXPECT_EQ(ToString(UIEventEnum::HF_UIEvent_1003), "HF_UIEvent_1003");
    EXPECT_EQ(static_cast<int>(Scene::SceneEventEnum::ShowPlayerTypeChange), 11);
    // The short name and the long one lead to the same object, so handlers added through either
    // share one hub.
    EXPECT_EQ(&GEM::instance(), &SingleInstance::SingleInstance<GameSpace::GameEventManager>::instance());
    EXPECT_EQ(&UIEM::instance(), &SingleInstance::SingleInstance<UIEventManager>::instance());
}

}  // namespace
