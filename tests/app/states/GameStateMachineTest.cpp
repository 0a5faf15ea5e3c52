#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/states/GameStateMachine.h"
#include "core/DebugHelper.h"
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
        if (onUpdate)
            onUpdate();
    }
    void Release(GameStateData&) override { m_journal.push_back(m_name + ".Release"); }

    std::function<void()> onUpdate;

private:
    std::string m_name;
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
    EXPECT_TRUE(machine().IsIn(GameStateEnum::Login));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "A.Release", "C.Enter"}));
    EXPECT_TRUE(machine().IsIn(GameStateEnum::Choice_Server));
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
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"B.Update"}));
}

TEST_F(GameStateMachineTest, CurrentKind_PendingBeforeFirstStep_AndOneLogLinePerStateEntered) {
    EXPECT_FALSE(machine().CurrentKind());
    machine().NextState(Make(GameStateEnum::LoginServerList, "A"));
    EXPECT_EQ(machine().CurrentKind(), GameStateEnum::LoginServerList);
    EXPECT_FALSE(machine().IsIn(GameStateEnum::LoginServerList));
    Step();
    Step();
    machine().NextState(Make(GameStateEnum::SDKLogin, "B"));
    Step();
    EXPECT_EQ(Engine::Log::Count("GameState -> LoginServerList"), 1u);
    EXPECT_EQ(Engine::Log::Count("GameState -> SDKLogin"), 1u);
    EXPECT_TRUE(machine().GetState()->KindOf(GameStateEnum::SDKLogin));
    // The second shape reaches the same machine.
    EXPECT_EQ(&GSM::instance(), &machine());
}

}  // namespace
