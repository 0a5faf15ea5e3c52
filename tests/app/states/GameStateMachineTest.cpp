/*
 * Checks how the game state machine changes states. A request only fills a single pending slot;
 * the change itself comes at the end of a step, after the current state's Update, as Release of
 * the old state followed by Enter of the new one. Recording states write these calls into the
 * fixture's journal, which the tests clear in order to look at one step alone. The last test asks
 * by kind instead of handing over an object and checks the class of the state that is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/states/GS_ChoieRole.h"
#include "app/states/GS_ChoieServer.h"
#include "app/states/GS_CreateRole.h"
#include "app/states/GS_Login.h"
#include "app/states/GS_RecentServer.h"
#include "app/states/GS_SDKLogin.h"
#include "core/DebugHelper.h"
#include "core/states/GameStateMachine.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"

namespace {

// Writes what the machine does to it into a shared journal.
class RecordingState : public GameState {
public:
    RecordingState(GameStateEnum kind, std::string name, std::vector<std::string>& journal)
        : GameState(kind), m_name(std::move(name)), m_journal(journal) {}

    void Enter(GameStateData&) override { m_journal.push_back(m_name + ".Enter"); }
    void Update(GameStateData&) override {
        m_journal.push_back(m_name + ".Update");
        // Runs after the journal entry, so whatever a request made in here causes is recorded
        // behind this Update.
        if (onUpdate)
            onUpdate();
    }
    void Release(GameStateData&) override { m_journal.push_back(m_name + ".Release"); }

    std::function<void()> onUpdate;

private:
    std::string m_name;
    // A reference, so that the states of one test share one vector and the order of calls across
    // them is kept.
    std::vector<std::string>& m_journal;
};

class GameStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { DebugHelper::ResetSwitches(); }
    void TearDown() override { DebugHelper::ResetSwitches(); }

    std::shared_ptr<RecordingState> Make(GameStateEnum kind, const std::string& name) {
        return std::make_shared<RecordingState>(kind, name, journal);
    }
    void Step() { machine().Update(data); }
    GameStateMachine& machine() { return GameStateMachine::instance(); }

    Engine::TestWorld world;
    GameStateData data;
    std::vector<std::string> journal;
};

TEST_F(GameStateMachineTest, TwoRequestsFromOutside_OnlyTheLastIsEntered_AtTheEndOfTheNextStep) {
    auto a = Make(GameStateEnum::Login, "A");
    machine().NextState(a);
    Step();
    journal.clear();

    // Two handlers between frames: the first request is replaced before the machine sees it.
    machine().NextState(Make(GameStateEnum::Recent_Server, "B"));
    machine().NextState(Make(GameStateEnum::Choice_Server, "C"));
    // Requests alone change nothing: A stays current until the machine is stepped.
    EXPECT_TRUE(machine().IsIn(GameStateEnum::Login));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "A.Release", "C.Enter"}));
    EXPECT_TRUE(machine().IsIn(GameStateEnum::Choice_Server));
    // The previous state is A, since B was replaced in the slot and never became current.
    EXPECT_EQ(machine().PreviousState(), a);
    EXPECT_EQ(machine().GetNextState(), nullptr);
}

TEST_F(GameStateMachineTest, RequestInsideOwnUpdate_ReleasedThatStep_NewUpdateRunsOneStepLater) {
    auto a = Make(GameStateEnum::LoginServerList, "A");
    machine().NextState(a);
    Step();
    a->onUpdate = [this] { machine().NextState(Make(GameStateEnum::SDKLogin, "B")); };
    journal.clear();

    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "A.Release", "B.Enter"}));
    EXPECT_TRUE(machine().IsIn(GameStateEnum::SDKLogin));
    journal.clear();
    // B gets its first Update only now; the step that entered it ended with Enter.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"B.Update"}));
}

TEST_F(GameStateMachineTest, CurrentKind_PendingBeforeFirstStep_AndOneLogLinePerStateEntered) {
    EXPECT_FALSE(machine().CurrentKind());
    machine().NextState(Make(GameStateEnum::LoginServerList, "A"));
    // Before a state has been entered, CurrentKind answers with the pending request, while IsIn
    // counts only the entered state.
    EXPECT_EQ(machine().CurrentKind(), GameStateEnum::LoginServerList);
    EXPECT_FALSE(machine().IsIn(GameStateEnum::LoginServerList));
    Step();
    // A further step without a request, so that a log line written per update instead of per entry
    // would be counted twice.
    Step();
    machine().NextState(Make(GameStateEnum::SDKLogin, "B"));
    Step();
    EXPECT_EQ(Engine::Log::Count("GameState -> LoginServerList"), 1u);
    EXPECT_EQ(Engine::Log::Count("GameState -> SDKLogin"), 1u);
    EXPECT_TRUE(machine().GetState()->KindOf(GameStateEnum::SDKLogin));
    // The second shape reaches the same machine.
    EXPECT_EQ(&GSM::instance(), &machine());
}

// The login road and the connections ask for states by kind; each kind is made by its own class.
TEST_F(GameStateMachineTest, ByKind_AFreshStateOfTheRegisteredClass_AKindWithoutOneChangesNothing) {
    // Looks at the class and not at Kind(), because a state can be built with whatever kind it is
    // given, as RecordingState is. A kind without a case here yields false and fails the loop
    // below.
    const auto isOf = [](const std::shared_ptr<GameState>& state, GameStateEnum kind) -> bool {
        switch (kind) {
            case GameStateEnum::Login:
                return dynamic_cast<GS_Login*>(state.get()) != nullptr;
            case GameStateEnum::SDKLogin:
                return dynamic_cast<GS_SDKLogin*>(state.get()) != nullptr;
            case GameStateEnum::Recent_Server:
                return dynamic_cast<GS_RecentServer*>(state.get()) != nullptr;
            case GameStateEnum::Choice_Server:
                return dynamic_cast<GS_ChoieServer*>(state.get()) != nullptr;
            case GameStateEnum::Create_Role:
                return dynamic_cast<GS_CreateRole*>(state.get()) != nullptr;
            case GameStateEnum::Choice_Role:
                return dynamic_cast<GS_ChoieRole*>(state.get()) != nullptr;
            default:
                return false;
        }
    };
    for (GameStateEnum kind :
         {GameStateEnum::Login, GameStateEnum::SDKLogin, GameStateEnum::Recent_Server,
          GameStateEnum::Choice_Server, GameStateEnum::Create_Role, GameStateEnum::Choice_Role}) {
        machine().NextState(kind);
        // Holding on to the first state keeps its address taken, so the comparison with the second
        // one is reliable. Without a step in between, neither is entered.
        const auto first = machine().GetNextState();
        ASSERT_TRUE(first) << ToString(kind);
        EXPECT_TRUE(isOf(first, kind)) << ToString(kind);
        EXPECT_EQ(first->Kind(), kind);
        machine().NextState(kind);
        EXPECT_NE(machine().GetNextState(), first) << ToString(kind) << ": every request makes a fresh state";
    }

    auto pending = Make(GameStateEnum::Logo, "A");
    machine().NextState(pending);
    Engine::Log::Clear();
    machine().NextState(GameStateEnum::AutoLogin);
    // A kind without a registered class is logged and leaves the slot as it was, so the earlier
    // request still stands.
    EXPECT_EQ(machine().GetNextState(), pending);
    EXPECT_EQ(Engine::Log::Count("no state class for AutoLogin"), 1u);
}

}  // namespace
