/*
 * Opens the refining window from its shipped layout and plays the player's part: picking cells,
 * adding luck items, pressing refine, reading the rules. The layout arrives some frames after the
 * window opens, so tests go through Open, which steps the world before they use the page pointer.
 * Handlers are called directly, and the checks read label texts, active marks, sent frames and
 * floating messages. The figures come from the small tables and the bag of the base fixture, so
 * most expected values can be worked out from those.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RefineTestSupport.h"
#include "growth/refine/UIShenLian.h"
#include "growth/refine/UIShenLianPanel.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "support/ShippedText.h"

namespace {

// The refining window from the data pack.
class UIShenLianPageTest : public RefineTest {
protected:
    // The base must run first, since its reset would discard a world started before it.
    void SetUp() override {
        RefineTest::SetUp();
        Start({{"UIShenLian", DataFile("UI/UIShenLian.xml")}});
    }
    // The command is set before any frame runs, so it has to wait in the panel for the layout. The
    // six frames that follow let the layout load; without them the page would not be there to
    // test.
    UIShenLianPanel* Open(const std::string& command = {}) {
        UIShenLianPanel* w = ui().OpenUI<UIShenLianPanel>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (w && !command.empty())
            w->SetCommand(command);
        Frames(6);
        return w;
    }
    // A missing label reads as "?", so a comparison fails with a visible value instead of crashing
    // the run.
    static std::string LabelText(const Engine::Ref<Engine::UI::Label>& l) {
        return l.Get() ? l.Get()->text() : "?";
    }
};

TEST_F(UIShenLianPageTest, Layout_IsSound) {
    for (const auto& problem : Engine::UI::CheckLayout("UI/UIShenLian.xml", DataFile("UI/UIShenLian.xml")))
        ADD_FAILURE() << problem.ToString();
}

// The rate is in ten-thousandths and a fraction goes up: 101 × 250 / 10000 is 2.525 and gives 3,
// while an exact 100 stays 100. For 2000000000 × 10000 the product is 2 × 10^13, far past the
// 32-bit limit, though the result fits again after the division.
TEST_F(UIShenLianPageTest, Bonus_RoundsUpInSinglePrecision) {
    EXPECT_EQ(UIShenLian::Bonus(101, 250), 3);  // 2.525
    EXPECT_EQ(UIShenLian::Bonus(150, 250), 4);  // 3.75
    EXPECT_EQ(UIShenLian::Bonus(100, 10000), 100);
    EXPECT_EQ(UIShenLian::Bonus(0, 250), 0);
    EXPECT_EQ(UIShenLian::Bonus(2000000000, 10000), 2000000000) << "the product is taken in 64 bits";
}

// Tabs are counted from 0, so "2" means the third one. The panel keeps the text while there is no
// layout to apply it to and empties it once used, so that the command takes effect a single time.
TEST_F(UIShenLianPageTest, CommandBeforeTheLayout_IsKeptUntilItLoads) {
    UIShenLianPanel* w = ui().OpenUI<UIShenLianPanel>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    ASSERT_TRUE(w);
    w->SetCommand("2");
    EXPECT_EQ(w->m_command, "2");
    Frames(6);
    UIShenLianWnd* wnd = w->m_shenLianWnd.Get();
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->m_03ShenWangDian.Get()->active());
    EXPECT_FALSE(wnd->m_01ShenLian.Get()->active());
    EXPECT_TRUE(wnd->m_03Mask.Get()->active());
    EXPECT_TRUE(w->m_command.empty());
    // Without a command the refine tab opens.
    ui().CloseUI<UIShenLianPanel>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Plus does not step by one; it jumps to the smaller of the owned count and the row's limit, while
// minus takes one off and stops at 0. The shown chance is the base plus 500 per luck item: 8000 +
// 3 × 500 = 9500, or 95%.
TEST_F(UIShenLianPageTest, LuckButtons_JumpToTheMostUsableAndRaiseTheRate) {
    Bag(kMaterial, 1);
    Bag(kLuck, 3);
    Open();
    UIShenLian* page = UIShenLian::m_Ins.Get();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->m_SelectedPart, EquipPart::Head) << "cell 1 is selected at start";
    EXPECT_EQ(LabelText(page->m_SucLv), "80%");
    page->OnClickJian();
    EXPECT_EQ(page->m_LuckUsedCount, 0);
    page->OnClickJia();
    EXPECT_EQ(page->m_LuckUsedCount, 3) << "owned 3, most 5";
    EXPECT_EQ(LabelText(page->m_LuckItemCountMax), "3/5");
    EXPECT_EQ(LabelText(page->m_SucLv), "95%");

    // Base and owned count are written straight into the page so that the limit of 5 decides this
    // time: 5000 + 5 × 500 is 75%, and two fewer items give 65%.
    page->m_QHBaseSucLv = 5000;
    page->m_LuckCount = 7;
    page->OnClickJia();
    EXPECT_EQ(page->m_LuckUsedCount, 5) << "owned 7, most 5";
    EXPECT_EQ(LabelText(page->m_SucLv), "75%");
    page->OnClickJian();
    page->OnClickJian();
    EXPECT_EQ(LabelText(page->m_SucLv), "65%");
}

// The material's figure says which count is carried and which is spent, red while short.
// The rule pop-up reads in a framed face of its own, its text wrapped inside that face, its title
// and how to close it said, the page dimmed behind it; tapped, it closes.
TEST_F(UIShenLianPageTest, RulePopUp_ReadsInAFramedFaceOfItsOwn_ThePageDimmedBehind) {
    Text(10031, ShippedText(10031));
    Open();
    UIShenLian* page = UIShenLian::m_Ins.Get();
    ASSERT_TRUE(page);
    page->OnClickRule();
    Frames(2);
    Engine::SceneObject* rule = page->m_Rule.Get();
    ASSERT_TRUE(rule && rule->activeInHierarchy());
    // Gives null for a missing child, so a renamed or removed part of the layout ends in a failed
    // ASSERT and not in a crash.
    const auto child = [&](const char* name) -> Engine::SceneObject* {
        Engine::Transform* t = rule->transform()->Find(name);
        return t ? t->sceneObject() : nullptr;
    };
    auto* frame = rule->GetComponent<Engine::UI::Sprite>();
    auto* face = child("Face") ? child("Face")->GetComponent<Engine::UI::Sprite>() : nullptr;
    auto* dim = child("Dim") ? child("Dim")->GetComponent<Engine::UI::Sprite>() : nullptr;
    ASSERT_TRUE(frame && face && dim);
    EXPECT_NE(frame->spriteName(), face->spriteName());
    EXPECT_GT(frame->width(), face->width());
    EXPECT_EQ(dim->spriteName(), "black");
    // A lower depth is drawn earlier, which is what keeps the dimming behind the text's face.
    EXPECT_LT(dim->depth(), face->depth());
    auto* text = child("Text") ? child("Text")->GetComponent<Engine::UI::Label>() : nullptr;
    ASSERT_TRUE(text);
    // The text must leave at least 20 units of the face's width free. Needing two lines or more
    // shows that it was wrapped to fit rather than merely being short.
    EXPECT_LE(text->printedSize().x, static_cast<float>(face->width()) - 20) << text->text();
    EXPECT_GE(text->lineCount(), 2);
    auto* title = child("Title") ? child("Title")->GetComponent<Engine::UI::Label>() : nullptr;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), ShippedText(10031));
    page->OnClickCloseRule();
    Frames(1);
    EXPECT_FALSE(rule->activeInHierarchy());
}

TEST_F(UIShenLianPageTest, MaterialAndCharmCounts_AreWorded_TheMaterialRedWhileShort) {
    // The expected strings are the shipped wording, so those texts have to be in the language
    // table before the page builds its labels.
    for (int id : {1094300, 1094301})
        Text(id, ShippedText(id));
    struct Case {
        int stones, charms;
        const char* count;
        const char* charmCount;
        bool red;
    };
    // Level 1 needs one stone, so 20 is plenty and 0 is short. The charms are optional: owning
    // none adds no red to the material's figure, which is tested by its red and green channels.
    for (const Case& c :
         {Case{20, 2, "拥有20 / 需要1", "拥有2", false}, Case{0, 0, "拥有0 / 需要1", "拥有0", true}}) {
        Bag(kMaterial, c.stones);
        Bag(kLuck, c.charms);
        Open();
        UIShenLian* page = UIShenLian::m_Ins.Get();
        ASSERT_TRUE(page);
        EXPECT_EQ(LabelText(page->m_ItemCount), c.count);
        EXPECT_EQ(LabelText(page->m_CurrentUsedMax), c.charmCount);
        const Engine::Color colour = page->m_ItemCount.Get()->color();
        EXPECT_EQ(colour.r == 1 && colour.g == 0, c.red) << c.count;
        // Closing between cases makes the next Open build its figures from the changed bag.
        ui().CloseUI<UIShenLianPanel>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        Frames(2);
    }
}

TEST_F(UIShenLianPageTest, RefineButton_TenFrameGuardAndTheMaterialCheck) {
    Text(1011332, "no stone");
    Open();
    UIShenLian* page = UIShenLian::m_Ins.Get();
    ASSERT_TRUE(page);
    page->OnClickQiangHua();
    EXPECT_EQ(messages, std::vector<std::string>{"no stone"});
    EXPECT_TRUE(sent->Frames().empty());

    Bag(kMaterial, 5);
    // The page is handed the head's level 1 row again after the stones arrive. The next click goes
    // out with no frame in between, so a click refused for lack of stones does not start the
    // guard.
    page->UpdateLeveUp(*GodRefineDefManagerInstance::instance().GetDataByID(4001));
    page->OnClickQiangHua();
    EXPECT_EQ(sent->Frames().size(), 1u);
    // These clicks fall 0 to 8 frames after the send and are swallowed. They do not restart the
    // wait either: one more frame makes ten since the send, and the next click goes out.
    for (int i = 0; i < 9; ++i) {
        page->OnClickQiangHua();
        Frames(1);
    }
    EXPECT_EQ(sent->Frames().size(), 1u) << "within ten frames";
    Frames(1);
    page->OnClickQiangHua();
    EXPECT_EQ(sent->Frames().size(), 2u);
}

// The reply is matched by its own part, not by the current selection. Cells are numbered one above
// the parts here, so the weapon, part 5, is cell 6. Its label is put together from the two texts
// around the level, while the belt stays selected and without data.
TEST_F(UIShenLianPageTest, RefineReplyForAnotherPart_RefreshesThatCellOnly) {
    Text(1010630, "Lv");
    Text(1010990, "级");
    Open();
    UIShenLian* page = UIShenLian::m_Ins.Get();
    ASSERT_TRUE(page);
    // Weapon asked for, then the player selects the belt before the reply.
    page->m_ShenLians[6].Get()->OnClick();
    page->OnClickQiangHua();
    page->m_ShenLians[3].Get()->OnClick();
    ProtoNetWorkMessage::gs2c_equip_refine reply;
    *reply.mutable_refine() = Record(5, 1001);
    RefineDeliver<NetWorkMessage::Processergs2c_equip_refine>(reply);
    Frames(3);
    UIShenLianItem* weapon = page->m_ShenLians[6].Get();
    EXPECT_EQ(weapon->m_BuWei, EquipPart::Weapon);
    ASSERT_TRUE(weapon->m_Data);
    EXPECT_EQ(LabelText(weapon->m_LvText), "Lv1级");
    EXPECT_FALSE(page->m_ShenLians[3].Get()->m_Data);
    EXPECT_EQ(page->m_SelectedPart, EquipPart::Belt);
}

TEST_F(UIShenLianPageTest, PartAtItsTop_ShowsTheMaxMark) {
    Text(300003009, "top");
    // The table is cut to level 1 before the window opens, so row 11001 is already the last one
    // for its place.
    Rows(1);
    ProtoNetWorkMessage::gs2c_player_property property;
    *property.add_refines() = Record(11, 11001);
    mgr().InitShenLianItem(property);
    Open();
    UIShenLian* page = UIShenLian::m_Ins.Get();
    ASSERT_TRUE(page);
    // Part 11 is shown in cell 12. With no next row, the max mark takes the place of the refine
    // controls and the next bonus shows a text instead of a figure.
    page->m_ShenLians[12].Get()->OnClick();
    EXPECT_TRUE(page->m_SLMax.Get()->active());
    EXPECT_FALSE(page->m_DoShenLian.Get()->active());
    EXPECT_EQ(LabelText(page->m_InfoNAdd), "top");
}

}  // namespace
