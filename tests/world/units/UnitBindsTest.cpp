/*
 * Tests what is attached to a unit after it is created: its bind with head and shadow, its model,
 * its navigation agent and its changes of colour. Units come from their managers or from delivered
 * messages, and the tests run some frames before looking, because models and binds are not in
 * place at once. Several tests then remove a unit or undo a state and check what is left on the
 * pooled bind or model. Selection and the side counter of the status texts are shared between
 * units, so the tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include "config/NpcDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/MapsWorld.h"
#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_14xxx.pb.h"
#include "pvp/CarriageManager.h"
#include "world/scene/SceneColorInstance.h"
#include "world/units/CarriageBase.h"
#include "world/units/KindProcessers.h"
#include "world/units/MonsterBase.h"
#include "world/units/MonsterManager.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"
#include "world/units/ObjectHead.h"
#include "world/units/PetBase.h"
#include "world/units/PetManager.h"
#include "world/units/PlayerManager.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UnitBinds.h"
#include "world/units/UnitProcessers.h"
#include "world/units/UnitResourcesSupport.h"

namespace {

class UnitBindsTest : public UnitResourcesTest {
protected:
    static std::string HeadName(CharacterBase* unit) {
        UIObjectBind* bind = unit->m_bind.Get();
        ObjectHead* head = bind ? bind->head() : nullptr;
        return head && head->m_name ? head->m_name->text() : std::string("<none>");
    }
};

// Each kind gets the bind of its pool, with its head filled and placed at the name height.
TEST_F(UnitBindsTest, EachKindTakesItsOwnBind) {
    TableWriter w;
    NpcDef row;
    row.m_id = 601;
    // This body name has an entry in the fixture's path list, so the NPC can get a model.
    row.m_body_id = "Monster_Body";
    row.m_name = "Smith";
    row.SavePublicData(w);
    NpcDefManagerInstance::instance().LoadBytes(w.Take());
    ProtoNetWorkMessage::gs2c_look_info_npc npcLook;
    npcLook.set_id(9);
    npcLook.set_npc_data_id(601);

    CharacterBase* player = PlayerManager::instance().Create(500, PlayerLook(500));
    auto monsterLook = MonsterLook(600);
    CharacterBase* monster = MonsterManager::instance().Create(600, monsterLook, nullptr);
    CharacterBase* npc = NpcManager::instance().Create(9, npcLook);
    // Nine frames of 1/30 s, which leave the models and binds time to arrive before they are
    // examined.
    Frames(0.3f);
    struct Case {
        CharacterBase* unit;
        const char* bindName;
        const char* name;
    };
    for (const Case& c : {Case{player, "OtherPlayerBind", "Other"}, Case{monster, "MonsterBind", "Guard"},
                          Case{npc, "NPCBind", "Smith"}}) {
        UIObjectBind* bind = c.unit->m_bind.Get();
        ASSERT_TRUE(bind) << c.bindName;
        EXPECT_EQ(bind->sceneObject()->name(), c.bindName);
        // The bind hangs under the unit itself, so it follows the unit and the height below is a
        // local one.
        EXPECT_EQ(bind->transform()->parent(), c.unit->transform()) << c.bindName;
        EXPECT_EQ(HeadName(c.unit), c.name) << c.bindName;
        // The unit's own name offset is added to 2.5, so a record with another offset moves its
        // head by the same amount.
        EXPECT_FLOAT_EQ(bind->transform()->localPosition().y, c.unit->Info().m_nameoffset + 2.5f);
        // The head keeps a link back to the object of the bind it belongs to.
        EXPECT_EQ(bind->head()->m_bind.Get(), bind->sceneObject());
    }
    // The object's name alone would not show that the right component sits on it, so the classes
    // are checked as well.
    EXPECT_TRUE(dynamic_cast<UIOtherPlayerBind*>(player->m_bind.Get()));
    EXPECT_TRUE(dynamic_cast<UIMonsterBind*>(monster->m_bind.Get()));
    EXPECT_TRUE(dynamic_cast<UINPCBind*>(npc->m_bind.Get()));
}

// An NPC's task mark (the shipped bind and atlas) stands on its name's line, beside the name and
// clear of it: above it, the mark lay under the map's name banner for an NPC near the screen's top.
TEST_F(UnitBindsTest, NpcTaskMark_StandsBesideTheName_OnItsLine) {
    TableWriter w;
    NpcDef row;
    row.m_id = 601;
    row.m_body_id = "Monster_Body";
    row.m_name = "Village elder";
    row.SavePublicData(w);
    NpcDefManagerInstance::instance().LoadBytes(w.Take());
    TableWriter sprites;
    const char* const marks[] = {"npc_task_main_get", "npc_task_main_done", "npc_task_daily_get",
                                 "npc_task_daily_done"};
    // Rows 4 to 7 take the four mark names in order. State 1 must then show row 4,
    // "npc_task_main_get", and state 4 row 7, "npc_task_daily_done": the row id is the state plus
    // 3.
    for (int i = 0; i < 4; ++i) {
        SpriteDef mark;
        mark.m_id = 4 + i;
        mark.m_spriteName = marks[i];
        mark.SavePublicData(sprites);
    }
    SpriteDefManagerInstance::instance().LoadBytes(sprites.Take());
    ProtoNetWorkMessage::gs2c_look_info_npc look;
    look.set_id(9);
    look.set_npc_data_id(601);
    CharacterBase* npc = NpcManager::instance().Create(9, look);
    Frames(0.3f);
    ASSERT_TRUE(npc->m_bind.Get());
    auto* head = dynamic_cast<NPCHead*>(npc->m_bind->head());
    ASSERT_TRUE(head && head->m_state && head->m_name);
    for (int state = 1; state <= 4; ++state) {
        // Adds the state number to the message of a failure inside this pass.
        SCOPED_TRACE(state);
        head->SetState(state);
        Engine::UI::Sprite* mark = head->m_state.Get();
        ASSERT_TRUE(mark->sceneObject()->activeInHierarchy());
        EXPECT_EQ(mark->spriteName(), marks[state - 1]);
        const Engine::Vector3 name = head->m_name->transform()->localPosition();
        const Engine::Vector3 at = mark->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.y, name.y);
        // The mark's right edge must end left of the name's left edge, both taken as centred on
        // their positions. For a name at x = 0 printed 80 wide, the edge is at -40, so a mark 30
        // wide has to be centred below -55. The printed size is used because the text's width
        // varies with the name.
        EXPECT_LT(at.x + mark->width() / 2.0f, name.x - head->m_name->printedSize().x / 2);
    }
    // State 0 means no task mark and has to hide the one left from state 4.
    head->SetState(0);
    EXPECT_FALSE(head->m_state->sceneObject()->activeInHierarchy());
}

// A unit whose model is ready stands on the navigation mesh with one standing agent, however often
// its model is bound again.
TEST_F(UnitBindsTest, ModelReady_OneStandingNavigationAgent) {
    CharacterBase* player = PlayerManager::instance().Create(500, PlayerLook(500));
    CharacterBase* monster = MonsterManager::instance().Create(600, MonsterLook(600), nullptr);
    Frames(0.3f);
    for (CharacterBase* unit : {player, monster}) {
        // The model has already been set once during the frames above; this second call must find
        // the existing agent and not add another.
        unit->MeshSetOver();
        const auto agents = unit->sceneObject()->GetComponents<Engine::NavAgent>();
        ASSERT_EQ(agents.size(), 1u) << unit->sceneObject()->name();
        EXPECT_EQ(unit->m_agent.Get(), agents[0]);
        // With no speed, no radius and no avoidance the agent neither drives the unit nor makes
        // room around it.
        EXPECT_EQ(agents[0]->speed(), 0);
        EXPECT_EQ(agents[0]->radius(), 0);
        EXPECT_FALSE(agents[0]->obstacleAvoidance());
    }
}

// An escort carriage rolls with its animator on "move" and stops with it off, as a monster does.
TEST_F(UnitBindsTest, Carriage_MovesOnTheAnimatorsMoveFlag) {
    // Row 170 is the fixture's type 17 monster. The message is an ordinary monster look, but the
    // unit it creates is found in CarriageManager.
    Deliver<NetWorkMessage::Processergs2c_look_info_monster>(MonsterLook(3, 170));
    Frames(0.3f);
    CarriageBase* carriage = CarriageManager::instance().Find(3);
    ASSERT_TRUE(carriage);
    Engine::Animator* animator = carriage->sceneObject()->GetComponentInChildren<Engine::Animator>();
    ASSERT_TRUE(animator) << "the carriage's model is bound";
    ProtoNetWorkMessage::gs2c_monster_move_info move;
    move.set_id(3);
    // Far enough along x that the carriage is still on its way after the two frames below.
    move.mutable_pos_infos()->set_x(1'000'000);
    Deliver<NetWorkMessage::Processergs2c_monster_move_info>(move);
    Frame();
    Frame();
    ASSERT_TRUE(carriage->IsState(CharacterStateType::MOVE_STATE));
    EXPECT_TRUE(animator->GetBool("move"));
    // Entering idle by hand stops the carriage before it arrives; one more frame lets the flag
    // follow the state.
    carriage->NextState(std::make_shared<OtherIdleState>());
    Frame();
    EXPECT_FALSE(animator->GetBool("move"));
}

// A bind that went back to its pool serves the next unit at once, without a second load.
TEST_F(UnitBindsTest, PooledBind_ReusedWithTheNewName) {
    MonsterBase* first = MonsterManager::instance().Create(600, MonsterLook(600), nullptr);
    Frames(0.3f);
    // The raw pointers to bind and head are kept as identities, to be compared with what the
    // second monster receives.
    UIObjectBind* bind = first->m_bind.Get();
    ASSERT_TRUE(bind && bind->meshIsOver());
    ObjectHead* head = bind->head();
    MonsterManager::instance().Del(600);
    Frame();
    // The bind must outlive the monster that carried it and wait in its pool switched off.
    ASSERT_TRUE(Engine::Ref<UIObjectBind>(bind));
    EXPECT_FALSE(bind->sceneObject()->active());
    auto look = MonsterLook(601);
    MonsterBase* second = MonsterManager::instance().Create(601, look, nullptr);
    // The table would name this monster "Guard" again. Changing the record before the frames run
    // shows that the reused head is filled from its new unit and keeps nothing of the old text.
    second->Info().m_name = "Second";
    Frames(0.3f);
    // The same pointer proves reuse; a freshly loaded bind would also show the right name.
    EXPECT_EQ(second->m_bind.Get(), bind);
    EXPECT_EQ(bind->head(), head);
    EXPECT_EQ(HeadName(second), "Second");
}

// Monster shadows: none without IsShowShadow; 0.9 of the radius wide with it; SetEnable leaves
// a monster's head alone.
TEST_F(UnitBindsTest, MonsterBind_ShadowAndEnable) {
    MonsterBase* shadowed = MonsterManager::instance().Create(600, MonsterLook(600), nullptr);
    MonsterBase* plain = MonsterManager::instance().Create(601, MonsterLook(601), nullptr);
    // The shadow settings are written to the records before the frames run, so they are in place
    // when the binds arrive and size their shadows.
    plain->Info().IsShowShadow = false;
    shadowed->Info().IsShowShadow = true;
    shadowed->Info().m_radius = 2;
    Frames(0.3f);
    ASSERT_TRUE(shadowed->m_bind && plain->m_bind);
    Engine::SceneObject* shadow = shadowed->m_bind->shadow();
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->active());
    // The shadow is a child of the unit, not of the bind, which sits up at name height.
    EXPECT_EQ(shadow->transform()->parent(), shadowed->transform());
    // 0.9 times the radius of 2 set above.
    EXPECT_FLOAT_EQ(shadow->transform()->localScale().x, 1.8f);
    // The shadow object exists here too, it is just inactive, so shadow() can be followed without
    // a null check once the bind is there.
    EXPECT_FALSE(plain->m_bind->shadow()->active());
    // After this call the head must still be active.
    shadowed->m_bind->SetEnable(false);
    EXPECT_TRUE(shadowed->m_bind->head()->sceneObject()->active());
}

// Status texts fly top right, then top left, whichever heads show them.
TEST_F(UnitBindsTest, StatusTexts_AlternateSidesAcrossHeads) {
    MonsterBase* a = MonsterManager::instance().Create(600, MonsterLook(600), nullptr);
    MonsterBase* b = MonsterManager::instance().Create(601, MonsterLook(601), nullptr);
    Frames(0.3f);
    ASSERT_TRUE(a->m_bind && b->m_bind);
    // The counter is static and shared by the heads, so texts shown earlier would decide the first
    // side. Starting from 1 puts the first text on the right.
    AttackableObjHead::iCount = 1;
    a->m_bind->ShowZhongDu();
    b->m_bind->ShowMaBi();
    auto* la = dynamic_cast<AttackableObjHead*>(a->m_bind->head())->m_Behit.Get();
    auto* lb = dynamic_cast<AttackableObjHead*>(b->m_bind->head())->m_Behit.Get();
    ASSERT_TRUE(la && lb);
    // One text each: the side changed between two different heads, not within one.
    ASSERT_EQ(la->mList.size(), 1u);
    ASSERT_EQ(lb->mList.size(), 1u);
    EXPECT_EQ(la->mList.front().showType, ShowHUDType::TOPRIGHT);
    EXPECT_EQ(lb->mList.front().showType, ShowHUDType::TOPLEFT);
}

// Two units poisoned one after the other and cured in the other order each get their own
// colours back.
TEST_F(UnitBindsTest, Poison_EachUnitRestoresItsOwnColours) {
    MonsterBase* a = MonsterManager::instance().Create(600, MonsterLook(600), nullptr);
    MonsterBase* b = MonsterManager::instance().Create(601, MonsterLook(601), nullptr);
    Frames(0.3f);
    const Engine::Vector4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto paint = [](CharacterBase* u, Engine::Vector4 c) {
        // Each renderer of the unit has its own material value, so the colour is written to all of
        // them.
        for (auto* r : u->SkinnedMeshes())
            r->material().SetVector("_Color", c);
    };
    auto colour = [](CharacterBase* u) { return u->SkinnedMeshes().front()->material().GetVector("_Color"); };
    // The colour lambda reads the first renderer, which needs a list that is not empty.
    ASSERT_FALSE(a->SkinnedMeshes().empty());
    paint(a, red);
    paint(b, blue);
    // The qualified call runs the base class's version directly, without virtual dispatch. Poison
    // goes a, b and the cure b, a: with a single shared slot, b's blue would overwrite a's saved
    // red, and a would end up blue.
    a->MessageCharacterController::Posion(true);
    b->MessageCharacterController::Posion(true);
    b->MessageCharacterController::Posion(false);
    a->MessageCharacterController::Posion(false);
    EXPECT_EQ(colour(a), red);
    EXPECT_EQ(colour(b), blue);
    // The saved colours are dropped with the cure, so a later poisoning starts from the colours of
    // that moment.
    EXPECT_EQ(SceneColorInstance::SavedCount(a), 0u);
}

// A monster that leaves poisoned and paralysed hands its model back to the pool as it was loaded:
// its colour restored, not grey, its animation running, and its buff rows forgotten.
TEST_F(UnitBindsTest, PooledModel_ComesBackWithoutTheLeaversLooks) {
    MonsterManager& mm = MonsterManager::instance();
    MonsterBase* m = mm.Create(600, MonsterLook(600), nullptr);
    Frames(0.3f);
    PlayerMeshControl* mesh = m->MeshController();
    ASSERT_NE(mesh, nullptr);
    Engine::SceneObject* model = mesh->sceneObject();
    // Inactive renderers are included. The list is taken from the model while the monster still
    // exists, since it is used again after the monster is gone.
    const auto renders = model->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
    ASSERT_FALSE(renders.empty());
    const Engine::Vector4 red{1, 0, 0, 1};
    for (auto* r : renders)
        r->material().SetVector("_Color", red);
    const BuffDef held{};
    // The list stores the address and not a copy, so the row has to stay alive for as long as the
    // monster holds it.
    m->mBuffList.push_back(&held);
    EXPECT_TRUE(m->ContainsBufWith(&held));
    // Both state bits go in at once: poison changes the colour, paralysis greys the model and
    // halts its animator.
    m->SwitchState(GameDefaultSet::POISON_STATE | GameDefaultSet::PARALYSIS_STATE);
    ASSERT_TRUE(m->IsInPosion);
    // The changed look is confirmed first; otherwise the checks after the removal could pass
    // simply because nothing had ever changed.
    EXPECT_NE(renders.front()->material().GetVector("_Color"), red);
    EXPECT_EQ(renders.front()->material().GetFloat("_Gray"), 1.0f);
    if (Engine::Animator* a = mesh->animator.Get())
        EXPECT_FALSE(a->enabled());

    // Indexing creates an entry under the model's name if there is none, so the model has a pool
    // to return to.
    mm.monsterPool[model->name()];
    ASSERT_TRUE(mm.Del(600));
    // The model was pooled and not destroyed, which is what keeps the renderer pointers below
    // usable.
    ASSERT_EQ(mm.PoolSize(model->name()), 1u);
    for (auto* r : renders) {
        EXPECT_EQ(r->material().GetVector("_Color"), red);
        EXPECT_EQ(r->material().GetFloat("_Gray"), 0.0f);
    }
    if (Engine::Animator* a = mesh->animator.Get())
        EXPECT_TRUE(a->enabled());
}

// A monster never poisoned keeps its colour when the cure arrives.
TEST_F(UnitBindsTest, MonsterCureWithoutPoison_ChangesNoColour) {
    MonsterBase* m = MonsterManager::instance().Create(602, MonsterLook(602), nullptr);
    Frames(0.3f);
    ASSERT_FALSE(m->SkinnedMeshes().empty());
    const Engine::Vector4 blue{0, 0, 1, 1};
    // A colour of its own, so that any reset written by the cure would show.
    for (auto* r : m->SkinnedMeshes())
        r->material().SetVector("_Color", blue);
    // Here the call goes through the monster's own version, unlike the qualified calls in the
    // two-unit test.
    m->Posion(false);
    EXPECT_EQ(m->SkinnedMeshes().front()->material().GetVector("_Color"), blue);
}

}  // namespace

namespace {

// A pet that has just come out grows once its model is in place and idles 2 s later; a hero does
// not grow. Both carry the monsters' bind.
TEST_F(UnitBindsTest, PetAppearingShow_WaitsForTheModel) {
    // Type 1 is the pet and type 2 the hero; they get the ids 701 and 702, so the second pass does
    // not meet the first pass's unit.
    for (const int objtype : {1, 2}) {
        const std::int64_t id = 700 + objtype;
        ProtoNetWorkMessage::gs2c_pet_info info;
        info.set_id(id);
        info.set_objtype(objtype);
        // The record is registered before the look arrives, with the same id and type.
        PetManager::instance().InitInfo(info);
        ProtoNetWorkMessage::gs2c_look_info_pet look;
        look.set_id(id);
        look.set_objtype(objtype);
        // Marks the unit as just come out, which is what sets m_grow for both types.
        look.set_first(1);
        Deliver<NetWorkMessage::Processergs2c_look_info_pet>(look);
        PetBase* pet = PetManager::instance().Find(id);
        ASSERT_TRUE(pet);
        EXPECT_TRUE(pet->m_grow);  // no model yet: the show waits
        Frames(0.2f);
        EXPECT_FALSE(pet->m_grow);
        EXPECT_TRUE(dynamic_cast<UIMonsterBind*>(pet->m_bind.Get()));
        // The flag is cleared for both once the model is there, but only type 1 enters the growing
        // state.
        EXPECT_EQ(pet->IsState(CharacterStateType::GROW_STATE), objtype == 1) << objtype;
        // Slightly more than the 2 s of the show: 63 frames at 1/30 s.
        Frames(2.1f);
        EXPECT_TRUE(pet->IsState(CharacterStateType::IDLE_STATE)) << objtype;
    }
}

}  // namespace

namespace {

// Damage shows another player's HP bar only while that player is the selected unit.
TEST_F(UnitBindsTest, OtherPlayerHpBar_OnlyForTheSelectedPlayer) {
    PlayerBase* a = PlayerManager::instance().Create(500, PlayerLook(500));
    PlayerBase* b = PlayerManager::instance().Create(501, PlayerLook(501));
    Frames(0.3f);
    ASSERT_TRUE(a->m_bind && b->m_bind);
    for (PlayerBase* p : {a, b}) {
        // Half health, so a filled bar can be told from one left at full or at zero.
        p->Info().m_HP = 50;
        p->Info().m_maxHP = 100;
    }
    GameGlobalData::instance().set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(a));
    // Both players get the same hit, so the selection is the only difference between them.
    a->m_bind->ShowHitNum(10, false, 0);
    b->m_bind->ShowHitNum(10, false, 0);
    auto* headA = dynamic_cast<OtherPlayerHead*>(a->m_bind->head());
    auto* headB = dynamic_cast<OtherPlayerHead*>(b->m_bind->head());
    ASSERT_TRUE(headA && headB && headA->m_hp && headB->m_hp);
    EXPECT_TRUE(headA->m_hp->sceneObject()->active());
    // The bar reads the record, 50 / 100; the 10 shown as damage is not subtracted by the display.
    EXPECT_FLOAT_EQ(headA->m_hp->fillAmount(), 0.5f);
    EXPECT_FALSE(headB->m_hp->sceneObject()->active());
    // Passing no selected unit hides the bar of the player that had been selected.
    headA->ShowHpObj(nullptr);
    EXPECT_FALSE(headA->m_hp->sceneObject()->active());
    // The selection is global and would otherwise still refer to a unit of this test's world.
    GameGlobalData::instance().set_m_seleteChatacter({});
}

}  // namespace
