/*
 * Drives units through status words, property updates, queued actions, moves, casts and blows, and
 * checks the state they end in. A message or a direct call queues a state; one frame requests it
 * and a later one enters it, which is why many checks are preceded by an exact number of frames.
 * States then end through timers or through events of the model's clips. Queue entries are
 * compared with a server clock the tests can pin. Listeners live on the test's stack, so they are
 * taken off the event hubs before the test returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "guild/CampManager.h"
#include "guild/GuildInfo.h"
#include "platform/Animator.h"
#include "platform/Prefab.h"
#include "platform/Transform.h"
#include "social/TeamManager.h"
#include "support/AllocationCounting.h"
#include "tasks/ChengJiuManager.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/units/MonsterManager.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitProcessers.h"
#include "world/units/UnitTestSupport.h"

namespace {

using namespace NetWorkMessage;

// A unit that writes down its status reactions.
class RecordingUnit : public PlayerBase {
public:
    // The overrides write their calls down in order of arrival, so a test can compare both which
    // reactions ran and in what sequence.
    void Shield(bool b) override { calls.push_back(std::string("Shield ") + (b ? "on" : "off")); }
    void Posion(bool b) override { calls.push_back(std::string("Posion ") + (b ? "on" : "off")); }
    void Paralysis(bool b) override { calls.push_back(std::string("Paralysis ") + (b ? "on" : "off")); }
    std::vector<std::string> calls;
};

class MessageCharacterControllerTest : public UnitTest {};

TEST_F(MessageCharacterControllerTest, StatusWords_ReactOnlyToChanges_InFixedOrder) {
    auto* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<RecordingUnit>();
    unit->Info().m_objType = eObjectType::NTYPE_PLAYER;
    struct Step {
        int word;
        std::vector<std::string> calls;
    };
    // Going from 2048 to 2048 + 16 reports the new bit alone, and going to 0 reports both ends,
    // the shield first. The last word sets four bits that call none of the three recorded
    // reactions but are still stored.
    for (const Step& s : {Step{2048, {"Shield on"}}, Step{2048 + 16, {"Posion on"}},
                          Step{0, {"Shield off", "Posion off"}}, Step{1 | 4 | 512 | 4096, {}}}) {
        unit->calls.clear();
        unit->SwitchState(s.word);
        EXPECT_EQ(unit->calls, s.calls) << s.word;
        EXPECT_EQ(unit->Info().m_state, s.word);
    }
    unit->SwitchState(2048 + 16 + 2);
    // Of 2048 + 16 + 2 this leaves 2 in the record, yet the flags used to detect changes are kept
    // apart from the record. That is why the next word, 0, still reports three ends.
    unit->CloseAllStateEffect();
    EXPECT_EQ(unit->Info().m_state, 2);
    unit->calls.clear();
    unit->SwitchState(0);  // the remembered flags still report the ends
    EXPECT_EQ(unit->calls, (std::vector<std::string>{"Paralysis off", "Shield off", "Posion off"}));
}

TEST_F(MessageCharacterControllerTest, PropertySync_OtherUnitsNeverTouchThePlayersCurrencies) {
    Deliver<Processergs2c_look_info_player>(PlayerLook(5));
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_bloodJade = 10;
    int hpEvents = 0;
    struct Counter {
        int* n;
        void On(std::int32_t, std::int32_t) { ++*n; }
    } counter{&hpEvents};
    // The hub is given the address of a local, so the matching RemoveEvent at the end must run
    // before the counter goes out of scope.
    UIEM::instance().AddEvent(UIEventEnum::OtherHeadHpInfoChange, &counter, &Counter::On);

    ProtoNetWorkMessage::gs2c_player_single_property_sync sync;
    sync.set_player_id(5);
    sync.set_type(6);  // Hp of an unselected unit: the record only
    sync.set_value(42);
    Deliver<Processergs2c_player_single_property_sync>(sync);
    EXPECT_EQ(PlayerManager::instance().Find(5)->Info().m_HP, 42);
    EXPECT_EQ(hpEvents, 0);

    // Each of these types is sent with 99 for unit 5. If one were applied to the player instead,
    // one of the values checked below would no longer have its earlier value.
    for (int type : {31, 32, 33, 37, 38, 39, 43, 45, 46}) {
        sync.set_type(type);
        sync.set_value(99);
        Deliver<Processergs2c_player_single_property_sync>(sync);
    }
    EXPECT_EQ(player.m_bloodJade, 10);
    EXPECT_EQ(player.m_normalEssence, 2000);
    EXPECT_EQ(player.m_luckyval, 0);
    EXPECT_EQ(GameGlobalData::instance().m_curshabakeId, 0);
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuPoint, 0);

    // The own unit's update does apply.
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    // Type 33 on the own controller takes the blood jade from 10 to 15, which shows that the
    // earlier silence was due to the unit and not to the type.
    character->m_control->ChangeStates(33, 15, true);
    EXPECT_EQ(player.m_bloodJade, 15);
    // The achievement points come only with the player's own message, not a sync naming the unit.
    character->m_control->ChangeStates(43, 120, true);
    // The third argument tells the two sources apart: with false the 7 is ignored, and the points
    // stay at the 120 set just before.
    character->m_control->ChangeStates(43, 7, false);
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuPoint, 120);
    UIEM::instance().RemoveEvent(UIEventEnum::OtherHeadHpInfoChange, &counter, &Counter::On);
}

// The camp, guild-copy and rebirth values of the own unit: feats, military rank, copy damage and
// rebirth level reach their keepers; a sync naming another unit changes none of them.
TEST_F(MessageCharacterControllerTest, PropertySync_CampCopyAndRebirthValues_OwnOnly) {
    Deliver<Processergs2c_look_info_player>(PlayerLook(5));
    PlayerData& player = GameGlobalData::instance().playerData();
    int rebirthEvents = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&rebirthEvents};
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerZSLevelExpChange, &counter, &Counter::On);
    // The other unit gets the same four types first, while the keepers are still at zero, so a
    // value of 9 in any of them would show a leak.
    for (int type : {26, 27, 29, 41})
        PlayerManager::instance().Find(5)->ChangeStates(type, 9, false);
    EXPECT_EQ(CampManager::instance().m_feats, 0);
    EXPECT_EQ(CampManager::instance().m_level, 0);
    EXPECT_EQ(GuildInfo::instance().m_currentDamage, 0);
    EXPECT_EQ(player.m_zsLevel, 0);

    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    character->m_control->ChangeStates(26, 300, true);
    character->m_control->ChangeStates(27, 4, true);
    character->m_control->ChangeStates(29, 12345, true);
    character->m_control->ChangeStates(41, 2, true);
    // Type 42 has no value checked here; it accounts for the second of the two events counted
    // below, type 41 for the first.
    character->m_control->ChangeStates(42, 50, true);
    EXPECT_EQ(CampManager::instance().m_feats, 300);
    EXPECT_EQ(CampManager::instance().m_level, 4);
    EXPECT_EQ(GuildInfo::instance().m_currentDamage, 12345);
    EXPECT_EQ(player.m_zsLevel, 2);
    EXPECT_EQ(rebirthEvents, 2) << "the rebirth level and experience each tell the HUD";
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerZSLevelExpChange, &counter, &Counter::On);
}

TEST_F(MessageCharacterControllerTest, Queue_FirstEntryAtOnce_LaterOnesWhenStrictlyOverdue) {
    auto* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerBase>();
    Frame();  // the first idle
    auto a = std::make_shared<OtherHitState>(0);
    auto b = std::make_shared<OtherGrowState>();
    auto c = std::make_shared<OtherShowIdleState>();
    unit->AddAction(a, 5'000'000);  // in the future: first entries wait for nothing
    unit->AddAction(b, 1'000'000);  // exactly the clock: not yet
    // Its time is long past, but it was added behind b and must wait for it: the queue keeps the
    // order of adding and does not sort by time.
    unit->AddAction(c, 0);
    // The first frame requests a and the second enters it.
    Frame();
    Frame();
    EXPECT_EQ(unit->GetState(), a);
    Frame();
    EXPECT_EQ(unit->GetState(), a);
    // One tick past b's time makes it strictly overdue. As c is overdue already, it is requested
    // in the very frame that enters b.
    WinMain::PinServerTime(1'000'001);
    Frame();  // b requested
    Frame();  // b entered, c requested
    EXPECT_EQ(unit->GetState(), b);
    Frame();
    EXPECT_TRUE(unit->IsState(CharacterStateType::SHOW_IDLE_STATE));
}

// A unit takes the nodes of entries done with for its next ones: what left the queue holds its
// state no longer, and later entries still come in the order they were added.
TEST_F(MessageCharacterControllerTest, Queue_EntriesDoneWithLetGoOfTheirStates_LaterOnesKeepTheirOrder) {
    auto* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerBase>();
    Frame();  // the first idle
    // Weak pointers watch the states without keeping them alive, so they expire once the queue and
    // the unit have both let go.
    std::weak_ptr<MessageCharacterState> first;
    std::weak_ptr<MessageCharacterState> second;
    {
        // The shared pointers are confined to this block; if they lived on, the expiry checked at
        // the end could not happen.
        auto a = std::make_shared<OtherGrowState>();
        auto b = std::make_shared<OtherGrowState>();
        first = a;
        second = b;
        unit->AddAction(a, 0);
        unit->AddAction(b, 0);
    }
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(unit->GetState(), second.lock());
    // The entry of the state now running still counts, so the count is 1 and not 0. Adding c and d
    // makes it 3, and it returns to 1 when d runs.
    EXPECT_EQ(unit->ActionCount(), 1u);
    auto c = std::make_shared<OtherGrowState>();
    auto d = std::make_shared<OtherGrowState>();
    // Unlike the first entry of an empty queue, c finds b's entry still there and therefore has to
    // wait for its time.
    unit->AddAction(c, 5'000'000);
    unit->AddAction(d, 5'000'000);
    EXPECT_EQ(unit->ActionCount(), 3u);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(unit->GetState(), second.lock()) << "c is not due yet";
    WinMain::PinServerTime(5'000'001);
    Frame();  // c requested
    Frame();  // c entered, d requested
    EXPECT_EQ(unit->GetState(), c);
    Frame();
    Frame();
    EXPECT_EQ(unit->GetState(), d);
    EXPECT_EQ(unit->ActionCount(), 1u);
    EXPECT_TRUE(first.expired() && second.expired())
        << "entries that left the queue hold their states no longer";
}

TEST_F(MessageCharacterControllerTest, MonsterRevivedWithinFiveSeconds_StaysInTheWorld) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(3));
    MonsterBase* revived = MonsterManager::instance().Find(2);
    MonsterBase* dead = MonsterManager::instance().Find(3);
    revived->SwitchState(128);
    revived->SwitchState(128);  // a repeated dead bit: one removal pending, not two
    // This one is not revived. Its disappearance shows that the removal time really passed during
    // the test, so the survival of the other means something.
    dead->SwitchState(128);
    Frames(3);
    EXPECT_TRUE(revived->IsState(CharacterStateType::DEAD_STATE));
    // About three seconds in, before the removal is due. The three seconds that follow carry the
    // test past the five-second mark.
    revived->Alive();
    // Clears the dead bit in the status word as well, which Alive is not relied on to do here.
    revived->SwitchState(0);
    Frames(3);
    EXPECT_EQ(MonsterManager::instance().Find(2), revived);
    EXPECT_EQ(MonsterManager::instance().Find(3), nullptr);
    EXPECT_FALSE(revived->m_bDead);
}

TEST_F(MessageCharacterControllerTest, RemovalTimerOfAGoneUnit_LeavesANewerUnitWithTheIdAlone) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    MonsterManager::instance().Find(2)->SwitchState(128);
    Frames(1);
    CharacterManager::instance().DelCharacterUnit(2);  // left view while dying
    Frame();
    // The new monster takes the id of the one that left. A removal timer that looked its unit up
    // by id would take this one away when it fires.
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    MonsterBase* newer = MonsterManager::instance().Find(2);
    // With the second already spent this passes the old unit's five-second mark, while the newer
    // unit never had a dead bit set.
    Frames(5);
    EXPECT_EQ(MonsterManager::instance().Find(2), newer);
}

TEST_F(MessageCharacterControllerTest, PlayerMove_SpeedFive_HalfwayAfterOneSecond_ArrivesAfterTwo) {
    Deliver<Processergs2c_look_info_player>(PlayerLook(5));
    Frame();
    ProtoNetWorkMessage::gs2c_player_move move;
    move.set_player_id(5);
    // 1,000,000 on the wire is 10 in the world, so at speed 5 the walk lasts two seconds.
    move.mutable_pos_infos()->set_x(1'000'000);
    Deliver<ProcessergS2c_player_move>(move);
    PlayerBase* unit = PlayerManager::instance().Find(5);
    // A frame of zero length enters the state without using up any walking time, so the next full
    // second gives exactly 5.
    Frame(0);  // the move state is entered; its counter starts now
    Frame(1.0f);
    EXPECT_NEAR(unit->transform()->position().x, 5, 1e-3f);
    Frame(1.0f);
    EXPECT_NEAR(unit->transform()->position().x, 10, 1e-3f);
    // A third second would reach 15 if the move did not stop at its target.
    Frame(1.0f);
    EXPECT_NEAR(unit->transform()->position().x, 10, 1e-3f);

    ProtoNetWorkMessage::gs2c_player_stop_move stop;
    stop.set_player_id(5);
    stop.set_pos_x(1'000'000);
    // Time 0 is already overdue, so the stop is held back by no clock; the two frames request and
    // enter the idle state.
    stop.set_time(0);
    Deliver<ProcessergS2c_player_stop_move>(stop);
    Frame();
    Frame();
    EXPECT_TRUE(unit->IsState(CharacterStateType::IDLE_STATE));
}

TEST_F(MessageCharacterControllerTest, CastEndsAfterItsAnimatingTime) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    MonsterBase* unit = MonsterManager::instance().Find(2);
    Frame();
    ProtoNetWorkMessage::gs2c_use_skill skill;
    skill.set_casterid(2);
    skill.set_skillid(5000);
    unit->Skill(skill);
    Frame();
    EXPECT_TRUE(unit->IsState(CharacterStateType::SKILL_STATE));
    // The skill's animation lasts one second: the cast must still run after 0.9 s and be over
    // after a further 0.2 s.
    Frames(0.9f);
    EXPECT_TRUE(unit->IsState(CharacterStateType::SKILL_STATE));
    Frames(0.2f);
    EXPECT_TRUE(unit->IsState(CharacterStateType::IDLE_STATE));
}

TEST_F(MessageCharacterControllerTest, RepeatedCasts_EachStartsAsNewAndEndsOnTime_NoAllocationOnceWarm) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(3));
    Deliver<Processergs2c_look_info_player>(PlayerLook(5));
    // A monster goes idle after its cast; a player stands in fight idle for 3 s first.
    for (const std::int64_t caster : {std::int64_t{2}, std::int64_t{5}}) {
        // The lookup returns a more general type, while casting and skill moves are called on the
        // controller type, hence the checked cast.
        MessageCharacterController* unit =
            dynamic_cast<MessageCharacterController*>(CharacterManager::instance().GetCharacter(caster));
        ASSERT_TRUE(unit);
        const bool player = caster == 5;
        Frame();
        ProtoNetWorkMessage::gs2c_use_skill skill;
        skill.set_casterid(caster);
        skill.set_skillid(5000);
        int casts = 0;
        // Results are gathered in a flag and asserted once after the counted run, which keeps
        // assertions out of the code whose allocations are counted.
        bool onTime = true;
        // A cast that is moved and shown mid-way, then ends; the next one must inherit none of it.
        auto cast = [&] {
            ++casts;
            // The target alternates between none and 3 and the time differs on each cast, so a
            // value left over from the previous cast cannot pass for the new one.
            skill.set_targetid(casts % 2 == 0 ? 3 : 0);
            skill.set_time(1'000'000 + casts);
            unit->Skill(skill);
            Frame();
            auto* state = dynamic_cast<OtherSkillState*>(unit->GetState().get());
            // Read before the move and the cast event below. A state used again without being
            // reset would show the previous cast's flags here.
            onTime = onTime && state && !state->m_isOver && !state->m_isCast && !state->m_isMove &&
                     state->m_targetID == skill.targetid() && state->m_skillTime == skill.time() &&
                     state->m_sd != nullptr;
            unit->OnSkillMove({1, 0, 1}, 5000);
            unit->OnEvent("SkillCast");
            Frames(0.9f);
            onTime = onTime && unit->IsState(CharacterStateType::SKILL_STATE);
            Frames(0.2f);
            onTime = onTime && unit->IsState(player ? CharacterStateType::FIGHT_IDLE_STATE
                                                    : CharacterStateType::IDLE_STATE);
            if (player) {
                // Fight idle began about 0.1 s before this point. Another 2.8 s makes 2.9, still
                // under its three seconds, and the 0.3 s after that goes past them.
                Frames(2.8f);
                onTime = onTime && unit->IsState(CharacterStateType::FIGHT_IDLE_STATE);
                Frames(0.3f);
                onTime = onTime && unit->IsState(CharacterStateType::IDLE_STATE);
            }
            Frames(0.9f);
        };
        // Four casts warm up whatever is kept for reuse, going through both target cases twice,
        // before the same four are counted.
        for (int i = 0; i < 4; ++i)
            cast();
        const long long allocations = AllocationCounting::Count([&] {
            for (int i = 0; i < 4; ++i)
                cast();
        });
        EXPECT_TRUE(onTime) << caster;
        // The count is checked where the build can count allocations; the timing check above holds
        // everywhere.
        if (AllocationCounting::kCounts) {
            EXPECT_EQ(allocations, 0) << caster;
        }
    }
}

// A cast waiting for its animation's end is passed over by the frame's walk; its timer wakes the
// unit, whose next step goes idle, as the step after the timer's did when every state was stepped.
// A move asked for meanwhile is stepped at once.
TEST_F(MessageCharacterControllerTest, WaitingCast_RestsUntilItsTimer_EndsTheStepAfterIt) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    MonsterBase* unit = MonsterManager::instance().Find(2);
    Frames(0.1f);
    EXPECT_TRUE(unit->resting()) << "a standing monster has nothing to step";
    ProtoNetWorkMessage::gs2c_use_skill skill;
    skill.set_casterid(2);
    skill.set_skillid(5000);
    unit->Skill(skill);
    // Asking for the cast wakes the unit at once, before any frame has run; a unit still resting
    // would be passed over and never enter the state.
    EXPECT_FALSE(unit->resting());
    Frame();
    // Holding the state lets the loop read its over flag directly, independent of what the unit
    // does with it.
    auto cast = std::dynamic_pointer_cast<OtherSkillState>(unit->GetState());
    ASSERT_TRUE(cast);
    // The frame that enters the cast is followed by one more step, after which the unit has
    // nothing to do until its timer.
    Frame();
    EXPECT_TRUE(unit->resting());
    int frames = 0;
    // The bound of 60 frames, two seconds, keeps a timer that never fires from hanging the test.
    while (!cast->m_isOver && frames < 60) {
        EXPECT_TRUE(unit->IsState(CharacterStateType::SKILL_STATE));
        // The world is stepped before the timers, so when the flag turns true the unit has not yet
        // reacted. This exposes the moment between the timer firing and the unit leaving the cast.
        world.Step(1, 1.0f / 30.0f);
        TimeTaskManager::instance().Update();
        ++frames;
    }
    ASSERT_TRUE(cast->m_isOver);
    // The extra one is the frame already run after the entry. A second at 30 frames gives 30, with
    // one frame of tolerance for rounding.
    EXPECT_NEAR(frames + 1, 30, 1) << "the 1 s animation ends 1 s after the entry";
    EXPECT_FALSE(unit->resting()) << "the timer woke it";
    EXPECT_TRUE(unit->IsState(CharacterStateType::SKILL_STATE));
    // A single world step without a timer update is enough, since the woken unit leaves the cast
    // on its own step.
    world.Step(1, 1.0f / 30.0f);
    EXPECT_TRUE(unit->IsState(CharacterStateType::IDLE_STATE));

    unit->Skill(skill);
    Frames(0.1f);
    ASSERT_TRUE(unit->resting());
    // The move must wake the resting unit, or its position would not change until the timer. About
    // 0.6 s into the cast it has arrived while the one-second cast still runs.
    unit->OnSkillMove({3, 0, 0}, 5000);
    EXPECT_FALSE(unit->resting());
    Frames(0.5f);
    EXPECT_NEAR(unit->transform()->position().x, 3, 1e-3f);
    EXPECT_TRUE(unit->IsState(CharacterStateType::SKILL_STATE));
}

// A unit removed while its cast waits is never stepped again, and the timer its state still runs
// (the state held elsewhere) names the unit by a handle that reads as gone: a newer unit is left
// resting.
TEST_F(MessageCharacterControllerTest, UnitRemovedWhileWaiting_ItsTimerWakesNoOne) {
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    MonsterBase* unit = MonsterManager::instance().Find(2);
    Frame();
    ProtoNetWorkMessage::gs2c_use_skill skill;
    skill.set_casterid(2);
    skill.set_skillid(5000);
    unit->Skill(skill);
    Frames(0.1f);
    // This shared pointer keeps the state alive after its unit is destroyed, so its timer still
    // has something to write to.
    auto cast = std::dynamic_pointer_cast<OtherSkillState>(unit->GetState());
    ASSERT_TRUE(cast && unit->resting());
    const Engine::Ref<MonsterBase> gone(unit);
    CharacterManager::instance().DelCharacterUnit(2);
    // The reference is checked after a frame, and the next monster is delivered once the old unit
    // is known to be gone.
    Frame();
    ASSERT_FALSE(gone);
    Deliver<Processergs2c_look_info_monster>(MonsterLook(3));
    MonsterBase* newer = MonsterManager::instance().Find(3);
    Frames(0.1f);
    ASSERT_TRUE(newer->resting());
    // Together with the frames before, this runs past the end of the one-second cast, so the old
    // timer has fired by the checks below.
    Frames(1.0f);
    EXPECT_TRUE(cast->m_isOver) << "the state's own flag is still written";
    EXPECT_TRUE(newer->resting());
    EXPECT_TRUE(newer->IsState(CharacterStateType::IDLE_STATE));
}

TEST_F(MessageCharacterControllerTest, ModelEvents_EndTheHitStateAtItsClipLength) {
    // The clip sends its event at 0.6 s, so at double speed the hit must end after 0.3 s of real
    // time. That rules out a fixed duration in the state.
    for (const float speed : {1.0f, 2.0f}) {
        Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
        MonsterBase* unit = MonsterManager::instance().Find(2);
        std::string error;
        // The body is parsed from text in the test, which fixes the clip length and the event's
        // place that the timings below depend on.
        auto prefab = Engine::Prefab::Parse(
            "Models/Body", "Models/Body.xml",
            "<Object name=\"Body\"><Animator parameters=\"idle:bool;move:bool;hit:bool\" "
            "clips=\"idle:1:loop;hit:0.6:HitOver@0.6\"/><PlayerMeshControl/></Object>",
            error);
        ASSERT_TRUE(prefab) << error;
        Engine::SceneObject* model = prefab->Instantiate();
        model->transform()->SetParent(unit->transform(), false);
        unit->set_MeshController(model->GetComponent<PlayerMeshControl>());
        // Tells the unit its body has arrived. The event that ends the hit comes from this model's
        // animator.
        unit->SetClothesOver(true, model);
        model->GetComponent<Engine::Animator>()->set_speed(speed);
        Frame();
        unit->OnHit(0);
        // Enters the hit state without moving the clip, so the timing below starts at zero.
        Frame(0);
        ASSERT_TRUE(unit->IsState(CharacterStateType::HIT_STATE));
        // Durations and step sizes are both divided by the speed, so the two rounds sample the
        // clip at the same places: 0.55 lies before the event and 0.65 after it.
        Frames(0.55f / speed, 0.05f / speed);
        EXPECT_TRUE(unit->IsState(CharacterStateType::HIT_STATE)) << speed;
        Frames(0.1f / speed, 0.05f / speed);
        // The event has asked for the end of the hit; a frame of no length lets the unit enter
        // idle without adding time.
        Frame(0);
        EXPECT_TRUE(unit->IsState(CharacterStateType::IDLE_STATE)) << speed;
        // The next round delivers id 2 again. If the old unit were still registered the look would
        // bring nothing new, and the second speed would run on the used unit.
        CharacterManager::instance().Clear();
    }
}

// Another player who changes its robe gets a new body: a blow it takes after that, or one it is
// taking while the body changes, still ends at the new body's clip.
TEST_F(MessageCharacterControllerTest, ANewBodyAfterARobeChange_StillEndsTheHitState) {
    std::string error;
    auto prefab =
        Engine::Prefab::Parse("Models/Body", "Models/Body.xml",
                              "<Object name=\"Body\"><Animator parameters=\"idle:bool;move:bool;hit:bool\" "
                              "clips=\"idle:1:loop;hit:0.6:HitOver@0.6\"/><PlayerMeshControl/></Object>",
                              error);
    ASSERT_TRUE(prefab) << error;
    // The two orders differ in when the blow falls: after the new body has arrived, or halfway
    // through the old body's clip.
    for (const bool midBlow : {false, true}) {
        Deliver<Processergs2c_look_info_player>(PlayerLook(5));
        PlayerBase* unit = PlayerManager::instance().Find(5);
        ASSERT_NE(unit, nullptr);
        auto* other = dynamic_cast<MessageCharacterController*>(unit);
        ASSERT_NE(other, nullptr);
        Engine::SceneObject* first = prefab->Instantiate();
        first->transform()->SetParent(unit->transform(), false);
        unit->set_MeshController(first->GetComponent<PlayerMeshControl>());
        unit->SetClothesOver(true, first);
        Frame();
        if (midBlow) {
            unit->OnHit(0);
            Frame(0);
            // 0.3 s is half of the 0.6 s clip, so the old body is destroyed before it can send its
            // event.
            Frames(0.3f, 0.05f);
        }
        // The robe changes: the old body goes and the new one arrives.
        Engine::DestroyNow(first);
        Engine::SceneObject* robe = prefab->Instantiate();
        robe->transform()->SetParent(unit->transform(), false);
        unit->set_MeshController(robe->GetComponent<PlayerMeshControl>());
        // The change of body is reported through a different call than the first body was, and
        // this one too must connect the model's events to the unit.
        other->ChangeModelMeshOver(true, robe);
        Frame();
        if (!midBlow) {
            unit->OnHit(0);
            Frame(0);
        }
        ASSERT_TRUE(unit->IsState(CharacterStateType::HIT_STATE)) << midBlow;
        // 0.7 s covers the whole clip, so the hit ends in time even if the new body plays it from
        // the start.
        Frames(0.7f, 0.05f);
        Frame(0);
        EXPECT_TRUE(unit->IsState(CharacterStateType::IDLE_STATE)) << "mid blow: " << midBlow;
        CharacterManager::instance().Clear();
    }
}

TEST_F(MessageCharacterControllerTest, CastEffectAtTheTarget_WithoutTarget_TakesNoEffect) {
    TableWriter w;
    // A skill row whose effect is shown at the target. The id and effect name set here are used
    // again by the cast and by the log check below.
    SkillDef skill;
    skill.m_id = 5003;
    skill.m_effectType = 3;
    skill.m_skillres = "fx_at_target";
    skill.SavePublicData(w);
    SkillDefManagerInstance::instance().LoadBytes(w.Take());
    DebugHelper::m_debugError = true;
    Deliver<Processergs2c_look_info_monster>(MonsterLook(2));
    Deliver<Processergs2c_look_info_monster>(MonsterLook(3));
    MonsterBase* unit = MonsterManager::instance().Find(2);
    // Nobody holds id 99, while 3 was delivered above, so the two rounds differ only in whether
    // the target exists.
    for (const std::int64_t target : {std::int64_t{99}, std::int64_t{3}}) {
        const std::size_t before = ParticleSystemManager::instance().m_set.size();
        // Drops lines of the earlier round, so that a log entry naming the effect can only come
        // from the cast being checked.
        Engine::Log::Clear();
        // The state is built by hand and kept, so that the cast event can be given to it directly,
        // without a model to send it.
        auto cast = std::make_shared<OtherSkillState>(0, target, 5003, 0);
        unit->NextState(cast);
        Frame();
        cast->OnEvent(unit, "SkillCast");
        // Only a cast with its target asks the effect pool at all.
        const std::size_t taken = ParticleSystemManager::instance().m_set.size() - before;
        // Either sign will do: an effect added to the set, or a log line naming it. The sum is
        // compared with zero first, and that result must be true for target 3 and false for 99.
        EXPECT_EQ(taken + (Engine::Log::Contains("fx_at_target") ? 1 : 0) > 0, target == 3) << target;
    }
}

TEST_F(MessageCharacterControllerTest, LevelUpdates_UnlockOnlyFromAKnownLevel_OthersRaiseNoHeadEvent) {
    struct Counter {
        int unlocks = 0, ownHeads = 0, otherHeads = 0;
        void Unlock(std::int32_t) { ++unlocks; }
        void Own(std::int32_t) { ++ownHeads; }
        // Keeps the address it was given, so the test can tell the unit's own record from a copy
        // of it.
        const GameCharacterInfo* otherRecord = nullptr;
        void Other(std::int32_t, const GameCharacterInfo* record) {
            ++otherHeads;
            otherRecord = record;
        }
    } c;
    auto& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::UnLock_FunctionLevel, &c, &Counter::Unlock);
    hub.AddEvent(UIEventEnum::MainHeadLevelInfoChange, &c, &Counter::Own);
    hub.AddEvent(UIEventEnum::OtherHeadLevelInfoChange, &c, &Counter::Other);
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    // The step from 0 to 10 unlocks nothing but still tells the own head. The step from 10 to 11
    // does both, which gives one unlock and two head events.
    character->m_control->ChangeStates(2, 10, true);  // the player record knew level 0
    EXPECT_EQ(c.unlocks, 0);
    character->m_control->ChangeStates(2, 11, true);
    EXPECT_EQ(c.unlocks, 1);
    EXPECT_EQ(c.ownHeads, 2);
    EXPECT_EQ(GameGlobalData::instance().playerData().m_info.m_level, 11);

    Deliver<Processergs2c_look_info_player>(PlayerLook(5));
    PlayerBase* other = PlayerManager::instance().Find(5);
    // Set before the level, because the level update works out the attack figure from both: speed
    // 1000 at level 10 gives 0.8113.
    other->Info().m_attackSpeed = 1000;
    other->ChangeStates(2, 10, false);
    EXPECT_EQ(c.otherHeads, 0);
    EXPECT_NEAR(other->Info().m_attackSpeedPer, 0.8113f, 1e-4f);
    const std::int32_t hp = other->Info().m_HP;
    // For another unit none of these types may reach the hit points or the level; 777 would be
    // easy to spot in either.
    for (int type : {0, 1, 3, 4, 8, 11, 12, 13, 14, 23, 43, 47})
        other->ChangeStates(type, 777, false);
    EXPECT_EQ(other->Info().m_HP, hp);
    EXPECT_EQ(other->Info().m_level, 10);
    // Selected, its level reaches the target's head with the record the head reads the career from.
    GameGlobalData::instance().set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(other));
    other->ChangeStates(2, 12, false);
    // The selection is global, so it is cleared as soon as the one selected update is done.
    GameGlobalData::instance().set_m_seleteChatacter({});
    EXPECT_EQ(c.otherHeads, 1);
    // Compares addresses, not contents: the listener must receive the unit's live record.
    EXPECT_EQ(c.otherRecord, &other->Info());
    hub.RemoveEvent(UIEventEnum::UnLock_FunctionLevel, &c, &Counter::Unlock);
    hub.RemoveEvent(UIEventEnum::MainHeadLevelInfoChange, &c, &Counter::Own);
    hub.RemoveEvent(UIEventEnum::OtherHeadLevelInfoChange, &c, &Counter::Other);
}

// The player's own level reaches the level guide; own level and hit points reach the team's record
// of the player while in a team, and nobody else's do.
TEST_F(MessageCharacterControllerTest, OwnLevelAndHp_StartTheLevelGuide_AndSyncTheTeamRecord) {
    TableWriter w;
    GuideDef step;
    step.m_index = 3;
    step.m_triggerType = static_cast<int>(eGuideTriggerType::ReachLevel);
    // The guide waits for level 30, so the update to 29 must leave it idle and the one to 30 must
    // start it with index 3.
    step.m_trigger = 30;
    step.SavePublicData(w);
    GuideDefManagerInstance::instance().LoadBytes(w.Take());
    Engine::SceneObject* own = Engine::SceneObject::Create("own");
    MainCharacter* character = own->AddComponent<MainCharacter>();
    character->m_control = own->AddComponent<MainCharacterController>();
    // Ties the player's record to the team member added below under the same id.
    GameGlobalData::instance().playerData().m_info.m_ID = 77;
    character->m_control->ChangeStates(2, 29, true);
    EXPECT_FALSE(UGuideData::instance().IsGuideIng);
    character->m_control->ChangeStates(2, 30, true);
    EXPECT_TRUE(UGuideData::instance().IsGuideIng);
    EXPECT_EQ(UGuideData::instance().CurrentIndex, 3);

    TeamManager& team = TeamManager::instance();
    ProtoNetWorkMessage::team_member_info me;
    me.set_id(77);
    me.set_level(30);
    team.AddMember(me);
    // The member's row exists already, but without a team the 150 is not copied and the row stays
    // at 0.
    character->m_control->ChangeStates(6, 150, true);  // not in a team yet
    EXPECT_EQ(team.GetTeamMmeber(77)->m_HP, 0);
    team.CreateTeam(9, 77);
    struct Panel {
        int rows = 0;
        void On(const TeamMembers&, std::int64_t) { ++rows; }
    } panel;
    GEM::instance().AddEvent(GameSpace::GameEventEnum::Team_Info, &panel, &Panel::On);
    character->m_control->ChangeStates(6, 150, true);
    character->m_control->ChangeStates(16, 600, true);
    character->m_control->ChangeStates(2, 31, true);
    Deliver<Processergs2c_look_info_player>(PlayerLook(5));
    // If another unit's hit points reached the team's record, this would replace the 150 with 1
    // and raise a fourth event.
    PlayerManager::instance().Find(5)->ChangeStates(6, 1, false);
    // Taken off before the checks, because a failing ASSERT_TRUE returns early and would leave the
    // hub with a pointer to the dead local.
    GEM::instance().RemoveEvent(GameSpace::GameEventEnum::Team_Info, &panel, &Panel::On);
    const TeamMemberInfo* record = team.GetTeamMmeber(77);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_HP, 150);
    EXPECT_EQ(record->m_maxHP, 600);
    EXPECT_EQ(record->m_level, 31);
    // One event for each own update after the team was made: hit points, maximum hit points and
    // level.
    EXPECT_EQ(panel.rows, 3);
}

}  // namespace
