/*
 * Runs the suit page, its combo panel and the equip replies against small tables built in memory.
 * Setup loads ten parts of six levels each and combo rows for total levels 10 to 29. The tests
 * then put owned pieces straight into the player's list or deliver server replies, and read the
 * result back from labels, colours, active flags and player fields. Ownership has to be in place
 * before the page is asked to fill itself or to sum levels, since that is when the list is
 * expected to count.
 */
#include "../basuit/BaTestSupport.h"
#include "growth/castlesuit/NewShaBakeAttr.h"
#include "growth/castlesuit/NewShaBakeCombo.h"
#include "growth/castlesuit/NewShaBakeSuit.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/NewShaBaKeManager.h"
#include "pvp/NewShaBaKeProcessers.h"
#include "ui/framework/UIRootInstrance.h"

namespace {

// The item that every level in the equipment table consumes.
constexpr int kStone = 8080802;

class CastleSuitTest : public BaTest {
protected:
    void SetUp() override {
        BaTest::SetUp();
        Items({{kStone, 4}});
        TableWriter w;
        for (int part = 1; part <= 10; ++part)
            for (int lv = 1; lv <= 6; ++lv) {
                // Ids are part * 1000 + level, so part 3 at level 4 is 3004. Level 6 gets a next
                // id of 0, which ends the chain and is what the page must show as the maximum.
                SbkEquipmentDef row;
                row.m_id = part * 1000 + lv;
                row.m_nextId = lv < 6 ? row.m_id + 1 : 0;
                row.m_place = part;
                row.m_level = lv;
                // Pairs of attribute and value, split by semicolons. Attribute 12 appears twice on
                // purpose of the sum: the page has to show one row for it, not two.
                row.m_addition = "12,100;12,50;37,250;36,250;6,1;7,2;8,3;9,4";
                // The amount equals the level, so the price climbs along the chain and one fixed
                // stock covers low levels but not high ones.
                row.m_consume = std::to_string(kStone) + "," + std::to_string(lv) + ",0";
                row.SavePublicData(w);
            }
        SbkEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
        TableWriter c;
        for (int lv = 10; lv <= 29; ++lv) {
            SbkEquipmentComboDef row;
            row.m_level = lv;
            // Levels 10 to 19 lead to 20, and levels 20 to 29 lead to 30. No row 30 is loaded, so
            // a total of 25 already stands on the top tier.
            row.m_nextId = lv < 20 ? 20 : 30;
            row.m_addition = lv < 20 ? "2,100" : "2,200";
            row.SavePublicData(c);
        }
        SbkEquipmentComboDefManagerInstance::instance().LoadBytes(c.Take());
        Text(1010990, "lv");
        Text(9660000, "总等级");
    }
    // Appends a record without going through a reply. It does not replace an earlier record of the
    // same part, so a test that changes ownership clears the list first.
    static void Own(int part, int id) {
        auto e = std::make_shared<ProtoNetWorkMessage::sbk_equip>();
        e->set_part(part);
        e->set_id(id);
        Player().m_sbkEquips.push_back(e);
    }
    // The castle-war window's suit page from its shipped layout, under the UI root, shown.
    NewShaBakeSuit* Page() {
        // The layout is written under the same path that Load asks for, so this must come before
        // the load.
        world.WriteResource("UI/UINewShaBaKe.xml", DataFile("UI/UINewShaBaKe.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UINewShaBaKe");
        EXPECT_TRUE(prefab);
        Engine::SceneObject* window = prefab ? prefab->Instantiate(root->Center->transform()) : nullptr;
        auto* page = window ? window->GetComponentInChildren<NewShaBakeSuit>(true) : nullptr;
        // ASSERT macros need a function returning void, so a failure is recorded here and null is
        // returned; callers assert on the pointer before using it.
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        page->sceneObject()->set_active(true);
        Frames(1);
        return page;
    }
    // Collects the value texts of the active rows only, so a size check on the result also shows
    // that unused rows are hidden.
    static std::vector<std::string> Values(const std::vector<Engine::Ref<NewShaBakeAttr>>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows)
            if (r.Get()->sceneObject()->active())
                out.push_back(r.Get()->m_val.Get()->text());
        return out;
    }
};

TEST_F(CastleSuitTest, CostColourAndButtonByOwnership) {
    Text(302701001, "make");
    Text(50016, "raise");
    Text(1013276, "made");
    Text(1093306, "not made");
    Text(1093307, "suit bonus");
    Player().m_info.m_career = 2;
    Bag().AddItem(Owned(1, kStone, 0, 3));
    struct Case {
        int owned;  // id of part 3, 0 = none
        const char* caption;
        bool enough, max;
        const char* state;
    };
    // The cases walk the chain: not owned, owned and affordable, owned but too dear, and the last
    // level. 3006 has no next level, so it counts as not affordable and the maximum mark takes the
    // button's place.
    for (const Case& c : {Case{0, "make", true, false, "[999999]not made[-]"},
                          Case{3002, "raise", true, false, "[63e74d]made[-]"},
                          Case{3004, "raise", false, false, "[63e74d]made[-]"},
                          Case{3006, "", false, true, "[63e74d]made[-]"}}) {
        // The player outlives each pass, so the part owned in the previous case has to go before
        // the next one is added.
        Player().m_sbkEquips.clear();
        if (c.owned)
            Own(3, c.owned);
        NewShaBakeSuit* page = Page();
        ASSERT_NE(page, nullptr);
        page->InitInfoByPart(3);
        const Engine::Color colour = page->m_costLbl.Get()->color();
        // Enough means full green without full red, and too little means the reverse. White has
        // both channels full and would fail either way.
        EXPECT_EQ(colour.g == 1.0f, c.enough) << c.owned;
        EXPECT_EQ(colour.r == 1.0f, !c.enough) << c.owned;
        EXPECT_EQ(page->m_attrMax.Get()->active(), c.max);
        // At the maximum the button is hidden, so its caption is left unchecked.
        if (!c.max) {
            EXPECT_EQ(page->m_activeLbl.Get()->text(), c.caption);
        }
        // The label's parent is the button itself, so this checks the whole button and not just
        // its text.
        EXPECT_EQ(page->m_activeLbl.Get()->sceneObject()->transform()->parent()->sceneObject()->active(),
                  !c.max);
        // One state: a part not made never reads as made beside its make button.
        EXPECT_EQ(page->m_jihuolbl.Get()->text(), c.state) << c.owned;
        // The combo button says what it opens, not the tab's own word.
        EXPECT_EQ(page->transform()
                      ->Find("ComboBtn/Label")
                      ->sceneObject()
                      ->GetComponent<Engine::UI::Label>()
                      ->text(),
                  "suit bonus");
    }
}

// A part not yet made shows its first level's attributes greyed, as the layout's rows ask.
TEST_F(CastleSuitTest, AttributesAddUpAndTheMageSeesOnlyItsPair) {
    Player().m_info.m_career = 2;
    NewShaBakeSuit* page = Page();
    ASSERT_NE(page, nullptr);
    page->InitInfoByPart(1);
    const auto values = Values(page->m_curAttrList);
    // The two entries of attribute 12 give 100 + 50 = 150, and 8 and 9 merge into the range 3-4.
    // The pair 6 and 7 (values 1 and 2) gets no row for this career, which leaves four.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], "[999999]150[-]");
    EXPECT_EQ(values[1], "[999999][F9DA2E]+2.5%[-][-]");
    EXPECT_EQ(values[2], "[999999]250[-]");
    EXPECT_EQ(values[3], "[999999]3-4[-]");
}

TEST_F(CastleSuitTest, LevelUpClicksCloserThanTwentyFramesAreDropped) {
    Bag().AddItem(Owned(1, kStone, 0, 9));
    NewShaBakeSuit* page = Page();
    ASSERT_NE(page, nullptr);
    page->Show();
    // Drops whatever was sent while the page opened, so the count below starts with the first tap.
    sent.Clear();
    Engine::SceneObject* levelUp = page->transform()->Find("LevelUp")->sceneObject();
    // With two frames per tap and eight between, the taps start at frames 0, 10 and 20. The second
    // is dropped and the third goes out, which also shows that a dropped tap does not restart the
    // wait.
    Tap(levelUp);  // two frames
    Frames(8);
    Tap(levelUp);
    Frames(8);
    Tap(levelUp);
    EXPECT_EQ(Sent(32345), 2);
    // The reply makes the part.
    ProtoNetWorkMessage::gs2c_sbk_equip_level reply;
    // The reply names only the part, so the client has to work out the new id itself: 1001 when
    // nothing is owned, then the next id of the owned row.
    reply.set_part(1);
    Deliver<NetWorkMessage::Processergs2c_sbk_equip_level>(reply);
    EXPECT_EQ(NewShaBaKeManager::instance().GetSuitPartId(1), 1001);
    Deliver<NetWorkMessage::Processergs2c_sbk_equip_level>(reply);
    // A reply without its request raises the part owned, never a second record of it.
    EXPECT_EQ(NewShaBaKeManager::instance().GetSuitPartId(1), 1002);
    // Two records of one part would be counted twice wherever the levels are summed.
    EXPECT_EQ(Player().m_sbkEquips.size(), 1u);
}

TEST_F(CastleSuitTest, ComboTierAndCounts) {
    NewShaBakeSuit* page = Page();
    ASSERT_NE(page, nullptr);
    NewShaBakeCombo* panel = page->m_commboPanel.Get();
    ASSERT_NE(panel, nullptr);
    panel->sceneObject()->set_active(true);
    ASSERT_TRUE(panel->m_curCount && panel->m_nextCount && panel->nextPart);
    struct Case {
        int level;
        bool active;
        const char* cur;
        const char* next;
        bool max;
    };
    // 14 lies on tier 10 with 20 ahead, and 25 lies on the last tier. In the inactive case the
    // level passed in, 5, is not shown: the next count reads 0 of 10.
    for (const Case& c :
         {Case{14, true, "总等级(14/10)", "总等级(14/20)", false}, Case{25, true, "总等级(25/20)", "", true},
          Case{5, false, "", "总等级(0/10)", false}}) {
        // The panel is reused, so both labels are blanked to keep text from the previous case from
        // satisfying this one.
        panel->m_curCount.Get()->set_text("");
        panel->m_nextCount.Get()->set_text("");
        panel->InitData(c.level, c.active);
        EXPECT_EQ(panel->m_curCount.Get()->text(), c.cur) << c.level;
        if (!c.max) {
            EXPECT_EQ(panel->m_nextCount.Get()->text(), c.next) << c.level;
        }
        EXPECT_EQ(panel->isMax, c.max);
        EXPECT_EQ(panel->nextPart.Get()->active(), !c.max);
        // The frame round the back is as tall as the back, short or tall, a margin about it.
        const auto* frame =
            panel->transform()->Find("Frame")->sceneObject()->GetComponent<Engine::UI::Sprite>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->height(), panel->m_tex_1.Get()->height() + 16) << c.level;
        EXPECT_FLOAT_EQ(frame->transform()->localPosition().y,
                        panel->m_tex_1.Get()->transform()->localPosition().y);
    }
    // Any total within a tier resolves to the row that opens it, so 14 gives 10 and 25 gives 20.
    EXPECT_EQ(NewShaBakeCombo::GetShowComboDef(14)->m_level, 10);
    EXPECT_EQ(NewShaBakeCombo::GetShowComboDef(25)->m_level, 20);
}

TEST_F(CastleSuitTest, TheComboButtonSumsTheOwnedLevels) {
    Own(1, 1005);
    Own(2, 2006);
    Own(3, 3001);
    NewShaBakeSuit* page = Page();
    ASSERT_NE(page, nullptr);
    Tap(page->transform()->Find("ComboBtn")->sceneObject());
    // 5 + 6 + 1 = 12, which reaches the lowest combo row at 10.
    EXPECT_EQ(page->m_curLevel, 12);
    EXPECT_TRUE(page->isActive);
    Player().m_sbkEquips.clear();
    Own(1, 1005);
    // Only part 1 at level 5 is left, short of 10, so a second click must also clear the flag set
    // by the first.
    page->OnClickCommboBtn();
    EXPECT_FALSE(page->isActive);
}

TEST_F(CastleSuitTest, WearRepliesSetTheFlags) {
    ProtoNetWorkMessage::gs2c_sbk_equip_on on;
    on.set_part(2);
    Deliver<NetWorkMessage::Processergs2c_sbk_equip_on>(on);
    EXPECT_EQ(Player().m_sbk_ClothIsEquip, 1);
    ProtoNetWorkMessage::gs2c_sbk_equip_down off;
    off.set_part(2);
    // A non-zero code marks the take-off as refused, so the flag set by the earlier reply has to
    // stay at 1.
    off.set_ret_code(3);
    Deliver<NetWorkMessage::Processergs2c_sbk_equip_down>(off);
    EXPECT_EQ(Player().m_sbk_ClothIsEquip, 1);
}

}  // namespace
