/*
 * Runs the four-images page in a test UI, from loading its layout to the requests its buttons
 * send. Open() creates the page from its prefab, and the tests then call click methods or raise UI
 * events, as the page's children redraw on events and not on changes to the manager. The manager
 * holds what the panels share: the selected part and position, the piece in the change slot and
 * the decompose selection. A test that edits this data directly must therefore raise the matching
 * event or call a refresh before it looks at labels and cells. The last fixture reaches the same
 * page through the forge window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FourImagesTestSupport.h"
#include "equip/forge/ForgeCurrent.h"
#include "equip/forge/UIForge.h"
#include "growth/fourimages/FourInages.h"
#include "growth/fourimages/FourInagesHXLeft.h"
#include "growth/fourimages/FourInagesResolvePanel.h"
#include "growth/fourimages/FourInagesTips.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "protocol/MessageId.h"

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr const char* kLayout = "UI/UIPrefab/UIFourInages.xml";

class FourInagesPagesTest : public FourImagesTest {
protected:
    // The page is loaded through Resources as a prefab, so its layout has to be written as a
    // resource; handing it to Start like a window layout would not serve Open().
    void StartUi() override {
        world.WriteResource(kLayout, DataFile(kLayout));
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    }
    // Returns null when the prefab or its component is missing. EXPECT is used because ASSERT
    // cannot be used in a function that returns a value, so callers check the pointer themselves.
    FourInages* Open() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/UIFourInages");
        EXPECT_TRUE(prefab);
        if (!prefab)
            return nullptr;
        Engine::SceneObject* obj = prefab->Instantiate(root->Center.Get());
        FourInages* page = obj ? obj->GetComponent<FourInages>() : nullptr;
        if (page)
            page->Show();
        // Gives the page a few frames to start and lay out before a test reads it.
        Frames(3);
        return page;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(1, 1.0f / 30);
    }
    static FourInagesTips* Tips(FourInages* page) {
        return page->sceneObject()->GetComponentInChildren<FourInagesTips>(true);
    }
    // A missing label gives "?", which keeps it apart from a label whose text is empty. This
    // overload would hide the inherited Text that sets language rows, hence the using declaration
    // at the end of the class.
    static std::string Text(const Engine::Ref<Engine::UI::Label>& label) {
        return label ? label->text() : "?";
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& obj) { return obj && obj->active(); }
    static int ShownCells(const FourInagesResolvePanel& panel) {
        int n = 0;
        // Cells are kept and switched off when not needed, so the length of the list alone does
        // not tell how many are visible.
        for (const auto& cell : panel.mInagesItemList)
            n += cell && cell->sceneObject()->active();
        return n;
    }
    using FourImagesTest::Text;
};

TEST_F(FourInagesPagesTest, Layout_IsSound) {
    for (const auto& problem : Engine::UI::CheckLayout(kLayout, DataFile(kLayout)))
        ADD_FAILURE() << problem.ToString();
}

// The selection goes to the first position that is both open and empty. Position 1 is filled and
// position 2 unlocks at level 20, below the player's 25, so 2 is chosen.
TEST_F(FourInagesPagesTest, FirstDisplay_PartOneAndItsFirstOpenEmptyPositionAreSelected) {
    FourDeliver<NetWorkMessage::Processergs2c_four_power_info>(Info({{1, 1, Id(1, 1)}}));
    Text(1011462, " to open");
    FourInages* page = Open();
    ASSERT_NE(page, nullptr);
    FourInagesLeft* left = page->m_fourLeft.Get();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(mgr().m_curSelectPart, 1);
    EXPECT_EQ(mgr().m_curSelectSolt, 2);
    ASSERT_EQ(left->m_FourSolt.size(), 4u);
    EXPECT_TRUE(Shown(left->m_FourSolt[1]->m_soltchoose));
    // Positions 3 and 4 unlock at levels 30 and 40: the player is 25.
    EXPECT_FALSE(left->SlotLocked(0));
    EXPECT_TRUE(left->SlotLocked(2));
    EXPECT_TRUE(left->SlotLocked(3));
    // The text is the unlock level, 10 * 3, followed by the language row.
    EXPECT_EQ(Text(left->m_FourSolt[2]->m_lockLevel), "30 to open");

    // A part whose open positions are filled: nothing is selected; a level-up opens position 3.
    FourDeliver<NetWorkMessage::Processergs2c_four_power_info>(Info({{1, 2, Id(2, 1)}}));
    // The message fills position 2 and leaves position 1 as it was, so no open position is empty
    // and the selection becomes -1.
    UIEM::instance().OnEvent(UIEventEnum::FourInagesRefreshLeft);
    EXPECT_EQ(mgr().m_curSelectSolt, -1);
    Player().m_info.m_level = 30;
    // Changing the level alone redraws nothing; this event makes the page work out locks and
    // selection again.
    UIEM::instance().OnEvent(UIEventEnum::FourInagesRefreshPartSolt);
    EXPECT_EQ(mgr().m_curSelectSolt, 3);
    EXPECT_FALSE(left->SlotLocked(2));

    // The inlay state's objects, then the change state's.
    EXPECT_TRUE(page->isXiangQian);
    EXPECT_TRUE(Shown(page->m_btn_HC));
    EXPECT_FALSE(Shown(page->m_btn_FJ));
    // Switching to the change state swaps the left panel and shows the decompose button. The
    // pointer belongs to the inlay state and is hidden.
    page->OnClickHX();
    EXPECT_FALSE(page->isXiangQian);
    EXPECT_FALSE(left->sceneObject()->active());
    EXPECT_TRUE(page->m_fourHXLeft->sceneObject()->active());
    EXPECT_TRUE(Shown(page->m_btn_FJ));
    EXPECT_FALSE(Shown(page->m_pointer));
}

TEST_F(FourInagesPagesTest, ClickPart_TurnsThePointerAndSelectsTheNewPart) {
    Text(30020, "头盔");
    Text(30026, "项链");
    FourInages* page = Open();
    ASSERT_NE(page, nullptr);
    FourInagesLeft* left = page->m_fourLeft.Get();
    // The large picture is named as the part it shows: part 1 at first, then the one tapped.
    const auto pictureName = [&] {
        const Engine::Transform* name = left->m_curPartSp->transform()->Find("Name");
        const auto* label = name ? name->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
        // A name that sits on an inactive object also counts as missing, so the check covers
        // visibility as well as text.
        return label && name->sceneObject()->activeInHierarchy() ? label->text() : std::string("?");
    };
    EXPECT_EQ(pictureName(), "头盔");
    Engine::Transform* part = left->transform()->Find("Parts/7");
    ASSERT_NE(part, nullptr);
    // Part 7 differs from the part selected at first, so the picture, the selection and the
    // pointer all have to move.
    left->ClickPart(part->sceneObject());
    EXPECT_EQ(pictureName(), "项链");
    EXPECT_EQ(mgr().m_curSelectPart, 7);
    EXPECT_EQ(mgr().m_curSelectSolt, 1);
    // The angle of part 7 sits at index 6, so the list needs at least seven entries.
    ASSERT_GE(left->m_rotationLis.size(), 7u);
    EXPECT_NEAR(left->m_pointer->transform()->localEulerAngles().z,
                static_cast<float>((left->m_rotationLis[6] + 360) % 360), 0.01f);
}

// The totals go over all parts, not just the selected one. Attack is 20 + 10 = 30 from two type 1
// pieces and defence 5 * 3 = 15. The type 4 piece sits in position 4, locked at level 25, and its
// 100 hp still count.
TEST_F(FourInagesPagesTest, Totals_CountAllTenPartsByCareer) {
    Text(1011678, "atk ");
    Text(1011681, "mag ");
    Text(1011685, "tao ");
    Text(1011679, "pdef ");
    Text(1011682, "mdef ");
    Text(1011680, "hp ");
    FourDeliver<NetWorkMessage::Processergs2c_four_power_info>(
        Info({{1, 1, Id(1, 2)}, {9, 2, Id(1, 1)}, {4, 1, Id(2, 3)}, {10, 4, Id(4, 1)}}));
    FourInages* page = Open();
    ASSERT_NE(page, nullptr);
    FourInagesLeft* left = page->m_fourLeft.Get();
    EXPECT_EQ(Text(left->m_attrs[0]), "atk 30");
    EXPECT_EQ(Text(left->m_attrs[1]), "pdef 15");
    EXPECT_EQ(Text(left->m_attrs[2]), "mdef 0");
    EXPECT_EQ(Text(left->m_attrs[3]), "hp 100");
    // The first row follows the career: the same two pieces give 40 + 20 = 60 magic or 60 + 30 =
    // 90 tao attack. A career without an attack of its own leaves the row empty.
    for (const auto& [career, text] : {std::pair{2, "mag 60"}, {3, "tao 90"}, {4, ""}}) {
        Player().m_info.m_career = career;
        left->RefreshSelectTopInfo();
        EXPECT_EQ(Text(left->m_attrs[0]), text);
    }
}

// The up arrow of a bag item against the selected part's positions.
TEST_F(FourInagesPagesTest, UpArrow_Cases) {
    // A held type is decided by level alone, and the arrow needs a strictly higher one. A type the
    // part lacks needs an empty position that is not locked. The sixth case has both an empty open
    // position and a higher held piece; the held piece wins, whatever the order in which positions
    // are visited.
    const struct {
        const char* name;
        std::vector<std::tuple<int, int, int>> held;
        std::array<bool, 4> locked;
        int bag;
        bool arrow;
    } cases[] = {
        {"type held lower", {{1, 3, Id(1, 1)}}, {false, false, false, false}, Id(1, 2), true},
        {"type held equal, another empty", {{1, 3, Id(1, 2)}}, {false, false, false, false}, Id(1, 2), false},
        {"type held higher", {{1, 2, Id(1, 3)}}, {false, false, false, false}, Id(1, 2), false},
        {"new type, empty open position", {{1, 1, Id(2, 1)}}, {false, false, true, true}, Id(1, 1), true},
        {"new type, only locked empty positions",
         {{1, 1, Id(2, 1)}, {1, 2, Id(3, 1)}},
         {false, false, true, true},
         Id(1, 1),
         false},
        // An empty open position first, then the held type at a higher level behind a lock.
        {"arrow set before a higher held one",
         {{1, 4, Id(1, 3)}},
         {false, false, false, true},
         Id(1, 1),
         false},
        {"all filled by other types",
         {{1, 1, Id(2, 1)}, {1, 2, Id(3, 1)}, {1, 3, Id(4, 1)}, {1, 4, Id(2, 2)}},
         {false, false, false, false},
         Id(1, 1),
         false},
    };
    // UpArrow is static and takes the part from the manager's selection, so this must name the
    // part that the cases fill.
    mgr().m_curSelectPart = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the slots of the case before, since the info that follows merges into them.
        mgr().SetDefineFourPart();
        mgr().GetServerFourInagesPartInfo(Info(c.held));
        const FourPowerDef* row = FourPowerDefManagerInstance::instance().GetDataByID(c.bag);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(FourInagesRight::UpArrow(*row, c.locked), c.arrow);
    }
}

// Types come in descending order, and levels descend within a type. Each kind takes one cell with
// its total count, and the grid keeps at least 16 cells however few kinds there are.
TEST_F(FourInagesPagesTest, BagList_SortedCountedDownForTheChangeSlotAndGrowing) {
    Bag({{Id(1, 1), 2}, {Id(3, 2), 1}, {Id(4, 1), 1}, {Id(3, 3), 1}});
    FourInages* page = Open();
    ASSERT_NE(page, nullptr);
    FourInagesRight* right = page->m_fourRight.Get();
    EXPECT_EQ(right->m_list.size(), 16u);
    EXPECT_EQ(right->m_idBagInfo, (std::vector<int>{Id(4, 1), Id(3, 3), Id(3, 2), Id(1, 1)}));
    // Id(1, 1) sorts last of the four kinds, so its count of 2 stands in the cell at index 3.
    EXPECT_EQ(Text(right->m_list[3]->m_count), "2");
    // The change state lists changeable items only, less the copy in the change slot.
    page->OnClickHX();
    mgr().m_curSelectHuanHuaItem = std::make_shared<Item>(Id(3, 2), 1);
    UIEM::instance().OnEvent(UIEventEnum::FourInagesRefreshRight);
    // Id(4, 1) is gone because type 4 cannot be changed, and Id(3, 2) because its single copy is
    // in the slot. Id(3, 3) stays listed although it has no next level.
    EXPECT_EQ(right->m_idBagInfo, (std::vector<int>{Id(3, 3), Id(1, 1)}));
    mgr().m_curSelectHuanHuaItem = std::make_shared<Item>(Id(1, 1), 1);
    UIEM::instance().OnEvent(UIEventEnum::FourInagesRefreshRight);
    // With Id(3, 2) back in the list, Id(1, 1) moves to index 2 and shows 2 - 1 = 1.
    EXPECT_EQ(Text(right->m_list[2]->m_count), "1");
    // More kinds than cells: cells are added.
    std::vector<std::pair<int, int>> more;
    std::vector<FourPowerDef> extra;
    // Levels 11 to 24 keep the new ids, 3011 to 3024, clear of the standard rows.
    for (int i = 1; i <= 14; ++i)
        extra.push_back(Row(3, 10 + i));
    // The tables come before the bag items, so that each new id has its rows when the page looks
    // it up.
    Rows(extra);
    for (const auto& r : extra)
        more.emplace_back(r.m_itemID, 1);
    Bag(more);
    page->OnClickXQ();
    // The inlay state lists type 4 again, which makes 4 + 14 = 18 kinds and two cells more than
    // the 16 at the start.
    EXPECT_EQ(right->m_idBagInfo.size(), 18u);
    EXPECT_EQ(right->m_list.size(), 18u);
}

// A bag cell that fits the selected part better says so in words, not with a bare arrow.
TEST_F(FourInagesPagesTest, BagList_TheBetterPieceMarkReadsAsAWord) {
    // Part 1 is empty and selected on opening, so a type it lacks with an open position free earns
    // the mark.
    Bag({{Id(1, 1), 1}});
    FourInages* page = Open();
    ASSERT_NE(page, nullptr);
    FourInagesItem* cell = page->m_fourRight.Get()->m_list[0].Get();
    ASSERT_TRUE(cell && Shown(cell->m_canUp));
    const Engine::UI::Label* mark = cell->m_canUp.Get()->GetComponent<Engine::UI::Label>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), "\u25b2\u66f4\u597d");
}

// The buttons of each mode of the tips.
TEST_F(FourInagesPagesTest, Tips_ModesShowTheirButtons) {
    FourInages* page = Open();
    ASSERT_NE(page, nullptr);
    FourInagesTips* tips = Tips(page);
    ASSERT_NE(tips, nullptr);
    // The bag flag changes the buttons in mode 0, where a bag piece can be equipped and a worn one
    // taken off. Mode 1 is listed with both values to show that it ignores the flag.
    const struct {
        int mode;
        bool inBag;
        std::vector<bool> shown;  // equip, take off, put all, put one, take out, put in
    } cases[] = {{0, true, {1, 0, 0, 0, 0, 0}},  {0, false, {0, 1, 0, 0, 0, 0}},
                 {1, false, {0, 0, 1, 1, 0, 0}}, {1, true, {0, 0, 1, 1, 0, 0}},
                 {2, false, {0, 0, 0, 0, 1, 0}}, {3, true, {0, 0, 0, 0, 0, 1}}};
    for (const auto& c : cases) {
        // Mode and flag in one number: 11 is mode 1 with a bag piece.
        SCOPED_TRACE(c.mode * 10 + c.inBag);
        // One tips object serves the whole loop, so SetData also has to hide the buttons left from
        // the case before.
        tips->SetData(Id(2, 1), c.mode, c.inBag);
        EXPECT_TRUE(tips->sceneObject()->active());
        const std::vector<bool> shown{Shown(tips->m_equip), Shown(tips->m_takeoff), Shown(tips->m_oneKeyOut),
                                      Shown(tips->m_out),   Shown(tips->m_quexia),  Shown(tips->m_fenjieTR)};
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(FourInagesPagesTest, Tips_TextsAttributesAndEquipWithoutAPosition) {
    Text(1011626, "Tiger");
    Text(30048, "level {0}");
    Text(1010499, "pdef");
    Text(1011325, "choose a position");
    FourInages* page = Open();
    FourInagesTips* tips = Tips(page);
    ASSERT_NE(tips, nullptr);
    tips->SetData(Id(2, 3), FourInagesTips::kInlay, true);
    EXPECT_EQ(Text(tips->m_type), "Tiger");
    // The level fills the {0} of the language row as a number word, not as digits.
    EXPECT_EQ(Text(tips->m_level), "level " + GameHelpers::GetNumChinese(3));
    EXPECT_EQ(Text(tips->m_goodName), "item" + std::to_string(Id(2, 3)));
    // Only defence: no attack row, the first row is the physical defence.
    EXPECT_EQ(FourInagesTips::AttributeRows(Row(2, 3), 1), std::vector<std::string>{"pdef:15"});
    EXPECT_TRUE(tips->m_attrs[0]->sceneObject()->active());
    EXPECT_EQ(Text(tips->m_attrs[0]), "pdef:15");
    EXPECT_FALSE(tips->m_attrs[1]->sceneObject()->active());
    // A level above 10 has no number word.
    EXPECT_EQ(GameHelpers::GetNumChinese(11), "");

    // -1 means that no position is selected. The click then shows a hint, keeps the tips open and
    // sends nothing.
    mgr().m_curSelectSolt = -1;
    messages.clear();
    tips->OnClickEquip();
    EXPECT_EQ(messages, std::vector<std::string>{"choose a position"});
    EXPECT_TRUE(tips->sceneObject()->active());
    EXPECT_EQ(Sent(static_cast<int>(GameCode::cmd_c2gs_four_power_equip)), 0);

    // Closing the tips of a filled slot clears the slot selection; a bag cell's does not.
    mgr().m_curSelectSolt = 2;
    tips->SetData(Id(2, 3), FourInagesTips::kInlay, true);
    tips->OnClose();
    EXPECT_EQ(mgr().m_curSelectSolt, 2);
    tips->SetData(Id(2, 3), FourInagesTips::kInlay, false);
    tips->OnClose();
    EXPECT_EQ(mgr().m_curSelectSolt, -1);
}

// Follows one piece through a change: tips, change slot, preview with rate and cost, request,
// reply. The success reply is what empties the slot, not the click.
TEST_F(FourInagesPagesTest, ChangePage_RateCostAndTheSlot) {
    Text(8308156, "change");
    FourInages* page = Open();
    ASSERT_NE(page, nullptr);
    page->OnClickHX();
    FourInagesHXLeft* hx = page->m_fourHXLeft.Get();
    ASSERT_NE(hx, nullptr);
    EXPECT_EQ(Text(hx->m_title), "change");
    EXPECT_EQ(FourInagesHXLeft::RateText(5000), "50%");
    // The fraction shows when there is one: 1250 / 100 is 12.5, while 5000 gives a plain 50.
    EXPECT_EQ(FourInagesHXLeft::RateText(1250), "12.5%");
    // Exactly the 3 pieces the row asks for, the lowest amount at which the cost is shown as met.
    Bag({{900, 3}});
    FourInagesTips* tips = Tips(page);
    tips->SetData(Id(1, 2), FourInagesTips::kChangeBag, true);
    // Puts the piece into the manager's change slot; the left side then redraws from there.
    tips->OnClickTouRu();
    ASSERT_TRUE(mgr().m_curSelectHuanHuaItem);
    EXPECT_EQ(mgr().m_curSelectHuanHuaItem->ItemID(), Id(1, 2));
    EXPECT_EQ(Text(hx->m_precent), "12.5%");
    EXPECT_EQ(Text(hx->m_costlbl), "[63e74d]3/3[-]");
    EXPECT_EQ(Text(hx->m_costItemName), "item900:");
    ASSERT_TRUE(hx->m_newItem->prop());
    // The preview follows m_nextID of the piece in the slot, 1002 to 1003.
    EXPECT_EQ(hx->m_newItem->prop()->id(), Id(1, 3));
    hx->OnClickHX();
    const auto ask = Last<ProtoNetWorkMessage::c2gs_four_power_level>(
        static_cast<int>(GameCode::cmd_c2gs_four_power_level));
    EXPECT_EQ(ask.four_power_id(), Id(1, 2));
    // A success empties the slot; an empty slot sends nothing.
    ProtoNetWorkMessage::gs2c_four_power_level ok;
    ok.set_ret_code(0);
    FourDeliver<NetWorkMessage::Processergs2c_four_power_level>(ok);
    EXPECT_FALSE(mgr().m_curSelectHuanHuaItem);
    hx->OnClickHX();
    // The count is still 1 from the first click, so the second one sent nothing.
    EXPECT_EQ(Sent(static_cast<int>(GameCode::cmd_c2gs_four_power_level)), 1);
    // One short: red.
    Rows({[] {
        FourPowerDef r = Row(1, 20);
        r.m_sublimation_consume = "900,4";
        return r;
    }()});
    // The bag still holds 3 of item 900, as the reply took nothing from it, and this row asks for
    // 4.
    tips->SetData(Id(1, 20), FourInagesTips::kChangeBag, true);
    tips->OnClickTouRu();
    EXPECT_EQ(Text(hx->m_costlbl), "[ff8080]3/4[-]");
}

TEST_F(FourInagesPagesTest, Decompose_CellsYieldsAndSelectAll) {
    // At least 20 cells are shown; above that the count is rounded up to full rows of 4, so 21
    // gives 24 and 25 gives 28.
    EXPECT_EQ(FourInagesResolvePanel::CellCount(0), 20);
    EXPECT_EQ(FourInagesResolvePanel::CellCount(20), 20);
    EXPECT_EQ(FourInagesResolvePanel::CellCount(21), 24);
    EXPECT_EQ(FourInagesResolvePanel::CellCount(24), 24);
    EXPECT_EQ(FourInagesResolvePanel::CellCount(25), 28);

    // Two kinds, A (type 3) sorted before B (type 1): 3 of A with yield 501 x 2 bound, 1 of B with
    // 501 x 5 bound and 502 x 1.
    FourPowerDef a = Row(3, 5), b = Row(1, 5);
    // With three of A and one of B chosen, item 501 adds up to 3 * 2 + 1 * 5 = 11, and item 502 to
    // 1.
    a.m_decompose = "501,2,1";
    b.m_decompose = "501,5,1;502,1,0";
    Rows({a, b});
    Bag({{a.m_itemID, 3}, {b.m_itemID, 4}});
    FourInages* page = Open();
    ASSERT_NE(page, nullptr);
    page->OnClickHX();
    page->OnClickFJ();
    FourInagesResolvePanel* panel = page->m_resolvePanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->sceneObject()->active());
    EXPECT_EQ(ShownCells(*panel), 20);
    auto& selection = mgr().SelectItemList();
    // B is pushed before A on purpose, against the display order. The list is edited directly, so
    // the event below is needed to make the panel rebuild.
    selection.push_back(std::make_shared<Item>(b.m_itemID, 1));
    selection.push_back(std::make_shared<Item>(a.m_itemID, 3));
    UIEM::instance().OnEvent(UIEventEnum::FourInagesDeCompouseFresh);
    // Yields are merged by item id: three entries in the two rows become two rewards.
    ASSERT_EQ(panel->m_PropDic.size(), 2u);
    ASSERT_GE(panel->m_rewardList.size(), 2u);
    ASSERT_TRUE(panel->m_rewardList[0]->prop());
    EXPECT_EQ(panel->m_rewardList[0]->prop()->id(), 501);
    EXPECT_EQ(panel->m_rewardList[0]->prop()->number(), 11);
    EXPECT_TRUE(panel->m_rewardList[0]->prop()->binding());
    EXPECT_EQ(panel->m_rewardList[1]->prop()->id(), 502);
    EXPECT_EQ(panel->m_rewardList[1]->prop()->number(), 1);
    EXPECT_FALSE(panel->m_rewardList[1]->prop()->binding());
    // A's whole count is chosen: it leaves the bag area; B shows what is left.
    ASSERT_EQ(panel->List.size(), 1u);
    EXPECT_EQ(panel->List[0]->ItemID(), b.m_itemID);
    // The bag holds four of B and one is chosen, which leaves 3.
    EXPECT_EQ(Text(panel->mInagesItemList[0]->m_num), "3");

    // Clicking a selection cell removes the whole kind.
    panel->mSelectItemList[0]->ItemCallBackHandler();
    // Cell 0 shows A, as the selection is drawn in display order. Both kinds can be back in the
    // bag area because A went; without B alone, A would still be chosen whole and stay hidden.
    EXPECT_EQ(selection.size(), 1u);
    EXPECT_EQ(panel->List.size(), 2u);

    // 15 kinds, select-all: the first 12 in display order with their whole counts.
    selection.clear();
    std::vector<FourPowerDef> kinds;
    for (int i = 1; i <= 13; ++i)
        kinds.push_back(Row(2, 10 + i));
    // Rows replaces the earlier tables, so A and B are passed again to keep their own yields. With
    // 13 new kinds that makes 15.
    std::vector<FourPowerDef> all = kinds;
    all.push_back(a);
    all.push_back(b);
    Rows(all);
    std::vector<std::pair<int, int>> stacks;
    for (const auto& k : kinds)
        stacks.emplace_back(k.m_itemID, 2);
    Bag(stacks);
    // The bag changed without an event, so the panel is refreshed by hand before the counts are
    // read.
    panel->FreshData();
    EXPECT_EQ(panel->List.size(), 15u);
    // The check box is a toggle; this click turns it on and fills the selection up to its limit of
    // 12 kinds, leaving 15 - 12 = 3.
    panel->OnClickCheck();
    ASSERT_EQ(selection.size(), 12u);
    EXPECT_EQ(panel->List.size(), 3u);
    for (const auto& e : selection)
        EXPECT_EQ(e->number(), GameHelpers::playerData().m_items.GetPackageIDItemNum(e->ItemID()));
    // 21 kinds in the bag area: 24 cells.
    selection.clear();
    std::vector<FourPowerDef> more;
    for (int i = 1; i <= 6; ++i)
        more.push_back(Row(1, 30 + i));
    for (const auto& k : kinds)
        more.push_back(k);
    more.push_back(a);
    more.push_back(b);
    Rows(more);
    std::vector<std::pair<int, int>> six;
    // The six new kinds were pushed first, so indexes 0 to 5 are exactly the ones not yet in the
    // bag.
    for (int i = 0; i < 6; ++i)
        six.emplace_back(more[static_cast<std::size_t>(i)].m_itemID, 1);
    Bag(six);
    panel->OnClickCheck();  // off
    EXPECT_EQ(panel->List.size(), 21u);
    // 15 + 6 = 21 kinds do not fit into 20 cells, so one more row of 4 is shown.
    EXPECT_EQ(ShownCells(*panel), 24);
}

// Two checks stand before the request: room in the bag for the yield, then a question when a
// chosen piece would improve the selected part. The test meets each in turn and then passes both.
TEST_F(FourInagesPagesTest, Decompose_BagSpaceAndTheImprovingConfirmation) {
    Text(70094, "bag full");
    FourPowerDef a = Row(3, 5);
    a.m_decompose = "501,2,1";
    // The level 9 row is loaded now because part 1 will hold that piece further down.
    Rows({a, Row(3, 9)});
    Bag({{a.m_itemID, 2}});
    FourInages* page = Open();
    page->OnClickHX();
    page->OnClickFJ();
    FourInagesResolvePanel* panel = page->m_resolvePanel.Get();
    mgr().SelectItemList().push_back(std::make_shared<Item>(a.m_itemID, 2));
    UIEM::instance().OnEvent(UIEventEnum::FourInagesDeCompouseFresh);
    const int decompose = static_cast<int>(GameCode::cmd_c2gs_four_power_decompose);
    // The bag already holds one stack, so a grid of 1 leaves no room for the yield.
    Player().m_items.set_CurGridNum(1);
    messages.clear();
    panel->OnClickFenJie();
    EXPECT_EQ(messages, std::vector<std::string>{"bag full"});
    EXPECT_EQ(Sent(decompose), 0);
    Player().m_items.set_CurGridNum(50);
    // Part 1 holds nothing of type 3 and has empty positions: the item would improve it.
    ASSERT_TRUE(panel->mSelectItemList[0]->m_mark->active());
    panel->OnClickFenJie();
    // Some frames pass so that a request sent late would be noticed too; without an answer to the
    // question nothing may go out.
    Frames(8);
    EXPECT_EQ(Sent(decompose), 0);
    // Without the improvement the request goes out at once, one record per kind.
    FourDeliver<NetWorkMessage::Processergs2c_four_power_info>(Info({{1, 1, Id(3, 9)}}));
    UIEM::instance().OnEvent(UIEventEnum::FourInagesDeCompouseFresh);
    // Part 1 now holds type 3 at level 9, above the chosen level 5, so the mark goes away and no
    // question is asked.
    EXPECT_FALSE(panel->mSelectItemList[0]->m_mark->active());
    panel->OnClickFenJie();
    const auto ask = Last<ProtoNetWorkMessage::c2gs_four_power_decompose>(decompose);
    ASSERT_EQ(ask.decomposes_size(), 1);
    EXPECT_EQ(ask.decomposes(0).four_power_id(), a.m_itemID);
    EXPECT_EQ(ask.decomposes(0).num(), 2);
}

// Opens the page as the player does, inside the forge window. The window layouts go to Start,
// while the page layout is still a resource, since the forge loads it when its tab is opened.
class FourInagesForgeTest : public FourInagesPagesTest {
protected:
    void StartUi() override {
        world.WriteResource(kLayout, DataFile(kLayout));
        Start({{"UIForge", DataFile("UI/UIForge.xml")},
               {"UIForge_1", DataFile("UI/UIForge_1.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
    }
};

TEST_F(FourInagesForgeTest, TabEleven_LoadsThePageInItsInlayStateAndMarksRedParts) {
    // The piece is in the bag before the window opens, so the red marks are already due at the
    // page's first display.
    Bag({{Id(1, 1), 1}});
    UIForge* window = ui().OpenUI<UIForge>();
    Frames(5);
    ASSERT_NE(window, nullptr);
    ForgeCurrent* forge = window->forge.Get();
    ASSERT_NE(forge, nullptr);
    forge->OpenThisPanel(11);
    // The page is looked up after a few frames, to give the tab time to load and show it.
    Frames(3);
    ASSERT_NE(forge->LoadedPage("UIFourInages"), nullptr);
    FourInages* page = forge->LoadedPage("UIFourInages")->root()->GetComponentInChildren<FourInages>(true);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(page->isXiangQian);
    // Every part has an open, empty position and the bag a type none holds: every part is marked.
    FourInagesLeft* left = page->m_fourLeft.Get();
    // One mark per part in order, so index 9 is part 10.
    ASSERT_EQ(left->m_PartRedObj.size(), 10u);
    EXPECT_TRUE(Shown(left->m_partRed));
    EXPECT_TRUE(Shown(left->m_PartRedObj[9]));
    // The change state, then the tab again: the inlay state and an empty change slot.
    page->OnClickHX();
    mgr().m_curSelectHuanHuaItem = std::make_shared<Item>(Id(1, 1), 1);
    // Opening the tab again reuses the loaded page, so the state left by the last visit has to be
    // set back: the inlay state returns and the change slot is emptied.
    forge->OpenThisPanel(11);
    EXPECT_TRUE(page->isXiangQian);
    EXPECT_FALSE(mgr().m_curSelectHuanHuaItem);
}

}  // namespace
