/*
 * Covers the player's buffs, the reset on leaving the world, and the choice of focus targets.
 * Buffs arrive through the real message handlers and are read from the MainCharacterBuffs
 * singleton; focus targets are units created from look-info messages and then placed by hand.
 * Since the managers are singletons, what one step leaves behind is seen by the next, so tests
 * detach, clear or reset where that matters.
 */
#include <gtest/gtest.h>

#include "app/WorldExit.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/CombatProcessers.h"
#include "world/combat/CombatTestSupport.h"
#include "world/combat/FocusManager.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/SkillUseCheckManager.h"
#include "world/units/MonsterManager.h"
#include "world/units/PlayerManager.h"
#include "world/units/UIObjectBind.h"
#include "world/units/UnitTestSupport.h"

namespace {

using namespace NetWorkMessage;

// A head bind that counts the words it shows.
class WordBind : public UIObjectBind {
public:
    // The words are kept in the order they are shown, so a test can check both which appeared and
    // when.
    void ShowFangYu() override { words.push_back("guard"); }
    void ShowKunMo() override { words.push_back("trapped"); }
    std::vector<std::string> words;
};

class BuffsTest : public CombatTest {
protected:
    // Duration is the time left and total the full length, both in milliseconds on the wire. Going
    // through the handler also covers what an attach shows on screen, which adding to the buff
    // list directly would not.
    void Attach(int id, int duration, int total) {
        ProtoNetWorkMessage::gs2c_buffer_attach m;
        m.set_buff_id(id);
        m.set_duration(duration);
        m.set_total_time(total);
        Deliver<Processergs2c_buffer_attach>(m);
    }
    void Detach(int id) {
        ProtoNetWorkMessage::gs2c_buffer_remove m;
        m.set_buff_id(id);
        Deliver<Processergs2c_buffer_remove>(m);
    }
    MainCharacterBuffs& buffs() { return MainCharacterBuffs::instance(); }
};

// Ids that lie close together differ: 11016 and 11018 hold the player while 11015 does not. Each
// case removes its buff again, so a result cannot come from the one before.
TEST_F(BuffsTest, StuckBuffs_HoldThePlayerUntilRemoved) {
    struct Case {
        int id;
        bool stuck;
    };
    for (const Case& c : {Case{11015, false}, Case{11016, true}, Case{11018, true}, Case{11025, true},
                          Case{11026, false}, Case{405101, true}}) {
        SCOPED_TRACE(c.id);
        Attach(c.id, 5000, 5000);
        EXPECT_EQ(buffs().IsStuckBuf(), c.stuck);
        Detach(c.id);
        EXPECT_FALSE(buffs().IsStuckBuf());
    }
}

TEST_F(BuffsTest, Times_AreSecondsCountedOnTheGameClock_ReattachRestarts_ListLongestFirst) {
    Attach(900, 4000, 10000);
    EXPECT_FLOAT_EQ(buffs().m_buffs.at(900).GetTime(), 4.0f);
    // This is the share already used up: 4 s left of 10 gives 1 - 4/10 = 0.6.
    EXPECT_NEAR(buffs().m_buffs.at(900).GetPre(), 0.6f, 1e-5f);
    Frames(1.0f);
    EXPECT_NEAR(buffs().m_buffs.at(900).GetTime(), 3.0f, 0.05f);
    // A second attach of the same id replaces the entry, so the size stays 1 and the time goes
    // from about 3 s back up to 8 s.
    Attach(900, 8000, 10000);
    EXPECT_EQ(buffs().m_buffs.size(), 1u);
    EXPECT_NEAR(buffs().m_buffs.at(900).GetTime(), 8.0f, 1e-5f);

    buffs().Clear();
    // Attached with 5, 30 and 12 seconds, so neither the ids nor the order of arrival gives the
    // expected 2, 3, 1.
    Attach(1, 5000, 5000);
    Attach(2, 30000, 30000);
    Attach(3, 12000, 12000);
    std::vector<int> order;
    for (const Buff& b : buffs().GetBuffList())
        order.push_back(b.GetID());
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
}

TEST_F(BuffsTest, Words_GuardAndTrappedOnAttach_NotFromTheFullRecord) {
    auto* bind = own->sceneObject()->AddComponent<WordBind>();
    own->m_bind = bind;
    Attach(11023, 1000, 1000);
    Attach(13045, 1000, 1000);
    Attach(11020, 1000, 1000);
    // Three attaches give two words, so one of these ids shows nothing.
    EXPECT_EQ(bind->words, (std::vector<std::string>{"trapped", "guard"}));
    ProtoNetWorkMessage::gs2c_player_property full;
    for (int id : {11023, 13045}) {
        auto* b = full.add_buffs();
        b->set_buff_id(id);
        b->set_duration(1000);
        b->set_total_time(1000);
    }
    buffs().Clear();
    // Add takes the whole list from the player's full record. It stores the buffs but shows no
    // words, so the count stays at the two from before.
    buffs().Add(full.buffs());
    EXPECT_EQ(bind->words.size(), 2u);
    EXPECT_TRUE(buffs().HaveBuff(13045));
}

// Puts something in each manager first, so that the empty state after the reset is proof that it
// was cleared.
TEST_F(BuffsTest, LeavingTheWorld_DropsBuffsCastsCooldownsAndFocus) {
    Attach(11018, 60000, 60000);
    SkillUseCheckManager::instance().Use(kOwnId, 1, 1000);
    SkillDef row;
    row.m_id = 1001;
    Skills({row});
    MainCharacterSkills::instance().CreateSkill(1001);
    MainCharacterSkills::instance().SetSlot(0, 1001);
    // Find takes 100 for skill 1001, while the slot is filled with the full id.
    MainCharacterSkills::instance().Find(100)->UseSucceed(1);
    // A null entry is enough, as the test only looks at whether the list is empty afterwards.
    FocusManager::instance().m_FocusList.push_back(nullptr);
    WorldExit::ResetRoleManagers();
    EXPECT_FALSE(MainCharacterBuffs::instance().IsStuckBuf());
    EXPECT_TRUE(SkillUseCheckManager::instance().m_dic.empty());
    EXPECT_TRUE(MainCharacterSkills::instance().Myskills.empty());
    EXPECT_EQ(MainCharacterSkills::instance().slot()[0], 0);
    EXPECT_TRUE(FocusManager::instance().focusList().empty());
}

class FocusTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        TableWriter w;
        // Pairs of data id and monster type. Types 6 and 3 can be focused, type 1 cannot.
        for (auto [id, type] : {std::pair{300, 3}, std::pair{600, 6}, std::pair{100, 1}}) {
            MonsterPropertyDef row;
            row.m_id = id;
            row.m_monster_type = type;
            row.SavePublicData(w);
        }
        MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
        // With the player at the origin and units placed along x, a unit's x is its distance.
        own->transform()->set_position({0, 0, 0});
    }
    void TearDown() override {
        // The target type sits in a singleton and would carry over into later tests, so it goes
        // back to 0 before the base class tears down.
        AutoRealize::instance().set_AutoFightType(static_cast<eObjectType>(0));
        CombatTest::TearDown();
    }
    // The unit is created the way a look-info message would do it, then fetched from its manager
    // and moved. The id names this unit, dataId the table row that gives its kind.
    MessageCharacterController* Monster(std::int64_t id, int dataId, float x) {
        ProtoNetWorkMessage::gs2c_look_info_monster m;
        m.set_id(id);
        m.set_monster_data_id(dataId);
        m.set_hp(10);
        m.set_hpmax(10);
        CharacterManager::instance().CreateMonsterUnit(id, m);
        MessageCharacterController* unit = MonsterManager::instance().Find(id);
        unit->transform()->set_position({x, 0, 0});
        return unit;
    }
    MessageCharacterController* Player(std::int64_t id, float x) {
        ProtoNetWorkMessage::gs2c_look_info_player m;
        m.set_id(id);
        m.set_value_flags(1);
        CharacterManager::instance().CreateCharacterUnit(id, m);
        MessageCharacterController* unit = PlayerManager::instance().Find(id);
        unit->transform()->set_position({x, 0, 0});
        return unit;
    }
};

// Kind comes before distance: the boss at 11 leads the elite at 2, and monsters lead players. A
// distance of exactly 12 still counts and 12.01 does not.
TEST_F(FocusTest, List_ByKindThenDistance_WithinTwelve_ByTheAutoFightTargetType) {
    auto* elite = Monster(1, 300, 2);
    auto* boss = Monster(2, 600, 11);
    Monster(3, 100, 1);  // a kind that is never focused
    auto* edge = Player(4, 12.0f);
    Player(5, 12.01f);
    auto* near = Player(6, 3);
    using List = std::vector<MessageCharacterController*>;
    EXPECT_EQ(FocusManager::instance().GetFocusList(), (List{boss, elite, near, edge}));
    // Target type 0 above allowed both sorts. Type 1 keeps players, 2 keeps monsters, 3 gives an
    // empty list, and a value with no entry, such as 6, throws.
    AutoRealize::instance().set_AutoFightType(static_cast<eObjectType>(1));
    EXPECT_EQ(FocusManager::instance().GetFocusList(), (List{near, edge}));
    AutoRealize::instance().set_AutoFightType(static_cast<eObjectType>(2));
    EXPECT_EQ(FocusManager::instance().GetFocusList(), (List{boss, elite}));
    AutoRealize::instance().set_AutoFightType(static_cast<eObjectType>(3));
    EXPECT_TRUE(FocusManager::instance().GetFocusList().empty());
    AutoRealize::instance().set_AutoFightType(static_cast<eObjectType>(6));
    EXPECT_THROW(FocusManager::instance().GetFocusList(), std::out_of_range);
    // Takes the monster's data id and returns the unit's id, or 0 when no such monster is present.
    EXPECT_EQ(FocusManager::FindMonsterID(600), 2);
    EXPECT_EQ(FocusManager::FindMonsterID(601), 0);
}

TEST_F(FocusTest, Datas_FromTheMapsRow) {
    TableWriter w;
    Change_targetDef row;
    row.m_sceneid = 1002;
    // Empty pieces between or after commas are skipped, so this gives two ids and no zeros.
    row.m_targetid = "1001,,1002,";
    row.m_target_area = 8;
    row.m_role_area = 15;
    row.SavePublicData(w);
    Change_targetDef empty;
    empty.m_sceneid = 1003;
    empty.m_target_area = 8;
    empty.m_role_area = 4;
    empty.SavePublicData(w);
    Change_targetDefManagerInstance::instance().LoadBytes(w.Take());
    FocusManager::instance().Check(1002);
    const FocusDatas& d = FocusManager::instance().data();
    EXPECT_EQ(d.focusIds, (std::vector<std::int32_t>{1001, 1002}));
    EXPECT_EQ(d.showArea, 8);
    EXPECT_EQ(d.focusArea, 15);
    // Without target ids the show area stays 0 although the row says 8, while the focus area is
    // still read from the row.
    FocusDatas other(1003);
    EXPECT_TRUE(other.focusIds.empty());
    EXPECT_EQ(other.showArea, 0);
    EXPECT_EQ(other.focusArea, 4);
    // Map 1 has no row, so def stays null and code using it has to check first.
    FocusDatas none(1);
    EXPECT_EQ(none.def, nullptr);
    EXPECT_EQ(none.focusArea, 0);
}

}  // namespace
