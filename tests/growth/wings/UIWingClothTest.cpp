/*
 * Opens the wing window, goes to its equipment tab and checks the attribute sums, suit ranks and
 * resolve preview found there. Tests load their table rows before opening the window, and later
 * changes to what is worn are read by calling FreshData. In the resolve panel, events carrying a
 * bag position move pieces between the bag list and the chosen list, and the previewed level
 * follows the chosen ones.
 */
#include "WingWindowTestSupport.h"
#include "growth/wings/UIWingCloth.h"
#include "growth/wings/WingResolvePanel.h"
#include "platform/ui/Label.h"

namespace {

// The equipment tab of the wing window, from the shipped layout.
class UIWingClothTest : public WingWindowTest {
protected:
    void SetUp() override {
        WingWindowTest::SetUp();
        Consts({{158, "0;1"}});
    }
    // Each row is id, next id, ratio and the experience needed. A next id of 0 marks the top
    // level, and a ratio of 1500 shows as 15%.
    static void Strengths(std::initializer_list<std::array<int, 4>> rows) {
        TableWriter w;
        for (const auto& r : rows) {
            WingEquipmentStrengthDef row;
            row.m_iD = r[0];
            row.m_next = r[1];
            row.m_ratio = r[2];
            row.m_prayNum = r[3];
            row.SavePublicData(w);
        }
        WingEquipmentStrengthDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The window opened on its equipment tab.
    UIWingClothRight* OpenCloth() {
        control = OpenWing();
        if (!control || !control->m_Tab2)
            return nullptr;
        Tap(control->m_Tab2.Get());
        Frames(2);
        // A tab that did not open gives null just as a missing one does, so a test stops at its
        // ASSERT instead of reading a hidden page.
        return control->wingCloth && control->wingCloth->activeInHierarchy()
                   ? control->wingCloth->GetComponentInChildren<UIWingClothRight>(true)
                   : nullptr;
    }
    UIWingInterFaceControl* control = nullptr;
};

TEST_F(UIWingClothTest, StrengthBonusRaisesTheSummedAttributes) {
    Text(1011319, "bonus {0}");
    Text(302000017, "atk");
    Pieces({{1, 1, 2, "6,40;7,60;8,99"}, {2, 2, 2, "6,60;7,40"}});
    Strengths({{3, 4, 1500, 100}, {4, 0, 2000, 100}});
    Wear({{1, 1}, {2, 2}}, 3, 20);
    UIWingClothRight* right = OpenCloth();
    ASSERT_NE(right, nullptr);
    ASSERT_FALSE(right->m_mainAttrList.empty());
    Engine::UI::Label* value = right->m_mainAttrList[0]->m_val.Get();
    Engine::UI::Label* current = right->m_curStronglbl.Get();
    Engine::UI::Label* progress = right->m_progress.Get();
    ASSERT_TRUE(value && current && progress);
    right->FreshData();
    // Attribute 6 sums to 40 + 60 = 100 and attribute 7 to 60 + 40 = 100; level 3 adds 1500 parts
    // in 10000, so both come to 115.
    EXPECT_EQ(*right->m_mainAttrDic.Find(6), 115);
    EXPECT_EQ(*right->m_mainAttrDic.Find(7), 115);
    EXPECT_EQ(right->m_mainAttrDic.Find(8), nullptr) << "a warrior never counts the mage pair";
    EXPECT_EQ(value->text(), "115-115");
    EXPECT_EQ(current->text(), "bonus 15%");
    EXPECT_EQ(progress->text(), "20/100");

    // At the top level: full experience shows MAX, less keeps the numbers.
    Wear({{1, 1}, {2, 2}}, 4, 100);
    right->FreshData();
    EXPECT_TRUE(right->isMax);
    EXPECT_EQ(progress->text(), "MAX");
    Wear({{1, 1}, {2, 2}}, 4, 10);
    right->FreshData();
    EXPECT_FALSE(right->isMax);
    EXPECT_EQ(progress->text(), "10/100");
}

TEST_F(UIWingClothTest, SuitRanksListPendingFirst) {
    Pieces({{1, 1, 2}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
    TableWriter w;
    // Ten ranks are loaded so that the list has to choose: of the unfinished ranks it shows the
    // next two.
    for (int rank = 1; rank <= 10; ++rank) {
        WingEquipmentComboDef row;
        row.m_rank = rank;
        row.SavePublicData(w);
    }
    WingEquipmentComboDefManagerInstance::instance().LoadBytes(w.Take());
    UIWingClothRight* right = OpenCloth();
    ASSERT_NE(right, nullptr);
    right->FreshData();
    std::vector<std::pair<int, int>> listed(right->m_gmIdDic.begin(), right->m_gmIdDic.end());
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}})) << "nothing worn";
    Wear({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    right->FreshData();
    listed.assign(right->m_gmIdDic.begin(), right->m_gmIdDic.end());
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{3, 0}, {4, 0}, {1, 1}, {2, 1}}));
    // A piece counts for its own rank and for lower ones: the worn ranks are 2, 2, 3 and 4, so
    // rank 3 has two pieces and rank 4 has one.
    EXPECT_EQ(UIWingMgr::instance().GetCurRankCount(3), 2);
    EXPECT_EQ(UIWingMgr::instance().GetCurRankCount(4), 1);
}

TEST_F(UIWingClothTest, ResolveTakesAtMostTwelveAndPreviewsTheLevel) {
    Items({{50, 12}});
    Pieces({{50, 1, 1, "", 30}});
    Strengths({{1, 2, 0, 100}, {2, 3, 0, 100}, {3, 0, 0, 100}});
    Wear({}, 1, 10);
    // Fourteen pieces are more than the limit of twelve, so two must stay behind. The events below
    // name a piece by its slot, counted from 0.
    for (int slot = 0; slot < 14; ++slot)
        ASSERT_TRUE(Player().m_items.AddItem(Owned(slot + 1, 50, slot)));
    UIWingClothRight* right = OpenCloth();
    ASSERT_NE(right, nullptr);
    Tap(right->m_levelUpBtn.Get());
    ASSERT_TRUE(right->m_resolvePanel && right->m_resolvePanel->activeInHierarchy());
    auto* panel = right->m_resolvePanel->GetComponent<WingResolvePanel>();
    ASSERT_NE(panel, nullptr);
    Engine::UI::Label* level = panel->m_level.Get();
    Engine::UI::Label* progress = panel->m_progress.Get();
    ASSERT_TRUE(level && progress);
    EXPECT_EQ(panel->m_BagEquips.size(), 16u) << "14 entries round up to four cells a row";
    for (int slot = 0; slot < 14; ++slot)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::WingClothPutIn, slot);
    EXPECT_EQ(panel->m_wingSuitSelectDataList.size(), 12u);
    EXPECT_EQ(panel->m_wingSuitDataList.size(), 2u);
    // 12 x 30 + 10 passes the top row.
    EXPECT_EQ(progress->text(), "MAX");
    // The total of 370 pays 100 for level 1 and 100 for level 2; the 170 left covers the 100 of
    // level 3, which has no next row.
    EXPECT_EQ(level->text(), "Lv.3");
    // Three pieces and 10 make exactly one level: the next level with 0 of its need.
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::WingClothRemove, 0);
    // Slot 0 went first and the others go from the back of the list; each removal must shrink the
    // list for this loop to end.
    while (panel->m_wingSuitSelectDataList.size() > 3)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::WingClothRemove,
                                               panel->m_wingSuitSelectDataList.back()->m_item->PackagePos());
    EXPECT_EQ(progress->text(), "0/100");
    EXPECT_EQ(level->text(), "Lv.2");
    sent.Clear();
    Tap(panel->transform()->Find("Go")->sceneObject());
    const auto requests = SentAs<ProtoNetWorkMessage::c2gs_wing_equip_decompose>(32291);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].indexes_size(), 3);
    panel->m_wingSuitSelectDataList.clear();
    sent.Clear();
    panel->OnClickCompouse();
    EXPECT_EQ(Sent(32291), 0) << "nothing chosen, nothing sent";
}

}  // namespace
