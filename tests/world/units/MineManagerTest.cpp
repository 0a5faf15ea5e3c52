/*
 * Drives the digging of a mine from tap to stop by playing both the server and the progress bar. A
 * tap sends a pre-mine request; its answer starts the bar and the character's digging state; the
 * bar's end sends the mine request; and that answer either ends the dig or starts the next round.
 * The tests check the manager's state together with the message ids sent, since the two have to
 * move in step. Managers are shared singletons, so the flags and the ground mesh a test changes
 * are put back before the next case or test relies on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/NpcDefManager.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/NavMesh.h"
#include "platform/Transform.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/scene/SceneHelper.h"
#include "world/units/KindProcessers.h"
#include "world/units/MineManager.h"
#include "world/units/NpcManager.h"
#include "world/units/UnitTestSupport.h"

namespace {

using namespace NetWorkMessage;
using namespace ProtoNetWorkMessage;

// The player beside a mine (config 501, 30 HP), the game connection on a loopback peer that the
// test answers for, and the HUD's progress bar played by the test.
class MineManagerTest : public UnitTest {
protected:
    // The NPC row is loaded before the mine is created, because the mine refers to it by config id
    // 501. The cast to NPCMine is unchecked, so the row's function value has to be one that makes
    // the manager build that type.
    void SetUp() override {
        UnitTest::SetUp();
        TableWriter w;
        NpcDef row;
        row.m_id = 501;
        row.m_function = "27";
        row.SavePublicData(w);
        NpcDefManagerInstance::instance().LoadBytes(w.Take());
        sent = std::make_unique<SentFrames>();
        ASSERT_TRUE(sent->connected());
        Engine::SceneObject* own = Engine::SceneObject::Create("own");
        MainCharacter* character = own->AddComponent<MainCharacter>();
        character->m_control = own->AddComponent<MainCharacterController>();
        player = character->m_control.Get();
        gs2c_look_info_npc look;
        look.set_id(9);
        look.set_npc_data_id(501);
        look.set_hp(30);
        // Wire positions count 100000 to the unit, so the mine stands at x = 1 with the player at
        // the origin.
        look.set_x(100000);  // one unit away
        mine = static_cast<NPCMine*>(NpcManager::instance().Create(9, look));
        UIEM::instance().AddEvent<std::function<void()>, std::function<bool()>, float, std::string>(
            UIEventEnum::ProgressPlay, this, nullptr,
            [this](const std::function<void()>& done, const std::function<bool()>& broken, float seconds,
                   const std::string&) {
                bar = {done, broken};
                barSeconds = seconds;
            });
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, &hints,
                                               [this](const std::string& text) { hints.push_back(text); });
    }
    // Both handlers capture the fixture, so they have to go before it is destroyed. Removal
    // repeats the argument types, owner and tag used when they were added.
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::function<void()>, std::function<bool()>, float, std::string>(
            UIEventEnum::ProgressPlay, this, nullptr);
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, &hints);
        sent.reset();
        // The current mesh is global, and two tests here install one, so it is dropped to keep
        // later tests from walking on it.
        Engine::NavMesh::Reset();
        UnitTest::TearDown();
    }

    // The ids sent since the last call.
    std::vector<int> Sent() {
        std::vector<int> ids;
        for (const auto& f : sent->Frames())
            ids.push_back(f.id);
        sent->Clear();
        return ids;
    }
    // Answers a pending pre-mine request. The tests use 0 to start digging, 1 for a refusal and 2
    // for busy.
    static void PreAnswer(int code) {
        gs2c_pre_mine m;
        m.set_ret_code(code);
        Deliver<Processergs2c_pre_mine>(m);
    }
    static void MineAnswer(int code, int tired = 0, int hp = 20) {
        gs2c_mine m;
        m.set_ret_code(code);
        m.set_mine_tired(tired);
        // Answers name the mine by its config id 501, not by the unit id 9 it was created under.
        m.set_npc_id(501);
        m.set_npc_hp(hp);
        Deliver<Processergs2c_mine>(m);
    }
    // The bar's interrupt test, as the HUD asks it each fixed step.
    bool BarBroken() { return bar.second && bar.second(); }

    std::unique_ptr<SentFrames> sent;
    MainCharacterController* player = nullptr;
    NPCMine* mine = nullptr;
    // First is the completion callback, second the interrupt test. Both are empty until a dig has
    // started a bar, so bar.first() may be called only after an accepted pre-mine answer.
    std::pair<std::function<void()>, std::function<bool()>> bar;
    float barSeconds = 0;
    std::vector<std::string> hints;
    // Message ids in the order of a round: the request on a tap, the request when the bar
    // completes, and the notice that a round was broken off.
    static constexpr int kPre = 13046, kMine = 13048, kInterrupt = 13054;
};

// Follows one full round and the start of the next. The same tap is tried in the pre and mining
// states, because it repeats the request in the first and must do nothing in the second.
TEST_F(MineManagerTest, Rounds_PreMineBarMineAndStraightOn) {
    MineManager& mm = MineManager::instance();
    mine->OnClick();
    EXPECT_EQ(Sent(), std::vector<int>{kPre});
    EXPECT_EQ(mm.State(), MineState::pre);
    mine->OnClick();  // only a request pending: asked again
    EXPECT_EQ(Sent(), std::vector<int>{kPre});
    PreAnswer(0);
    EXPECT_EQ(mm.State(), MineState::mining);
    EXPECT_TRUE(player->IsState(CharacterStateType::Mine_STATE));
    EXPECT_FLOAT_EQ(barSeconds, 10.0f);
    EXPECT_FALSE(BarBroken());
    mine->OnClick();  // digging already: ignored
    EXPECT_TRUE(Sent().empty());
    bar.first();
    EXPECT_EQ(Sent(), std::vector<int>{kMine});
    // Tiredness 41 is just over the warning limit and 20 HP is left, so this one answer has to
    // give the hint, update the mine and send the next pre-mine request without another tap.
    MineAnswer(0, 41, 20);
    EXPECT_EQ(hints, std::vector<std::string>{"302200004"});  // tired, and still going on
    EXPECT_EQ(mine->Mine_hp(), 20);
    EXPECT_EQ(Sent(), std::vector<int>{kPre});
    EXPECT_EQ(mm.State(), MineState::pre);
    PreAnswer(0);
    MineAnswer(0, 40, 20);
    EXPECT_EQ(hints.size(), 1u);  // 40 is no warning
}

// Three unrelated causes must end a round alike: one interrupt message, no mine request, the
// manager stopped and the character out of its digging state. The results are read after the bar's
// interrupt test has been asked, as it would be on the next step.
TEST_F(MineManagerTest, BrokenBar_SendsInterruptAndNoMineRequest) {
    const std::vector<std::function<void()>> breaks = {
        [this] { player->Idle(); },  // moved
        [] {
            gs2c_mine_hp hp;
            hp.set_npc_id(501);
            hp.set_hp(0);
            Deliver<Processergs2c_mine_hp>(hp);
        },
        [] { SceneHelper::set_IsPreLoadingMap(true); },
    };
    for (const auto& breakIt : breaks) {
        // The second cause leaves the mine at 0 HP, so each pass restores it before tapping.
        mine->set_Mine_hp(30);
        mine->OnClick();
        PreAnswer(0);
        Sent();
        breakIt();
        EXPECT_TRUE(BarBroken());
        EXPECT_EQ(Sent(), std::vector<int>{kInterrupt});
        EXPECT_EQ(MineManager::instance().State(), MineState::stop);
        EXPECT_FALSE(player->IsState(CharacterStateType::Mine_STATE));
        // The loading flag is static and would otherwise break every later dig.
        SceneHelper::set_IsPreLoadingMap(false);
    }
}

// Covers the answers that do not lead to digging. The parts run in sequence on one mine, and the
// first two have to end in the stop state for the next tap to begin afresh.
TEST_F(MineManagerTest, Answers_StopOnRefusalsAndUnknownCodes_BusyRetriesBounded) {
    MineManager& mm = MineManager::instance();
    mine->OnClick();
    PreAnswer(1);
    EXPECT_EQ(hints.back(), "302200001");
    EXPECT_EQ(mm.State(), MineState::stop);
    // An unknown mine answer leaves no one digging without a bar.
    mine->OnClick();
    PreAnswer(0);
    MineAnswer(7);
    EXPECT_EQ(mm.State(), MineState::stop);
    EXPECT_FALSE(player->IsState(CharacterStateType::Mine_STATE));
    Sent();
    // "Busy": every living mine is tapped again, a bounded number of times.
    mine->OnClick();
    Sent();
    int requests = 0;
    // Each busy answer should bring one new request until the retries are used up, and the next
    // busy answer then stops the manager. The cap of 10 passes keeps the loop finite if that stop
    // never comes.
    for (int i = 0; i < 10 && mm.State() != MineState::stop; ++i) {
        PreAnswer(2);
        requests += static_cast<int>(Sent().size());
    }
    EXPECT_EQ(requests, MineManager::kMaxBusyRetries);
    EXPECT_EQ(mm.State(), MineState::stop);
    // The task road's stop: the next answer interrupts instead.
    mine->OnClick();
    Sent();
    // The stop is set while a request is still pending, so it takes effect when the answer
    // arrives: even an accepting 0 sends the interrupt and starts no bar. The state stays at pre.
    mm.SetStop(true);
    PreAnswer(0);
    EXPECT_EQ(Sent(), std::vector<int>{kInterrupt});
    EXPECT_EQ(mm.State(), MineState::pre);
}

// A stop request belongs to the dig it was made in. If it outlived that dig, the next accepted
// request would be answered with an interrupt instead of starting the bar.
TEST_F(MineManagerTest, TaskStop_AfterDiggingEnded_LeavesTheNextDigAlone) {
    MineManager& mm = MineManager::instance();
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        // The task completes with the ore of a mine that is then dug out.
        {"dug out, then the stop",
         [&] {
             // With 0 HP left the answer ends the dig, so the stop that follows finds nothing to
             // end and must not be kept for later.
             MineAnswer(0, 0, 0);
             mm.SetStop(true);
         }},
        // The stop comes while digging, and the round breaks off before any answer.
        {"the stop, then a broken round",
         [&] {
             // Here the flag is set during a live dig, but no server answer arrives to use it up;
             // breaking the round has to clear it.
             mm.SetStop(true);
             player->Idle();
             EXPECT_TRUE(BarBroken());
         }},
    };
    for (const auto& [what, end] : endings) {
        SCOPED_TRACE(what);
        mine->set_Mine_hp(30);
        mine->OnClick();
        PreAnswer(0);
        bar.first();
        Sent();
        end();
        ASSERT_EQ(mm.State(), MineState::stop);
        Sent();
        // The first ending leaves the mine at 0 HP, so it is refilled and refreshed before the new
        // tap.
        mine->set_Mine_hp(30);
        mine->OnRefresh();
        mine->OnClick();
        EXPECT_EQ(Sent(), std::vector<int>{kPre});
        // This is the decisive step: a leftover stop would show only now, when the request is
        // accepted.
        PreAnswer(0);
        EXPECT_EQ(mm.State(), MineState::mining);
        EXPECT_TRUE(player->IsState(CharacterStateType::Mine_STATE));
        mm.StopMine();
        Sent();
    }
}

TEST_F(MineManagerTest, GoInAutoFight_LeavesItAndKeepsTheWalkToTheMine) {
    Engine::NavBuildInput ground;
    ground.AddRectangle({0, 0, 0}, 20, 20);
    Engine::NavMesh::SetCurrent(Engine::NavMesh::Build(ground));
    // From x = -5 to the mine at x = 1 is 6 units, too far to dig at once, so the tap has to start
    // a walk.
    player->transform()->set_localPosition({-5.0f, 0, 0});
    AutoRealize& autoPlay = AutoRealize::instance();
    autoPlay.BeginAutoFight(true, 15);
    ASSERT_TRUE(autoPlay.AutoFightState());
    mine->OnClick();
    // Leaving auto fight must not cancel the walk that the same tap begins, so all three flags are
    // checked together.
    EXPECT_FALSE(autoPlay.AutoFightState());
    EXPECT_TRUE(autoPlay.DigMine());
    EXPECT_TRUE(autoPlay.AutoMoveState());
}

// Pins the limit from both sides: 2.0 units sends the request at once, 2.01 sends nothing and
// walks.
TEST_F(MineManagerTest, TapDistance_AtMostTwoDigsAtOnce) {
    player->transform()->set_localPosition({-1.0f, 0, 0});  // 2.0 from the mine
    mine->OnClick();
    EXPECT_EQ(Sent(), std::vector<int>{kPre});
    MineManager::instance().StopMine();
    player->transform()->set_localPosition({-1.01f, 0, 0});
    // Cleared so that the check after the second tap proves that this tap set it.
    AutoRealize::instance().set_DigMine(false);
    // The walk to the mine needs ground to plan on.
    Engine::NavBuildInput ground;
    ground.AddRectangle({0, 0, 0}, 10, 10);
    Engine::NavMesh::SetCurrent(Engine::NavMesh::Build(ground));
    mine->OnClick();
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(AutoRealize::instance().DigMine());
    MineManager::instance().PreMine();  // arrival
    // The request after arrival is delayed: nothing has gone out after 0.05 seconds, and it has by
    // 0.15.
    Frame(0.05f);
    EXPECT_TRUE(Sent().empty());
    Frames(0.1f, 0.05f);
    EXPECT_EQ(Sent(), std::vector<int>{kPre});
}

TEST_F(MineManagerTest, SpecialMines_OnlyNewOnesAddAndPopup) {
    MineManager& mm = MineManager::instance();
    mm.AddSpecialMine({});
    std::vector<ProtoNetWorkMessage::mine> won(2);
    won[0].set_item_id(1);
    won[1].set_item_id(2);
    mm.AddSpecialMine(won);
    // Adding the same two entries again must leave the list at two, so a repeated message cannot
    // double them.
    mm.AddSpecialMine(won);
    EXPECT_EQ(mm.SpecialMineList().size(), 2u);
    gs2c_mine_change gone;
    gone.set_player_id(0);  // the player's own
    gone.set_op_type(2);
    // Item 9 is not in the list, so this removal must change nothing; the same message with item 1
    // then takes out exactly one entry.
    gone.add_mines()->set_item_id(9);
    Deliver<Processergs2c_mine_change>(gone);
    EXPECT_EQ(mm.SpecialMineList().size(), 2u);
    gone.mutable_mines(0)->set_item_id(1);
    Deliver<Processergs2c_mine_change>(gone);
    EXPECT_EQ(mm.SpecialMineList().size(), 1u);
}

}  // namespace
