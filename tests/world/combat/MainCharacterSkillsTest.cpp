/*
 * Exercises the player's skill model: which skills are known, how they cool down, where they sit
 * on the nine-slot bar and what upgrades cost. Tests feed it server messages or button events,
 * then check three outputs: the model's own state, the events raised to the interface and the
 * frames sent to the server. The fixture loads a small skill table and the career defaults before
 * registering its listener, and a test normally calls Property first, since that fills the model.
 * Skill ids are a key times ten plus a level, so 1001 and 1002 are two levels of the skill found
 * under key 100.
 */
#include <gtest/gtest.h>

#include "config/DefaultSkillDefManager.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "core/GameEventManager.h"
#include "items/model/Item.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/CombatProcessers.h"
#include "world/combat/CombatTestSupport.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitTestSupport.h"

namespace {

using namespace NetWorkMessage;

// Name and proficiency are derived so that expectations can be worked out by hand: id 1002 at
// level 2 is named "skill100" and needs 20 proficiency. Both levels of a skill get the same name
// because the last digit is divided away.
SkillDef Row(int id, int level, int maxLevel, int cd = 1000, int passive = 0) {
    SkillDef row;
    row.m_id = id;
    row.m_level = level;
    row.m_max_lv = maxLevel;
    row.m_cd = cd;
    row.m_passitive = passive;
    row.m_name = "skill" + std::to_string(id / 10);
    row.m_proficiency = 10 * level;
    return row;
}

// Writes down what the skills model raises.
struct Heard {
    // A null skill is noted as id 0 instead of being dereferenced, so a raise without a skill
    // still shows up in the list.
    void Use(Skill* skill, std::int32_t index) { uses.push_back({skill ? skill->ID() : 0, index}); }
    void Hint(std::string text) { hints.push_back(text); }
    void Slots(std::vector<std::int32_t> slots) { slotData.push_back(slots); }
    void Page(SkillType type) { clicks.push_back(type); }
    std::vector<std::pair<int, int>> uses;
    std::vector<std::string> hints;
    std::vector<std::vector<std::int32_t>> slotData;
    std::vector<SkillType> clicks;
};

class SkillsTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Key 100 has no cooldown of its own, key 200 has 3000 ms, key 300 is passive, and keys
        // 400 and 500 are absent from the career defaults, so they become known only through a
        // message.
        Skills({Row(1001, 1, 2, 0), Row(1002, 2, 2, 0), Row(2001, 1, 2, 3000), Row(2002, 2, 2, 3000),
                Row(3001, 1, 1, 1000, 1), Row(4001, 1, 2), Row(5001, 1, 2)});
        {
            TableWriter w;
            DefaultSkillDef row;
            row.m_id = 1;
            // Career 1 starts with keys 100 and 200 as active skills and key 300 as a passive one,
            // which makes three records before the server's list is applied.
            row.m_actively = "1001;2001";
            row.m_passivity = "3001";
            row.SavePublicData(w);
            DefaultSkillDefManagerInstance::instance().LoadBytes(w.Take());
        }
        for (int id : {302302001, 302302002, 302300013})
            LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id) + "({0})");
        UIEM::instance().AddEvent(UIEventEnum::NewMessage, &heard, &Heard::Hint);
        UIEM::instance().AddEvent(UIEventEnum::SkillSlotData, &heard, &Heard::Slots);
        UIEM::instance().AddEvent(UIEventEnum::OpenInterFace, &heard, &Heard::Page);
        GEM::instance().AddEvent(GameSpace::GameEventEnum::Use_Skill, &heard, &Heard::Use);
    }
    MainCharacterSkills& skills() { return MainCharacterSkills::instance(); }
    // Keeps the sending order, which tests rely on when they compare frames by index.
    std::vector<SentFrames::Frame> Sent(int id) const {
        std::vector<SentFrames::Frame> out;
        for (const auto& f : sent.Frames())
            if (f.id == id)
                out.push_back(f);
        return out;
    }
    static ProtoNetWorkMessage::c2gs_set_skill SetSkill(const SentFrames::Frame& f) {
        ProtoNetWorkMessage::c2gs_set_skill m;
        // A parse failure is reported but does not stop the test; the caller then compares the
        // fields of whatever was parsed.
        EXPECT_TRUE(m.ParseFromString(f.body));
        return m;
    }
    // Plays the server's property message for career 1. Each pair is a learned skill id and its
    // bar slot, with -1 for a skill that is learned but not on the bar.
    void Property(std::initializer_list<std::tuple<int, int>> learned) {
        ProtoNetWorkMessage::gs2c_player_property msg;
        msg.set_career(1);
        for (auto [id, place] : learned) {
            auto* s = msg.add_skills();
            s->set_skill_id(id);
            s->set_place(place);
        }
        skills().InitSkill(msg);
    }

    Heard heard;
    // Setup steps may send frames too, so tests that count frames clear this just before the
    // action they check.
    SentFrames sent;
};

TEST_F(SkillsTest, InitSkill_DefaultsUnlearned_ServerListLearnedAndSlotted_LevelRowsShareOneKey) {
    Property({{1002, 0}, {4001, -1}});
    // Three defaults (keys 100, 200, 300) plus 400 from the server make four. 1002 adds no fifth
    // record because it takes the place of the default 1001 under key 100.
    ASSERT_EQ(skills().Myskills.size(), 4u);
    EXPECT_EQ(skills().Find(100)->ID(), 1002);
    EXPECT_TRUE(skills().Find(100)->IsLearn());
    EXPECT_EQ(skills().Find(100)->m_slotIndex, 0);
    EXPECT_FALSE(skills().Find(200)->IsLearn());
    EXPECT_TRUE(skills().Find(400)->IsLearn());
    EXPECT_EQ(skills().slot()[0], 1002);
    // Raising carries the proficiency above the previous level's need over.
    Property({{2001, -1}});
    skills().Find(200)->m_exp = 25;
    skills().CreateSkill(2002);
    EXPECT_EQ(skills().Find(200)->ID(), 2002);
    // The level 1 row needs 10 proficiency, so 25 - 10 = 15 is carried to level 2.
    EXPECT_EQ(skills().Find(200)->m_exp, 15);
    EXPECT_EQ(skills().slot()[0], 0);  // a new record starts from an empty bar
}

TEST_F(SkillsTest, Cooldown_RowTimeOrOneSecond_ScaledByTheAttackSpeedFactor_UseRaisesOnlyWhenReady) {
    struct Case {
        int id;
        float factor;
        float seconds;
    };
    Property({{1001, 0}, {2001, 1}});
    // 1001 has no time in its row and falls back to one second, scaled by 0.8 to 0.8 s; 2001 has
    // 3000 ms, scaled by 0.5 to 1.5 s.
    for (const Case& c : {Case{1001, 1.0f, 1.0f}, Case{1001, 0.8f, 0.8f}, Case{2001, 0.5f, 1.5f}}) {
        SCOPED_TRACE(c.id);
        Skill* skill = skills().Find(c.id / 10);
        skill->UseSucceed(c.factor);
        // Looks 0.1 s before the end and again 0.1 s after it, so a cooldown that is too long or
        // too short fails. At the first look a 1.5 s cooldown should be about 1.4 / 1.5 = 0.93
        // done.
        Frames(c.seconds - 0.1f);
        EXPECT_TRUE(skill->IsCooling());
        EXPECT_NEAR(skill->GetPer(), (c.seconds - 0.1f) / c.seconds, 0.05f);
        Frames(0.2f);
        EXPECT_FALSE(skill->IsCooling());
        EXPECT_EQ(skill->GetCD(), 0.0f);
    }
    // Drops what the cooldown loop may have raised, so the list below holds the button presses
    // alone.
    heard.uses.clear();
    skills().Find(100)->UseSucceed(1);
    UIEM::instance().OnEvent(UIEventEnum::SkillButton, std::int32_t{0});  // cooling
    skills().Find(100)->SetCDToOver();
    UIEM::instance().OnEvent(UIEventEnum::SkillButton, std::int32_t{0});
    skills().Find(200)->m_isLearn = false;
    UIEM::instance().OnEvent(UIEventEnum::SkillButton, std::int32_t{1});  // not learned
    // Three presses, one use: the first met a running cooldown and the third a skill that is not
    // learned. The pair is the skill id and the slot index.
    EXPECT_EQ(heard.uses, (std::vector<std::pair<int, int>>{{1001, 0}}));
    // An empty slot says so only while the skill function is open; here it is locked.
    UIEM::instance().OnEvent(UIEventEnum::SkillButton, std::int32_t{4});
    EXPECT_TRUE(heard.hints.empty() || heard.hints.back() != "1011299");
}

TEST_F(SkillsTest, SetSlot_SwapsWithinTheBar_PushesOutFromOutside_ClearsWithMinusOne) {
    Property({{1001, 2}, {2001, 5}, {4001, -1}});
    // The model keeps two views of the bar, the slot array and each skill's own m_slotIndex; every
    // step here checks that they change together.
    skills().SetSlot(2, 2001);  // from slot 5 onto slot 2: swap
    EXPECT_EQ(skills().slot()[2], 2001);
    EXPECT_EQ(skills().slot()[5], 1001);
    EXPECT_EQ(skills().Find(100)->m_slotIndex, 5);
    EXPECT_EQ(skills().Find(200)->m_slotIndex, 2);
    skills().SetSlot(5, 4001);  // from outside: the occupant leaves the bar
    EXPECT_EQ(skills().slot()[5], 4001);
    EXPECT_EQ(skills().Find(100)->m_slotIndex, -1);
    skills().SetSlot(2, -1);
    // An empty slot holds 0 in the array, while a skill that is off the bar has slot index -1.
    EXPECT_EQ(skills().slot()[2], 0);
    EXPECT_EQ(skills().Find(200)->m_slotIndex, -1);
    heard.slotData.clear();
    // The bar has slots 0 to 8, so 9 is the first index past it. The event still carries the
    // unchanged bar, with 4001 in slot 5.
    skills().SetSlot(9, 1001);  // past the bar: nothing but the event
    ASSERT_EQ(heard.slotData.size(), 1u);
    EXPECT_EQ(heard.slotData[0][5], 4001);
}

TEST_F(SkillsTest, Clean_SendsMinusOneForEachOccupiedSlot_ThenOpensTheSlotPage) {
    Property({{1001, 0}, {2001, 3}});
    // Removes frames from the property step, so the two counted below come from the clean button.
    sent.Clear();
    UIEM::instance().OnEvent(UIEventEnum::Skill_Clean_Button);
    const auto frames = Sent(12032);
    ASSERT_EQ(frames.size(), 2u);
    // Frames follow slot order, slot 0 before slot 3, and the seven empty slots send nothing.
    EXPECT_EQ(SetSkill(frames[0]).skill_id(), 1001);
    EXPECT_EQ(SetSkill(frames[1]).skill_id(), 2001);
    EXPECT_EQ(SetSkill(frames[0]).position(), -1);
    EXPECT_EQ(SetSkill(frames[1]).position(), -1);
    // The local bar is already all zeros here although no server reply was delivered, so clearing
    // does not wait for one.
    EXPECT_EQ(skills().slot(), (std::array<std::int32_t, 9>{}));
    EXPECT_EQ(skills().Find(200)->m_slotIndex, -1);
    EXPECT_EQ(UISkillMeshControl::m_currentSelect, SkillType::Set);
    EXPECT_EQ(heard.clicks, std::vector<SkillType>{SkillType::Set});
}

TEST_F(SkillsTest, SetNeed_EveryCostMustHold) {
    PlayerData& player = GameGlobalData::instance().playerData();
    // A stack of two books with item id 600, placed in the bag so that item costs can be met or
    // missed by one.
    auto book = std::make_shared<Item>();
    book->m_ItemID = 600;
    book->m_count = std::make_shared<Counter>(2);
    book->m_packagePos = static_cast<std::int32_t>(1);
    player.m_items.AddItem(book);
    struct Case {
        const char* cost;
        std::int32_t bindCoin;
        bool met;
    };
    // Costs are separated by semicolons and each has three fields. "3,0,50" is checked against the
    // bound coin and passes at 50 but not at 49; "7,600,2" asks for two of item 600 and passes
    // with the stack of two. An empty cost string counts as not met.
    for (const Case& c : {Case{"", 100, false}, Case{"3,0,50", 100, true}, Case{"3,0,50", 49, false},
                          Case{"7,600,2", 0, true}, Case{"7,600,3", 0, false},
                          Case{"3,0,50;7,600,2", 49, false},  // the item does not excuse the coin
                          Case{"3,0,50;7,600,2", 50, true}, Case{"7,600,3;3,0,50", 50, false}}) {
        SCOPED_TRACE(c.cost);
        player.m_bindCoin = c.bindCoin;
        EXPECT_EQ(skills().SetNeed(c.cost), c.met);
    }
}

TEST_F(SkillsTest, HaveMoreSkillBook_CountsKindsOfTheCareersBooksInTheBag) {
    struct Row {
        std::int32_t id, type, detail, career;
    };
    const Row rows[] = {{600, 4, 1, 1}, {601, 4, 1, 0}, {602, 4, 1, 2}, {603, 4, 2, 1}, {604, 3, 1, 1}};
    {
        TableWriter w;
        for (const Row& r : rows) {
            ItemDef def;
            def.m_id = r.id;
            def.m_type = r.type;
            def.m_detailtype = r.detail;
            def.m_usecareer = r.career;
            def.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_info.m_career = 1;
    // With an empty bag there are zero kinds, and zero is not more than zero.
    EXPECT_FALSE(skills().HaveMoreSkillBook(0));
    // Two stacks of 600, one of each other row: the career's books are 600 and the all-careers 601;
    // 602 is another career's, 603 no book, 604 no consumable.
    std::int64_t key = 0;
    for (std::int32_t id : {600, 600, 601, 602, 603, 604}) {
        ProtoNetWorkMessage::item_info record;
        record.set_id(++key);
        // Each record needs its own key and bag index, so the running number serves as both and
        // the two stacks of 600 stay separate.
        record.set_item_id(id);
        record.set_count(3);
        record.set_index(static_cast<std::int32_t>(key));
        ASSERT_TRUE(player.m_items.AddItem(std::make_shared<Item>(record)));
    }
    // The count is of kinds, not stacks or pieces: two stacks of three 600s plus three 601s make
    // 2, which is more than 0 and 1 but not more than 2.
    for (auto [n, more] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}, std::pair{5, false}})
        EXPECT_EQ(skills().HaveMoreSkillBook(n), more) << n;
    player.m_info.m_career = 2;
    // For career 2 the matching kinds are 601 and 602, again two, so the answer flips between 1
    // and 2 as before.
    EXPECT_TRUE(skills().HaveMoreSkillBook(1));
    EXPECT_FALSE(skills().HaveMoreSkillBook(2));
}

TEST_F(SkillsTest, LevelUpReply_CodeOneFillsTheFirstFreeSlot_PassiveOnlyTells_RefusedChangesNothing) {
    Property({{1001, 0}, {2001, 1}, {4001, -1}});
    sent.Clear();
    ProtoNetWorkMessage::gs2c_level_up_skill reply;
    reply.set_ret_code(1);
    reply.set_new_skill_id(5001);
    Deliver<Processergs2c_level_up_skill>(reply);
    const auto frames = Sent(12032);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(SetSkill(frames[0]).skill_id(), 5001);
    // Slots 0 and 1 are taken and 4001 sits off the bar, so slot 2 is the first free one.
    EXPECT_EQ(SetSkill(frames[0]).position(), 2);
    EXPECT_EQ(skills().slot()[2], 5001);
    EXPECT_TRUE(skills().Find(500)->IsLearn());
    // The first hint tells of the new skill and the second of its placement on the bar; a skill
    // that is not placed raises just the first.
    EXPECT_EQ(heard.hints, (std::vector<std::string>{"302302001(skill500)", "302302002(skill500)"}));

    heard.hints.clear();
    reply.set_new_skill_id(3001);
    Deliver<Processergs2c_level_up_skill>(reply);
    EXPECT_EQ(heard.hints, std::vector<std::string>{"302302001(skill300)"});
    // Still the one frame from before: a passive skill is not put on the bar, so nothing new goes
    // to the server.
    EXPECT_EQ(Sent(12032).size(), 1u);

    heard.hints.clear();
    reply.set_ret_code(0);
    reply.set_new_skill_id(1002);
    Deliver<Processergs2c_level_up_skill>(reply);
    // The refused reply names 1002, yet key 100 must stay at 1001.
    EXPECT_EQ(skills().Find(100)->ID(), 1001);
    EXPECT_TRUE(heard.hints.empty());
}

TEST_F(SkillsTest, ProficiencyAndOpenReplies) {
    Property({{1001, 0}});
    ProtoNetWorkMessage::gs2c_add_skill_proficiency add;
    add.set_ret_code(2);
    add.set_skill_id(1001);
    add.set_proficiency(9);
    Deliver<Processergs2c_add_skill_proficiency>(add);
    EXPECT_EQ(heard.hints, std::vector<std::string>{"使用失败"});
    // A refused reply changes no proficiency even though it carries a value of 9.
    EXPECT_EQ(skills().Find(100)->m_exp, 0);
    add.set_ret_code(1);
    Deliver<Processergs2c_add_skill_proficiency>(add);
    EXPECT_EQ(skills().Find(100)->m_exp, 9);
    EXPECT_EQ(heard.hints.back(), "302300013(9)");

    ProtoNetWorkMessage::gs2c_open_skill open;
    auto* info = open.add_skill_info();
    info->set_skill_id(2001);
    info->set_proficiency(4);
    // It comes after the valid entry, so this shows that an unknown id is tolerated, with 2001
    // still updated.
    open.add_skill_info()->set_skill_id(9991);  // unknown: skipped
    Deliver<Processergs2c_open_skill>(open);
    EXPECT_EQ(skills().Find(200)->m_exp, 4);
}

}  // namespace
