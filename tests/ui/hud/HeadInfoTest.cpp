/*
 * Tests the two head panels of the main view: the one for the selected unit and the one for the
 * player. The fixture opens the view for a level 12 player and keeps both panels. Unit builds a
 * bare unit and Select announces it as the selection, which the target panel follows; later
 * changes of hit points, owner or level reach the panels as UI events. Further tests cover the PK
 * mode chooser and the tips opened from a drop icon.
 */
#include <gtest/gtest.h>

#include <utility>

#include "HudTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "growth/wings/UIWingMgr.h"
#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/model/PropData.h"
#include "items/tips/UIGoodsTips.h"
#include "items/tips/UIWingGoodsTips.h"
#include "pay/UIVipPrepaid.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/MainHeadInfo.h"
#include "ui/hud/OtherHeadInfo.h"
#include "ui/widgets/UIButtonList.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/MonsterBase.h"
#include "world/units/NPCBase.h"

namespace {

class HeadInfoTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Loaded before the main view opens, so the word is there when the panels write their
        // level lines.
        Text(1090092, "Lv.");
        player = MakePlayer(12);
        view = OpenMain();
        ASSERT_TRUE(view->m_otherHeadInfo && view->m_mainHeadInfo);
        other = view->m_otherHeadInfo.Get();
        head = view->m_mainHeadInfo.Get();
    }
    // Builds a unit on a bare object with just the fields the target panel reads. The id is 77 for
    // every unit, which the owner test relies on, and layers is the number of bars its hit points
    // are split into.
    template <class T>
    T* Unit(eObjectType type, int hp, int maxHp, int layers) {
        auto* u = Engine::SceneObject::Create("unit")->AddComponent<T>();
        u->Info().m_ID = 77;
        u->Info().m_objType = type;
        u->Info().m_HP = hp;
        u->Info().m_maxHP = maxHp;
        u->Info().m_radius = 2.6f;
        u->BloodIdx = layers;
        return u;
    }
    // The selection is stored before the event goes out, so a listener that looks it up finds the
    // new unit. A null unit clears the selection.
    void Select(MessageCharacterController* u) {
        GameGlobalData::instance().set_m_seleteChatacter(u);
        SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                                Engine::Ref<MessageCharacterController>(u));
    }
    MainCharacterController* player = nullptr;
    UIMain* view = nullptr;
    OtherHeadInfo* other = nullptr;
    MainHeadInfo* head = nullptr;
};

TEST_F(HeadInfoTest, LayeredHpBar_900_600_450) {
    auto* monster = Unit<MonsterBase>(eObjectType::NTYPE_MONSTER, 900, 900, 3);
    Select(monster);
    EXPECT_TRUE(other->sceneObject()->active());
    // 900 hit points over 3 layers make 300 a layer.
    EXPECT_EQ(other->m_HPLayerCount, 300);
    struct Case {
        int hp;
        int layer;
        const char* label;
        bool greenFront;
        float drainTo;
    };
    // 900 is the third layer, full. 600 is exactly two layers and must read as a full second one,
    // not an empty third. 450 leaves 150 of 300 in the second layer, so the bar drains to 0.5.
    for (const Case& c : {Case{900, 3, "300/300", false, 1}, Case{600, 2, "300/300", true, 1},
                          Case{450, 2, "150/300", true, 0.5f}}) {
        UIEM::instance().OnEvent(UIEventEnum::OtherHeadHpInfoChange, c.hp, 900);
        EXPECT_EQ(other->m_HPCurrentLayer, c.layer) << c.hp;
        EXPECT_EQ(other->m_hpLabel->text(), c.label) << c.hp;
        EXPECT_EQ(other->m_LefthpIdx->text(), std::to_string(c.layer)) << c.hp;
        // The front bar changes colour with the layer: red for the third, green for the second.
        EXPECT_EQ(other->m_CurrentHPSprite.Get(),
                  c.greenFront ? other->m_HPGreen.Get() : other->m_HPRed.Get());
        EXPECT_EQ(other->m_HPGreen->sceneObject()->active(), true);
        // The bar moves to its new fill over several frames, so the amount is read only after it
        // had time to arrive.
        Frames(30);
        EXPECT_NEAR(other->m_CurrentHPSprite->fillAmount(), c.drainTo, 1e-4) << c.hp;
    }
    // The last case ended on the green layer, so green must be drawn above red.
    EXPECT_GT(other->m_HPGreen->depth(), other->m_HPRed->depth());
}

// A boss's level is a figure with its word before it on its line, as the player's own head reads
// "Lv.85": "Lv." then "20", not a bare "20" beside its name.
TEST_F(HeadInfoTest, MonsterLevel_ReadsWithItsWord) {
    auto* monster = Unit<MonsterBase>(eObjectType::NTYPE_MONSTER, 20000, 20000, 1);
    monster->Info().m_level = 20;
    monster->IsBossMonster = true;
    Select(monster);
    Frames(1);
    Engine::UI::Label* level = other->m_level.Get();
    ASSERT_NE(level, nullptr);
    // The word is a label of its own beside the figure, under the same parent, so the level label
    // itself still holds only "20".
    Engine::Transform* wordNode = level->transform()->parent()->Find("LevelWord");
    ASSERT_NE(wordNode, nullptr) << "the target bar writes no word before its level";
    auto* word = wordNode->sceneObject()->GetComponent<Engine::UI::Label>();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(level->text(), "20");
    EXPECT_EQ(word->text(), "Lv.");
    EXPECT_TRUE(word->sceneObject()->activeInHierarchy());
    // Where the painter puts them: the word ends where the figure starts, on one line.
    const Engine::Transform* bar = level->transform()->parent();
    // Brings a corner of a label into the space of the common parent, so that the two labels can
    // be compared whatever their own position or scale. Corner 0 is used as the left edge and
    // corner 2 as the right.
    const auto edge = [bar](Engine::UI::Label* l, int corner) {
        return bar->InverseTransformPoint(l->transform()->TransformPoint(l->localCorners()[corner]));
    };
    const Engine::Vector3 wordRight = edge(word, 2), figureLeft = edge(level, 0);
    // The word may run at most 1 unit into the figure, the gap must stay under 8, and their
    // corners may differ in height by 2 at most.
    EXPECT_LE(wordRight.x, figureLeft.x + 1);
    EXPECT_LT(figureLeft.x - wordRight.x, 8);
    EXPECT_NEAR(edge(word, 0).y, edge(level, 0).y, 2);
}

TEST_F(HeadInfoTest, OneLayer_Npc_OwnCharacter_AndOwnerLines) {
    Text(1011493, "(owner ");
    // With 0 layers the hit points are not split: no layer number, no second bar behind, and the
    // label reads the whole 50/100.
    auto* monster = Unit<MonsterBase>(eObjectType::NTYPE_MONSTER, 50, 100, 0);
    monster->IsBossMonster = true;
    Select(monster);
    EXPECT_EQ(other->m_LefthpIdx->text(), "");
    EXPECT_EQ(other->m_hpLabel->text(), "50/100");
    EXPECT_FALSE(other->m_HPGreen->sceneObject()->active());
    ASSERT_TRUE(other->buff);
    // The ring is a child of the selected unit, so it follows the unit, and destroying the unit
    // would take the ring along.
    EXPECT_EQ(other->buff->transform()->parent(), monster->transform());
    EXPECT_FLOAT_EQ(other->buff->transform()->localScale().x, 2.0f);
    // The event names the unit it is about. 78 is not the selected 77, so the line stays empty;
    // the same event for 77 fills it in.
    UIEM::instance().OnEvent(UIEventEnum::MonsterOwner_Changed, std::int64_t{78}, std::string("Someone"));
    EXPECT_EQ(other->m_ownername->text(), "");
    UIEM::instance().OnEvent(UIEventEnum::MonsterOwner_Changed, std::int64_t{77}, std::string("Bob"));
    EXPECT_EQ(other->m_ownername->text(), "(owner Bob)");

    auto* npc = Unit<NPCBase>(eObjectType::NTYPE_NPC, 1, 1, 1);
    // Selecting an NPC hides the panel and also has to let go of the ring under the monster
    // selected before.
    Select(npc);
    EXPECT_FALSE(other->sceneObject()->active());
    EXPECT_FALSE(other->buff);

    // The menu is for other players only.
    Select(monster);
    other->OpenButtonList();
    EXPECT_EQ(ui().GetUI<UIButtonList>(), nullptr);
    Select(nullptr);
    EXPECT_FALSE(other->sceneObject()->active());
    EXPECT_FALSE(other->buff);
}

// The ring under a selected unit goes with the unit when the unit is destroyed while selected
// (it drops its selection from its OnDestroy): the pool keeps no dead entry, and the next map's
// pool clearing finds none. A ring whose unit stays goes back to the pool.
TEST_F(HeadInfoTest, SelectedUnitDestroyed_ItsRingIsNotPooled) {
    auto& pools = Common::Pool::Orrin::PoolManager::instance();
    auto* first = Unit<MonsterBase>(eObjectType::NTYPE_MONSTER, 50, 100, 0);
    Select(first);
    ASSERT_TRUE(other->buff);
    // Keeps hold of the ring after the panel has let it go, so it can be compared with what the
    // pool hands out.
    Engine::Ref<ParticleSystemBase> ring = other->buff;
    Select(nullptr);
    // Getting the very same object back from the pool proves that clearing the selection returned
    // the ring to it.
    EXPECT_EQ(pools.Spawn<ParticleSystemBase>("xuanzhong_red"), ring.Get())
        << "a ring whose unit stays is pooled";
    // The ring taken for the check is given back, so the second half starts with it in the pool
    // again.
    pools.Free<ParticleSystemBase>("xuanzhong_red", ring.Get());

    auto* second = Unit<MonsterBase>(eObjectType::NTYPE_MONSTER, 50, 100, 0);
    Select(second);
    ASSERT_TRUE(other->buff);
    // The unit is destroyed while it is still selected. Its ring goes with it, so the panel must
    // drop its reference instead of returning the ring to the pool.
    Engine::DestroyNow(second->sceneObject());
    EXPECT_FALSE(other->buff);
    // The log is emptied just before the pools are cleared, so that a complaint about a dead entry
    // can come only from this call.
    Engine::Log::Clear();
    pools.Clear();
    EXPECT_FALSE(Engine::Log::Contains("Clear Set [xuanzhong_red] pool find null."));
}

TEST_F(HeadInfoTest, LevelChange_OnePromptPerChange_ExpAndRequests) {
    // One prompt per change: the first crossed listed level wins.
    ConstDefineDef prompts;
    prompts.m_id = static_cast<int>(eConstDefine::ChongZhiPop);
    // A jump from 12 to 25 passes both 13 and 20, yet only one prompt and one request may follow.
    prompts.m_value_list = "13;20";
    TableWriter w;
    prompts.SavePublicData(w);
    ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    // Level 13 is the only one with an experience row. Its value is above the 32-bit range
    // (4294967296), so it also shows that the figure stays 64-bit from the table's text to the
    // event.
    PlayerExpDef exp;
    exp.m_id = 13;
    exp.m_exp = "5000000000";
    TableWriter e;
    exp.SavePublicData(e);
    PlayerExpDefManagerInstance::instance().LoadBytes(e.Take());
    std::vector<std::int64_t> maxExp;
    int yuGao = 0;
    UIEM::instance().AddEvent<std::int64_t>(UIEventEnum::MainPlayerMaxExpChange, this, &maxExp,
                                            [&](std::int64_t v) { maxExp.push_back(v); });
    UIEM::instance().AddEvent(UIEventEnum::freshYuGaoBtnShow, this, &yuGao, [&] { ++yuGao; });

    EXPECT_EQ(head->m_currentLevel, 12);
    sent->Clear();
    // The level is already 12, so this event changes nothing and must send no request.
    UIEM::instance().OnEvent(UIEventEnum::MainHeadLevelInfoChange, 12);
    EXPECT_EQ(Sent(32120), 0);
    UIEM::instance().OnEvent(UIEventEnum::MainHeadLevelInfoChange, 25);
    EXPECT_EQ(Sent(32120), 1);
    EXPECT_NE(ui().GetUI<UIVipPrepaid>(), nullptr);
    EXPECT_EQ(ui().GetUI<UIVipPrepaid>()->showType(), VIPShowType::Prepaid);
    EXPECT_EQ(head->m_currentLevel, 25);
    // Where the experience bar reads it: the player's own record.
    EXPECT_EQ(GameHelpers::playerData().m_info.m_lastLevel, 12);
    EXPECT_EQ(head->m_level->text(), "25");
    UIEM::instance().OnEvent(UIEventEnum::MainHeadLevelInfoChange, 13);
    // The change to 25 has no experience row and raised no event; the change to 13 raised the only
    // one.
    EXPECT_EQ(maxExp, std::vector<std::int64_t>{5000000000});

    // The button's refresh is raised on reaching 85, not 84. The panel's level is set directly so
    // that each pair starts just below its target.
    for (auto [from, to, raised] : {std::tuple{83, 84, 0}, std::tuple{84, 85, 1}}) {
        yuGao = 0;
        head->m_currentLevel = from;
        UIEM::instance().OnEvent(UIEventEnum::MainHeadLevelInfoChange, to);
        EXPECT_EQ(yuGao, raised) << from;
    }
}

TEST_F(HeadInfoTest, PkChoiceRefusals) {
    struct Case {
        int entry;
        Map_Type map;
        bool guild;
        int refusal;
    };
    // A refusal is the id of the text to show, and 0 means the choice is allowed. The map counts
    // as well as the guild: entry 2 without a guild is refused on the world map but entry 2 passes
    // in the guild battle, and entry 3 passes on the world map but not at the guild boss.
    for (const Case& c :
         {Case{5, Map_Type::World_Map, true, 1011527}, Case{2, Map_Type::World_Map, false, 1011359},
          Case{2, Map_Type::GuildPVP, true, 0}, Case{0, Map_Type::GuildBoss, false, 0},
          Case{3, Map_Type::GuildBoss, true, 1011513}, Case{1, Map_Type::GuildPVP, true, 1011514},
          Case{3, Map_Type::World_Map, false, 0}}) {
        SceneHelper::s_currentMapType = c.map;
        GuildInfo::instance().m_haveGuild = c.guild;
        EXPECT_EQ(MainHeadInfo::StateChoiceRefusal(c.entry), c.refusal)
            << c.entry << " " << static_cast<int>(c.map);
    }
    // A choice sends the mode and waits for the server's word to show it.
    SceneHelper::s_currentMapType = Map_Type::World_Map;
    GuildInfo::instance().m_haveGuild = true;
    sent->Clear();
    head->m_stateChose->set_active(true);
    head->StateChoseModel(head->m_stateModel[2].Get());
    // The entry at index 2 is sent as mode 3, one above its index.
    EXPECT_EQ(sent->Only<ProtoNetWorkMessage::c2gs_change_pk_state>(12035).pk_state(), 3);
    EXPECT_FALSE(head->m_stateChose->active());
    // Entry 5 is refused on the world map, as the table above has it, so the count of sent
    // messages stays at 1.
    head->StateChoseModel(head->m_stateModel[5].Get());
    EXPECT_EQ(Sent(12035), 1);

    for (auto [map, refusal] : {std::pair{Map_Type::Feast, 70347}, std::pair{Map_Type::SandCityWar, 70347},
                                std::pair{Map_Type::World_Map, 0}}) {
        SceneHelper::s_currentMapType = map;
        // The argument is 50 each time, so the map alone makes the difference here.
        EXPECT_EQ(MainHeadInfo::ChooserRefusal(50), refusal);
    }
}

// A target's drop icon opens the wing tips for a wing piece (the bag's share and wear buttons
// aside: the command of shown pieces), the general tips for anything else.
TEST_F(HeadInfoTest, DropIconTap_WingPieceOpensTheWingTips) {
    // Two items that differ in type: 12 is the wing piece, 5 stands for everything else.
    TableWriter w;
    for (const auto& [id, type] : {std::pair{71100001, 12}, std::pair{50000000, 5}}) {
        ItemDef row;
        row.m_id = id;
        row.m_type = type;
        row.m_usesex = 2;
        row.SavePublicData(w);
    }
    ItemDefManagerInstance::instance().LoadBytes(w.Take());
    auto* sprite = Engine::SceneObject::Create("drop")->AddComponent<Engine::UI::Sprite>();
    OtherHeadInfo::MonsterDropItemShow icon;
    icon.mSprite = sprite;
    const PropData wing(71100001, 1, false);
    // The data is set before the tap, because the tap opens the tips for the item the icon was
    // last given.
    icon.SetData(&wing);
    // The interface is put away first, so that the check after the tap can show that the tap
    // brought the edges back.
    UIRootInstrance::instance()->ShieldAllUI(false);
    Engine::UI::EventListener::Get(sprite->sceneObject())->onClick(sprite->sceneObject());
    EXPECT_TRUE(UIRootInstrance::instance()->AnchorNode(eAnchorType::TopRight)->sceneObject()->active())
        << "the main view's edges come back";
    UIWingGoodsTips* tips = ui().GetUI<UIWingGoodsTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->This, 4);
    ASSERT_NE(UIWingMgr::instance().m_curShowItem, nullptr);
    EXPECT_EQ(UIWingMgr::instance().m_curShowItem->ItemID(), 71100001);
    // Has to be checked before the second tap, which opens the general tips.
    EXPECT_EQ(ui().GetUI<UIGoodsTips>(), nullptr);
    const PropData potion(50000000, 1, false);
    icon.SetData(&potion);
    Engine::UI::EventListener::Get(sprite->sceneObject())->onClick(sprite->sceneObject());
    EXPECT_NE(ui().GetUI<UIGoodsTips>(), nullptr);
}

}  // namespace
