/*
 * Checks how the player's controller searches for targets, puts them in order, selects one and
 * decides which unit a skill is cast on. The fixture puts one player unit at the origin and
 * listens to the scene and UI hubs, while the tests place monsters and players along the x axis so
 * that |x| is the distance. Search settings, tasks, team and selection live in singletons:
 * TearDown resets the fight type, selection and map type, and tests that set tasks, team members
 * or the PK mode put those back themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/tables/TasksGuide.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "helpers/GameEnums.h"
#include "helpers/GameHelpers.h"
#include "platform/Transform.h"
#include "protocol/block_13xxx.pb.h"
#include "social/TeamManager.h"
#include "social/TeamTestSupport.h"
#include "tasks/TaskAutoProcess.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/CharacterHalo.h"
#include "world/combat/FocusManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/CharacterRelive.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterSkillState.h"
#include "world/player/PlayerData.h"
#include "world/player/Property_Type.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"
#include "world/units/MonsterBase.h"
#include "world/units/MonsterManager.h"
#include "world/units/PlayerBase.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitTestSupport.h"

namespace {

// Records what the two hubs announce. A cleared selection is kept as a nullptr entry, so tests can
// tell "announced as none" from "not announced".
struct Heard {
    std::vector<MessageCharacterController*> selections;
    int targetChanges = 0;
    std::vector<std::string> hints;
    void Selected(Engine::Ref<MessageCharacterController> unit) { selections.push_back(unit.Get()); }
    void TargetChanged() { ++targetChanges; }
    void Hint(const std::string& t) { hints.push_back(t); }
};

// Builds a task under way whose target lists the given monster data ids. Each call takes a new row
// id, so tasks made by separate calls do not share one.
std::shared_ptr<Task> KillTask(std::vector<std::int32_t> monsters,
                               Task_Detai_Type type = Task_Detai_Type::Kill) {
    // Rows and lists live as long as the test binary: the target points at them.
    static std::vector<std::unique_ptr<MonsterPropertyDef>> rows;
    // The inner vectors sit behind unique_ptr so that their addresses hold when the outer vector
    // grows; a KillMonster made by an earlier call still points at its own list.
    static std::vector<std::unique_ptr<std::vector<const MonsterPropertyDef*>>> lists;
    static std::int32_t nextId = 1;
    auto list = std::make_unique<std::vector<const MonsterPropertyDef*>>();
    for (std::int32_t id : monsters) {
        rows.push_back(std::make_unique<MonsterPropertyDef>());
        rows.back()->m_id = id;
        list->push_back(rows.back().get());
    }
    auto task = std::make_shared<Task>();
    TaskDef row;
    row.m_id = nextId++;
    task->OwnRow(row);
    task->m_taskType = type;
    task->m_taskState = TaskState::TaskGoing;
    auto kill = std::make_unique<KillMonster>(std::vector<std::string>{}, task.get());
    // The bare pointer is taken before the list is moved into the static store. Moving a
    // unique_ptr leaves the pointed-to vector where it is, so the pointer stays good.
    kill->m_Monsterlist = list.get();
    lists.push_back(std::move(list));
    task->m_taskTarget = std::move(kill);
    return task;
}

}  // namespace

class MainCharacterTargetsTest : public UnitTest {
protected:
    // The singletons are prepared before the unit is created, and the unit is linked to its holder
    // before the first frame, so that frame already finds the map type, the player record and the
    // control in place.
    void SetUp() override {
        UnitTest::SetUp();
        SceneHelper::s_currentMapType = Map_Type::World_Map;
        PlayerData& player = GameGlobalData::instance().playerData();
        player.m_info.m_pos = {0, 0, 0};
        player.m_info.m_ID = 1;
        GameHelpers::playerInfo().m_ID = 1;
        Engine::SceneObject* object = Engine::SceneObject::Create("own");
        auto* holder = object->AddComponent<MainCharacter>();
        unit = object->AddComponent<MainCharacterController>();
        holder->m_control = unit;
        Frame();
        // Set after the frame, so the id is 1 whatever the first frame wrote there. The skill
        // tests rely on it to recognise a cast on the player himself.
        unit->Info().m_ID = 1;
        AutoRealize::instance().set_AutoFightType(eObjectType::NTYPE_ALL);
        SEM::instance().AddEvent(Scene::SceneEventEnum::SeleteCharacterChange, &heard, &Heard::Selected);
        UIEM::instance().AddEvent(UIEventEnum::TargetChange, &heard, &Heard::TargetChanged);
        UIEM::instance().AddEvent(UIEventEnum::NewMessage, &heard, &Heard::Hint);
    }
    // The hubs were given the address of a fixture member, so the listeners must be gone before
    // the fixture is destroyed; a later event would otherwise call into freed memory.
    void TearDown() override {
        SEM::instance().RemoveEvent(Scene::SceneEventEnum::SeleteCharacterChange, &heard, &Heard::Selected);
        UIEM::instance().RemoveEvent(UIEventEnum::TargetChange, &heard, &Heard::TargetChanged);
        UIEM::instance().RemoveEvent(UIEventEnum::NewMessage, &heard, &Heard::Hint);
        AutoRealize::instance().set_AutoFightType(eObjectType::NTYPE_ALL);
        GameGlobalData::instance().set_m_seleteChatacter({});
        SceneHelper::s_currentMapType = Map_Type::Map_Type_None;
        UnitTest::TearDown();
    }
    // Places a monster at distance |x| from the player. The default data id 100 is in none of the
    // kill lists used here (170 and 999), so a monster made without a data id is not a task
    // monster.
    MonsterBase* Monster(std::int64_t id, float x, int dataId = 100) {
        MonsterBase* m = MonsterManager::instance().Create(id, MonsterLook(id, dataId), nullptr);
        m->transform()->set_position({x, 0, 0});
        return m;
    }
    PlayerBase* Player(std::int64_t id, float x) {
        PlayerBase* p = PlayerManager::instance().Create(id, PlayerLook(id));
        p->transform()->set_position({x, 0, 0});
        return p;
    }
    static void Select(MessageCharacterController* u) {
        GameGlobalData::instance().set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(u));
    }
    // Reads the state queued in the machine rather than the running one, so a cast can be checked
    // without stepping a frame. An empty result means no cast was queued, which differs from 0,
    // the target of an untargeted skill.
    std::optional<std::int64_t> CastTarget() const {
        auto cast = std::dynamic_pointer_cast<MainCharacterSkillState>(unit->m_fsmMachine.GetNextState());
        if (!cast)
            return std::nullopt;
        return cast->m_targetID;
    }
    // Gives each target type its own skill id, for example 44 for type 4. The default cost of 0
    // lets a caster without MP cast, and the distance of 5 covers the other player standing at x =
    // 2.
    static Skill MakeSkill(int targetType, int mp = 0) {
        SkillDef d;
        d.m_id = 40 + targetType;
        d.m_targetType = targetType;
        d.m_mp = mp;
        d.m_distance = 5;
        d.m_cd = 1000;
        return Skill(d);
    }

    MainCharacterController* unit = nullptr;
    Heard heard;
};

TEST_F(MainCharacterTargetsTest, GetNearest_TaskMonstersComeBeforeNearerOthers) {
    Monster(10, 2);        // not a task monster, near
    Monster(11, 9, 170);   // task monster, far
    Monster(12, 30, 170);  // out of range
    struct Row {
        const char* name;
        std::shared_ptr<Task> autoTask;
        std::shared_ptr<Task> accepted;
        std::int64_t nearest;
    };
    // With a range of 20, monsters 10 (at 2) and 11 (at 9) are candidates. Distance alone gives
    // 10; a kill task for data id 170 moves 11 to the front although it is farther away.
    const Row rows[] = {
        {"no task", nullptr, nullptr, 10},
        {"auto-run kill task", KillTask({170}), nullptr, 11},
        {"auto-run multi-kill task", KillTask({170}, Task_Detai_Type::MultiKillTask), nullptr, 11},
        {"an accepted kill task under way", nullptr, KillTask({170}), 11},
        // The running kill task decides alone, even against the accepted ones.
        {"auto-run kill task of others", KillTask({999}), KillTask({170}), 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TaskAutoProcess::instance().set_AutoTask(row.autoTask);
        // Without this the accepted task of an earlier row would still count and change the answer
        // of the rows that have none.
        TaskManager::instance().m_getDic.Clear();
        if (row.accepted)
            TaskManager::instance().m_getDic.Set(row.accepted->taskId(), row.accepted);
        MessageCharacterController* nearest = unit->GetNearest(20);
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->Info().m_ID, row.nearest);
        // Both monsters in range stay in the list in each row: a task changes the order, not who
        // is a candidate.
        ASSERT_EQ(unit->AutoAttackList().size(), 2u);
        EXPECT_EQ(unit->AutoAttackList().front(), nearest);
    }
    TaskAutoProcess::instance().set_AutoTask(nullptr);
    TaskManager::instance().m_getDic.Clear();
    // The closest monster is at 2, so a range of 1 finds nothing. The stored list must then be
    // emptied, not left with the result of the previous search.
    EXPECT_EQ(unit->GetNearest(1), nullptr);
    EXPECT_TRUE(unit->AutoAttackList().empty());
}

// Candidates at the same distance keep the order the registries found them in, whatever their
// addresses, and the list is the search's order before any sort.
TEST_F(MainCharacterTargetsTest, EqualDistances_FirstFoundComesFirst) {
    // Ids 50 to 57 alternate between x = 3 and x = -3, so all eight are exactly 3 away and
    // distance cannot separate them.
    std::vector<MessageCharacterController*> made;
    for (std::int64_t id = 50; id < 58; ++id)
        made.push_back(Monster(id, id % 2 == 0 ? 3.0f : -3.0f));
    // The unsorted search result is compared first; GetNearest then sorts, and the same order
    // afterwards shows that the sort keeps equal candidates in place.
    EXPECT_EQ(unit->GetAutoAttackList(10), made);
    EXPECT_EQ(unit->GetNearest(10), made.front());
    EXPECT_EQ(unit->AutoAttackList(), made);
    unit->SelectTargetByType(eObjectType::NTYPE_MONSTER);
    ASSERT_FALSE(heard.selections.empty());
    EXPECT_EQ(heard.selections.back(), made.front());
}

// The comparison puts task monsters first and uses distance within the same group. Swapping the
// arguments must flip the sign and equal candidates must give 0, because a sort needs a consistent
// order to work.
TEST_F(MainCharacterTargetsTest, SortAttackList_IsAStrictOrder) {
    MonsterBase* nearTask = Monster(20, 3, 170);
    MonsterBase* farTask = Monster(21, 8, 170);
    MonsterBase* other = Monster(22, 1);
    MonsterBase* otherTwin = Monster(23, -1);
    const auto kill = KillTask({170});
    TaskManager::instance().m_getDic.Set(kill->taskId(), kill);
    EXPECT_EQ(unit->SortAttackList(nearTask, farTask), -1);
    EXPECT_EQ(unit->SortAttackList(farTask, nearTask), 1);
    // The task monster at 8 goes before the ordinary one at 1: distance is not looked at across
    // the two groups.
    EXPECT_EQ(unit->SortAttackList(farTask, other), -1);
    EXPECT_EQ(unit->SortAttackList(other, farTask), 1);
    // Positions 1 and -1 are equally far, so neither of two different units goes first.
    EXPECT_EQ(unit->SortAttackList(other, otherTwin), 0);
    EXPECT_EQ(unit->SortAttackList(other, other), 0);
    TaskManager::instance().m_getDic.Clear();
}

TEST_F(MainCharacterTargetsTest, GetAutoAttackList_ByFightType) {
    Monster(30, 10);
    FocusManager::instance().set_FocusDistance(12);
    // No player near: the monsters within the focus distance, farther than the range asked.
    AutoRealize::instance().set_AutoFightType(eObjectType::NTYPE_PLAYER);
    // The range asked is 3 and the monster stands at 10, yet it is found because the fallback uses
    // the focus distance of 12.
    EXPECT_EQ(unit->GetAutoAttackList(3).size(), 1u);
    AutoRealize::instance().set_AutoFightType(eObjectType::NTYPE_MONSTER);
    EXPECT_TRUE(unit->GetAutoAttackList(3).empty());
    // A monster exactly at the range still counts: the limit of 10 is inclusive. With the monster
    // type the range asked is obeyed, so 3 found nothing.
    EXPECT_EQ(unit->GetAutoAttackList(10).size(), 1u);
    for (eObjectType none : {eObjectType::NTYPE_NPC, eObjectType::NTYPE_PET, eObjectType::NTYPE_CARRIAGE}) {
        AutoRealize::instance().set_AutoFightType(none);
        EXPECT_TRUE(unit->GetAutoAttackList(20).empty());
    }
    // Players the PK mode lets the player attack come first, then the monsters.
    GameHelpers::playerInfo().m_pkState = static_cast<int>(PK_Model::All_Model);
    AutoRealize::instance().set_AutoFightType(eObjectType::NTYPE_ALL);
    // At 15 the player is farther than the monster at 10 but still comes first, so kind outranks
    // distance here.
    PlayerBase* enemy = Player(31, 15);
    const auto all = unit->GetAutoAttackList(20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.front(), enemy);
    AutoRealize::instance().set_AutoFightType(eObjectType::NTYPE_PLAYER);
    // Once a player is found the monsters no longer stand in. He is beyond the focus distance of
    // 12, so players are searched by the range asked, 20.
    EXPECT_EQ(unit->GetAutoAttackList(20), std::vector<MessageCharacterController*>{enemy});
    GameHelpers::playerInfo().m_pkState = 0;
}

// Selecting rebuilds the attack list, stores its first unit as the global selection and raises one
// scene event and one UI event.
TEST_F(MainCharacterTargetsTest, SelectTargetByType_SelectsTheFirstInOrderAndAnnouncesIt) {
    MonsterBase* near = Monster(40, 4);
    Monster(41, 6);
    Monster(42, 13);  // beyond the focus distance
    FocusManager::instance().set_FocusDistance(12);
    unit->SelectTargetByType(eObjectType::NTYPE_MONSTER);
    EXPECT_EQ(GameGlobalData::instance().m_seleteChatacter().Get(), near);
    EXPECT_EQ(heard.selections, std::vector<MessageCharacterController*>{near});
    EXPECT_EQ(heard.targetChanges, 1);
    // The monsters at 4 and 6 are listed; the one at 13 lies outside the focus distance of 12.
    EXPECT_EQ(unit->AutoAttackList().size(), 2u);

    // No player near: the monsters stand in.
    unit->SelectTargetByType(eObjectType::NTYPE_PLAYER);
    EXPECT_EQ(GameGlobalData::instance().m_seleteChatacter().Get(), near);

    // Pets are never chosen here: the selection is cleared and announced as none.
    unit->SelectTargetByType(eObjectType::NTYPE_PET);
    EXPECT_EQ(GameGlobalData::instance().m_seleteChatacter().Get(), nullptr);
    EXPECT_EQ(heard.selections.back(), nullptr);
    // Three calls give three announcements, so selecting the same monster again in the second call
    // is announced as well.
    EXPECT_EQ(heard.targetChanges, 3);

    // A value the selection does not handle throws instead of quietly clearing the target.
    EXPECT_THROW(unit->SelectTargetByType(static_cast<eObjectType>(9)), std::out_of_range);
}

// The skill's target type, the PK mode and team membership together decide the target id. Refusals
// show up as hints and as no queued cast; successes are read back through CastTarget.
TEST_F(MainCharacterTargetsTest, Skill_ProtectedPlayerRefusesEnemySkillsFirst_TeamMatesTakeTeamSkills) {
    PlayerBase* other = Player(50, 2);
    other->Info().m_objType = eObjectType::NTYPE_PLAYER;
    Select(other);
    GameHelpers::playerInfo().m_pkState = static_cast<int>(PK_Model::Peace_Model);
    unit->Info().m_MP = 0;
    // The PK refusal comes before the MP check.
    Skill enemy = MakeSkill(2, 5);
    unit->Skill(&enemy, 1);
    EXPECT_FALSE(CastTarget());
    // The skill costs 5 and the caster has 0 MP, so both checks would refuse; the single PK hint
    // shows which one runs first.
    EXPECT_EQ(heard.hints, std::vector<std::string>{"当前模式下不可攻击该玩家"});

    // Self, untargeted and team skills still cast, even through the skill event as the skill bar
    // raises it: a heal on a protected stranger falls back on the caster, a protected team mate takes it.
    struct Free {
        int targetType;
        bool inTeam;
        std::int64_t target;
    };
    // Type 0 casts with target 0, type 1 on the caster's id 1, and type 4 on 50 or 1 depending on
    // whether player 50 is in the team.
    for (const Free& row : {Free{0, false, 0}, Free{1, false, 1}, Free{4, false, 1}, Free{4, true, 50}}) {
        SCOPED_TRACE(row.targetType);
        if (row.inTeam)
            SetTeamMembers({1, 50});
        else
            SetTeamMembers({});
        // Drops the cast queued by the previous step; CastTarget would otherwise still report it
        // if this row queued nothing.
        unit->m_fsmMachine.NextState(nullptr);
        Skill skill = MakeSkill(row.targetType);
        GEM::instance().OnEvent(GameSpace::GameEventEnum::Use_Skill, &skill, std::int32_t{3});
        EXPECT_EQ(CastTarget(), std::optional<std::int64_t>(row.target));
    }
    SetTeamMembers({});
    // Still the one hint from the refused enemy skill: none of the four casts above was turned
    // down.
    EXPECT_EQ(heard.hints.size(), 1u);

    // Where the mode allows the attack: the enemy skill hits the selection, a team skill takes the
    // selected player only when he is a team mate, the player himself otherwise.
    GameHelpers::playerInfo().m_pkState = static_cast<int>(PK_Model::All_Model);
    struct Row {
        int targetType;
        bool inTeam;
        std::int64_t target;
    };
    // The PK mode now lets type 2 reach player 50, while type 4 gives the same targets as under
    // the peace mode.
    for (const Row& row : {Row{2, false, 50}, Row{4, false, 1}, Row{4, true, 50}}) {
        SCOPED_TRACE(row.targetType);
        if (row.inTeam)
            SetTeamMembers({1, 50});
        else
            SetTeamMembers({});
        unit->m_fsmMachine.NextState(nullptr);
        Skill skill = MakeSkill(row.targetType);
        unit->Skill(&skill, 1);
        EXPECT_EQ(CastTarget(), std::optional<std::int64_t>(row.target));
    }
    EXPECT_EQ(heard.hints.size(), 1u);
    SetTeamMembers({});
    GameHelpers::playerInfo().m_pkState = 0;
}

// Every raiser of the property event hands the listeners the player's data, so one handler form
// hears them all.
TEST_F(MainCharacterTargetsTest, PropertyChange_SpeedUpdateCarriesThePlayerData) {
    // Takes the record by pointer, so the test can check that listeners get the global PlayerData
    // itself and not a copy.
    struct Listener {
        std::vector<PlayerData*> heard;
        void On(PlayerData* data) { heard.push_back(data); }
    } listener;
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerPropertyChange, &listener, &Listener::On);
    // Speed arrives in hundredths: 650 is stored as 6.5.
    unit->ChangeStates(static_cast<int>(CommonEnum::Property_Type::Speed), 650, true);
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerPropertyChange, &listener, &Listener::On);
    PlayerData& player = GameGlobalData::instance().playerData();
    EXPECT_EQ(listener.heard, std::vector<PlayerData*>{&player});
    EXPECT_FLOAT_EQ(player.m_info.m_speed, 6.5f);
}

// A career without a ring gives an empty string rather than null, which EXPECT_STREQ would tell
// apart.
TEST(CharacterHaloTest, RingByCareer) {
    EXPECT_STREQ(CharacterHalo::ResourceOf(Career_Type::Warrior), "guangquan_yellow");
    EXPECT_STREQ(CharacterHalo::ResourceOf(Career_Type::Master), "guangquan_blue");
    EXPECT_STREQ(CharacterHalo::ResourceOf(Career_Type::Taoist), "guangquan_green");
    EXPECT_STREQ(CharacterHalo::ResourceOf(Career_Type::Career_Type_Zero), "");
}

// Runs no frame itself: the effects checked here were made by the frame in SetUp.
TEST_F(MainCharacterTargetsTest, FirstFrame_PutsTheCareerRingAndTheReviveFlashUnderThePlayer) {
    auto* halo = unit->sceneObject()->GetComponentInChildren<CharacterHalo>(true);
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(halo->m_type, static_cast<Career_Type>(unit->Info().m_career));
    EXPECT_EQ(halo->transform()->localPosition(), Engine::Vector3::Zero());
    auto* relive = unit->sceneObject()->GetComponentInChildren<CharacterRelive>(true);
    ASSERT_NE(relive, nullptr);
    // The unit's own reference must lead to the same object that the search through its children
    // finds.
    EXPECT_EQ(unit->reliveEffect.Get(), relive->sceneObject());
}
