/*
 * Checks what the item tips write for an item: texts, colours, and which sections and buttons are
 * visible. The fixture builds the tips prefab for the test and initialises its equip, compare and
 * other views directly, without opening the tips window. A test then writes the config rows it
 * needs, sets fields on an item, calls ShowTips and reads the labels back. Config tables, the
 * language table and the current style are shared statics, so what a result depends on has to be
 * set before ShowTips runs.
 */
#include "TipsTestSupport.h"
#include "config/LanguageManager.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "equip/forge/ForgeDataMgr.h"
#include "items/store/EquipMents.h"
#include "items/tips/CompartGoodsTip.h"
#include "items/tips/EquipGoodsTip.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/OtherGoodsTip.h"
#include "items/tips/TipsRows.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kSword = 10010001;
constexpr int kRing = 10090001;
constexpr int kBa = 13100001;
constexpr int kExpBall = 47100006;
// 0.8862745 is 226/255. It is the colour of a level line whose need is met or absent.
const Engine::Color kGrey{0.8862745f, 0.8862745f, 0.8862745f, 1};
// The light red an unmet need shows in, readable on the tips' face.
const Engine::Color kRed{1, 0.75f, 0.75f, 1};

class TipsFillTest : public TipsTest {
protected:
    // The base SetUp must run first: it starts the UI world that owns root and the layout data the
    // prefab is loaded from. A failed ASSERT here keeps the test body from running, so tests may
    // use the three view pointers unchecked.
    void SetUp() override {
        TipsTest::SetUp();
        // The short templates make the chosen one visible in the result: level 80 with rebirth 1
        // reads "L80Z1", a level alone "L80", a rebirth alone "Z2".
        Text(1011558, "L{0}Z{1}");
        Text(1011559, "L{0}");
        Text(1011557, "Z{0}");
        Text(1011751, "s{0}*{1}");
        Text(902702, "max");
        Text(30041, "take off");
        // Positional columns of RowSpec: the sword is type 3, quality 2, equipment 1, use level
        // 10. The ball has to spell out the empty strings to reach its last column, use type 33.
        Items({{kSword, 3, 0, 2, 1, 10},
               {kRing, 3, 0, 2, 9, 10},
               {kBa, 13, 0, 3, 1},
               {kExpBall, 1, 2, 1, 0, 0, 0, 2, 0, "", "", 0, 33}});
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIGoodsTips");
        ASSERT_TRUE(prefab);
        Engine::SceneObject* tips = prefab->Instantiate(root->Center.Get());
        equip = tips->GetComponentInChildren<EquipGoodsTip>(true);
        compare = tips->GetComponentInChildren<CompartGoodsTip>(true);
        other = tips->GetComponentInChildren<OtherGoodsTip>(true);
        ASSERT_TRUE(equip && compare && other);
        equip->OnInit();
        compare->OnInit();
        other->OnInit();
        GoodsTipsControl::m_CurrentStyle = eShowGoodTipsType::SHOW_COMPER;
    }
    // Level, rebirth and strengthening are set on the instance after construction, so a test picks
    // its own needs whatever use level the row of kSword holds.
    std::shared_ptr<Item> Sword(int level, int rebirth, int strong = 0) {
        auto item = Owned(1, kSword, 0);
        item->m_uselevel = level;
        item->m_zsLevel = rebirth;
        item->SetStrongLevel(strong);
        return item;
    }
    // Declaring this reader hides the base's Text(id, text), which writes the language table. The
    // using line below brings that one back, so both overloads stay callable.
    static const std::string& Text(const Engine::Ref<Engine::UI::Label>& l) { return l->text(); }
    using TipsTest::Text;

    EquipGoodsTip* equip = nullptr;
    CompartGoodsTip* compare = nullptr;
    OtherGoodsTip* other = nullptr;
};

// The role is level 50 without rebirth, so needs of 80 or of one rebirth are unmet and a need of
// 20 is met. An item without needs shows no text and keeps the grey.
TEST_F(TipsFillTest, StrengthenAndLevelNeedWithTheirColours) {
    Player().m_info.m_level = 50;
    Player().m_zsLevel = 0;
    struct Case {
        int level, rebirth, strong;
        std::string need, plus;
        bool red;
    };
    const Case cases[] = {
        {80, 1, 12, "L80Z1", "+12", true},
        // Any need the item has and the role lacks is red: a level need alone read in white.
        {80, 0, 0, "L80", "", true},
        {0, 2, 0, "Z2", "", true},
        {20, 0, 0, "L20", "", false},
        {0, 0, 0, "", "", false},
    };
    // One view serves the cases in turn, so the second case also proves that the "+12" and its
    // background sprite from the first are cleared.
    for (const Case& c : cases) {
        equip->ShowTips(Sword(c.level, c.rebirth, c.strong), nullptr);
        EXPECT_EQ(Text(equip->m_levelValue), c.need) << c.need;
        EXPECT_EQ(equip->m_levelValue->color(), c.red ? kRed : kGrey) << c.need;
        EXPECT_EQ(Text(equip->m_intensify), c.plus) << c.need;
        EXPECT_EQ(equip->m_intensifybg->spriteName().empty(), c.strong == 0) << c.need;
    }
}

// The row's three id,value pairs give three lines, all visible at any cast level tried. Line i
// takes godCol once the level reaches i + 1: at level 2 the first two are lit and the third has
// nogodCol.
TEST_F(TipsFillTest, GodCastLinesLightUpToTheCastLevel) {
    TableWriter w;
    GodCastDef row;
    row.m_itemID = kSword;
    row.m_attribute = "1,10;2,20;3,30";
    row.SavePublicData(w);
    GodCastDefManagerInstance::instance().LoadBytes(w.Take());
    auto item = Sword(10, 0);
    item->m_canGodCast = 1;
    for (int level : {0, 2, 3}) {
        item->set_GodCastLevel(level);
        equip->ShowTips(item, nullptr);
        ASSERT_TRUE(equip->m_godCastAttrInfos->active());
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject* line = equip->m_godCastAttribute[static_cast<std::size_t>(i)].Get();
            EXPECT_TRUE(line->active());
            EXPECT_EQ(TipsRows::NameLabel(line)->color(), level >= i + 1 ? equip->godCol : equip->nogodCol)
                << level;
        }
    }
    // A missing row is logged and the section stays without lines.
    GodCastDefManagerInstance::instance().LoadBytes(TableWriter().Take());
    equip->ShowTips(item, nullptr);
    // The log is searched for this exact text, so rewording the message in the view means changing
    // it here too.
    EXPECT_TRUE(Engine::Log::Contains("item表里可神铸的物品不在GodCast表里"));
    EXPECT_FALSE(equip->m_godCastAttribute[0]->active());
}

// The stored values are hundredths of a percent: 500 reads "+5%" and 250 reads "2.5%". The sign
// comes from the attribute id, plus for 37 and minus for 38, since both values are stored
// positive. Two pairs leave the third line hidden.
TEST_F(TipsFillTest, TopGradeLinesArePercentagesSignedByAttribute) {
    TableWriter w;
    BaEquipmentDef row;
    row.m_id = kBa;
    row.m_godAddition = "37,500;38,250";
    row.SavePublicData(w);
    BaEquipmentDefManagerInstance::instance().LoadBytes(w.Take());
    equip->ShowTips(Owned(1, kBa, 0), nullptr);
    ASSERT_TRUE(equip->m_jiPinAttrInfos->active());
    EXPECT_EQ(TipsRows::ValueLabel(equip->m_jiPinAttribute[0].Get())->text(), "+5%");
    EXPECT_EQ(TipsRows::ValueLabel(equip->m_jiPinAttribute[1].Get())->text(), "-2.5%");
    EXPECT_FALSE(equip->m_jiPinAttribute[2]->active());
}

TEST_F(TipsFillTest, BaptizePlaceholdersComeFromTheRowAndHideTheHeadingWithoutOne) {
    ForgeDataMgr::instance().EquipBaptizeIsOpen = true;
    // A negative count loads a table without rows, which separates "the row has no lines" (0) from
    // "there is no row" (-1).
    auto fill = [](int fixNum) {
        TableWriter w;
        if (fixNum >= 0) {
            XilianDef row;
            row.m_id = kSword;
            row.m_fix_num = fixNum;
            row.SavePublicData(w);
        }
        XilianDefManagerInstance::instance().LoadBytes(w.Take());
    };
    LanguageManager::instance().m_language.InsertOrAssign(1012090, "by baptize");
    fill(2);
    equip->ShowTips(Sword(10, 0), nullptr);
    EXPECT_TRUE(equip->m_rand->sceneObject()->active());
    EXPECT_TRUE(equip->m_randAttribute[1]->active());
    EXPECT_FALSE(equip->m_randAttribute[2]->active());
    // Each line to come says it comes with a baptize, not a row of question marks, in a green that reads.
    EXPECT_EQ(TipsRows::ValueLabel(equip->m_randAttribute[0].Get())->text(), "[5CF56E]by baptize[-]");
    // The view still holds the two lines of the previous fill, so both cases check that the
    // heading and the lines are switched off again.
    for (int fixNum : {0, -1}) {
        fill(fixNum);
        equip->ShowTips(Sword(10, 0), nullptr);
        EXPECT_FALSE(equip->m_rand->sceneObject()->active()) << fixNum;
        EXPECT_FALSE(equip->m_randAttribute[0]->active()) << fixNum;
    }
}

// Level 49 hides the section and 50 shows it. Ten stars at quality 3 are followed by one star at
// quality 4, hence "s3*10" then "s4*1". A next id of 0 marks the last stage, whose value reads
// "max".
TEST_F(TipsFillTest, StarSectionFromLevelFiftyWithTheNextStage) {
    ForgeDataMgr::instance().StarUpIsOpen = true;
    TableWriter w;
    Equip_starDef row;
    row.m_id = 77;
    row.m_next_id = 0;
    row.SavePublicData(w);
    Equip_starDefManagerInstance::instance().LoadBytes(w.Take());
    auto item = Sword(49, 0);
    equip->ShowTips(item, nullptr);
    EXPECT_FALSE(equip->StarAttributeInfo->active());
    item = Sword(50, 0);
    item->m_equipQuality = 3;
    item->m_equipStart = 10;
    item->m_EquipStartID = 77;
    equip->ShowTips(item, nullptr);
    ASSERT_TRUE(equip->StarAttributeInfo->active());
    EXPECT_EQ(Text(equip->StarAttribute[0]), "s3*10");
    EXPECT_EQ(Text(equip->StarAttribute[1]), "s4*1");
    EXPECT_EQ(TipsRows::ValueLabel(equip->StarAttribute[1]->sceneObject())->text(), "max");
}

// One suit style shows no button at all; the take-off style shows a single one, which lands on
// m_Btn3. The view is filled twice, so the second style must also bring back a button the first
// one hid.
TEST_F(TipsFillTest, OwnButtonsOfTheSuitShowTypes) {
    GoodsTipsControl::m_CurrentStyle = eShowGoodTipsType::SHOW_MOHUNEQUIP;
    equip->ResetBtns();
    equip->ShowTips(Owned(1, kBa, 0), nullptr);
    EXPECT_FALSE(equip->m_Btn1->active());
    EXPECT_FALSE(equip->m_Btn2->active());
    EXPECT_FALSE(equip->m_Btn3->active());

    GoodsTipsControl::m_CurrentStyle = eShowGoodTipsType::SHOW_BAEQUIPTAKEOFF;
    equip->ShowTips(Owned(1, kBa, 0), nullptr);
    ASSERT_TRUE(equip->m_Btn3->active());
    EXPECT_EQ(
        equip->m_Btn3->transform()->Find("Label")->sceneObject()->GetComponent<Engine::UI::Label>()->text(),
        "take off");
    // Drops requests sent so far, so the count of 1 belongs to the click alone.
    sent.Clear();
    equip->m_Btn3->GetComponent<Engine::UI::EventListener>()->onClick(equip->m_Btn3.Get());
    EXPECT_EQ(Sent(32332), 1);
}

// Both rings share one item id, so only the item pointer tells the hands apart. The click swaps
// m_CurrentItem and isRight together, and a second click returns to the left.
TEST_F(TipsFillTest, TheCompareViewSwitchesHands) {
    auto left = Owned(10, kRing, 0);
    auto right = Owned(11, kRing, 0);
    Player().m_equips.m_equips[static_cast<std::size_t>(EquipPart::LeftRing)].m_Item = left;
    Player().m_equips.m_equips[static_cast<std::size_t>(EquipPart::RightRing)].m_Item = right;
    compare->ShowTips(left, false);
    ASSERT_TRUE(compare->m_ChangeShowBtn->active());
    EXPECT_EQ(CompartGoodsTip::m_CurrentItem, left);
    compare->m_ChangeShowBtn->GetComponent<Engine::UI::EventListener>()->onClick(
        compare->m_ChangeShowBtn.Get());
    EXPECT_EQ(CompartGoodsTip::m_CurrentItem, right);
    EXPECT_TRUE(compare->isRight);
    compare->m_ChangeShowBtn->GetComponent<Engine::UI::EventListener>()->onClick(
        compare->m_ChangeShowBtn.Get());
    EXPECT_EQ(CompartGoodsTip::m_CurrentItem, left);
    EXPECT_FALSE(compare->isRight);

    // Only the right hand worn: no switch.
    Player().m_equips.m_equips[static_cast<std::size_t>(EquipPart::LeftRing)].m_Item = nullptr;
    compare->ShowTips(right, true);
    EXPECT_FALSE(compare->m_ChangeShowBtn->active());
}

// The fill text is red below capacity and green at it: 300 of 500, then 500 of 500. For the sword,
// rebirth 3 does not make up for level 50 against a need of 60, so the level stays red in this
// view.
TEST_F(TipsFillTest, ExpBallFillAndUseLevelColourByLevelAlone) {
    auto ball = Owned(1, kExpBall, 0);
    ball->m_param2 = 500;
    for (auto [fill, text] : {std::pair{300, "[FF0000]300/500[-]"}, std::pair{500, "[00FF00]500/500[-]"}}) {
        ball->set_LuckValue(fill);
        other->ShowTips(ball);
        EXPECT_TRUE(other->m_expItem->active());
        EXPECT_EQ(Text(other->m_expValue), text);
    }
    Player().m_info.m_level = 50;
    Player().m_zsLevel = 3;
    auto sword = Sword(60, 0);
    other->ShowTips(sword);
    // The same view showed the ball just before, so its fill section must be hidden again for an
    // item of another kind.
    EXPECT_FALSE(other->m_expItem->active());
    EXPECT_EQ(other->m_levelValue->color(), kRed);
}

}  // namespace
