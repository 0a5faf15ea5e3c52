/*
 * Drives the player's own controller through its states, movement, skills, clothing and map
 * effects in a small test world. A request such as Move or OnHit sets a pending state, and the
 * next fixed step makes it current, so tests read GetNextState right after a call and Is after a
 * Frame. Messages to the server are caught, picked by id and parsed, with the server clock pinned
 * so their times can be compared exactly. Player data, buffs, the navigation mesh and the tables
 * are global, which is why many tests reset what they changed. Positions and timings rest on a
 * start at (5, 0, 5), speed 5 and steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/XmlConfigMap.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/GameDefaultSet.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Light.h"
#include "platform/Material.h"
#include "platform/NavMesh.h"
#include "platform/Prefab.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterDeadState.h"
#include "world/player/MainCharacterMoveState.h"
#include "world/player/MainCharacterSimpleStates.h"
#include "world/player/MainCharacterSkillState.h"
#include "world/player/PlayerData.h"
#include "world/player/Wing.h"
#include "world/scene/MapData.h"
#include "world/units/Heltmet.h"
#include "world/units/MonsterBase.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/Weapon.h"

namespace {

using T = CharacterStateType;

// A state of the cast kind, for the refusals that look for one.
class CastLike : public MainCharacterStateBase<T::SKILL_STATE, false, false> {};

// Fifty steps make a second. Several time checks below allow about one step of slack, so changing
// this value means working out their numbers again.
constexpr float kStep = 0.02f;

// A 40 x 40 floor from (0, 0) to (40, 40) with a 10 x 10 block in its middle.
std::unique_ptr<Engine::NavMesh> Floor() {
    // The block is centred on (20, 20), so it covers 15 to 25 on both x and z. Walks along z = 5
    // stay clear of it.
    Engine::NavBuildInput in;
    in.AddRectangle({20, 0, 20}, 40, 40);
    in.AddBlockedBox({20, 0, 20}, {10, 6, 10});
    return Engine::NavMesh::Build(in);
}

}  // namespace

class MainCharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Freezes the server clock, so reports can be checked against 5,000,000 and fixed offsets
        // from it.
        WinMain::PinServerTime(5'000'000);
        Engine::Time::set_fixedStep(kStep);
        // The mesh is in place before the unit exists, since the unit is put and moved on it.
        Engine::NavMesh::SetCurrent(Floor());
        GameGlobalData::instance().mapData().m_mapID = 101;
        PlayerData& player = GameGlobalData::instance().playerData();
        // The new unit takes its place from the player's record, so this must be written before
        // the controller is added. It is where most tests reckon their distances from.
        player.m_info.m_pos = {5, 0, 5};
        player.m_info.m_speed = 5;
        // Without a turn, the stick's x and y map straight to world x and z. The direction test
        // replaces it with a quarter turn.
        GameDefaultSet::s_controlKeyRotoation = Engine::Quaternion::Identity();
        object = Engine::SceneObject::Create("own");
        auto* holder = object->AddComponent<MainCharacter>();
        unit = object->AddComponent<MainCharacterController>();
        holder->m_control = unit;
    }
    // The clock and the mesh are static, so both are released here; otherwise they would carry
    // over into the next test.
    void TearDown() override {
        WinMain::PinServerTime(std::nullopt);
        Engine::NavMesh::Reset();
    }

    // One frame of one fixed step, then the frame timers, as the game loop runs them.
    void Frame() {
        world.Step(1, kStep);
        TimeTaskManager::instance().Update();
    }
    void Frames(float seconds) {
        // Adding a half rounds to the nearest count. A quotient such as 2.9 / 0.02 may land just
        // below 145, and plain truncation would then run one frame too few.
        const int n = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < n; ++i)
            Frame();
    }
    bool Is(T type) const { return unit->m_fsmMachine.IsState(type); }
    // Makes `state` current at the next step.
    void Enter(std::shared_ptr<MainCharacterState> state) {
        unit->m_fsmMachine.NextState(std::move(state));
        Frame();
    }
    // Copies the matching messages in the order they were sent, so back() is the latest. The whole
    // record since the last Clear is searched.
    std::vector<SentFrames::Frame> Sent(int id) const {
        std::vector<SentFrames::Frame> out;
        for (const auto& f : sent.Frames())
            if (f.id == id)
                out.push_back(f);
        return out;
    }
    template <class M>
    static M Parse(const SentFrames::Frame& f) {
        M m;
        // Not fatal, because the function returns a value; a body that does not parse fails the
        // test and yields a partly filled message.
        EXPECT_TRUE(m.ParseFromString(f.body));
        return m;
    }

    Engine::TestWorld world;
    SentFrames sent;
    // The object carries the controller, so destroying it leaves both pointers dangling; the death
    // timer test must not touch them afterwards.
    Engine::SceneObject* object = nullptr;
    MainCharacterController* unit = nullptr;
};

TEST_F(MainCharacterTest, Machine_NewUnitReadsIdleBeforeItsFirstStep_EventsBeforeItAreDropped) {
    EXPECT_TRUE(Is(T::IDLE_STATE));
    // The machine answers idle although it holds no state object yet. Code that uses the current
    // state before the first step therefore has to test for null.
    EXPECT_EQ(unit->m_fsmMachine.GetCurrentState(), nullptr);
    unit->OnEvent("HitOver");  // no current state: nothing happens
    Frame();
    EXPECT_TRUE(Is(T::IDLE_STATE));
    EXPECT_NE(unit->m_fsmMachine.GetCurrentState(), nullptr);
    EXPECT_EQ(unit->Info().m_pos, (Engine::Vector3{5, 0, 5}));
}

TEST_F(MainCharacterTest, EntryPoints_RefuseWhereTheStateForbids) {
    struct Row {
        const char* name;
        // A factory, not a ready state, because every row needs two objects: one to enter and
        // another to ask for its kind when the expected direction is worked out.
        std::function<std::shared_ptr<MainCharacterState>()> current;
        bool pendingDead;
        bool dead;
        bool stuck;
        // Whether each entry point asks for a new state: Move, Idle, FightIdle, OnHit, Stop (idle).
        bool move, idle, fightIdle, hit, stop;
    };
    // Read a row as flags first, answers second. In plain idle, for example, Move, FightIdle and
    // OnHit bring a new state, while Idle and Stop ask for nothing because the unit is idle
    // already.
    const std::vector<Row> rows = {
        {"idle", [] { return std::make_shared<MainCharacterIdleState>(); }, false, false, false, true, false,
         true, true, false},
        {"fight idle", [] { return MainCharacterFightIdle::Create(); }, false, false, false, true, true,
         false, true, true},
        {"cast", [] { return std::make_shared<CastLike>(); }, false, false, false, false, false, true, false,
         false},
        {"hit", [] { return std::make_shared<MainCharacterHitState>(); }, false, false, false, false, true,
         true, false, true},
        {"push",
         [] {
             return std::make_shared<MainCharacterPushMove>(Engine::Vector3{6, 0, 5});
         },
         false, false, false, false, true, true, true, true},
        {"dead", [] { return std::make_shared<MainCharacterDeadState>(false); }, false, false, false, false,
         false, false, false, false},
        {"death pending", [] { return std::make_shared<MainCharacterIdleState>(); }, true, false, false,
         false, false, false, false, false},
        {"dead mark", [] { return MainCharacterFightIdle::Create(); }, false, true, false, false, false,
         false, false, false},
        {"stuck buff", [] { return MainCharacterFightIdle::Create(); }, false, false, true, false, true,
         false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Enter(row.current());
        // Set only after Enter has run its frame, so the unit gets into the wanted state before
        // the mark or the buff can interfere.
        unit->m_dead = row.dead;
        MainCharacterBuffs::instance().Clear();
        if (row.stuck)
            MainCharacterBuffs::instance().Add(11018, 5, 5);
        // Puts the pending state back before each call. Without it the request left by Move would
        // still be pending when Idle is tried, and the answers would mix.
        const auto reset = [&] {
            unit->m_fsmMachine.NextState(row.pendingDead ? std::make_shared<MainCharacterDeadState>(false)
                                                         : nullptr);
        };
        const auto asked = [&](T type) {
            const auto next = unit->m_fsmMachine.GetNextState();
            return next && next->KindOf(type);
        };
        reset();
        unit->m_dir = {};
        // The stick's x and y become x and z, and the third value is dropped: (0.5, 0.8, 0.3)
        // gives (0.5, 0, 0.8).
        unit->Move({0.5f, 0.8f, 0.3f});
        EXPECT_EQ(asked(T::MOVE_STATE), row.move) << "Move";
        // A move that is not refused outright takes the direction, even where the state stays.
        const bool refused = row.pendingDead || row.dead || row.stuck ||
                             row.current()->KindOf(T::SKILL_STATE) || row.current()->KindOf(T::DEAD_STATE);
        // The push row shows the difference: Move asks for no state there, yet the direction is
        // stored, ready for when the push is over. In a cast or in death it stays zero.
        EXPECT_EQ(unit->m_dir == (Engine::Vector3{0.5f, 0, 0.8f}), !refused) << "direction";
        reset();
        unit->Idle();
        EXPECT_EQ(asked(T::IDLE_STATE), row.idle) << "Idle";
        reset();
        unit->FightIdle();
        EXPECT_EQ(asked(T::FIGHT_IDLE_STATE), row.fightIdle) << "FightIdle";
        reset();
        unit->OnHit(0);
        EXPECT_EQ(asked(T::HIT_STATE), row.hit) << "OnHit";
        reset();
        unit->Stop();
        EXPECT_EQ(asked(T::IDLE_STATE), row.stop) << "Stop";
        // Drops the last request and the dead mark so the next row can enter its own state.
        unit->m_fsmMachine.NextState(nullptr);
        unit->m_dead = false;
    }
    MainCharacterBuffs::instance().Clear();
}

TEST_F(MainCharacterTest, Idle_NeverOverwritesAPendingCast) {
    Frame();
    Enter(MainCharacterFightIdle::Create());
    // Fight idle alone would accept Idle, as the table above shows, so the pending cast is the
    // only thing that can hold it back here.
    unit->m_fsmMachine.NextState(std::make_shared<CastLike>());
    unit->Idle();
    EXPECT_TRUE(unit->m_fsmMachine.IsNextState(T::SKILL_STATE));
}

TEST_F(MainCharacterTest, Move_SetsTheStickDirectionAndItsTurnByTheControlRotation) {
    GameDefaultSet::s_controlKeyRotoation = Engine::Quaternion::Euler(0, 90, 0);
    Frame();
    unit->Move({0.5f, 0.8f, 0.3f});
    // Two directions are kept: the controller holds the raw stick, the record holds the same
    // vector turned by the control rotation. Confusing them would go unnoticed under the fixture's
    // neutral rotation.
    EXPECT_EQ(unit->m_dir, (Engine::Vector3{0.5f, 0, 0.8f}));
    const Engine::Vector3 turned = Engine::Quaternion::Euler(0, 90, 0) * Engine::Vector3{0.5f, 0, 0.8f};
    EXPECT_NEAR(unit->Info().m_dir.x, turned.x, 1e-5f);
    EXPECT_NEAR(unit->Info().m_dir.z, turned.z, 1e-5f);
}

TEST_F(MainCharacterTest, FightIdle_FallsBackToIdleThreeSecondsAfterItsRequest_UnlessACastIsPending) {
    Frame();
    unit->FightIdle();
    Frame();
    ASSERT_TRUE(Is(T::FIGHT_IDLE_STATE));
    // The time runs from the request, one frame before the state became current: 2.92 s is still
    // fight idle, and 0.2 s more passes the three seconds.
    Frames(2.9f);
    EXPECT_TRUE(Is(T::FIGHT_IDLE_STATE));
    Frames(0.2f);
    EXPECT_TRUE(Is(T::IDLE_STATE));

    // A replaced request's timer changes nothing; a pending cast takes over from a timed-out one.
    unit->FightIdle();
    Frames(1.0f);
    unit->m_fsmMachine.NextState(nullptr);
    // The refused call must not restart the clock. After 1.0 s and another 2.1 s the first request
    // is 3.1 s old, so the unit is idle again.
    unit->FightIdle();  // still FightIdle: refused
    EXPECT_EQ(unit->m_fsmMachine.GetNextState(), nullptr);
    Frames(2.1f);
    EXPECT_TRUE(Is(T::IDLE_STATE));
    unit->FightIdle();
    Frame();
    // One step has already run in the Frame above, so it is taken off the 3.1 s.
    Frames(3.1f - kStep);
    ASSERT_TRUE(Is(T::IDLE_STATE));
}

TEST_F(MainCharacterTest, FightIdle_TimedOutWithACastPending_LetsTheCastIn) {
    Frame();
    auto fight = MainCharacterFightIdle::Create();
    Enter(fight);
    // Called directly instead of waiting three seconds, so the timeout and the pending cast meet
    // in the same step; the cast must win over the fall back to idle.
    fight->TimeUp();
    unit->m_fsmMachine.NextState(std::make_shared<CastLike>());
    Frame();
    EXPECT_TRUE(Is(T::SKILL_STATE));
}

TEST_F(MainCharacterTest, Hit_AndPush_EndOnHitOver_PushSlidesOntoItsTargetAtItsOwnHeight) {
    Frame();
    unit->OnHit(7);
    Frame();
    ASSERT_TRUE(Is(T::HIT_STATE));
    // Only the event that ends the hit matters; another animation event leaves the state as it is.
    unit->OnEvent("Sound");
    Frame();
    EXPECT_TRUE(Is(T::HIT_STATE));
    unit->OnEvent("HitOver");
    Frame();
    EXPECT_TRUE(Is(T::IDLE_STATE));

    // The target's height of 3 is ignored: the unit slides along x and stays at y = 0.
    unit->OnPushMove(9, {9, 3, 5}, 0);
    Frame();
    ASSERT_TRUE(Is(T::PUSH_MOVE_STATE));
    Frames(0.1f);
    // The way is 4 long from x = 5, so half of it is x = 7. The tolerance covers a step more or
    // less, for the slide is quick at this point.
    const Engine::Vector3 quarter = object->transform()->position();
    // sqrt(0.1 / 0.4) = a half of the way after a quarter of the time.
    EXPECT_NEAR(quarter.x, 7, 0.25f);
    EXPECT_FLOAT_EQ(quarter.y, 0);
    Frames(0.4f);
    EXPECT_NEAR(object->transform()->position().x, 9, 1e-4f);
    EXPECT_TRUE(Is(T::PUSH_MOVE_STATE));  // no end of its own
    // It faces where it came from: backwards.
    EXPECT_LT(object->transform()->forward().x, -0.9f);
    // A hit replaces the push; the push's release puts the unit on its target first.
    unit->OnPushMove(9, {12, 0, 5}, 0);
    // Two frames leave the push well short of x = 12, so only the state's release can explain the
    // unit standing there after the hit.
    Frame();
    Frame();
    unit->OnHit(7);
    Frame();
    EXPECT_TRUE(Is(T::HIT_STATE));
    EXPECT_FLOAT_EQ(object->transform()->position().x, 12);
    EXPECT_FLOAT_EQ(unit->Info().m_pos.x, 12);
}

TEST_F(MainCharacterTest, MoveReports_AtEntry_EveryFourTenthsOnAFixedGrid_AndAStopAtTheEnd) {
    Frame();
    sent.Clear();
    unit->Move({1, 0, 0});  // east
    std::vector<float> at;
    float start = -1;
    // Notes the time of each step in which the number of move reports grew, counted from the first
    // step, when the state is entered.
    for (int i = 0; i < 50; ++i) {  // 1.0 s
        const std::size_t before = Sent(14001).size();
        Frame();
        if (start < 0)
            start = Engine::Time::time();
        if (Sent(14001).size() > before)
            at.push_back(Engine::Time::time() - start);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0, 1e-4f);
    // The marks lie at 0.4 and 0.8 s from the start, and the report leaves one step later. Were
    // each wait counted from the last report, the next one would come at 0.84 s, outside the
    // tolerance.
    EXPECT_NEAR(at[1], 0.42f, 0.011f);
    EXPECT_NEAR(at[2], 0.82f, 0.011f);

    const auto moves = Sent(14001);
    // A world unit is 100,000 on the wire, so the tolerance of 1000 used for the predicted point
    // is a hundredth of a unit.
    const auto last = Parse<ProtoNetWorkMessage::c2gs_player_move>(moves.back());
    EXPECT_EQ(last.map_data_id(), 101);
    EXPECT_EQ(last.pos_z(), 0);
    EXPECT_EQ(last.time(), 5'000'000);
    // The predicted point is a second ahead, put on the mesh.
    EXPECT_NEAR(last.pos_infos().x() - last.pos_x(), 5 * 100000, 1000);
    // The predicted point carries a time 500 after the report's own, although it lies a full
    // second of travel, 5 units, ahead. Keep the two apart when changing either.
    EXPECT_EQ(last.pos_infos().time(), 5'000'500);
    unit->Stop();
    Frame();
    const auto stops = Sent(14003);
    ASSERT_EQ(stops.size(), 1u);
    const auto stop = Parse<ProtoNetWorkMessage::c2gs_player_stop_move>(stops[0]);
    EXPECT_EQ(stop.pos_x(), MainCharacterMoveState::ToWire(unit->Info().m_pos.x));
    // The wire swaps the axes: its y carries world z, and the height travels as z.
    EXPECT_EQ(stop.pos_y(), MainCharacterMoveState::ToWire(unit->Info().m_pos.z));
    EXPECT_NEAR(unit->Info().m_pos.x, 10, 0.15f);  // 1 s at speed 5
    // Only movement reports copy the position into the player's record.
    EXPECT_NEAR(GameGlobalData::instance().playerData().m_info.m_pos.x, last.pos_x() / 100000.0f, 1e-4f);
}

TEST_F(MainCharacterTest, MoveReports_TurnsOverThirtyDegreesSendAtOnce) {
    struct Row {
        const char* name;
        std::vector<float> turns;  // degrees, one per step
        int sentOnLast;
    };
    // The limit is exclusive and counted from the last reported heading: 30 degrees is silent, 31
    // sends. Two turns of 20 add up to 40, so the second one sends.
    const std::vector<Row> rows = {
        {"exactly 30", {30}, 0},
        {"31", {31}, 1},
        {"two of 20", {20, 20}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Ends the previous row's walk, so the next Move enters the state afresh and sends its
        // entry report before the record is cleared.
        unit->Stop();
        Frame();
        unit->Move({1, 0, 0});
        Frame();  // entry report
        Frame();
        sent.Clear();
        float angle = 0;
        int sentOnLast = 0;
        for (float turn : row.turns) {
            // Each turn is relative to the heading before it, so the angles are summed before the
            // stick direction is computed.
            angle += turn;
            const float r = angle * 3.14159265f / 180.0f;
            unit->Move({std::cos(r), std::sin(r), 0});
            const std::size_t before = Sent(14001).size();
            Frame();
            sentOnLast = static_cast<int>(Sent(14001).size() - before);
        }
        EXPECT_EQ(sentOnLast, row.sentOnLast);
        // The total equals the count on the last step, which proves the earlier steps of the row
        // sent nothing.
        EXPECT_EQ(Sent(14001).size(), static_cast<std::size_t>(row.sentOnLast));
    }
}

TEST_F(MainCharacterTest, MoveReports_ATurnPostponesTheNextTimedReport) {
    Frame();
    unit->Move({1, 0, 0});
    Frame();
    Frames(0.1f);
    const float r = 31 * 3.14159265f / 180.0f;
    unit->Move({std::cos(r), std::sin(r), 0});
    Frame();  // the turn's report
    sent.Clear();
    // The walk was entered 0.12 s earlier: five frames of the 0.1 s and the turn's own. The check
    // below subtracts that to get back to the clock's first start.
    const float turnAt = Engine::Time::time();
    float next = -1;
    // Looks for 0.8 s at most. If no report comes, next stays at -1 and the check below fails.
    for (int i = 0; i < 40 && next < 0; ++i) {
        Frame();
        if (!Sent(14001).empty())
            next = Engine::Time::time();
    }
    // The clock's start moved 0.25 s later: the timed mark at 0.4 s is now at 0.65 s.
    EXPECT_NEAR(next - (turnAt - 0.12f), 0.66f, 0.03f);
}

TEST_F(MainCharacterTest, WireValues_TruncateTowardsZero) {
    struct Row {
        float world;
        std::int32_t wire;
    };
    // 12.345678 times 100,000 is 1234567.8, cut to 1234567. The tiny negative is -1.9 and becomes
    // -1, where rounding down would give -2. A value too large for 32 bits and a NaN become 0,
    // since converting them directly is undefined in C++.
    for (const Row& row : {Row{12.345678f, 1234567}, Row{-0.000019f, -1}, Row{0, 0},
                           Row{-12.345678f, -1234567}, Row{1e9f, 0}, Row{NAN, 0}}) {
        SCOPED_TRACE(row.world);
        EXPECT_EQ(MainCharacterMoveState::ToWire(row.world), row.wire);
    }
}

TEST_F(MainCharacterTest, MoveReports_NoneInAMapChangeAfterATeleportOrAPush) {
    Frame();
    // The walk is still accepted during a map change, but it neither steps nor reports. Once the
    // flag drops, the same walk continues without a new Move.
    GameGlobalData::instance().mapData().set_m_isChangingMap(true);
    unit->Move({1, 0, 0});
    Frames(0.5f);
    EXPECT_TRUE(Sent(14001).empty());
    EXPECT_NEAR(object->transform()->position().x, 5, 1e-4f);  // no steps either
    GameGlobalData::instance().mapData().set_m_isChangingMap(false);
    Frame();
    EXPECT_FALSE(Sent(14001).empty());  // it goes on by itself

    sent.Clear();
    // Teleport writes the player's record itself, without waiting for a movement report to copy
    // the position there.
    unit->Teleport({20, 0, 35});
    EXPECT_EQ(object->transform()->position(), (Engine::Vector3{20, 0, 35}));
    EXPECT_EQ(GameGlobalData::instance().playerData().m_info.m_pos, (Engine::Vector3{20, 0, 35}));
    Frame();
    EXPECT_TRUE(Is(T::IDLE_STATE));
    EXPECT_TRUE(sent.Frames().empty());  // no stop report after the teleport

    unit->Move({1, 0, 0});
    Frame();
    // Cleared after the entry report, so a stop sent on leaving the walk for the push would show
    // up here.
    sent.Clear();
    unit->OnPushMove(3, {25, 0, 35}, 0);
    Frames(0.5f);
    EXPECT_TRUE(Is(T::PUSH_MOVE_STATE));
    EXPECT_TRUE(sent.Frames().empty());
}

TEST_F(MainCharacterTest, MoveReports_NoMeshPointAhead_AreSkipped_TheStopStillGoes) {
    Frame();
    // The unit stands on the mesh, but the point a second ahead is more than 6 off it.
    unit->Info().m_speed = 6;
    GameGlobalData::instance().playerData().m_info.m_pos = {};
    sent.Clear();
    unit->Teleport({39, 0, 20});
    Frame();
    unit->Move({1, 0, 0});
    // From x = 39 a speed of 30 puts the point at 69, which is 29 past the floor's edge at 40.
    // With speed 6 it would be 45, only 5 off and still within reach of the mesh.
    unit->Info().m_speed = 30;
    Frame();
    EXPECT_TRUE(Sent(14001).empty());
    unit->Stop();
    Frame();
    EXPECT_EQ(Sent(14003).size(), 1u);
}

TEST_F(MainCharacterTest, Move_StaysOnTheMeshAndOffItsEdges) {
    Frame();
    unit->Teleport({5, 0, 10});
    Frame();
    unit->Move({0, -1, 0});  // south, into the edge at z = 0
    // Three seconds at speed 5 cover 15 units, more than the 10 to the edge, so the unit has
    // surely come up against it.
    Frames(3.0f);
    const Engine::Vector3 p = object->transform()->position();
    auto edge = Engine::NavMesh::FindClosestEdge(p);
    ASSERT_TRUE(edge);
    // The unit keeps at least 0.1 from the border rather than standing on it; the small allowance
    // is for rounding.
    EXPECT_GE(edge->distance, 0.1f - 1e-3f);
    EXPECT_GT(p.z, 0.0f);
    // Into the block in the middle: stopped short of it.
    unit->Teleport({20, 0, 5});
    Frame();
    unit->Move({0, 1, 0});
    // The block's near side is at z = 15, 10 units from the start, so the walk lasts long enough
    // to be stopped by it.
    Frames(3.0f);
    EXPECT_LT(object->transform()->position().z, 15.0f);
    EXPECT_TRUE(Engine::NavMesh::SampleNearest(object->transform()->position(), 0.05f));
}

// A walk's leg ends on its corner however long the frame: a stride past it would leave the
// corner out of the walk's reach and carry the player on along the leg's heading. The stick has
// no such end.
TEST_F(MainCharacterTest, WalkTo_ALongFrameEndsTheLegOnItsCorner_TheStickWalksOn) {
    Frame();
    unit->Teleport({5, 0, 5});
    Frame();
    // The leg is 2 long, so its corner is at x = 7. The single long step would carry the unit to x
    // = 10 if the stride were not cut short.
    unit->WalkTo({1, 0, 0}, 2);
    world.Step(1, 1.0f);  // a stride of 5
    // A further second shows the walk is over and does not creep on from the corner.
    Frames(1.0f);
    EXPECT_NEAR(object->transform()->position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(object->transform()->position().z, 5.0f, 1e-3f);
    unit->Move({1, 0, 0});
    Frames(1.0f);
    EXPECT_GT(object->transform()->position().x, 10.0f);
}

TEST_F(MainCharacterTest, Move_AStuckBuffIdlesTheUnitAndSendsTheStop) {
    Frame();
    unit->Move({1, 0, 0});
    Frames(0.1f);
    // The place before the buff arrives; the step that sees the buff must not move the unit before
    // it goes idle.
    const float x = object->transform()->position().x;
    sent.Clear();
    MainCharacterBuffs::instance().Add(405101, 5, 5);
    Frame();
    EXPECT_TRUE(Is(T::IDLE_STATE));
    EXPECT_FLOAT_EQ(object->transform()->position().x, x);
    EXPECT_EQ(Sent(14003).size(), 1u);
    MainCharacterBuffs::instance().Clear();
}

TEST_F(MainCharacterTest, Death_ComesASecondAfterTheBlow_ARevivalInsideThatSecondCancelsIt) {
    Frame();
    // The mark is set at once and refuses Move straight away, while the dead state itself is
    // entered only a second later.
    unit->OnDead(0);
    EXPECT_TRUE(unit->m_dead);
    unit->Move({1, 0, 0});
    EXPECT_FALSE(unit->m_fsmMachine.GetNextState());
    Frames(0.5f);
    unit->Alive();
    EXPECT_FALSE(unit->m_dead);
    // Together with the half second before, this passes the full second, so a death timer that
    // survived the revival would have fired by now.
    Frames(1.0f);
    EXPECT_TRUE(Is(T::IDLE_STATE));

    unit->OnDead(0);
    Frames(1.1f);
    EXPECT_TRUE(Is(T::DEAD_STATE));
    // This time the dead state is current, so the revival has to ask for idle as well as clear the
    // mark.
    unit->Alive();
    Frame();
    EXPECT_TRUE(Is(T::IDLE_STATE));
    EXPECT_FALSE(unit->m_dead);
}

TEST_F(MainCharacterTest, DeathTimer_OfADestroyedUnitDoesNothing) {
    Frame();
    unit->OnDead(0);
    // The object goes while the death timer is still waiting. The frames after it run past the
    // second, so the timer must notice that its unit is gone.
    Engine::DestroyNow(object);
    Frames(1.5f);  // no crash, nothing to call
    SUCCEED();
}

namespace {
// Records what the two events deliver. It is registered by address, so it has to be removed from
// both events before it goes out of scope.
struct SafeAreaHeard {
    std::vector<std::string> hints;
    std::vector<bool> flags;
    void Hint(const std::string& t) { hints.push_back(t); }
    void Flag(bool b) { flags.push_back(b); }
};

// Builds one area as XML: a rectangle from x0 to x1 with z from 0 to 10. The corners are listed
// around the outline, so the polygon does not cross itself.
std::string Area(int type, int x0, int x1) {
    std::string corners;
    for (const auto& [x, z] : {std::pair{x0, 0}, std::pair{x1, 0}, std::pair{x1, 10}, std::pair{x0, 10}})
        corners += "<position><x value=\"" + std::to_string(x) + "\"/><y value=\"0\"/><z value=\"" +
                   std::to_string(z) + "\"/></position>";
    return "<area areainfotype=\"" + std::to_string(type) + "\">" + corners + "</area>";
}
}  // namespace

// A safe area, a red village and a red village's safe area side by side: the first check records
// where the player stands without a word; each crossing then floats its hint and turns the map's
// flag once; a red village is no refuge; the height never counts.
TEST_F(MainCharacterTest, SafeArea_FirstCheckSilent_EachCrossingToldOnce_RedVillageNoRefuge) {
    XmlConfigMap config;
    // Three areas with gaps between them: type 0 covers x 0 to 10, type 2 covers 20 to 30 and type
    // 1 covers 40 to 50. Types 0 and 1 count as safe, type 2 does not.
    config.Load("<map><sections><safeareadef class=\"SafeAreaDef\">" + Area(0, 0, 10) + Area(2, 20, 30) +
                Area(1, 40, 50) + "</safeareadef></sections></map>");
    // The map data keeps a pointer to this local object, so it is set back to null at the end,
    // before the object is destroyed.
    GameGlobalData::instance().mapData().m_mapData = &config;
    SafeAreaHeard heard;
    UIEM::instance().AddEvent(UIEventEnum::NewMessage, &heard, &SafeAreaHeard::Hint);
    UIEM::instance().AddEvent(UIEventEnum::MapFlag, &heard, &SafeAreaHeard::Flag);
    PlayerData& player = GameGlobalData::instance().playerData();
    unit->Info().m_pos = {5, 0, 5};
    // The argument marks the first check: both records take on the state, but neither event is
    // raised although the unit stands in a safe area.
    unit->CheckInSafe(true);
    EXPECT_TRUE(unit->Info().m_bInSafeArea);
    EXPECT_TRUE(player.m_info.m_bInSafeArea);
    EXPECT_TRUE(heard.hints.empty());
    EXPECT_TRUE(heard.flags.empty());
    struct Step {
        const char* what;
        Engine::Vector3 at;
        bool safe;
        const char* hint;  // null: nothing said
    };
    // Only a change of the flag speaks. Going from x = 15 to the red village at 25 stays unsafe,
    // and going from 45 straight back to 5 stays safe, so both are silent.
    for (const Step& c : {Step{"out of the safe area", {15, 0, 5}, false, "300001002"},
                          Step{"on outside", {16, 0, 5}, false, nullptr},
                          Step{"into the red village", {25, 0, 5}, false, nullptr},
                          Step{"into its safe area", {45, 0, 5}, true, "300001001"},
                          Step{"higher up, still inside", {45, 30, 5}, true, nullptr},
                          Step{"back to the first, never outside", {5, 0, 5}, true, nullptr}}) {
        SCOPED_TRACE(c.what);
        // Empties the lists in place. The object keeps its address, so the registrations remain
        // valid.
        heard = {};
        unit->Info().m_pos = c.at;
        unit->CheckInSafe(false);
        EXPECT_EQ(unit->Info().m_bInSafeArea, c.safe);
        EXPECT_EQ(player.m_info.m_bInSafeArea, c.safe);
        EXPECT_EQ(heard.hints, c.hint ? std::vector<std::string>{c.hint} : std::vector<std::string>{});
        EXPECT_EQ(heard.flags, c.hint ? std::vector<bool>{c.safe} : std::vector<bool>{});
    }
    UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, &heard, &SafeAreaHeard::Hint);
    UIEM::instance().RemoveEvent(UIEventEnum::MapFlag, &heard, &SafeAreaHeard::Flag);
    GameGlobalData::instance().mapData().m_mapData = nullptr;
}

TEST_F(MainCharacterTest, Poison_EachMeshGetsItsOwnColourBack_Invisibility_DeadAtMapLoad) {
    Frame();
    // The third colour equals the poison tint itself, so that mesh has no distinct original for
    // the restore to find.
    const Engine::Vector4 colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 200.0f / 255.0f, 0, 1}};
    std::vector<Engine::SkinnedMeshRenderer*> meshes;
    for (const Engine::Vector4& c : colours) {
        Engine::SceneObject* part = Engine::SceneObject::Create("part");
        // The parts hang under the unit because the state change colours the meshes it finds on
        // the unit.
        part->transform()->SetParent(object->transform());
        auto* render = part->AddComponent<Engine::SkinnedMeshRenderer>();
        render->material().SetVector("_Color", c);
        meshes.push_back(render);
    }
    const Engine::Vector4 base{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1};
    unit->SwitchState(GameDefaultSet::POISON_STATE);
    for (auto* m : meshes)
        EXPECT_EQ(m->material().GetVector("_Color"), colours[2]);
    // Acting twice on the same bit would store the green tint as each mesh's original, and the
    // real colours would be lost.
    unit->SwitchState(GameDefaultSet::POISON_STATE);  // unchanged bit: nothing replayed
    unit->SwitchState(0);
    EXPECT_EQ(meshes[0]->material().GetVector("_Color"), colours[0]);
    EXPECT_EQ(meshes[1]->material().GetVector("_Color"), colours[1]);
    // A mesh that already wore the tint gets the plain grey base instead, or it would stay green
    // after the poison has ended.
    EXPECT_EQ(meshes[2]->material().GetVector("_Color"), base);  // it was the tint already

    unit->SwitchState(GameDefaultSet::INVISIBLE_STATE);
    unit->SwitchState(GameDefaultSet::INVISIBLE_STATE);
    // Invisibility changes the alpha, held in w: 0.2 while hidden and back to 1 afterwards.
    EXPECT_FLOAT_EQ(meshes[0]->material().GetVector("_Color").w, 0.2f);
    unit->SwitchState(0);
    EXPECT_FLOAT_EQ(meshes[0]->material().GetVector("_Color").w, 1.0f);

    // The map has loaded and the server holds the player dead.
    unit->SwitchStateWhenStart(GameDefaultSet::DEAD_STATE);
    EXPECT_TRUE(unit->m_dead);
    Frame();
    EXPECT_TRUE(Is(T::DEAD_STATE));
    unit->SwitchStateWhenStart(GameDefaultSet::DEAD_STATE);
    EXPECT_EQ(unit->m_fsmMachine.GetNextState(), nullptr);  // already dead: no second request
}

TEST_F(MainCharacterTest, Cast_ReportsAtTheDelayedServerTime_EndsAfterTheScaledTime_ShowsOnce) {
    Frame();
    unit->Info().m_ID = 77;
    unit->Info().m_attackSpeedPer = 0.9f;
    SkillDef skill;
    skill.m_id = 1201;
    // In milliseconds. The attack speed factor scales it: 800 times 0.9 is 720, so the cast lasts
    // 0.72 s.
    skill.m_animatingCD = 800;
    skill.m_effectType = 2;
    sent.Clear();
    auto cast = std::make_shared<MainCharacterSkillState>(skill, 55, std::nullopt, false);
    unit->m_fsmMachine.NextState(cast);
    Frame();
    const float enteredAt = Engine::Time::time();
    const auto reports = Sent(12017);
    ASSERT_EQ(reports.size(), 1u);
    const auto report = Parse<ProtoNetWorkMessage::c2gs_use_skill>(reports[0]);
    EXPECT_EQ(report.skill_id(), 1201);
    EXPECT_EQ(report.targetid(), 55);
    // The report is dated 300 before the server clock. The same time, together with the caster's
    // id, is the key of the entry in the check manager, so both must use one value.
    EXPECT_EQ(report.time(), 5'000'000 - 300);
    EXPECT_TRUE(SkillUseCheckManager::instance().IsUsed(77, 5'000'000 - 300));
    // The joystick does not break a cast.
    unit->Move({1, 0, 0});
    EXPECT_EQ(unit->m_fsmMachine.GetNextState(), nullptr);

    unit->OnEvent("SkillCast|Hit");
    EXPECT_TRUE(SkillUseCheckManager::instance().IsShown(77, 5'000'000 - 300));
    // Reset by hand after the hit showed it, so that a second showing at the cast's end would be
    // seen.
    SkillUseCheckManager::instance().Find(77, 5'000'000 - 300)->m_show = false;
    float endedAt = -1;
    for (int i = 0; i < 60 && endedAt < 0; ++i) {
        Frame();
        if (Is(T::FIGHT_IDLE_STATE))
            endedAt = Engine::Time::time();
    }
    // 0.8 s at factor 0.9: over after 0.72 s, FightIdle on the next step.
    EXPECT_NEAR(endedAt - enteredAt, 0.74f, 0.021f);
    EXPECT_FALSE(SkillUseCheckManager::instance().IsShown(
        77, 5'000'000 - 300));  // once, at the hit: not again at the end

    // A targeted cast left before its hit frame reports the hit moment as it goes.
    WinMain::PinServerTime(6'000'000);
    // The new pinned time gives this cast a key of its own, 5,999,700, separate from the entry of
    // the first cast.
    unit->m_fsmMachine.NextState(std::make_shared<MainCharacterSkillState>(skill, 55, std::nullopt, false));
    Frame();
    unit->OnHit(3);  // refused during a cast
    EXPECT_EQ(unit->m_fsmMachine.GetNextState(), nullptr);
    // Unlike a hit, a push may replace a cast. Leaving the state before its hit frame must still
    // mark the entry as shown.
    unit->OnPushMove(3, {8, 0, 5}, 0);
    Frame();
    EXPECT_TRUE(SkillUseCheckManager::instance().IsShown(77, 6'000'000 - 300));
}

TEST_F(MainCharacterTest, Cast_SubstituteWithATargetPlaysTheOtherSkill_DashSlidesFromTheEntryPoint) {
    Frame();
    SkillDef pressed;
    pressed.m_id = 100;
    SkillDef other;
    other.m_id = 200;
    // Five seconds, so the cast outlasts the slide and its end cannot disturb the positions
    // measured below.
    other.m_animatingCD = 5000;
    MainCharacterBuffs::instance().Add(MainCharacterSkillState::kSubstituteBuff, 5, 5);
    // The choice falls in the constructor: with the buff, a target and a substitute, skill 200 is
    // played and the buff is used up, even before the state is entered.
    auto withTarget = std::make_shared<MainCharacterSkillState>(pressed, 9, other, true);
    EXPECT_EQ(withTarget->m_sd.m_id, 200);
    EXPECT_FALSE(MainCharacterBuffs::instance().HaveBuff(MainCharacterSkillState::kSubstituteBuff));
    MainCharacterBuffs::instance().Add(MainCharacterSkillState::kSubstituteBuff, 5, 5);
    // Target id 0 means no target, so the pressed skill stays and the buff is kept for a later
    // cast.
    auto noTarget = std::make_shared<MainCharacterSkillState>(pressed, 0, other, true);
    EXPECT_EQ(noTarget->m_sd.m_id, 100);
    EXPECT_TRUE(MainCharacterBuffs::instance().HaveBuff(MainCharacterSkillState::kSubstituteBuff));
    MainCharacterBuffs::instance().Clear();

    sent.Clear();
    unit->m_fsmMachine.NextState(withTarget);
    Frame();
    // The server is told the skill that was pressed, 100, although the state plays 200.
    EXPECT_EQ(Parse<ProtoNetWorkMessage::c2gs_use_skill>(Sent(12017).at(0)).skill_id(), 100);
    Frames(0.1f);
    // The slide starts from where the cast began, x = 5, towards 9. After a quarter of its 0.4 s
    // the unit is halfway, near x = 7.
    unit->OnSkillMove({9, 0, 5}, 0);
    Frames(0.1f);
    // sqrt(0.1 / 0.4) = a half of the way from where the cast began.
    EXPECT_NEAR(object->transform()->position().x, 7, 0.3f);
    Frames(0.4f);
    EXPECT_NEAR(object->transform()->position().x, 9, 1e-4f);
}

namespace {

struct SkillUseHeard {
    std::vector<std::string> hints;
    std::vector<float> cooldowns;
    void Hint(const std::string& t) { hints.push_back(t); }
    // The parameters follow the event's argument list; only the cooldown is kept.
    void Use(std::int32_t index, float cd, bool) {
        (void)index;
        cooldowns.push_back(cd);
    }
};

}  // namespace

TEST_F(MainCharacterTest, SkillUse_MpTargetsAndTheChase) {
    SkillUseHeard heard;
    UIEM::instance().AddEvent(UIEventEnum::NewMessage, &heard, &SkillUseHeard::Hint);
    UIEM::instance().AddEvent(UIEventEnum::SkillUse, &heard, &SkillUseHeard::Use);
    Frame();
    unit->Info().m_ID = 77;
    unit->Info().m_MP = 30;
    // Builds a skill from the few fields these cases depend on. The cooldown is 1000 for each, the
    // value the SkillUse event must deliver.
    const auto make = [](int id, int mp, int targetType, int effectType, int distance) {
        SkillDef d;
        d.m_id = id;
        d.m_mp = mp;
        d.m_targetType = targetType;
        d.m_effectType = effectType;
        d.m_distance = distance;
        d.m_cd = 1000;
        return Skill(d);
    };
    // Tells two cases apart: an empty result means no cast is pending, while 0 means a cast that
    // has no target.
    const auto castTarget = [&]() -> std::optional<std::int64_t> {
        auto cast = std::dynamic_pointer_cast<MainCharacterSkillState>(unit->m_fsmMachine.GetNextState());
        if (!cast)
            return std::nullopt;
        return cast->m_targetID;
    };
    // Equal MP is enough; one point more is not.
    Skill equal = make(10, 30, 0, 0, 5);
    unit->Skill(&equal, 2);
    EXPECT_EQ(castTarget(), std::optional<std::int64_t>(0));
    EXPECT_EQ(heard.cooldowns, std::vector<float>{1000.0f});
    // The cooldown starts with the request, before any step has made the cast current.
    EXPECT_TRUE(equal.IsCooling());
    unit->m_fsmMachine.NextState(nullptr);
    Skill dear = make(11, 31, 0, 0, 5);
    unit->Skill(&dear, 2);
    EXPECT_FALSE(castTarget());
    EXPECT_EQ(heard.hints, std::vector<std::string>{"MP不足"});

    // No selection and no monster near: by the skill's effect type.
    struct Row {
        int effectType;
        std::optional<std::int64_t> target;
    };
    // Types 2 and 4 cast without a target, type 5 falls back to the caster's own id 77, and types
    // 3 and 7 are refused.
    for (const Row& row : {Row{2, 0}, Row{4, 0}, Row{5, 77}, Row{3, std::nullopt}, Row{7, std::nullopt}}) {
        SCOPED_TRACE(row.effectType);
        unit->m_fsmMachine.NextState(nullptr);
        unit->mCurrentSkillDef = nullptr;
        Skill enemy = make(20 + row.effectType, 0, 2, row.effectType, 5);
        unit->Skill(&enemy, 3);
        EXPECT_EQ(castTarget(), row.target);
        // A refused one stays remembered for the retry.
        EXPECT_EQ(unit->mCurrentSkillDef == &enemy, !row.target.has_value());
        // The controller may hold the address of a skill that lives only for this pass of the
        // loop, so it is dropped before that skill is destroyed.
        unit->mCurrentSkillDef = nullptr;
    }

    // A monster 4.5 away and a reach of 4.0: no cast, the chase starts; within reach it casts.
    unit->m_fsmMachine.NextState(nullptr);
    auto* monster = OrrinCommon::GameUnitCreater::CreateGameUnit<MonsterBase>();
    monster->Info().m_ID = 900;
    monster->Info().m_objType = eObjectType::NTYPE_MONSTER;
    monster->transform()->set_position({9.5f, 0, 5});
    GameGlobalData::instance().set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(monster));
    // The skill's distance of 5 gives a reach of 4.0. The monster stands at x = 9.5, 4.5 away from
    // the unit, so the cast has to wait.
    Skill strike = make(30, 0, 2, 0, 5);
    unit->Skill(&strike, 4);
    EXPECT_FALSE(castTarget());
    ASSERT_TRUE(unit->mskillDefinfo);
    EXPECT_EQ(unit->mCurrentSkillDef, &strike);
    // The request to auto play comes from a later frame, not from the skill call itself, and
    // passes on the skill's distance of 5.
    Frames(0.3f);
    EXPECT_EQ(AutoRealize::instance().cm_Distance, 5);  // auto play is asked to walk up
    // Now 3.9 away and inside the reach. The attack event retries the remembered skill, which
    // casts at monster 900 and ends the chase.
    monster->transform()->set_position({8.9f, 0, 5});
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Auto_Attack);
    EXPECT_EQ(castTarget(), std::optional<std::int64_t>(900));
    EXPECT_FALSE(unit->mskillDefinfo);
    EXPECT_GT(unit->Info().m_dir.x, 0.99f);  // turned towards the target
    // The selection is global, so it is emptied for later tests; the listeners go too, as they
    // point at a local object.
    GameGlobalData::instance().set_m_seleteChatacter({});
    UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, &heard, &SkillUseHeard::Hint);
    UIEM::instance().RemoveEvent(UIEventEnum::SkillUse, &heard, &SkillUseHeard::Use);
}

TEST_F(MainCharacterTest, Garment_CastleBeatsFashionBeatsModelBeatsDefault) {
    {
        TableWriter w;
        SbkEquipmentDef castle;
        // The castle row holds one list for career 1, of which the first name is expected here,
        // and a single name for career 2.
        castle.m_id = 61;
        castle.m_zSMesh = "Castle_ZS_M;Castle_ZS_F";
        castle.m_fSMesh = "Castle_FS";
        castle.SavePublicData(w);
        SbkEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
    }
    {
        TableWriter w;
        NewFashionDef coat;
        coat.m_iD = 7;
        coat.m_zSFashionMesh = "Coat_A;Coat_B";
        coat.m_fSFashionMesh = "Coat_Mage";
        coat.SavePublicData(w);
        NewFashionDef hat;
        hat.m_iD = 8;
        hat.m_zSFashionMesh = "Hat_A;Hat_B";
        hat.SavePublicData(w);
        NewFashionDefManagerInstance::instance().LoadBytes(w.Take());
    }
    PlayerData& player = GameGlobalData::instance().playerData();
    // Part 2 is the garment and part 3 the helmet. The show type picks a name from the list,
    // counted from 0.
    const auto fashion = [](int id, int part, int show) {
        ProtoNetWorkMessage::fashion_info f;
        f.set_fashion_id(id);
        f.set_part(part);
        f.set_show_type(show);
        return f;
    };
    struct Row {
        const char* name;
        int career;
        bool castleWorn;
        int coatShow;  // -1: no garment fashion
        std::string model;
        std::string garment;
        std::string helmet;
    };
    // With show type 1 the list "Coat_A;Coat_B" gives "Coat_B". Show type 2 takes the whole first
    // list as one name, even for career 2, whose own list holds "Coat_Mage".
    const std::vector<Row> rows = {
        {"castle worn beats the fashion", 1, true, 0, "Body", "Castle_ZS_M", "Helmet_Fasion_TY_ChengZhu"},
        {"castle of the mage", 2, true, -1, "", "Castle_FS", "Helmet_Fasion_TY_ChengZhu"},
        {"fashion by career and show type", 1, false, 1, "Body", "Coat_B", "Hat_B"},
        {"show type 2 takes the first list whole", 2, false, 2, "Body", "Coat_A;Coat_B", "Hat_B"},
        {"the record's model", 1, false, -1, "Body", "Body", "Hat_B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The career goes into both records: HelmetName is static and cannot see the unit, so it
        // has to work from global data.
        player.m_info.m_career = row.career;
        unit->Info().m_career = row.career;
        unit->Info().m_modelName = row.model;
        player.m_sbkEquips.clear();
        auto castle = std::make_shared<ProtoNetWorkMessage::sbk_equip>();
        castle->set_part(2);
        castle->set_id(61);
        player.m_sbkEquips.push_back(castle);
        // The castle garment is in the list for every row; this flag alone decides whether it
        // counts as worn.
        player.m_sbk_ClothIsEquip = row.castleWorn ? 1 : 0;
        player.m_fashionList.clear();
        if (row.coatShow >= 0)
            player.m_fashionList.push_back(fashion(7, 2, row.coatShow));
        player.m_fashionList.push_back(fashion(8, 3, 1));
        EXPECT_EQ(unit->GarmentName(), row.garment);
        EXPECT_EQ(MainCharacterController::HelmetName(), row.helmet);
    }
    // A list shorter than the index shows nothing rather than another part.
    EXPECT_EQ(MainCharacterController::FashionPartMesh(fashion(8, 3, 5)), "");
}

// The player's own worn wing fashion dresses the world model's wing, in its show type's look;
// without one the wing of the record's rank shows.
TEST_F(MainCharacterTest, OwnWing_WornWingFashionDressesIt) {
    {
        TableWriter w;
        WingDef wing;
        wing.m_id = 3;
        wing.m_meshName = "Wing_Rank3";
        wing.SavePublicData(w);
        WingDefManagerInstance::instance().LoadBytes(w.Take());
    }
    {
        TableWriter w;
        NewFashionDef look;
        look.m_iD = 9;
        look.m_zSFashionMesh = "Wing_Fashion_A;Wing_Fashion_B";
        look.SavePublicData(w);
        NewFashionDefManagerInstance::instance().LoadBytes(w.Take());
    }
    Frame();
    // Selects the row with id 3, whose mesh is the fallback while no wing fashion is worn.
    unit->Info().m_wings = 3;
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_fashionList.clear();
    unit->CreateWing();
    ASSERT_TRUE(unit->m_wing);
    EXPECT_EQ(unit->m_wing->m_resourceName, "Wing_Rank3");
    ProtoNetWorkMessage::fashion_info worn;
    worn.set_fashion_id(9);
    // Part 4 marks a wing, and show type 1 takes the second name of the list.
    worn.set_part(4);
    worn.set_show_type(1);
    player.m_fashionList.push_back(worn);
    // The list alone changes nothing; CreateWing must run again to replace the wing with one that
    // has the new mesh name.
    unit->CreateWing();
    ASSERT_TRUE(unit->m_wing);
    EXPECT_EQ(unit->m_wing->m_resourceName, "Wing_Fashion_B");
    player.m_fashionList.clear();
}

TEST_F(MainCharacterTest, MapLight_FromTheMapsLightSetting) {
    struct Row {
        int needLight;
        std::string param;
        bool on;
        float height;
        Engine::Color colour;
    };
    // The setting is split at semicolons. A height that is no number becomes 0 and an incomplete
    // colour becomes white, but with only three fields there is no light at all. The last row has
    // a full setting with the switch off.
    const std::vector<Row> rows = {
        {1, "10;5;3;255,200,100", true, 3, {1, 200.0f / 255.0f, 100.0f / 255.0f, 1}},
        {1, "10;5;x;9", true, 0, {1, 1, 1, 1}},
        {1, "10;5;3", false, 0, {}},
        {0, "10;5;3;255,200,100", false, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.param);
        TableWriter w;
        MapDef map;
        map.m_id = 101;
        map.m_needLight = row.needLight;
        map.m_needLightParam = row.param;
        map.SavePublicData(w);
        MapDefManagerInstance::instance().LoadBytes(w.Take());
        // Each row reloads the table for map 101 and then reports a scene change, which makes the
        // unit read the setting again.
        unit->OnScenceChanged();
        Engine::Light* light = unit->m_Light.Get();
        if (!row.on) {
            // A light may remain from the rows before, so being switched off is as good as never
            // having been made.
            EXPECT_TRUE(!light || !light->enabled());
            continue;
        }
        ASSERT_NE(light, nullptr);
        EXPECT_TRUE(light->enabled());
        EXPECT_EQ(light->type, Engine::Light::Type::Point);
        // Range and strength are the same for both lit rows and do not match the 10 and 5 that
        // open the setting.
        EXPECT_FLOAT_EQ(light->range, 2.8f);
        EXPECT_FLOAT_EQ(light->intensity, 2.5f);
        EXPECT_FLOAT_EQ(light->transform()->localPosition().y, row.height);
        EXPECT_FLOAT_EQ(light->color.g, row.colour.g);
        EXPECT_FLOAT_EQ(light->color.b, row.colour.b);
    }
}

// A weapon wielded or put away, and a helmet fashion put on or off, change the loaded body's
// weapon and helmet at once, without loading the body anew.
TEST_F(MainCharacterTest, WeaponAndHelmetChanges_ReDressTheLoadedBody) {
    {
        TableWriter w;
        ItemDef sword;
        sword.m_id = 10010004;
        sword.m_equipMesh = "WQ_LV01_JingGang";
        sword.SavePublicData(w);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    {
        TableWriter w;
        NewFashionDef hat;
        hat.m_iD = 8;
        hat.m_zSFashionMesh = "Hat_A;Hat_B";
        hat.SavePublicData(w);
        NewFashionDefManagerInstance::instance().LoadBytes(w.Take());
    }
    PlayerData& player = GameGlobalData::instance().playerData();
    // Castle clothing and fashions would come before the record's own items, so both are cleared
    // to leave the weapon id and the hat as the only sources.
    player.m_fashionList.clear();
    player.m_sbk_ClothIsEquip = 0;
    player.m_sbk_WeaponIsEquip = 0;
    unit->Info().m_weaponConfigID = 0;
    std::string error;
    // The two attributes name child objects of the body, and the weapon and the helmet are hung on
    // these bones.
    auto prefab = Engine::Prefab::Parse("Models/Body", "Models/Body.xml",
                                        "<Object name=\"Body\"><PlayerMeshControl m_weaponBone=\"Bone\" "
                                        "m_heltmetBone=\"Head\"/><Object name=\"Bone\"/><Object "
                                        "name=\"Head\"/></Object>",
                                        error);
    ASSERT_TRUE(prefab) << error;
    Engine::SceneObject* model = prefab->Instantiate();
    model->transform()->SetParent(unit->transform(), false);
    auto* mesh = model->GetComponent<PlayerMeshControl>();
    unit->set_MeshController(mesh);
    unit->SetClothesOver(true, model);
    ASSERT_EQ(mesh->weapon(), nullptr) << "empty-handed";
    ASSERT_EQ(mesh->heltmet(), nullptr);

    unit->Info().m_weaponConfigID = 10010004;
    // Changing the id in the record does nothing by itself; the event makes the unit dress the
    // body it already has.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerWeaponChange);
    ASSERT_NE(mesh->weapon(), nullptr) << "the wielded sword";
    EXPECT_EQ(mesh->weapon()->m_resourceName, "WQ_LV01_JingGang");
    EXPECT_TRUE(mesh->weapon()->IsMainPlayer);
    // An id of 0 means empty hands, so the same event has to remove the sword again.
    unit->Info().m_weaponConfigID = 0;
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerWeaponChange);
    EXPECT_EQ(mesh->weapon(), nullptr) << "put away";

    ProtoNetWorkMessage::fashion_info hat;
    hat.set_fashion_id(8);
    hat.set_part(3);
    // The second name of "Hat_A;Hat_B" is expected, as the index counts from 0.
    hat.set_show_type(1);
    player.m_fashionList.push_back(hat);
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerHeltMetChange);
    ASSERT_NE(mesh->heltmet(), nullptr) << "the helmet fashion put on";
    EXPECT_EQ(mesh->heltmet()->m_resourceName, "Hat_B");
    // With no helmet fashion left and no castle clothing worn, the event must take the helmet off.
    player.m_fashionList.clear();
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerHeltMetChange);
    EXPECT_EQ(mesh->heltmet(), nullptr) << "taken off";
}

// The loaded body takes the worn weapon's mesh with its strong level and star value (its own
// star plus ten per quality), marked as the own weapon; a weapon id without a row hangs nothing.
TEST_F(MainCharacterTest, LoadedBody_HangsTheWornWeaponWithItsStrongLevelAndStars) {
    TableWriter w;
    ItemDef sword;
    sword.m_id = 10010001;
    sword.m_equipMesh = "WQ_LV01_MuJian";
    sword.SavePublicData(w);
    ItemDefManagerInstance::instance().LoadBytes(w.Take());
    PlayerData& player = GameGlobalData::instance().playerData();
    auto worn = std::make_shared<Item>();
    worn->m_strongLevel = 3;
    // The star value shown is the item's own 2 plus 10 times its quality of 1, which makes 12.
    worn->m_equipStart = 2;
    worn->m_equipQuality = 1;
    player.m_equips.GetEquipMent(EquipPart::Weapon)->m_Item = worn;
    // The same item stays in the slot for both ids, so with 999 only the lacking table row can
    // explain the empty hand.
    for (const std::int32_t weaponId : {10010001, 999}) {
        SCOPED_TRACE(weaponId);
        unit->Info().m_weaponConfigID = weaponId;
        std::string error;
        auto prefab = Engine::Prefab::Parse("Models/Body", "Models/Body.xml",
                                            "<Object name=\"Body\"><PlayerMeshControl "
                                            "m_weaponBone=\"Bone\"/><Object name=\"Bone\"/></Object>",
                                            error);
        ASSERT_TRUE(prefab) << error;
        Engine::SceneObject* model = prefab->Instantiate();
        model->transform()->SetParent(unit->transform(), false);
        auto* mesh = model->GetComponent<PlayerMeshControl>();
        // Each pass brings a new body. The controller is pointed at it first, so the weapon is
        // hung on this model and not on the one from the pass before.
        unit->set_MeshController(mesh);
        unit->SetClothesOver(true, model);
        Weapon* weapon = mesh->weapon();
        if (weaponId == 999) {
            EXPECT_EQ(weapon, nullptr);
            continue;
        }
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->m_resourceName, "WQ_LV01_MuJian");
        EXPECT_EQ(weapon->m_level, 3);
        EXPECT_EQ(weapon->m_start, 12);
        EXPECT_TRUE(weapon->IsMainPlayer);
    }
    // The equipment belongs to the global player data, so the slot is emptied for the tests that
    // follow.
    player.m_equips.GetEquipMent(EquipPart::Weapon)->m_Item.reset();
}
