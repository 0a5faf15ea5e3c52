/*
 * Checks the page that raises the level of worn ghost parts, and the combo panel opened from it,
 * whose bonus depends on the lowest level across ten parts. The fixture loads small level tables,
 * builds the page from its prefab and drives it with server messages about worn ghosts and with
 * items put into the bag. Tests set up worn ghosts and items first, then call InitShow or click,
 * and compare label texts including their colour tags. The combo fixture adds a tier table and
 * reuses the same page.
 */
#include "GhostTestSupport.h"
#include "growth/ghost/GhostAttrFilter.h"
#include "growth/ghost/lianMoPanel.h"
#include "growth/ghost/lianmoCommboPanel.h"
#include "growth/magic/MagicattrItem.h"
#include "helpers/Format.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

// Part 1: levels 1 and 2 (15 % and 20 % of the worn ghost); part 2: level 1 only.
class lianMoPanelTest : public GhostTest {
protected:
    void SetUp() override {
        GhostTest::SetUp();
        Text(9101140, "{0} share ");
        Text(9101125, "Helm");
        Text(9101006, "no ghost");
        Text(1010798, "short");
        Text(9101143, "tier {0}");
        TableWriter w;
        for (auto [id, addition, percent, cost] : {std::tuple{1001, "12,10", 1500, "700,5,1"},
                                                   {1002, "12,20", 2000, "700,8,1"},
                                                   {2001, "13,4", 0, "700,1,1"}}) {
            GhostStrengthenDef row;
            // The row id packs both keys as place times 1000 plus level: 1002 is place 1, level 2.
            row.m_id = id;
            row.m_place = id / 1000;
            row.m_level = id % 1000;
            row.m_addition = addition;
            // Shares are stored in ten-thousandths, so 1500 is 15 %. The cost text starts with
            // item id and amount, so the first level of part 1 takes 5 of item 700.
            row.m_percentageAddition = percent;
            row.m_advancedConsume = cost;
            row.SavePublicData(w);
        }
        GhostStrengthenDefManagerInstance::instance().LoadBytes(w.Take());
        Ghosts({{601, 1, 1, "6,40;7,80;12,100"}, {602, 2, 1, "13,10"}});
        Items({Row(601, 1), Row(602, 1), Row(700, 1)});
        world.WriteResource("UI/UIPrefab/lianmoPanel.xml", DataFile("UI/UIPrefab/lianmoPanel.xml"));
        std::vector<std::string> problems;
        Engine::SceneObject* obj = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/lianmoPanel")
                                       ->Instantiate(nullptr, &problems);
        ASSERT_TRUE(obj);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(problems.empty()) << problems.front();
        page = obj->GetComponent<lianMoPanel>();
        ASSERT_TRUE(page);
        Frames(2);
    }
    void Worn(std::initializer_list<std::tuple<int, int, int>> worn) {
        Deliver<NetWorkMessage::Processergs2c_ghost_info>(Info(worn, {}));
    }
    // A missing or hidden label reads as "-", which keeps it apart from a label that is shown with
    // empty text.
    static std::string Of(const Engine::Ref<Engine::UI::Label>& l) {
        return l && l->sceneObject()->active() ? l->text() : "-";
    }
    static bool On(const Engine::Ref<Engine::SceneObject>& o) { return o && o->active(); }
    // Reads the amount on the k-th price icon from its child named Count. A hidden icon gives "-",
    // as happens for a second item the level does not cost, or for a part at its top level.
    std::string CostNumber(std::size_t k) const {
        Prop* icon = page->m_costItems[k].Get();
        if (!icon || !icon->sceneObject()->active())
            return "-";
        auto* label = icon->transform()->Find("Count")->sceneObject()->GetComponent<Engine::UI::Label>();
        return label->text();
    }
    // Set in SetUp; a fatal failure there keeps the test body from running, so tests use the
    // pointer without checking it.
    lianMoPanel* page = nullptr;
};

TEST(lianMoRatioTest, ShareIsRoundedUpFromTheProductOverTenThousand) {
    // Rounding goes towards the larger number: 101 x 1500 / 10000 is 15.15 and gives 16, while -7
    // x 5000 / 10000 is -3.5 and gives -3. An exact result such as 40 x 1500 / 10000 = 6 must not
    // gain one.
    for (auto [value, percent, added] : {std::tuple{100, 1500, 15},
                                         {101, 1500, 16},
                                         {1, 1, 1},
                                         {0, 2500, 0},
                                         {-7, 5000, -3},
                                         {40, 1500, 6},
                                         {80, 1500, 12}})
        EXPECT_EQ(lianMoPanel::RatioValue(value, percent), added) << value << " x " << percent;
}

TEST_F(lianMoPanelTest, PartWithoutALevelShowsTheFirstLevelGreyAndItsPrice) {
    using namespace GhostAttrFilter;
    // Part 1 wears ghost 601 at level 0, for which the table has no row, so the page previews
    // level 1 in grey.
    Worn({{1, 601, 0}});
    Put(700, 3, 3);
    page->InitShow();
    lianmoSoltIemCell* slot = page->m_solts[0].Get();
    ASSERT_EQ(page->m_curSelectCell.Get(), slot);
    EXPECT_EQ(slot->m_up->text(), "");
    EXPECT_EQ(slot->m_nextId, 1001);
    EXPECT_FALSE(On(slot->Reminder)) << "3 of 5";
    EXPECT_TRUE(On(slot->m_select));
    EXPECT_FALSE(page->isActive);
    EXPECT_EQ(Of(page->m_curAttr2), "  [999999]" + Name(12) + "10[-]");
    EXPECT_EQ(Of(page->m_curAttr1), "-");
    const std::string head = "Helm share ";
    EXPECT_EQ(Of(page->m_curPercent), "  [999999]" + head + "15%[-]");
    // 15 % of the ghost's own 40-80 gives 6-12, and 15 % of its 100 gives the 15 on the following
    // line.
    EXPECT_EQ(Of(page->m_curPercentAttr1), "  [999999](" + PairName(6) + "6-12)[-]");
    EXPECT_EQ(Of(page->m_curPercentAttr2), "  [999999](" + Name(12) + "15)[-]");
    // The next-level lines already show level 2, with 20 and 20 %, although the price is still the
    // one for reaching level 1.
    EXPECT_EQ(Of(page->m_nextAttr2), "  " + Name(12) + "20");
    EXPECT_EQ(Of(page->m_nextPercent), "  " + head + "20%");
    EXPECT_EQ(CostNumber(0), "[ff8080]3/5[-]") << "the first level's price";
    EXPECT_EQ(CostNumber(1), "-");
    // The totals: no level yet, but the worn ghost adds nothing without a level's share.
    EXPECT_EQ(GhostAttrFilter::Get(page->m_curAttrDic, 12), 0);

    WatchMessages();
    sent.Clear();
    page->OnClickLevelUp();
    EXPECT_EQ(messages, std::vector<std::string>{"short"});
    // A second stack of 4 makes 3 + 4 = 7 owned, enough for the price of 5. The event then makes
    // the page read the amounts again.
    Put(700, 4, 4);
    UIEM::instance().OnEvent(UIEventEnum::LianMoPanelFresh);
    EXPECT_TRUE(On(slot->Reminder));
    EXPECT_EQ(CostNumber(0), "[63e74d]7/5[-]");
    page->OnClickLevelUp();
    const auto asked = SentAs<ProtoNetWorkMessage::c2gs_ghost_level_up>(32410);
    // The sent list was cleared before the first click, so a single request here also shows that
    // the refused click sent none.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].part(), 1);
}

TEST_F(lianMoPanelTest, LevelledPartShowsItsOwnRowNextRowAndTotals) {
    using namespace GhostAttrFilter;
    Worn({{1, 601, 1}, {2, 602, 1}});
    Put(700, 3, 9);
    page->InitShow();
    lianmoSoltIemCell* slot = page->m_solts[0].Get();
    EXPECT_EQ(slot->m_up->text(), "+1");
    EXPECT_TRUE(page->isActive);
    // At a real level the line has one colour for the name and another for the value; the grey tag
    // belongs to the preview of a level not yet reached.
    EXPECT_EQ(Of(page->m_curAttr2), "  [c8b68c]" + Name(12) + "[-][d5d5d5]10[-]");
    EXPECT_EQ(Of(page->m_curPercent), "  [c8b68c]Helm share [-][63e74d]15%[-]");
    EXPECT_EQ(Of(page->m_curPercentAttr2), "  [63e74d](" + Name(12) + "15)[-]");
    EXPECT_EQ(CostNumber(0), "[63e74d]9/8[-]") << "the next level's price";
    // Part 1: 10 and 15 % of the ghost (40-80 attack, 100 defence); part 2: 4, no share.
    EXPECT_EQ(Get(page->m_curAttrDic, 6), 6);
    EXPECT_EQ(Get(page->m_curAttrDic, 7), 12);
    EXPECT_EQ(Get(page->m_curAttrDic, 12), 25);
    EXPECT_EQ(Get(page->m_curAttrDic, 13), 4);
    EXPECT_FALSE(Contains(page->m_defaultAttrId, 8)) << "career 1 sees only the physical range";

    // Part 2 stands at its top level.
    lianmoSoltIemCell* top = page->m_solts[1].Get();
    // The table has no row 2002, so there is nothing to pay for and the reminder stays off even
    // with 9 units in the bag.
    EXPECT_FALSE(On(top->Reminder));
    top->OnClickItem();
    EXPECT_FALSE(On(slot->m_select)) << "one highlight";
    EXPECT_TRUE(page->isMax);
    EXPECT_TRUE(On(page->m_max));
    EXPECT_FALSE(On(page->m_bottom));
    EXPECT_EQ(Of(page->m_nextAttr2), "-");
    EXPECT_EQ(CostNumber(0), "-");
    EXPECT_EQ(Of(page->m_curPercent), "-") << "no share at this level";
}

TEST_F(lianMoPanelTest, NoGhostWornRefusesTheLevelUp) {
    // Nine units cover the first level's price of 5, which leaves the missing ghost as the reason
    // for the refusal.
    Put(700, 3, 9);
    page->InitShow();
    EXPECT_FALSE(On(page->m_solts[0]->Reminder));
    EXPECT_EQ(Of(page->m_curPercentAttr1), "-");
    WatchMessages();
    sent.Clear();
    page->OnClickLevelUp();
    EXPECT_EQ(messages, std::vector<std::string>{"no ghost"});
    EXPECT_TRUE(SentIds().empty());
}

// Tiers: 1 to 4 lead to 5 without a bonus; 5 to 9 lead to 10; 10 is the top.
class lianmoCommboPanelTest : public lianMoPanelTest {
protected:
    void SetUp() override {
        // The tier table is loaded after the base has built the page, so these tests rely on the
        // combo panel reading its tiers later, when it is opened.
        lianMoPanelTest::SetUp();
        TableWriter w;
        for (int id = 1; id <= 10; ++id) {
            GhostComboDef row;
            row.m_iD = id;
            // m_nextId names the tier to aim for and 0 ends the chain: id 3 points to 5, id 7 to
            // 10, and id 10 to nothing.
            row.m_nextId = id < 5 ? 5 : id < 10 ? 10 : 0;
            // An empty text marks a level without a bonus. Ids 5 to 9 carry the same bonus, so a
            // lowest level of 7 is shown as tier 5.
            row.m_addition = id < 5 ? "" : id < 10 ? "12,50;6,5;7,9" : "12,90";
            row.SavePublicData(w);
        }
        GhostComboDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Every part worn, part p at the level given for it.
    void Levels(const std::vector<int>& levels) {
        ProtoNetWorkMessage::gs2c_ghost_info info;
        // The length of the vector sets how many parts are worn, so nine entries leave part 10
        // empty. Ghost 601 is used for every part, because the tiers go by level.
        for (std::size_t p = 0; p < levels.size(); ++p) {
            auto* e = info.add_equip();
            e->set_part(static_cast<int>(p) + 1);
            e->set_ghost_id(601);
            e->set_level(levels[p]);
        }
        Deliver<NetWorkMessage::Processergs2c_ghost_info>(info);
    }
    // The height follows the number of sections shown: 230 with one and 402 with both.
    int Back1() const { return page->m_commboPanel->m_tex_1->height(); }
};

TEST_F(lianmoCommboPanelTest, SectionsCountsAndBackgroundByTier) {
    lianmoCommboPanel* combo = page->m_commboPanel.Get();
    ASSERT_TRUE(combo);
    // cur and next say which of the two sections is expected; the texts are compared just for a
    // section that is shown.
    struct Case {
        std::vector<int> levels;
        bool cur, next;
        std::string curLevel, nextLevel, curCount, nextCount;
        int back;
    };
    for (const Case& c :
         {// Nine parts: no combo; the first tier with a bonus, with parts at or above it.
          Case{{5, 6, 7, 1, 1, 1, 1, 1, 1}, false, true, "", "tier 5", "", "(3/10)", 230},
          // Lowest level 3 falls in the tier without a bonus.
          Case{{3, 5, 5, 5, 5, 5, 5, 5, 5, 5}, false, true, "", "tier 5", "", "(9/10)", 230},
          // Parts 7 to 12: the tier's name is its first level.
          Case{{7, 8, 9, 10, 11, 12, 7, 8, 9, 10}, true, true, "tier 5", "tier 10", "(10/10)", "(4/10)", 402},
          Case{{10, 10, 10, 10, 10, 10, 10, 10, 10, 11}, true, false, "tier 10", "", "(10/10)", "", 230}}) {
        // The current tier follows the lowest level, while the next section counts the parts that
        // already reach its level. In the third case the lowest is 7, so tier 5 holds with 10 of
        // 10, and levels 10, 11, 12 and 10 make 4 of 10 for tier 10.
        Levels(c.levels);
        page->OnClickWanMoPower();
        EXPECT_TRUE(combo->sceneObject()->active());
        EXPECT_EQ(combo->curPart->active(), c.cur) << c.nextLevel;
        EXPECT_EQ(combo->nextPart->active(), c.next) << c.curLevel;
        if (c.cur) {
            EXPECT_EQ(combo->m_curLevel->text(), c.curLevel);
            EXPECT_EQ(combo->m_curCount->text(), c.curCount);
        }
        if (c.next) {
            EXPECT_EQ(combo->m_nextLevel->text(), c.nextLevel);
            EXPECT_EQ(combo->m_nextCount->text(), c.nextCount);
        }
        EXPECT_EQ(Back1(), c.back) << c.curLevel << "/" << c.nextLevel;
        combo->OnClickClose();
        EXPECT_FALSE(combo->sceneObject()->active());
    }
    // The bonus rows in the text's order: defence, then the physical range as one row.
    Levels({7, 8, 9, 10, 11, 12, 7, 8, 9, 10});
    page->OnClickWanMoPower();
    int shown = 0;
    // Rows are counted by their active flag, since the list may hold more rows than the bonus
    // fills.
    for (const auto& row : combo->m_attrList)
        shown += row->sceneObject()->active() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(combo->m_attrList[0]->m_attrCurValue->text(), "50");
    EXPECT_EQ(combo->m_attrList[1]->m_attrCurValue->text(), "5-9");
    EXPECT_EQ(combo->m_attrnextList[0]->m_attrCurValue->text(), "90");
}

}  // namespace
