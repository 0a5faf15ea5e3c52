/*
 * Exercises the item tooltip: a show type and an item go in, and the tests read back which of the
 * equipment, comparison and other views is active, where it sits and which buttons it carries. The
 * fixture loads a small item table on top of the shared tips support, then tests either open the
 * real window and let frames run or call the manager directly for the comparison item and the
 * button list. The player's worn items, the current show type and the comparison item live in
 * shared state, so a test sets what it depends on before it opens or asks.
 */
#include <gtest/gtest.h>

#include "TipsTestSupport.h"
#include "guild/GuildInfo.h"
#include "items/store/EquipMents.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using S = eShowGoodTipsType;

// These ids tie the rows loaded in SetUp to the items the tests build, so an id used by a test
// needs a row there or in the test's own table.
constexpr int kSword = 11;     // equipment, weapon
constexpr int kRing = 12;      // equipment, ring
constexpr int kWing = 13;      // wing piece
constexpr int kPotion = 14;    // drug
constexpr int kCodes872 = 15;  // a prop with codes 8, 7, 2

// Loads five rows that differ in item type and equipment value, the two things besides the show
// type that the view choice and the ring comparison are tested against.
class UIGoodsTipsTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        // Sword and ring share item type 3; the equipment value set below, 1 or 9, is what tells a
        // weapon from a ring.
        ItemDef sword = Row(kSword, 3);
        sword.m_equipment = 1;
        sword.m_overlaycnt = 1;
        ItemDef ring = Row(kRing, 3);
        ring.m_equipment = 9;
        ItemDef prop = Row(kCodes872, 4);
        // The order of the codes matters: the first becomes the leading button and the rest end up
        // in the fold-out grid in reverse.
        prop.m_btnShowType = "8,7,2";
        prop.m_sellprice = 5;
        Items({sword, ring, Row(kWing, 12), Row(kPotion, 5, 5), prop});
    }
    // The position is local to the view's parent, so the expected offsets hold wherever the window
    // itself is placed.
    Engine::Vector3 PositionOf(const std::string& view) { return Node(view)->transform()->localPosition(); }
};

// Which views an opening shows, where the equipment view goes and whether it is marked worn.
TEST_F(UIGoodsTipsTest, ViewsByShowTypeAndItemType) {
    // wornWeapon puts a second sword into the weapon slot before the opening. The fields equipX
    // and equipMarked are read only when equip is true, so their values in the other rows mean
    // nothing.
    struct Case {
        S type;
        int item;
        bool wornWeapon;
        bool equip, compare, other;
        float equipX;
        bool equipMarked;
    } cases[] = {
        {S::SHOW_PACKAGE, kSword, false, true, false, false, 0, false},
        {S::SHOW_PACKAGE, kSword, true, true, true, false, 212, false},
        {S::SHOW_COMPER, kSword, true, true, true, false, 212, false},
        {S::SHOW_EQUIP, kSword, true, true, false, false, 0, true},
        {S::SHOW_COMPER, kWing, false, true, false, false, 0, false},
        {S::SHOW_WHPUT, kWing, false, false, false, true, 0, false},
        {S::SHOW_WHPUT, kSword, false, true, false, false, 0, false},
        {S::SHOW_GUILDWHGET, kPotion, false, false, false, true, 0, false},
        {S::SHOW_EXPBALL, kSword, false, false, false, true, 0, false},
        {S::SHOW_SHENQIGET, kPotion, false, true, false, false, 0, false},
        {S::SHOW_SHOP, kSword, false, false, false, false, 0, false},
        {S::SHOW_WHDEL, kPotion, false, false, false, false, 0, false},
        {S::SHOW_Cimelia, kSword, false, false, false, false, 0, false},
        {S::SHOW_SHENQIPUT, kPotion, false, false, false, false, 0, false},
        {static_cast<S>(40), kSword, false, false, false, false, 0, false},
    };
    // Gives the worn mark a real word, so the label check below compares with "worn".
    Text(800039, "worn");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SCOPED_TRACE(c.item);
        // The slot is written for every row, also with null, because the player outlives the row:
        // a sword left from the row before would bring up a comparison in the next one.
        Player().m_equips.GetEquipMent(EquipPart::Weapon)->m_Item =
            c.wornWeapon ? std::make_shared<Item>(kSword) : nullptr;
        Open(c.type, std::make_shared<Item>(c.item));
        ASSERT_TRUE(Control());
        EXPECT_EQ(Active("EquipGoodsTips"), c.equip);
        EXPECT_EQ(Active("CompartGoodsTips"), c.compare);
        EXPECT_EQ(Active("OtherGoodsTips"), c.other);
        // A lone equipment view sits at x 0. With a comparison the two stand side by side: a bag
        // sword against a worn sword puts the equipment view at 212 and the comparison at -212.
        if (c.equip) {
            EXPECT_FLOAT_EQ(PositionOf("EquipGoodsTips").x, c.equipX);
            EXPECT_EQ(Active("EquipGoodsTips/IsEquip"), c.equipMarked);
        }
        if (c.compare) {
            EXPECT_FLOAT_EQ(PositionOf("CompartGoodsTips").x, -212);
            EXPECT_TRUE(Node("CompartGoodsTips/IsEquip")->active());
            // The worn side says so: a mark the player sees and its word.
            EXPECT_FALSE(
                Node("CompartGoodsTips/IsEquip")->GetComponent<Engine::UI::Sprite>()->spriteName().empty());
            EXPECT_EQ(Node("CompartGoodsTips/IsEquip/Label")->GetComponent<Engine::UI::Label>()->text(),
                      "worn");
            EXPECT_EQ(CompartGoodsTip::m_CurrentItem->ItemID(), kSword);
        } else {
            // The comparison item is static and must be cleared by an opening without a
            // comparison. The SHOW_EQUIP row shows this, as it follows two rows that set it.
            EXPECT_EQ(CompartGoodsTip::m_CurrentItem, nullptr);
        }
    }
}

// Only one hand is filled at a time, so the returned item must be the very object in that slot,
// and isRight has to name the hand.
TEST_F(UIGoodsTipsTest, RingsCompareWithTheOneHandWorn_ElseTheWeaker) {
    auto ring = [] { return std::make_shared<Item>(kRing); };
    EquipMents& worn = Player().m_equips;
    worn.GetEquipMent(EquipPart::RightRing)->m_Item = ring();
    // Starts false so that the right hand has to set it; it is then left true so that the left
    // hand has to clear it.
    bool isRight = false;
    EXPECT_EQ(GoodsTipsManager::instance().CheckCompareItem(Item(kRing), isRight),
              worn.GetEquipMentItem(EquipPart::RightRing));
    EXPECT_TRUE(isRight);
    worn.GetEquipMent(EquipPart::RightRing)->m_Item = nullptr;
    worn.GetEquipMent(EquipPart::LeftRing)->m_Item = ring();
    EXPECT_EQ(GoodsTipsManager::instance().CheckCompareItem(Item(kRing), isRight),
              worn.GetEquipMentItem(EquipPart::LeftRing));
    EXPECT_FALSE(isRight);
    worn.GetEquipMent(EquipPart::LeftRing)->m_Item = nullptr;
    // With both hands empty there is nothing to compare and the result is null; isRight is not
    // checked here.
    EXPECT_EQ(GoodsTipsManager::instance().CheckCompareItem(Item(kRing), isRight), nullptr);
}

// No frame runs between the two calls, so the first request is still waiting when the second
// replaces it. The open event must then fire once, with the second item.
TEST_F(UIGoodsTipsTest, TwoOpensBeforeTheLayout_ShowTheSecondItemOnce) {
    int opens = 0;
    std::shared_ptr<Item> shown;
    // The handler is registered under this and the address of opens, and the removal at the end
    // has to pass the same pair. It writes to locals by reference, so it must not outlive the test
    // body.
    UIEM::instance().AddEvent<S, std::shared_ptr<Item>, bool>(
        UIEventEnum::OpenGoodsTips, this, &opens,
        [&](const S&, const std::shared_ptr<Item>& item, const bool&) {
            ++opens;
            shown = item;
        });
    UIGoodsTips* tips = ui().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    tips->ShowGoodsTips(S::SHOW_PACKAGE, std::make_shared<Item>(kPotion), false);
    tips->ShowGoodsTips(S::SHOW_PACKAGE, std::make_shared<Item>(kCodes872), false);
    // Nothing may be announced before the layout is ready; the four frames below give it time to
    // arrive.
    EXPECT_EQ(opens, 0);
    Frames(4);
    EXPECT_EQ(opens, 1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ItemID(), kCodes872);
    EXPECT_EQ(Control()->m_CurrentItem->ItemID(), kCodes872);
    UIEM::instance().RemoveEvent<S, std::shared_ptr<Item>, bool>(UIEventEnum::OpenGoodsTips, this, &opens);
}

TEST_F(UIGoodsTipsTest, BackgroundTapCloses_AlsoWithNoViewShown) {
    // SHOW_SHOP activates none of the views, yet the window itself is open and has to react to a
    // tap on its root object.
    Open(S::SHOW_SHOP, std::make_shared<Item>(kSword));
    ASSERT_TRUE(TipsOpen());
    EXPECT_FALSE(Active("EquipGoodsTips"));
    EXPECT_FALSE(Active("OtherGoodsTips"));
    Engine::UI::EventListener::Get(Control()->sceneObject())->HandleClick();
    Frames(2);
    EXPECT_FALSE(TipsOpen());
}

// Codes 8, 7, 2: from the bag sell comes first, then use and recycle; as a worn item the
// go-to-forge button and use (sell and recycle are left out).
TEST_F(UIGoodsTipsTest, Codes872_FromTheBagAndAsWorn) {
    // The expected strings are language ids: no text is loaded for them here, so a label shows its
    // id. Code 8 gives 800029 on Btn1, Btn2 becomes the 800030 button that unfolds the grid, and
    // the grid holds code 2 as 800023 before code 7 as 800028.
    Open(S::SHOW_PACKAGE, std::make_shared<Item>(kCodes872));
    EXPECT_EQ(LabelOf("OtherGoodsTips/Btn1"), "800029");
    EXPECT_EQ(LabelOf("OtherGoodsTips/Btn2"), "800030");
    EXPECT_TRUE(Active("OtherGoodsTips/Btn2"));
    EXPECT_FALSE(Active("OtherGoodsTips/Btn3"));
    EXPECT_EQ(LabelOf("OtherGoodsTips/ButtonGrid/Btn1"), "800023");
    EXPECT_EQ(LabelOf("OtherGoodsTips/ButtonGrid/Btn2"), "800028");
    // The grid is filled at the opening but stays folded; one tap on Btn2 unfolds it and a second
    // folds it again.
    EXPECT_FALSE(Active("OtherGoodsTips/ButtonGrid"));
    Tap("OtherGoodsTips/Btn2");
    EXPECT_TRUE(Active("OtherGoodsTips/ButtonGrid/Btn2"));
    EXPECT_FALSE(Active("OtherGoodsTips/ButtonGrid/Btn3"));
    Tap("OtherGoodsTips/Btn2");
    EXPECT_FALSE(Active("OtherGoodsTips/ButtonGrid"));

    // The show type outranks the item type here: a prop opened as worn appears in the equipment
    // view.
    Open(S::SHOW_EQUIP, std::make_shared<Item>(kCodes872));
    EXPECT_TRUE(Active("EquipGoodsTips"));
    EXPECT_EQ(LabelOf("EquipGoodsTips/Btn1"), "90006");
    EXPECT_EQ(LabelOf("EquipGoodsTips/Btn2"), "800023");
    EXPECT_FALSE(Active("EquipGoodsTips/Btn3"));
    EXPECT_FALSE(Active("OtherGoodsTips"));
}

TEST_F(UIGoodsTipsTest, CodeOne_LabelledOrLeftOutByShowType) {
    ItemDef row = Row(kSword, 3);
    row.m_btnShowType = "1";
    Items({row});
    const auto item = std::make_shared<Item>(kSword);
    struct Case {
        S type;
        const char* label;
    } cases[] = {{S::SHOW_EQUIP, "800012"},
                 {S::SHOW_PACKAGE, "800011"},
                 {S::SHOW_OTHER, nullptr},
                 {S::SHOW_COMPER, nullptr},
                 {S::SHOW_NOTHING, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The button list depends on this static show type, which is not a parameter, so it is set
        // by hand and no window is needed.
        GoodsTipsControl::m_CurrentStyle = c.type;
        const auto buttons = GoodsTipsManager::instance().GetIetmBtnState(item);
        ASSERT_TRUE(buttons);
        // A show type that leaves the code out still yields a list, just an empty one; null is
        // kept for items without codes.
        ASSERT_EQ(buttons->size(), c.label ? 1u : 0u);
        if (c.label) {
            EXPECT_EQ((*buttons)[0].BtnName, c.label);
            EXPECT_TRUE((*buttons)[0].BtnUseItem);
        }
    }
    // No codes at all: no list; unknown codes: an empty one.
    Items({Row(kPotion, 5)});
    EXPECT_FALSE(GoodsTipsManager::instance().GetIetmBtnState(std::make_shared<Item>(kPotion)));
    row = Row(kPotion, 5);
    // Mixes an unknown number, an empty field and a non-number; all three are skipped without
    // failing the parse.
    row.m_btnShowType = "13,,x";
    Items({row});
    EXPECT_TRUE(GoodsTipsManager::instance().GetIetmBtnState(std::make_shared<Item>(kPotion))->empty());
    EXPECT_FALSE(GoodsTipsManager::instance().GetIetmBtnState(nullptr));
}

// One button on Btn3; two on Btn1 and Btn2; four as A on Btn1 with D, C, B in the grid.
TEST_F(UIGoodsTipsTest, ButtonLayoutsByCount) {
    // Node names are relative to the OtherGoodsTips view, and hidden lists the buttons that must
    // be off for that count.
    struct Case {
        const char* codes;
        std::vector<std::pair<std::string, std::string>> placed;  // node -> label
        std::vector<std::string> hidden;
    } cases[] = {
        {"2", {{"Btn3", "800023"}}, {"Btn1", "Btn2"}},
        {"2,4", {{"Btn1", "800023"}, {"Btn2", "800025"}}, {"Btn3"}},
        {"2,4,5,11",
         {{"Btn1", "800023"},
          {"Btn2", "800030"},
          {"ButtonGrid/Btn1", "30046"},
          {"ButtonGrid/Btn2", "800026"},
          {"ButtonGrid/Btn3", "800025"}},
         {"Btn3"}},
    };
    // For "2,4,5,11" the first code, 2, gives 800023 on Btn1 and Btn2 unfolds the grid, which
    // reads 11, 5, 4 as 30046, 800026, 800025.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        ItemDef row = Row(kPotion, 5);
        row.m_btnShowType = c.codes;
        Items({row});
        Open(S::SHOW_PACKAGE, std::make_shared<Item>(kPotion));
        for (const auto& [node, label] : c.placed) {
            // Asks for the node's own flag, because a button in the grid can be switched on while
            // the grid around it is folded.
            EXPECT_TRUE(Node("OtherGoodsTips/" + node)->active()) << node;
            EXPECT_EQ(LabelOf("OtherGoodsTips/" + node), label) << node;
            // The caption draws over the button, not under it.
            auto* sprite = Node("OtherGoodsTips/" + node)->GetComponent<Engine::UI::Sprite>();
            auto* caption = Node("OtherGoodsTips/" + node + "/Label")->GetComponent<Engine::UI::Label>();
            ASSERT_TRUE(sprite && caption) << node;
            EXPECT_GT(caption->depth(), sprite->depth()) << node;
        }
        for (const auto& node : c.hidden)
            EXPECT_FALSE(Active("OtherGoodsTips/" + node)) << node;
        // The longest case puts three buttons in the grid, so the fourth must stay off throughout.
        EXPECT_FALSE(Node("OtherGoodsTips/ButtonGrid/Btn4")->active());
    }
}

TEST_F(UIGoodsTipsTest, GuildWarehouseTakeOut_DeleteOnlyForLeaderOrDeputy) {
    // Roles 1 and 2 get the extra delete button, 0 and 3 do not. The potion's row has no codes, so
    // these buttons come from the show type and the role.
    for (int role : {0, 1, 2, 3}) {
        SCOPED_TRACE(role);
        GuildInfo::instance().m_role = role;
        Open(S::SHOW_GUILDWHGET, std::make_shared<Item>(kPotion));
        const bool leader = role == 1 || role == 2;
        // A single button goes to Btn3 and a pair to Btn1 and Btn2, so the same 800032 button
        // moves with the role.
        EXPECT_EQ(Active("OtherGoodsTips/Btn3"), !leader);
        EXPECT_EQ(Active("OtherGoodsTips/Btn1"), leader);
        if (leader) {
            EXPECT_EQ(LabelOf("OtherGoodsTips/Btn1"), "800032");
            EXPECT_EQ(LabelOf("OtherGoodsTips/Btn2"), "30042");
        } else {
            EXPECT_EQ(LabelOf("OtherGoodsTips/Btn3"), "800032");
        }
    }
}

}  // namespace
