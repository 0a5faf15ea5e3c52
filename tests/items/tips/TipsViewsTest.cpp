/*
 * Checks the tips views apart from the item texts: layout files, order and placement of buttons,
 * reuse of attribute rows, and the panel of ways to obtain an item. The fixture instantiates the
 * tips prefab and initialises its views by hand, so tests can call their methods and read their
 * fields directly. Some tests exercise pure helpers such as OrderBtns and FillBase, others go
 * through ShowTips and a click. Data flows from config rows and the language table into the views,
 * so rows are loaded before the call that reads them.
 */
#include "TipsTestSupport.h"
#include "activity/hub/ActivityManager.h"
#include "app/WinMain.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "items/tips/CompartGoodsTip.h"
#include "items/tips/EquipGoodsTip.h"
#include "items/tips/EuqipSourceAttributePanel.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/OtherGoodsTip.h"
#include "items/tips/TipsRows.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"

namespace {

constexpr int kPotion = 50000000;

class TipsViewsTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        // Each text carries its own id, so a label such as "L800024" tells which text the button
        // picked.
        for (int id : {800023, 800024, 800025, 800026, 800030})
            Text(id, "L" + std::to_string(id));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIGoodsTips");
        ASSERT_TRUE(prefab);
        tips = prefab->Instantiate(root->Center.Get());
        ASSERT_NE(tips, nullptr);
        equip = tips->GetComponentInChildren<EquipGoodsTip>(true);
        other = tips->GetComponentInChildren<OtherGoodsTip>(true);
        compare = tips->GetComponentInChildren<CompartGoodsTip>(true);
        ASSERT_TRUE(equip && other && compare);
        equip->OnInit();
        compare->OnInit();
        other->OnInit();
    }
    // Hides the base's lookup by path; this one takes the button itself and reads its child named
    // Label. A null button gives an empty string.
    static std::string LabelOf(Engine::SceneObject* button) {
        auto* l = button
                      ? button->transform()->Find("Label")->sceneObject()->GetComponent<Engine::UI::Label>()
                      : nullptr;
        return l ? l->text() : std::string();
    }
    // Looks at the object's own flag, unlike the base's Active, which also asks its parents. A
    // null reference counts as inactive.
    static bool Active(const Engine::Ref<Engine::SceneObject>& o) { return o.Get() && o->active(); }

    Engine::SceneObject* tips = nullptr;
    EquipGoodsTip* equip = nullptr;
    OtherGoodsTip* other = nullptr;
    CompartGoodsTip* compare = nullptr;
};

TEST_F(TipsViewsTest, LayoutsAreSound) {
    // Reports each layout problem as its own failure instead of stopping at the first.
    for (const char* name : {"UI/UIGoodsTips.xml", "UI/WingGoodsTips.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
    // The sizes are those of the button grids collected by OnInit; a layout that gains or loses a
    // grid button shows up here.
    EXPECT_EQ(equip->m_BtnGridBtn.size(), 6u);
    EXPECT_EQ(other->m_BtnGridBtn.size(), 4u);
    EXPECT_EQ(compare->m_Btn1.Get(), nullptr) << "the compare view has no buttons";
}

// Without extras the first item stays first and the rest follow in reverse: ABCD gives ADCB. With
// extras X and Y, X leads, the items come wholly reversed and Y closes: XCBAY. An empty extra list
// behaves like none for a single item.
TEST_F(TipsViewsTest, ButtonOrderPutsTheFirstExtraThenItemsLastToFirst) {
    auto named = [](std::initializer_list<const char*> names) {
        std::vector<GoodsTipsBtn> list;
        for (const char* n : names)
            list.push_back(GoodsTipsBtn{n, n, {}, {}, {}});
        return list;
    };
    auto names = [](const std::vector<GoodsTipsBtn>& list) {
        std::string s;
        for (const auto& b : list)
            s += b.BtnName;
        return s;
    };
    const auto extra = named({"X", "Y"});
    const auto none = std::vector<GoodsTipsBtn>{};
    EXPECT_EQ(names(TipsControl::OrderBtns(named({"A", "B", "C", "D"}), nullptr)), "ADCB");
    EXPECT_EQ(names(TipsControl::OrderBtns(named({"A", "B", "C"}), &extra)), "XCBAY");
    EXPECT_EQ(names(TipsControl::OrderBtns(named({"A"}), &none)), "A");
    EXPECT_EQ(names(TipsControl::OrderBtns(named({"A", "B"}), nullptr)), "AB");
}

// One button goes to Btn3 alone and two go to Btn1 and Btn2. From the four codes the first stays
// on Btn1, Btn2 becomes the more button (800030) and the grid takes the rest reversed, so 5, 4, 3
// read 800026, 800025, 800024.
TEST_F(TipsViewsTest, OneTwoAndFourButtonsLandOnTheirSlots) {
    struct Case {
        const char* codes;
        bool btn1, btn2, btn3;
        std::vector<std::string> labels;  // Btn1 or Btn3 first, then Btn2, then the grid
    };
    const Case cases[] = {
        {"2", false, false, true, {"L800023"}},
        {"2,3", true, true, false, {"L800023", "L800024"}},
        {"2,3,4,5", true, true, false, {"L800023", "L800030", "L800026", "L800025", "L800024"}},
    };
    GoodsTipsControl::m_CurrentStyle = eShowGoodTipsType::SHOW_PACKAGE;
    for (const Case& c : cases) {
        // The codes sit in the tenth column, showType. The table is reloaded before the item is
        // built, so the item meets the row of this case.
        Items({{kPotion, 5, 0, 1, 0, 0, 0, 2, 0, c.codes}});
        // The view is shared by the cases, so the buttons of the previous one are cleared before
        // the next is shown.
        other->ResetBtns();
        other->ShowTips(Owned(1, kPotion, 0));
        EXPECT_EQ(Active(other->m_Btn1), c.btn1) << c.codes;
        EXPECT_EQ(Active(other->m_Btn2), c.btn2) << c.codes;
        EXPECT_EQ(Active(other->m_Btn3), c.btn3) << c.codes;
        std::vector<std::string> labels;
        labels.push_back(LabelOf(c.btn3 ? other->m_Btn3.Get() : other->m_Btn1.Get()));
        if (c.btn2)
            labels.push_back(LabelOf(other->m_Btn2.Get()));
        // The grid is read only for the case that expects grid labels. Its buttons carry their own
        // active flag even while the grid itself is closed.
        for (const auto& b : other->m_BtnGridBtn)
            if (b->active() && c.labels.size() > 2)
                labels.push_back(LabelOf(b.Get()));
        EXPECT_EQ(labels, c.labels) << c.codes;
    }
    // The more button opens the grid and closes it again.
    Engine::SceneObject* grid = other->m_BtnGrid->sceneObject();
    // Relies on the four-code case having run last: only then is Btn2 the more button.
    EXPECT_FALSE(grid->active());
    other->m_Btn2->GetComponent<Engine::UI::EventListener>()->onClick(other->m_Btn2.Get());
    EXPECT_TRUE(grid->active());
    other->m_Btn2->GetComponent<Engine::UI::EventListener>()->onClick(other->m_Btn2.Get());
    EXPECT_FALSE(grid->active());
}

TEST_F(TipsViewsTest, AttributeRowsAreClonedOnceBelowTheLastAndReused) {
    TipsControl::Rows& rows = equip->m_baseAttribute;
    ASSERT_EQ(rows.size(), 2u);
    const float y = rows[1]->transform()->localPosition().y;
    TipsRows::TextMap lines;
    lines.Set(1, "hp:100-200");
    lines.Set(2, "mp:5");
    lines.Set(3, "atk:7");
    TipsRows::TextMap strong;
    strong.Set(1, "hp:20-30");
    TipsRows::FillBase(rows, lines, strong);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[2]->transform()->localPosition().y, y - 30);
    EXPECT_EQ(TipsRows::NameLabel(rows[0].Get())->text(), "hp:");
    EXPECT_EQ(TipsRows::ValueLabel(rows[0].Get())->text(), "100-200 [5AB4FF]+ (20-30)[-]");
    EXPECT_EQ(TipsRows::ValueLabel(rows[2].Get())->text(), "7");
    // The second fill must find this very object; otherwise the row list would grow with repeated
    // showings.
    Engine::SceneObject* third = rows[2].Get();
    TipsRows::HideAll(rows);
    TipsRows::FillBase(rows, lines, strong);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].Get(), third);
    EXPECT_TRUE(third->active());
}

// Codes 1 and 16 give buttons whose text id is 300800000 plus the code. Codes 12 and 99 give none,
// and exactly one line is logged for the whole list.
TEST_F(TipsViewsTest, ObtainWaysMakeAButtonPerKnownSourceAndLogTheRetiredOne) {
    // The flag is shared by the whole process, so its old value is kept and put back at the end.
    const bool logged = DebugHelper::m_debugError;
    DebugHelper::m_debugError = true;
    Text(300800001, "mall");
    Text(300800016, "monsters");
    EuqipSourceAttributePanel* panel = equip->equipSourceAttributePanel.Get();
    ASSERT_NE(panel, nullptr);
    panel->SetSourceType("1;12;99;16");
    ASSERT_EQ(panel->SourceList().size(), 2u);
    EXPECT_EQ(panel->UsedCount(), 2);
    EXPECT_EQ(panel->SourceList()[0]->GetComponentInChildren<Engine::UI::Label>(true)->text(), "mall");
    EXPECT_EQ(panel->SourceList()[1]->GetComponentInChildren<Engine::UI::Label>(true)->text(), "monsters");
    EXPECT_EQ(Engine::Log::Count("老的UICopy已经删除了"), 1u);
    EXPECT_EQ(panel->SourceList()[0]->transform()->parent(), panel->m_grid->transform());

    // The Ref turns null once its object is destroyed, which shows that the old buttons are gone
    // rather than relabelled. A code given twice yields two buttons, and an empty string removes
    // them.
    Engine::Ref<Engine::SceneObject> first = panel->SourceList()[0];
    panel->SetSourceType("2;2");
    EXPECT_EQ(first.Get(), nullptr) << "a rebuild makes its buttons anew";
    EXPECT_EQ(panel->SourceList().size(), 2u);
    panel->SetSourceType("");
    EXPECT_TRUE(panel->SourceList().empty());
    DebugHelper::m_debugError = logged;
}

// The row reads merges;day. With no merges needed, seven full days after opening count as day 8,
// so "0;8" is open at 7 and closed at 6. "2;3" stays closed even after 30 days, because the server
// has merged only once.
TEST_F(TipsViewsTest, TheTrialSourceOpensByOpenDaysOrByMerges) {
    struct Case {
        const char* row;
        int openDays;
        bool open;
        std::string message;
    };
    Text(1011422, "opens on day {0}");
    Text(1011546, "after {0} merges and {1} days");
    const Case cases[] = {
        {"0;8", 7, true, ""},
        {"0;8", 6, false, "opens on day 8"},
        {"2;3", 30, false, "after 2 merges and 3 days"},
    };
    EuqipSourceAttributePanel* panel = equip->equipSourceAttributePanel.Get();
    for (const Case& c : cases) {
        TableWriter w;
        ConstDefineDef row;
        row.m_id = 176;
        row.m_value_list = c.row;
        row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
        ActivityManager::instance().MergerServerTimes = 1;
        ActivityManager::instance().openServerTime = 1700000000;
        // Server time is in milliseconds. The extra 43200 s put the clock half a day past a full
        // day count, away from its edge: 7 days become 648000 s after opening.
        WinMain::set_ServerTime((std::int64_t{1700000000} + c.openDays * 86400LL + 43200) * 1000);
        // Cleared so that a message left by the previous case cannot pass for this one's.
        panel->m_shenLianStr.clear();
        EXPECT_EQ(panel->CheckIsShenLianOpen(), c.open) << c.row << " " << c.openDays;
        EXPECT_EQ(panel->m_shenLianStr, c.message) << c.row;
    }
}

}  // namespace
