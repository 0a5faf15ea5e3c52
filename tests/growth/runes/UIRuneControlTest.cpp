#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuneTestSupport.h"
#include "growth/runes/RuneList.h"
#include "growth/runes/RuneUpgrade.h"
#include "growth/runes/UIRuneControl.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "ui/widgets/UICommonHint.h"

namespace {

using CommonEnum::rune_slot_type;
using CommonEnum::rune_type;

class UIRuneControlTest : public RuneTest {
protected:
    void SetUp() override {
        RuneTest::SetUp();
        Text(302000014, "HP");
        Text(30048, "{0}阶");
        Text(302000020, "EXP");
        Text(1010802, "set of {0}");
        Text(21125000, "too fast");
        Text(302001005, "upgrade");
        Text(302001006, "advance");
        Text(302002010, "full");
        Text(70052, "no coin");
        Text(302002004, "short of {0} to {1}");
        Text(302002003, "superior");
        Text(302002002, "normal");
        Player().m_info.m_career = 1;
        Player().m_info.m_level = 80;
    }
    UIRuneControl* Open() {
        UIRuneStone* window = ui().OpenUI<UIRuneStone>();
        Frames(10);
        return window ? window->sceneObject()->GetComponentInChildren<UIRuneControl>(true) : nullptr;
    }
    static std::string Value(const Engine::Ref<Engine::UI::Label>& line) {
        Engine::Transform* v = line ? line->transform()->Find("Value") : nullptr;
        return v ? v->sceneObject()->GetComponent<Engine::UI::Label>()->text() : "?";
    }
    static RuneUpgrade* Upgrade(UIRuneControl* control) {
        return control->m_leveling->GetComponent<RuneUpgrade>();
    }
    // Picks a rune as its node's click does, and opens the upgrade panel.
    RuneUpgrade* Pick(UIRuneControl* control, int slot, int type) {
        // The panel covers the circle: it is closed before another rune is picked.
        control->m_leveling->set_active(false);
        runes().SelectedSlot = static_cast<rune_slot_type>(slot);
        runes().SelectedType = static_cast<rune_type>(type);
        UIEM::instance().OnEvent(UIEventEnum::OnStoneSelect,
                                 runes().RuneOf(runes().SelectedSlot, runes().SelectedType));
        Frames(2);
        return Upgrade(control);
    }
    static std::string Text(const Engine::Ref<Engine::UI::Label>& l) { return l ? l->text() : "?"; }
    using RuneTest::Text;
    UIRuneControl* control_ = nullptr;
};

TEST_F(UIRuneControlTest, Layouts_NameOnlyWhatExists) {
    for (const char* name : {"UI/UIRuneStone.xml", "UI/UIPrefab/UIRuneControl.xml"}) {
        std::string text;
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            text += problem.ToString() + "\n";
        EXPECT_TRUE(text.empty()) << name << ":\n" << text;
    }
}

TEST_F(UIRuneControlTest, Totals_SumEveryRune_ExperienceAsAWholePercentage) {
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 3}}, {2, {2, 1, 1, 1, 0}}}));
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    // HP 100 + 200; experience 150 of 1000; fight 7 * (1+1+1+1+3 + 2+1+1+1).
    EXPECT_EQ(Value(control->m_overviewAttr[0]), "300");
    EXPECT_EQ(Value(control->m_overviewAttr[4]), "15%");
    EXPECT_EQ(Text(control->m_fightNum), std::to_string(7 * 12));
    // Titles at a fifth of the bonus conditions 25 and 50.
    EXPECT_EQ(Text(control->m_title1), "set of 5");
    EXPECT_EQ(Text(control->m_title2), "set of 10");
    // A full experience of 0 shows 0% rather than dividing by it.
    Consts({{8, 500}, {88, 0}});
    control->setAttributes();
    EXPECT_EQ(Value(control->m_overviewAttr[4]), "0%");
}

TEST_F(UIRuneControlTest, LockedSlot_TellsItsLevelAndKeepsTheSelection) {
    Text(302002006, "needs level {0}");
    Text(800000, "opens at {0}");
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}}));
    Player().m_info.m_level = 49;
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    SlotsTypeNode* necklace = control->m_rolesRune->m_typeList->m_list[1].Get();
    messages.clear();
    necklace->Click();
    EXPECT_EQ(messages, std::vector<std::string>{"needs level 50"});
    EXPECT_EQ(runes().SelectedSlot, rune_slot_type::slot_Weapon);
    // Each locked slot reads its own level on itself; an open one reads nothing more than its name.
    const auto lock = [&](int k) -> const Engine::UI::Label* {
        Engine::Transform* t = control->m_rolesRune->m_typeList->m_list[k]->transform()->Find("Lock");
        return t && t->sceneObject()->activeInHierarchy()
                   ? t->sceneObject()->GetComponent<Engine::UI::Label>()
                   : nullptr;
    };
    EXPECT_EQ(lock(0), nullptr);
    ASSERT_NE(lock(1), nullptr);
    EXPECT_EQ(lock(1)->text(), "opens at 50");
}

// The chosen slot's rune lines show, and only its: choosing another slot shows that one's.
TEST_F(UIRuneControlTest, ChosenSlot_ShowsItsOwnRuneLinesAlone) {
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}, {2, {2, 1, 1, 1, 1}}}));
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    const auto& slots = control->m_rolesRune->m_typeList->m_list;
    const auto shown = [&](int k) { return slots[k]->m_partAttr[0]->sceneObject()->activeInHierarchy(); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    slots[1]->Click();
    EXPECT_FALSE(shown(0));
    ASSERT_TRUE(shown(1));
    EXPECT_EQ(Value(slots[1]->m_partAttr[0]), "200");
}

// A taoist's attack rune is a taoist one: its own line and the page's totals name the same attack.
TEST_F(UIRuneControlTest, TaoistsAttackRune_NamesOneAttackInItsLineAndTheTotals) {
    Text(302000017, "physical attack");
    Text(302000019, "taoist attack");
    Soul_infoDef taoist = Rune(1, 4, 1);
    taoist.m_id = 1490;
    taoist.m_type = 6;
    taoist.m_atk_min = taoist.m_atk_max = 0;
    taoist.m_dow_min = 10;
    taoist.m_dow_max = 20;
    Runes({taoist});
    ProtoNetWorkMessage::gs2c_get_all_runes list = List({{1, {1, 1, 1, 1, 1}}});
    list.mutable_runes(0)->mutable_data(3)->set_runeid(taoist.m_id);
    runes().GetAllRunes(list);
    Player().m_info.m_career = 3;
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    const auto& line = control->m_rolesRune->m_typeList->m_list[0]->m_partAttr[3];
    EXPECT_EQ(Text(line), "taoist attack:");
    EXPECT_EQ(Value(line), "10-20");
    EXPECT_EQ(Text(control->m_overviewAttr[3]), "taoist attack:");
    EXPECT_EQ(Value(control->m_overviewAttr[3]), "10-20");
}

TEST_F(UIRuneControlTest, SetBonus_GreyUntilEveryRuneReachesEachCondition) {
    struct Case {
        std::vector<int> levels;
        bool first, second;
    } cases[] = {
        {{3, 3, 3, 3, 2}, false, false}, {{3, 3, 3, 3, 3}, true, false}, {{3, 3, 3, 3, 3}, true, true}};
    const std::string conditions[] = {"3;4", "3;4", "2;3"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Unlocks({40, 50, 60, 70}, conditions[i]);
        runes().GetAllRunes(List({{1, cases[i].levels}}));
        UIRuneControl* control = control_ ? control_ : (control_ = Open());
        ASSERT_NE(control, nullptr);
        runes().SelectedSlot = rune_slot_type::slot_Weapon;
        control->setBonus();
        const Engine::Color green{0, 1, 0, 1};
        EXPECT_EQ(control->m_bonusAttr[0]->color() == green, cases[i].first);
        EXPECT_EQ(control->m_bonusAttr[1]->color() == green, cases[i].second);
    }
}

TEST_F(UIRuneControlTest, UpgradePanel_ShowsTheSelectedRowsCosts_AndTheFullLevel) {
    runes().GetAllRunes(List({{1, {2, 1, 3, 1, 1}}}));
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    Stock(15, 100, 100000);
    RuneUpgrade* panel = Pick(control, 1, 1);
    ASSERT_NE(panel, nullptr);
    // The costs are those of the row itself: level 2 costs 20 normal, 2 superior, 200 coin.
    EXPECT_EQ(Text(panel->costNormal), "20");
    EXPECT_EQ(Text(panel->costSuperior), "2");
    EXPECT_EQ(Text(panel->costGold), "200");
    EXPECT_EQ(panel->ownNormal->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(panel->ownSuperior->color(), (Engine::Color{0, 1, 0, 1}));
    // Level 2 to 3 changes the stage: an advance.
    EXPECT_EQ(Text(panel->m_upgradeLabel), "advance");
    EXPECT_EQ(Text(panel->nextAttr), "300");
    // A full rune shows no costs, and none of the previous rune's linger.
    panel = Pick(control, 1, 3);
    EXPECT_EQ(Text(panel->costNormal), "0");
    EXPECT_EQ(Text(panel->nextAttr), "full");
    EXPECT_TRUE(panel->m_fullMark->active());
    EXPECT_FALSE(panel->m_upgrade->active());
    EXPECT_EQ(panel->cost.count(80000021), 1u);
    EXPECT_EQ(panel->cost.at(80000021), 30);
    // A row without costs keeps none of the previous row's.
    Runes({[] {
        Soul_infoDef free = Rune(1, 2, 1);
        free.m_id = 9001;
        free.m_consume = "";
        free.m_next_id = Id(1, 2, 2);
        return free;
    }()});
    runes().GetAllRunes(List({{1, {2, 1, 3, 1, 1}}}));
    runes().SelectedStone = 9001;
    panel->Refresh();
    EXPECT_TRUE(panel->cost.empty());
    // Experience shows as a share of the full experience in the upgrade panel.
    panel = Pick(control, 1, 5);
    EXPECT_EQ(Text(panel->currentAttr), "5%");
}

// The upgrade panel hides the rune circle it is drawn over, the showcase the upgrade panel's face;
// each closed gives back what it hid, the page's slots and totals staying shown throughout. While
// a panel is up its close is the only 关闭: the page's comes back with the page. A close the host
// hid (the forge's page) stays hidden.
TEST_F(UIRuneControlTest, PanelsOverThePage_HideWhatTheyCover_UntilClosed) {
    runes().GetAllRunes(List({{1, {2, 1, 3, 1, 1}}}));
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    Engine::Transform* root = control->transform();
    const auto shown = [root](const char* path) {
        Engine::Transform* t = root->Find(path);
        return t && t->sceneObject()->activeInHierarchy();
    };
    ASSERT_TRUE(shown("Main/Runes/Circle"));
    ASSERT_TRUE(shown("Main/Background/Close"));
    ASSERT_NE(Pick(control, 1, 1), nullptr);
    EXPECT_FALSE(shown("Main/Runes/Circle"));
    EXPECT_FALSE(shown("Main/Background/Close"));
    EXPECT_TRUE(shown("Leveling/Frame/Close"));
    EXPECT_TRUE(shown("Main/Runes/Slots"));
    EXPECT_TRUE(shown("Main/Overview"));
    EXPECT_TRUE(shown("Leveling/LevelUp"));
    control->m_showing->set_active(true);
    Frames(2);
    EXPECT_FALSE(shown("Leveling/Frame"));
    EXPECT_FALSE(shown("Leveling/LevelUp"));
    control->m_showing->set_active(false);
    EXPECT_TRUE(shown("Leveling/Frame"));
    EXPECT_TRUE(shown("Leveling/LevelUp"));
    EXPECT_FALSE(shown("Main/Background/Close"));
    control->m_leveling->set_active(false);
    EXPECT_TRUE(shown("Main/Runes/Circle"));
    EXPECT_TRUE(shown("Main/Background/Close"));
    // The showcase alone over the page, on a page whose host hid its close.
    root->Find("Main/Background/Close")->sceneObject()->set_active(false);
    control->m_showing->set_active(true);
    Frames(2);
    EXPECT_TRUE(shown("Showing/Frame/Close"));
    control->m_showing->set_active(false);
    EXPECT_FALSE(shown("Main/Background/Close"));
}

// The panels over the page have a face of their own; the rune's level badge stands beside its icon
// (the icon's own caption keeps clear) and the star row above both.
TEST_F(UIRuneControlTest, PanelsOverThePage_HaveTheirOwnFace_BadgeBesideTheIcon) {
    runes().GetAllRunes(List({{1, {2, 1, 3, 1, 1}}}));
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(Pick(control, 1, 1), nullptr);
    Engine::Transform* root = control->transform();
    const auto sprite = [root](const std::string& path) {
        Engine::Transform* t = root->Find(path);
        return t ? t->sceneObject()->GetComponent<Engine::UI::Sprite>() : nullptr;
    };
    const Engine::UI::Sprite* page = sprite("Main/Background");
    ASSERT_NE(page, nullptr);
    for (const char* panel : {"Leveling/Frame", "Showing/Frame"}) {
        const Engine::UI::Sprite* face = sprite(panel);
        ASSERT_NE(face, nullptr) << panel;
        EXPECT_NE(face->spriteName(), page->spriteName()) << panel << " floats over the page";
    }
    for (const std::string rune : {"Leveling/Frame/Content/Rune/", "Showing/Frame/Content/Rune/"}) {
        const Engine::UI::Sprite* icon = sprite(rune + "bg");
        const Engine::UI::Sprite* badge = sprite(rune + "Level");
        ASSERT_TRUE(icon && badge) << rune;
        // Corners: bottom left, top left, top right, bottom right.
        const auto i = icon->worldCorners(), b = badge->worldCorners();
        EXPECT_GE(b[0].x, i[2].x - 0.001f) << rune << "'s badge lies half over the icon's edge";
        EXPECT_TRUE(b[0].y >= i[0].y && b[2].y <= i[2].y) << rune << "'s badge stands beside the icon";
        if (const Engine::UI::Sprite* star = sprite(rune + "Stars/Star4")) {
            EXPECT_GE(star->worldCorners()[0].y, b[2].y - 0.001f) << "the stars lie over the badge";
        }
    }
}

TEST_F(UIRuneControlTest, UpgradeClick_IntervalThenSuperiorThenNormalThenCoin) {
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}}));
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    Consts({{8, 500}, {88, 1000}, {23, 80000001}});
    RuneUpgrade* panel = Pick(control, 1, 1);
    ASSERT_NE(panel, nullptr);
    std::int64_t now = 1700000000000;
    const auto click = [&](std::int64_t after) {
        now += after;
        WinMain::PinServerTime(now);
        messages.clear();
        sent->Clear();
        panel->upgradeCallBack();
    };
    // Level 1 costs 10 normal, 1 superior, 100 coin.
    struct Case {
        const char* name;
        std::int64_t normal, superior;
        std::int32_t coin;
        std::int64_t after;
        std::vector<std::string> said;
        bool hint, sends;
    } cases[] = {
        {"too soon after the panel opened", 100, 100, 1000, 300, {"too fast"}, false, false},
        {"short of both essences: superior first", 5, 0, 1000, 500, {}, true, false},
        {"short of normal essence", 5, 100, 1000, 500, {}, true, false},
        {"short of coin", 100, 100, 50, 500, {"no coin"}, false, false},
        {"refused checks still restart the interval", 100, 100, 1000, 300, {"too fast"}, false, false},
        {"enough of everything", 100, 100, 1000, 500, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stock(c.normal, c.superior, c.coin);
        click(c.after);
        EXPECT_EQ(messages, c.said);
        EXPECT_EQ(Sent(27053), c.sends ? 1 : 0);
        Frames(8);
        UICommonHint* hint = ui().GetUI<UICommonHint>();
        const bool shown = hint && hint->sceneObject()->active();
        EXPECT_EQ(shown, c.hint);
        if (shown) {
            CommonHint* text = hint->sceneObject()->GetComponentInChildren<CommonHint>(true);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->m_text->text(),
                      c.superior == 0 ? "short of superior to upgrade" : "short of normal to upgrade");
            ui().CloseUI<UICommonHint>();
            Frames(2);
        }
    }
    // Two clicks 0.3 s apart send one request.
    Stock(1000, 1000, 100000);
    click(500);
    click(300);
    EXPECT_EQ(messages, std::vector<std::string>{"too fast"});
    EXPECT_EQ(Sent(27053), 0);
}

TEST_F(UIRuneControlTest, ReplyAfterTheSelectionMoved_AdvancesTheAskedRuneAndRefreshesThePanel) {
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}}));
    UIRuneControl* control = Open();
    ASSERT_NE(control, nullptr);
    Stock(1000, 1000, 100000);
    RuneUpgrade* panel = Pick(control, 1, 1);
    WinMain::PinServerTime(std::int64_t{1700000001000});
    panel->upgradeCallBack();
    // Another rune is picked before the answer.
    panel = Pick(control, 1, 2);
    Reply(0);
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_Weapon, rune_type::Huben), Id(1, 1, 2));
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_Weapon, rune_type::Wenchang), Id(1, 2, 1));
    EXPECT_EQ(runes().SelectedStone, Id(1, 2, 1));
    EXPECT_EQ(Text(panel->costNormal), "10");
    // The circle shows the advanced rune.
    RuneNode* first = control->m_rolesRune->m_nodeList->m_list[0].Get();
    EXPECT_EQ(first->m_index, Id(1, 1, 2));
    EXPECT_EQ(first->m_level->text(), "1阶") << "the stage with its word";
}

}  // namespace
