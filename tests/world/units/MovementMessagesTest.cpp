/*
 * Feeds server movement messages to players, monsters and NPCs, and checks the state each unit
 * enters and where it ends up. A test brings a unit into view with a look message, finds it
 * through its manager, delivers moves, stops, syncs or teleports, and runs frames so that its
 * states advance. The last two tests leave NPCs standing and time their idle moods instead. The
 * managers, the map type and the pinned server time are shared between tests, so a value left
 * behind would reach the next one. Wire coordinates are whole numbers, 100000 to one world unit.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/NpcDefManager.h"
#include "config/XmlConfigMapData.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "net/MessageProcesser.h"
#include "platform/Animator.h"
#include "platform/Prefab.h"
#include "platform/Transform.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/model/Task.h"
#include "world/auto/AutoPick.h"
#include "world/player/MainCharacter.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MonsterManager.h"
#include "world/units/NpcManager.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitProcessers.h"
#include "world/units/UnitTestSupport.h"

namespace {

using namespace NetWorkMessage;

class MovementMessagesTest : public UnitTest {
protected:
    // The map type is static and outlives the fixture. Restoring it here also covers a test that
    // ends early, which would otherwise leave later tests on a map where player moves are dropped.
    void TearDown() override {
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        UnitTest::TearDown();
    }
    // The target goes into the nested pos_infos in wire units: x = 1'000'000 asks for a walk to 10
    // world units.
    static ProtoNetWorkMessage::gs2c_player_move MoveTo(std::int64_t id, int x) {
        ProtoNetWorkMessage::gs2c_player_move move;
        move.set_player_id(id);
        move.mutable_pos_infos()->set_x(x);
        return move;
    }
    // Unlike a move, a sync carries its place in the flat pos_x field: 300'000 puts the unit at x
    // = 3.
    static ProtoNetWorkMessage::gs2c_player_sync_pos SyncTo(std::int64_t id, int x) {
        ProtoNetWorkMessage::gs2c_player_sync_pos sync;
        sync.set_player_id(id);
        sync.set_pos_x(x);
        return sync;
    }
};

TEST_F(MovementMessagesTest, FightLandDropsMoves_SyncStillPlaces_OwnIdOnlySyncs) {
    Deliver<Processergs2c_look_info_player>(PlayerLook(5));
    PlayerBase* other = PlayerManager::instance().Find(5);
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    // Id 1 is what ties the messages for player 1 further down to this character; the other player
    // has id 5.
    character->m_control->Info().m_ID = 1;
    Frame();

    SceneHelper::s_currentMapType = Map_Type::FightLand;
    Deliver<ProcessergS2c_player_move>(MoveTo(5, 1'000'000));
    // A move that was taken would have left a state here, so null shows that the message was
    // dropped on delivery.
    EXPECT_EQ(other->m_moveState, nullptr);
    Deliver<Processergs2c_player_sync_pos>(SyncTo(5, 300'000));
    EXPECT_FLOAT_EQ(other->transform()->position().x, 3);
    SceneHelper::s_currentMapType = Map_Type::Map_Type_None;

    Deliver<ProcessergS2c_player_move>(MoveTo(1, 1'000'000));  // the own unit is not driven here
    Deliver<Processergs2c_player_sync_pos>(SyncTo(1, 200'000));
    // 200'000 on the wire is x = 2. The scene transform and the character's record hold the place
    // separately, so both are checked.
    EXPECT_FLOAT_EQ(own->transform()->position().x, 2);
    EXPECT_FLOAT_EQ(character->m_control->Info().m_pos.x, 2);
}

TEST_F(MovementMessagesTest, MonsterStop_NearStandsAtOnce_FarQueuesIdleAndSnaps) {
    // The two distances lie on either side of the limit between a near and a far stop. At 0.5 the
    // monster stays where it is, at 3 it is put at the place the server names.
    for (const float off : {0.5f, 3.0f}) {
        Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
        MonsterBase* m = MonsterManager::instance().Find(2);
        Frame();
        ProtoNetWorkMessage::gs2c_monster_move_info move;
        move.set_id(2);
        // 10'000'000 is 100 world units away, so the monster is still walking when the stop
        // arrives.
        move.mutable_pos_infos()->set_x(10'000'000);
        Deliver<Processergs2c_monster_move_info>(move);
        Frame();
        Frame();
        ASSERT_TRUE(m->IsState(CharacterStateType::MOVE_STATE));
        // Read only after the walk has begun, because the stop has to be a known distance from
        // where the monster really is.
        const float at = m->transform()->position().x;
        ProtoNetWorkMessage::gs2c_monster_stop_move stop;
        stop.set_id(2);
        // The cast drops what is finer than one wire unit. With the monster at 1.2, a near stop is
        // sent as about 170000; the tolerances of the checks below absorb the rounding.
        stop.set_pos_x(static_cast<int>((at + off) * 100000));
        Deliver<Processergs2c_monster_stop_move>(stop);
        if (off < 1) {
            EXPECT_TRUE(m->IsNextState(CharacterStateType::IDLE_STATE));
            Frame();
            // The position stays at the place reached before the stop, not half a unit further on
            // where the server put it.
            EXPECT_NEAR(m->transform()->position().x, at, 1e-4f);
        } else {
            // The far stop is checked with the server clock one step further on and two frames
            // run, unlike the near one, whose idle state is already next before any frame.
            WinMain::PinServerTime(1'000'001);
            Frame();
            Frame();
            EXPECT_TRUE(m->IsState(CharacterStateType::IDLE_STATE));
            EXPECT_NEAR(m->transform()->position().x, at + off, 1e-3f);
        }
        // Clearing the characters lets the next pass bring id 2 into view afresh, with no walk
        // left over from this one.
        CharacterManager::instance().Clear();
        WinMain::PinServerTime(1'000'000);
    }
}

// A monster walks and stops again and again, as a crowd's monsters do: each walk moves it from
// where the stop left it, however often its kept states have served before, and after the first
// walks no new state is made.
TEST_F(MovementMessagesTest, MonsterWalksAndStopsAgain_EachWalkMoves_StatesKept) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    MonsterBase* m = MonsterManager::instance().Find(2);
    Frame();
    // The sets count distinct state objects by address. They own nothing and the pointers are only
    // compared, so collecting them does not keep a state alive.
    std::set<const void*> moves, idles;
    std::int64_t now = 1'000'000;
    for (int cycle = 0; cycle < 8; ++cycle) {
        SCOPED_TRACE(cycle);
        // Near stops (the unit stands where it is) and far ones (it is put at the stop) in turn.
        const float off = cycle % 2 == 0 ? 0.5f : 3.0f;
        const float from = m->transform()->position().x;
        ProtoNetWorkMessage::gs2c_monster_move_info move;
        move.set_id(2);
        // The message also names the start of the walk. Left unset it would read 0, while after
        // the first cycle the monster stands well away from the origin.
        move.set_pos_x(static_cast<int>(from * 100000));
        move.mutable_pos_infos()->set_x(10'000'000);
        Deliver<Processergs2c_monster_move_info>(move);
        // The walk state is there as soon as the message is delivered, before any frame, so its
        // address can be taken here.
        ASSERT_NE(m->m_moveState, nullptr);
        moves.insert(m->m_moveState.get());
        for (int f = 0; f < 4; ++f)
            Frame();
        ASSERT_TRUE(m->IsState(CharacterStateType::MOVE_STATE));
        const float at = m->transform()->position().x;
        EXPECT_GT(at, from);
        ProtoNetWorkMessage::gs2c_monster_stop_move stop;
        stop.set_id(2);
        stop.set_pos_x(static_cast<int>((at + off) * 100000));
        Deliver<Processergs2c_monster_stop_move>(stop);
        // Near or far, the stop lets go of the walk state at once; only the change to idle waits
        // for the frames below.
        EXPECT_EQ(m->m_moveState, nullptr);
        // The assignment yields the new value, so the clock only moves forward through the loop:
        // 1'000'001 in the first cycle and 1'000'008 in the eighth.
        WinMain::PinServerTime(now += 1);
        Frame();
        Frame();
        ASSERT_TRUE(m->IsState(CharacterStateType::IDLE_STATE));
        idles.insert(m->GetState().get());
        // A near stop leaves the monster at the place it had walked to, a far one puts it 3 units
        // further. The next cycle starts from that place.
        EXPECT_NEAR(m->transform()->position().x, off < 1 ? at : at + off, 1e-3f);
    }
    // Eight walks may use at most three different state objects, and the same holds for the idles.
    // A new state kept for each walk would give eight.
    EXPECT_LE(moves.size(), 3u);
    EXPECT_LE(idles.size(), 3u);
    WinMain::PinServerTime(1'000'000);
}

// The queue looks a few messages ahead while it applies one: however long the run, each message
// still reaches its own unit, in order, and one for an id out of view does nothing.
TEST_F(MovementMessagesTest, QueuedMovesAndStops_EachReachesItsUnit_AnyRunLength) {
    // Puts a message through the real queue instead of delivering it directly: it is serialized,
    // parsed again by a message from the builder, and added to wait for Update. A failed
    // ASSERT_TRUE leaves only this lambda, so that message is not queued and the test goes on,
    // marked as failed.
    const auto queue = [](const auto& message, auto* builder) {
        const std::string body = message.SerializeAsString();
        MessageBase* h = builder->Create();
        ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
        MessageProcesser::instance().AddMessage(h);
    };
    // The lengths run from a single message to far more than a few, so that the end of the queue
    // falls at different points of the look-ahead.
    for (const int units : {1, 2, 3, 20}) {
        SCOPED_TRACE(units);
        for (int id = 1; id <= units; ++id)
            Deliver<Processergs2c_look_info_monster>(MonsterLook(id));
        Frame();
        // One message more than there are units: with three units the ids are 1, 2, 3 and 999.
        for (int id = 1; id <= units + 1; ++id) {
            ProtoNetWorkMessage::gs2c_monster_move_info move;
            move.set_id(id == units + 1 ? 999 : id);  // the last one is out of view
            move.mutable_pos_infos()->set_x(10'000'000);
            queue(move, Processergs2c_monster_move_info::GetBuilder());
        }
        // A single Update has to apply the whole run, 21 messages for 20 units, since the checks
        // follow at once.
        MessageProcesser::instance().Update();
        for (int id = 1; id <= units; ++id)
            EXPECT_NE(MonsterManager::instance().Find(id)->m_moveState, nullptr) << id;
        // A move and then a stop for each unit in one run: the stop, applied last, wins.
        for (int id = 1; id <= units; ++id) {
            // The messages alternate, move 1, stop 1, move 2, stop 2, so neighbours in the queue
            // differ in kind as well as in unit.
            ProtoNetWorkMessage::gs2c_monster_move_info move;
            move.set_id(id);
            move.mutable_pos_infos()->set_x(10'000'000);
            queue(move, Processergs2c_monster_move_info::GetBuilder());
            ProtoNetWorkMessage::gs2c_monster_stop_move stop;
            stop.set_id(id);
            queue(stop, Processergs2c_monster_stop_move::GetBuilder());
        }
        // Every unit still held a walk state from the first run, so finding null afterwards shows
        // that its own stop arrived, and after its move.
        MessageProcesser::instance().Update();
        for (int id = 1; id <= units; ++id)
            EXPECT_EQ(MonsterManager::instance().Find(id)->m_moveState, nullptr) << id;
        // The next length uses the ids from 1 again, so the units of this one are removed first.
        CharacterManager::instance().Clear();
        Frame();
    }
}

TEST_F(MovementMessagesTest, Teleport_IdlesAndPlacesTheUnitEvenWhenDead) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    MonsterBase* m = MonsterManager::instance().Find(2);
    m->SwitchState(128);
    ProtoNetWorkMessage::gs2c_teleport teleport;
    teleport.set_id(2);
    teleport.set_pos_x(700'000);
    teleport.set_pos_y(100'000);
    Deliver<Processergs2c_teleport>(teleport);
    // The message's y becomes the world's z: 700'000 and 100'000 give (7, 0, 1). No Frame call
    // comes between, so the transform and the record must both be right straight after delivery.
    EXPECT_EQ(m->transform()->position(), (Engine::Vector3{7, 0, 1}));
    EXPECT_EQ(m->Info().m_pos, (Engine::Vector3{7, 0, 1}));
}

// A teleport re-checks the player's safe area whoever moved; only the player's own teleport stops
// gathering, and task auto-processing with it, and only when gathering is on.
TEST_F(MovementMessagesTest, Teleport_SafeAreaRecheckedAndGatheringStoppedOnlyForThePlayer) {
    // The global map data gets a plain pointer to this local object, so it must be cleared before
    // the function returns. The checks in between are all EXPECT, which do not return early; an
    // ASSERT would skip the clearing. The area is the rectangle x 10 to 30, z 20 to 50.
    XmlConfigMap config;
    config.Load(
        "<map><sections><safeareadef class=\"SafeAreaDef\"><a areainfotype=\"0\">"
        "<position><x value=\"10\"/><y value=\"0\"/><z value=\"20\"/></position>"
        "<position><x value=\"30\"/><y value=\"0\"/><z value=\"20\"/></position>"
        "<position><x value=\"30\"/><y value=\"0\"/><z value=\"50\"/></position>"
        "<position><x value=\"10\"/><y value=\"0\"/><z value=\"50\"/></position>"
        "</a></safeareadef></sections></map>");
    GameGlobalData::instance().mapData().m_mapData = &config;
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    MainCharacterController* player = character->m_control.Get();
    player->Info().m_ID = 7;
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    // `moved` is the id that the teleport names, `picking` whether gathering is on beforehand, and
    // `stopped` whether gathering and task processing are expected to end.
    struct Case {
        const char* name;
        std::int64_t moved;
        bool picking;
        bool stopped;
    };
    const Case cases[] = {
        {"own, gathering", 7, true, true},
        {"own, not gathering", 7, false, false},
        {"another unit, gathering", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag starts out wrong for a player at (15, 30), inside the rectangle. It can only
        // turn true through the re-check, even when the teleport moves the monster.
        player->Info().m_bInSafeArea = false;
        // Already standing inside: the re-check alone finds it.
        player->Info().m_pos = {15, 0, 30};
        if (c.picking)
            AutoPick::instance().Start();
        // Task processing is on in every case, so the second one shows that the player's own
        // teleport leaves it running when gathering was off.
        TaskAutoProcess::instance().Start(std::make_shared<Task>());
        ProtoNetWorkMessage::gs2c_teleport teleport;
        teleport.set_id(c.moved);
        teleport.set_pos_x(1'500'000);
        teleport.set_pos_y(3'000'000);
        Deliver<Processergs2c_teleport>(teleport);
        EXPECT_TRUE(player->Info().m_bInSafeArea);
        // Gathering is expected to be on only in the third case, where it was started and another
        // unit moved.
        EXPECT_EQ(AutoPick::instance().enabled(), c.picking && !c.stopped);
        EXPECT_EQ(TaskAutoProcess::instance().enabled(), !c.stopped);
        // Both are singletons; stopping them gives the next case the same start whatever this one
        // left on.
        AutoPick::instance().Stop();
        TaskAutoProcess::instance().Stop();
    }
    GameGlobalData::instance().mapData().m_mapData = nullptr;
}

TEST_F(MovementMessagesTest, NpcIdle_MoodAfterTenSeconds_BackAfterTheMoodClip) {
    TableWriter w;
    NpcDef row;
    row.m_id = 301;
    row.SavePublicData(w);
    NpcDefManagerInstance::instance().LoadBytes(w.Take());
    // The two passes differ only in the animator's mood parameter; the 1.5 second mood clip is
    // listed in both.
    for (const bool hasMood : {true, false}) {
        ProtoNetWorkMessage::gs2c_look_info_npc look;
        look.set_id(50);
        look.set_npc_data_id(301);
        Deliver<Processergs2c_look_info_npc>(look);
        NPCBase* npc = NpcManager::instance().Find(std::int64_t{50});
        std::string error;
        auto prefab =
            Engine::Prefab::Parse("Models/Npc", "Models/Npc.xml",
                                  std::string("<Object name=\"Npc\"><Animator parameters=\"idle:bool") +
                                      (hasMood ? ";mood:bool" : "") +
                                      "\" clips=\"idle:2:loop;mood:1.5\"/><PlayerMeshControl/></Object>",
                                  error);
        ASSERT_TRUE(prefab) << error;
        // The model is built from the markup above and attached by hand, so the test itself
        // decides which parameters and clip lengths the NPC sees.
        Engine::SceneObject* model = prefab->Instantiate();
        model->transform()->SetParent(npc->transform(), false);
        npc->set_MeshController(model->GetComponent<PlayerMeshControl>());
        Frame();
        // The three spans bracket the changes: about 9.9 seconds is still idle, 10.2 is past the
        // ten-second wait, and 1.6 more outlasts the 1.5 second clip. Without the parameter the
        // NPC enters the mood all the same but is not back in idle by then.
        Frames(9.9f, 0.1f);
        EXPECT_TRUE(npc->IsState(CharacterStateType::IDLE_STATE)) << hasMood;
        Frames(0.3f, 0.1f);
        EXPECT_TRUE(npc->IsState(CharacterStateType::Mood_STATE)) << hasMood;
        Frames(1.6f, 0.1f);
        EXPECT_EQ(npc->IsState(CharacterStateType::IDLE_STATE), hasMood) << hasMood;
        CharacterManager::instance().Clear();
        Frame();
    }
}

// Of the NPC kinds, the town people and the carriers play their idle moods; a mine stands still.
TEST_F(MovementMessagesTest, StandingNpcKinds_MoodButMines) {
    struct Case {
        const char* function;
        bool moods;
    };
    // The three functions are an empty one, 29 and 27, and only 27 is expected to stay idle.
    for (const Case& c : {Case{"", true}, Case{"29", true}, Case{"27", false}}) {
        TableWriter w;
        NpcDef row;
        row.m_id = 302;
        row.m_function = c.function;
        row.SavePublicData(w);
        NpcDefManagerInstance::instance().LoadBytes(w.Take());
        ProtoNetWorkMessage::gs2c_look_info_npc look;
        look.set_id(51);
        look.set_npc_data_id(302);
        look.set_hp(30);
        Deliver<Processergs2c_look_info_npc>(look);
        NPCBase* npc = NpcManager::instance().Find(std::int64_t{51});
        ASSERT_TRUE(npc) << c.function;
        std::string error;
        auto prefab =
            Engine::Prefab::Parse("Models/Npc", "Models/Npc.xml",
                                  "<Object name=\"Npc\"><Animator parameters=\"idle:bool;mood:bool\" "
                                  "clips=\"idle:2:loop;mood:1.5\"/><PlayerMeshControl/></Object>",
                                  error);
        ASSERT_TRUE(prefab) << error;
        Engine::SceneObject* model = prefab->Instantiate();
        model->transform()->SetParent(npc->transform(), false);
        npc->set_MeshController(model->GetComponent<PlayerMeshControl>());
        Frame();
        // 10.2 seconds falls after the ten-second wait and before the 1.5 second clip ends at
        // about 11.5, so an NPC with moods is caught in the middle of one.
        Frames(10.2f, 0.1f);
        EXPECT_EQ(npc->IsState(CharacterStateType::Mood_STATE), c.moods) << c.function;
        EXPECT_EQ(npc->IsState(CharacterStateType::IDLE_STATE), !c.moods) << c.function;
        CharacterManager::instance().Clear();
        Frame();
    }
}

}  // namespace
