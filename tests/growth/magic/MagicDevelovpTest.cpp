/*
 * Builds the magic page from its prefab and checks the power formula, the level display that steps
 * through a climb, and the combo panel. Page first delivers the magic info and then instantiates
 * the prefab, so the page starts from the state under test. Later changes arrive either as a level
 * reply or by editing the manager's current info and refreshing. Labels change over several
 * frames, so the tests advance frames and read what is shown.
 */
#include <gtest/gtest.h>

#include "MagicTestSupport.h"
#include "growth/magic/MagicCommboPanel.h"
#include "growth/magic/MagicDevelovp.h"
#include "growth/magic/MagicWeapon.h"
#include "growth/magic/MagicattrItem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"

namespace {

// The forge's magic page from the data pack, made under the UI root.
class MagicDevelovpTest : public MagicTest {
protected:
    void SetUp() override {
        MagicTest::SetUp();
        // The layout is copied into the test's resources under the path that Page loads later;
        // without it the load would find no prefab.
        world.WriteResource("UI/UIPrefab/MagicWeapon.xml", DataFile("UI/UIPrefab/MagicWeapon.xml"));
        Start({}, {{"MagicWeapon", "UI/UIPrefab/MagicWeapon"}});
        Text(1011654, "{0}阶{1}星");
        // The digits one to four fill the level text of stage and star, so id 1003 reads "一阶三星",
        // stage one, star three.
        const std::pair<int, const char*> digits[] = {
            {1013263, "一"}, {1013264, "二"}, {1011306, "三"}, {1011240, "四"}};
        for (const auto& [id, digit] : digits)
            Text(id, digit);
        Combos();
    }
    // Each rank has values of its own, so a label shows which rank it was taken from: rank 1 has
    // 100 and 500, rank 2 has 200 and 1000.
    static void Combos() {
        TableWriter w;
        for (int rank = 1; rank <= 4; ++rank) {
            MagicalWeaponComboDef r;
            r.m_rank = rank;
            r.m_additionZS = "2," + std::to_string(100 * rank);
            r.m_ratioZS = "12," + std::to_string(500 * rank);
            r.SavePublicData(w);
        }
        MagicalWeaponComboDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Returns null on failure, because ASSERT cannot be used in a function that returns a value;
    // callers have to test the result before using it.
    MagicWeapon* Page(const ProtoNetWorkMessage::gs2c_magic_info& info) {
        MagicDeliver<NetWorkMessage::Processergs2c_magic_info>(info);
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIPrefab/MagicWeapon");
        EXPECT_TRUE(prefab);
        Engine::SceneObject* obj = prefab ? prefab->Instantiate(root->Center->transform()) : nullptr;
        Frames(2);
        return obj ? obj->GetComponent<MagicWeapon>() : nullptr;
    }
    static MagicDevelovp* Weapon(MagicWeapon* page) {
        return page->m_BingTrans.Get()->GetComponent<MagicDevelovp>();
    }
    // A missing label gives "?" so that it cannot pass for an empty one, which some checks expect.
    static std::string LabelText(const Engine::Ref<Engine::UI::Label>& l) {
        return l.Get() ? l.Get()->text() : "?";
    }
};

TEST_F(MagicDevelovpTest, Layout_IsSound) {
    // Each problem is added as a failure of its own, so one run lists them all for both layouts.
    for (const std::string name : {"UI/UIPrefab/MagicWeapon.xml", "UI/UIMagicJiaActive.xml"})
        for (const auto& problem : Engine::UI::CheckLayout(name, DataFile(name)))
            ADD_FAILURE() << problem.ToString();
}

TEST_F(MagicDevelovpTest, FightValue_SinglePrecisionTruncated) {
    struct Case {
        std::vector<std::pair<int, int>> attrs;
        int career;
        int power;
    };
    // Attributes are (id, value) pairs. Attribute 2 counts a tenth, so 1000 gives 100, and 6 and 7
    // add their value for career 1: 100 + 10 + 20 = 130. Career 2 leaves both out and stays at
    // 100. In the last row 5 + 5 for the defences and (1 + 2) * 10 for the rates make 40.
    const Case cases[] = {
        {{{2, 1005}}, 1, 100},  // 100.5 truncated
        {{{2, 1000}, {6, 10}, {7, 20}}, 1, 130},
        {{{2, 1000}, {6, 10}, {7, 20}}, 2, 100},  // a mage counts magic attack only
        {{{6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}}, 0, 6},
        {{{12, 5}, {13, 5}, {14, 1}, {26, 2}}, 3, 40},  // defences, then rates times 10
    };
    for (const Case& c : cases) {
        MagicDevelovp::AttrDic dic;
        for (const auto& [k, v] : c.attrs)
            dic.Set(k, v);
        EXPECT_EQ(MagicDevelovp::FightValue(dic, c.career), c.power) << c.career;
    }
}

TEST_F(MagicDevelovpTest, NotActivated_ShowsRow1001sCostAndPowerZero) {
    Text(1094300, "拥有{0} / 需要{1}");
    // One stone in the bag against one needed is just enough, so the effect on the activation
    // button must be lit.
    Bag(1);
    MagicWeapon* page = Page(Info(0, 0));
    ASSERT_TRUE(page);
    MagicDevelovp* dev = Weapon(page);
    Frames(3);
    EXPECT_FALSE(dev->isActive);
    EXPECT_TRUE(dev->m_noActive.Get()->active());
    EXPECT_EQ(LabelText(dev->m_jihuoLbl), "magic stone 拥有1 / 需要1")
        << "the cost names its material and words its counts";
    EXPECT_EQ(LabelText(dev->m_power), "0");
    EXPECT_TRUE(dev->m_activeBtnEffect.Get()->active()) << "the material is in the bag";
    EXPECT_EQ(LabelText(dev->m_attrList[0].Get()->m_attrNextValue), "");
}

TEST_F(MagicDevelovpTest, MultiLevelClimb_StepsThroughEachLevelAndEndsWithItsPower) {
    MagicWeapon* page = Page(Info(1003, 0));
    ASSERT_TRUE(page);
    MagicDevelovp* dev = Weapon(page);
    Frames(3);
    EXPECT_EQ(LabelText(dev->m_level), "一阶三星");

    // The click records the level held before the request. The reply carries only the level
    // reached, so the display needs this id to know where to start stepping.
    dev->OnClickMoreBtn();
    EXPECT_EQ(dev->preUpId, 1003);
    ProtoNetWorkMessage::gs2c_magic_level reply;
    reply.set_type(1);
    reply.set_cur_id(1006);
    MagicDeliver<NetWorkMessage::Processergs2c_magic_level>(reply);
    // The label is read after each frame and kept only when it differs from the last one, which
    // leaves the sequence of levels without repeats. From 1003 to 1006 that is 1004, 1005 and
    // 1006; a display that jumped to the end would leave a single entry.
    std::vector<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        const std::string now = LabelText(dev->m_level);
        if (shown.empty() || shown.back() != now)
            shown.push_back(now);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"一阶四星", "二阶一星", "二阶二星"}));
    // HP 1600 / 10 + attack 30.
    EXPECT_EQ(LabelText(dev->m_power), "190");
    EXPECT_TRUE(dev->m_ShengJieEffect.Get()->active()) << "the stage changed";
}

TEST_F(MagicDevelovpTest, SecondRefresh_StopsTheRunningStepping) {
    MagicWeapon* page = Page(Info(1001, 0));
    ASSERT_TRUE(page);
    MagicDevelovp* dev = Weapon(page);
    Frames(3);
    // Sets up the climb from 1001 to 1006 by hand, without the button and the reply.
    dev->preUpId = 1001;
    mgr().m_curMagicInfo->set_weapon_id(1006);
    dev->RefreshShowInfo();
    Frames(8);  // 1002 and 1003 shown, 1004 to come
    // A second reply arrives while stepping: one routine goes on, from the new state.
    dev->preUpId = 1006;
    dev->RefreshShowInfo();
    std::vector<std::string> shown;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const std::string now = LabelText(dev->m_level);
        if (shown.empty() || shown.back() != now)
            shown.push_back(now);
    }
    EXPECT_EQ(shown.back(), "二阶二星");
    // Two entries are allowed because the label may still show the old level on the first frame
    // before it reaches the final one. Had the first routine gone on, 1004 and 1005 would have
    // appeared as well.
    EXPECT_LE(shown.size(), 2u) << "no level of the first climb after the second refresh";
    EXPECT_FALSE(dev->Stepping());
}

TEST_F(MagicDevelovpTest, Combo_CountsStagesAndShowsPercentages) {
    // Weapon 1005 is in stage 2 and armour 2001 in stage 1. The lower stage decides the combo, so
    // rank 1 is current and rank 2 is next, with one of its two pieces ready.
    MagicWeapon* page = Page(Info(1005, 2001));
    ASSERT_TRUE(page);
    MagicDevelovp* dev = Weapon(page);
    dev->OnClickCommboBtn();
    MagicCommboPanel* combo = dev->m_commboPanel.Get();
    ASSERT_TRUE(combo && combo->sceneObject()->active());
    EXPECT_EQ(LabelText(combo->m_nextCount), "(1/2)") << "weapon stage 2, armour stage 1";
    EXPECT_EQ(combo->_def->m_rank, 1);
    EXPECT_EQ(combo->_nextdef->m_rank, 2);
    // Ratios are stored in hundredths of a percent: the 1000 of rank 2 reads "10%".
    EXPECT_EQ(LabelText(combo->m_attrnextList[1].Get()->m_attrCurValue), "10%");

    // Only the weapon: the next part alone, combo 1.
    mgr().m_curMagicInfo->set_armor_id(0);
    dev->OnClickCommboBtn();
    EXPECT_EQ(LabelText(combo->m_nextCount), "(1/2)");
    EXPECT_FALSE(combo->curPart.Get()->active());
    EXPECT_EQ(combo->_nextdef->m_rank, 1);

    MagicattrPerItem* row = combo->m_attrList[0].Get();
    row->SetAttr("x", 500, 1000, true);
    EXPECT_EQ(LabelText(row->m_attrCurValue), "5%-10%");
    // An upper value of -1 leaves a single figure instead of a range. The fraction is dropped, so
    // 1550 shows "15%" and not "15.5%".
    row->SetAttr("x", 1550, -1, true);
    EXPECT_EQ(LabelText(row->m_attrCurValue), "15%");
}

}  // namespace
