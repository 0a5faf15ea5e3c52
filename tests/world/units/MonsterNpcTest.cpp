/*
 * Checks monsters, town NPCs and carriages from the server message that creates or changes them to
 * what the managers then report. Model pools are followed from spawn counts through loading, use
 * and return. Other tests set units at chosen distances or pin the clocks, so that limits on
 * tapping, targeting and owner names can be tried on either side. Units are created by delivered
 * messages or by the manager directly, and frames are stepped by hand, so the time that passes is
 * known exactly. A last table test needs no world at all.
 */
#include <gtest/gtest.h>

#include <map>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/IXmlCofig.h"
#include "config/NpcDefManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "platform/NavMesh.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "pvp/CarriageManager.h"
#include "tasks/TaskAutoRoute.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/units/CarriageBase.h"
#include "world/units/CharacterState.h"
#include "world/units/KindProcessers.h"
#include "world/units/MonsterManager.h"
#include "world/units/NpcManager.h"
#include "world/units/UnitProcessers.h"
#include "world/units/UnitTestSupport.h"

namespace {

using namespace NetWorkMessage;

class MonsterNpcTest : public UnitTest {};

// Takes one body model through its whole pool life: limit, fill, use, return and clearing.
TEST_F(MonsterNpcTest, ModelPools_SizedBySpawnsAtMost32) {
    MonsterManager& mm = MonsterManager::instance();
    // Monster 100 and flag 210 share the body model; carriage 170 too, with one spawn of its own.
    mm.LoadMonster(std::vector<MonsterInfo>{{100, {}, 1, 25}, {210, {}, 1, 15}, {999, {}, 1, 3}});
    EXPECT_EQ(mm.MonsterCount, 3);
    EXPECT_EQ(mm.LoadMonsterCount, 1);  // one load per body model
    EXPECT_EQ(mm.GetLimitNumber("Monster_Body"), 32);
    // A model with no spawn count falls back to a limit of 1, not 0.
    EXPECT_EQ(mm.GetLimitNumber("Unlisted"), 1);
    // The load finishing: the model and its clones fill the pool.
    Engine::SceneObject* loaded = Engine::SceneObject::Create("Monster_Body(Clone)");
    loaded->AddComponent<PlayerMeshControl>();
    mm.AddMonsterSuccess(true, loaded);
    EXPECT_EQ(mm.PoolSize("Monster_Body"), 32u);
    // 33 monsters of that body: 32 take a pooled model, the last loads its own.
    std::vector<MonsterBase*> units;
    // The model name is written before Frame() runs, so that all 33 ask for the pooled body.
    for (int id = 1; id <= 33; ++id) {
        auto look = MonsterLook(id);
        Deliver<Processergs2c_look_info_monster>(look);
        units.push_back(mm.Find(id));
        units.back()->Info().m_modelName = "Monster_Body";
    }
    Frame();
    EXPECT_EQ(mm.PoolSize("Monster_Body"), 0u);
    // A mesh controller marks a unit that got a pooled model. With 32 models for 33 units, exactly
    // one is still without.
    int pooled = 0;
    for (MonsterBase* m : units)
        pooled += m->MeshController() ? 1 : 0;
    EXPECT_EQ(pooled, 32);
    // Leaving gives the models back.
    for (int id = 1; id <= 5; ++id)
        mm.Del(id);
    EXPECT_EQ(mm.PoolSize("Monster_Body"), 5u);
    // Clearing drops the idle models and the spawn counts too, so the old limits do not carry over
    // to the next map's monsters.
    mm.Clear();
    EXPECT_EQ(mm.PoolSize("Monster_Body"), 0u);
    EXPECT_TRUE(mm.monsterPoolCount.empty());
}

TEST_F(MonsterNpcTest, SmallSpawnCounts) {
    MonsterManager& mm = MonsterManager::instance();
    // One spawn gives a limit of exactly 1: the cap of 32 is an upper bound, not a size to fill.
    mm.LoadMonster(std::vector<MonsterInfo>{{100, {}, 1, 1}});
    EXPECT_EQ(mm.GetLimitNumber("Monster_Body"), 1);
    mm.AddMonsterSuccess(false, nullptr);  // a failed load only counts
    EXPECT_EQ(mm.TrueLoadMonsterCount, 1);
    EXPECT_EQ(mm.PoolSize("Monster_Body"), 0u);
}

// Both clocks are pinned so that the age of an owner name is exact: 15 seconds is still valid, 16
// is not.
TEST_F(MonsterNpcTest, OwnerNames_ExpireBy16SecondsOfServerTime) {
    MonsterManager& mm = MonsterManager::instance();
    int raised = 0;
    UIEM::instance().AddEvent<std::int64_t, std::string>(
        UIEventEnum::MonsterOwner_Changed, this, nullptr,
        [&raised](std::int64_t, const std::string&) { ++raised; });
    // A device clock a day off the server's must not decide.
    const std::int64_t serverSeconds = WinMain::ServerTime() / 1000;
    // By this clock the name would be 86415 seconds old and gone at once, so finding it below
    // proves that server time is used.
    TimeUtility::PinClock((serverSeconds + 86400) * 1000);
    ProtoNetWorkMessage::gs2c_update_monster_owner owner;
    owner.set_id(5);
    owner.set_owner_name("Ann");
    owner.set_last_owner_time(static_cast<std::int32_t>(serverSeconds - 15));
    Deliver<Processergs2c_update_monster_owner>(owner);
    EXPECT_EQ(raised, 1);
    ASSERT_NE(mm.GetMonsterOwnerName(5), nullptr);  // fresh by the server, whatever the device says
    EXPECT_EQ(*mm.GetMonsterOwnerName(5), "Ann");
    owner.set_owner_name("");
    Deliver<Processergs2c_update_monster_owner>(owner);
    EXPECT_EQ(raised, 1);  // an empty name changes nothing
    // One more second brings the age from 15 to 16, where the name must no longer be returned.
    WinMain::PinServerTime((serverSeconds + 1) * 1000);
    EXPECT_EQ(mm.GetMonsterOwnerName(5), nullptr);
    EXPECT_EQ(mm.GetMonsterOwnerName(5), nullptr);  // and forgotten
    // The handler holds a reference to the local counter, so it has to be removed before the test
    // returns.
    UIEM::instance().RemoveEvent<std::int64_t, std::string>(UIEventEnum::MonsterOwner_Changed, this, nullptr);
    // Unpins the device clock, which would otherwise stay a day ahead for later tests.
    TimeUtility::PinClock(std::nullopt);
}

// The NPC stands at the origin and the player is moved along z. At 4.0 the tap selects the NPC
// directly; at 4.01 it only leaves a finish callback with the route, and the selection waits for
// that.
TEST_F(MonsterNpcTest, NpcTap_WithinFourAtOnce_FartherWalksFirst) {
    TableWriter w;
    NpcDef row;
    row.m_id = 601;
    row.m_function = "2";
    row.SavePublicData(w);
    NpcDefManagerInstance::instance().LoadBytes(w.Take());
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    ProtoNetWorkMessage::gs2c_look_info_npc look;
    look.set_id(9);
    look.set_npc_data_id(601);
    NPCBase* npc = NpcManager::instance().Create(9, look);
    Frame();
    // The walk needs ground to plan on.
    Engine::NavBuildInput ground;
    ground.AddRectangle({0, 0, 0}, 20, 20);
    Engine::NavMesh::SetCurrent(Engine::NavMesh::Build(ground));
    for (const float d : {4.0f, 4.01f}) {
        // Both results are cleared for each distance, so the second pass cannot succeed on what
        // the first one left.
        NpcManager::instance().CurrentNpc.Reset();
        TaskAutoRoute::instance().m_finish = nullptr;
        own->transform()->set_position({0, 0, d});
        npc->OnClick();
        if (d == 4.0f) {
            EXPECT_EQ(NpcManager::instance().CurrentNpc.Get(), npc);
            EXPECT_FALSE(TaskAutoRoute::instance().m_finish);
        } else {
            EXPECT_EQ(NpcManager::instance().CurrentNpc.Get(), nullptr);
            ASSERT_TRUE(TaskAutoRoute::instance().m_finish);
            // Plays the arrival by hand, without stepping the walk; the stored callback then has
            // to select the NPC that was tapped.
            TaskAutoRoute::instance().AutoRouteFinish();
            EXPECT_EQ(NpcManager::instance().CurrentNpc.Get(), npc);
        }
    }
    // This fixture has no teardown of its own for the global mesh, so the test removes it here.
    Engine::NavMesh::Reset();
}

}  // namespace

namespace {

// Separates the two searches. The nearest-target search refuses a monster 25 units away even when
// asked for 30, while the list search returns it; both pass over a flag of the player's own guild.
TEST_F(MonsterNpcTest, Targets_NeverTwentyAway_OwnGuildFlagsSpared) {
    MonsterManager& mm = MonsterManager::instance();
    Deliver<Processergs2c_look_info_monster>(MonsterLook(1));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2, 210));  // a guild flag
    Frame();
    mm.Find(1)->transform()->set_position({25, 0, 0});
    mm.Find(2)->transform()->set_position({3, 0, 0});
    mm.Find(2)->Info().m_leagueName = "Oak";
    GameHelpers::playerInfo().m_leagueName = "Oak";
    // Neither unit qualifies: the monster is beyond twenty, and the flag, though only 3 away,
    // bears the player's guild name.
    EXPECT_EQ(mm.GetNear({}, 30), nullptr);
    std::map<MessageCharacterController*, float> list;
    mm.GetNearList(&list, {}, 30);
    // The range of 30 holds in full for the list, so the monster at 25 is in it and only the flag
    // is left out.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.begin()->first, mm.Find(1));
    GameHelpers::playerInfo().m_leagueName.clear();  // no guild of one's own: the flag is fair game
    EXPECT_EQ(mm.GetNear({}, 30), mm.Find(2));
    // A null list must be tolerated; returning without a crash is the whole check. The cast gives
    // the null pointer its type.
    mm.GetNearList(static_cast<std::map<MessageCharacterController*, float>*>(nullptr), {}, 30);
}

}  // namespace

namespace {

// Carriages arrive through the ordinary monster message but are kept by the carriage manager,
// which is where the test looks for it.
TEST_F(MonsterNpcTest, Carriage_RollsAtItsSpeed_TurnsGradually) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(3, 170));
    Frame();
    CarriageBase* carriage = CarriageManager::instance().Find(3);
    ASSERT_TRUE(carriage);
    ProtoNetWorkMessage::gs2c_monster_move_info move;
    move.set_id(3);
    // At 100000 to the unit this is a target at x = 10.
    move.mutable_pos_infos()->set_x(1'000'000);
    Deliver<Processergs2c_monster_move_info>(move);
    ASSERT_TRUE(std::dynamic_pointer_cast<CarriageMoveState>(carriage->m_moveState));
    // A frame of zero length adds no distance, so the 2.5 units measured next come from the half
    // second alone: 5 units per second.
    Frame(0);
    Frame(0.5f);
    EXPECT_NEAR(carriage->transform()->position().x, 2.5f, 1e-3f);
    // Half a second turns it half way at most: not yet facing along x.
    const Engine::Vector3 forward = carriage->transform()->forward();
    // The two bounds together show a turn under way: it has begun, but has not snapped to the new
    // direction.
    EXPECT_LT(forward.x, 0.99f);
    EXPECT_GT(forward.x, 0.0f);
    // The remaining 7.5 units take 1.5 seconds. Running for 3 also shows that the carriage stops
    // at its target and does not roll past it.
    Frames(3.0f, 0.1f);
    EXPECT_NEAR(carriage->transform()->position().x, 10, 1e-3f);
}

}  // namespace

// Needs neither fixture nor world, because the word depends on the state value alone. The words
// expected here mean casting, dead and mining.
TEST(UnitStateWordTest, OnlyWhatAModelActsOutGetsAWord_NotStandingWalkingOrATownsPersonsMood) {
    const std::pair<CharacterStateType, std::string_view> cases[] = {
        {CharacterStateType::IDLE_STATE, ""},     {CharacterStateType::MOVE_STATE, ""},
        {CharacterStateType::Mood_STATE, ""},     {CharacterStateType::SKILL_STATE, "施法"},
        {CharacterStateType::DEAD_STATE, "死亡"}, {CharacterStateType::Mine_STATE, "挖矿"}};
    // The state's number is added to the failure text, since several cases expect the same word
    // and would otherwise look alike.
    for (const auto& [state, word] : cases)
        EXPECT_EQ(ToString(state), word) << static_cast<int>(state);
}
