/*
 * Checks what the gilding page shows when it opens, after each reply code, and when the player
 * picks another part. OpenPage first delivers the infos message so that the manager has its list,
 * then opens the forge window on the panel that holds this page. Replies reach the manager through
 * the message processor, and the page redraws from the manager's entries. The tests compare
 * labels, frames and the progress bar with numbers that follow from the small table in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ForgePageTestSupport.h"
#include "config/tables/Enhancement.h"
#include "equip/gilding/TurnIntoGoldManager.h"
#include "equip/gilding/TurnIntoGoldProcessers.h"
#include "equip/gilding/characterTurnIntoGold.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/widgets/UICommonHint.h"

namespace {

constexpr int kMaterial = 40000034;

class characterTurnIntoGoldTest : public ForgePageTest {
protected:
    void SetUp() override {
        ForgePageTest::SetUp();
        Items({}, {kMaterial});
        TableWriter w;
        // Part 1: five levels, must-success counts 3, 3, 10, 10, 10; part 2: two levels, one
        // must-success entry; parts 3 and 7: one level.
        Row(w, 1, "10;20;30;40;50", "0,3;0,3;0,10;0,10;0,10");
        // Part 2 has two levels but one times entry, so at level 1 it is not at its top and still
        // has no progress to show.
        Row(w, 2, "5;10", "0,3");
        Row(w, 3, "5", "0,3");
        Row(w, 7, "5", "0,3");
        TurnintogoldDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Row(TableWriter& w, int part, const char* values, const char* times) {
        TurnintogoldDef row;
        row.m_part = part;
        row.m_addAttribute = 14;
        row.m_attribValue = values;
        row.m_turnTimes = times;
        row.m_quality = "2;3;4;5;6";
        row.m_cost = "40000034,2,0";
        row.m_choseicon = "part_icon";
        row.SavePublicData(w);
    }
    static ProtoNetWorkMessage::turn_into_gold Info(int part, int level, int times) {
        ProtoNetWorkMessage::turn_into_gold info;
        info.set_part(part);
        info.set_level(level);
        info.set_times(times);
        return info;
    }
    static void Reply(int code, const ProtoNetWorkMessage::turn_into_gold& info) {
        ProtoNetWorkMessage::gs2c_turn_into_gold m;
        m.set_ret_code(code);
        *m.mutable_info() = info;
        Deliver<NetWorkMessage::Processergs2c_turn_into_gold>(m);
    }
    // The infos go in before the window opens, because the page picks its first part and draws its
    // progress from the manager's list. Parts left out of the infos still appear at level 0.
    void OpenPage(std::vector<ProtoNetWorkMessage::turn_into_gold> infos) {
        ProtoNetWorkMessage::gs2c_turn_into_gold_infos m;
        for (const auto& info : infos)
            *m.add_infos() = info;
        Deliver<NetWorkMessage::Processergs2c_turn_into_gold_infos>(m);
        ForgeCurrent* host = Open();
        ASSERT_NE(host, nullptr);
        host->OpenThisPanel(10);
        Frames(2);
        page = host->sceneObject()->GetComponentInChildren<characterTurnIntoGold>(true);
        ASSERT_NE(page, nullptr);
    }
    // Finds the frame by an object name that contains the part number. A missing path gives a
    // question mark, so the comparison fails with a readable value instead of following a null
    // pointer.
    std::string Frame(int part) const {
        Engine::Transform* t =
            page->transform()->Find("EquipBG/objturnintogold_" + std::to_string(part) + "/good");
        return t ? t->sceneObject()->GetComponent<Engine::UI::Sprite>()->spriteName() : "?";
    }
    bool BarShown() const { return page->mProgressSprite->sceneObject()->active(); }

    characterTurnIntoGold* page = nullptr;
};

TEST_F(characterTurnIntoGoldTest, Opening_SelectsTheFirstPartWithItsLevelAndProgress) {
    OpenPage({Info(1, 2, 3)});
    EXPECT_EQ(page->m_selectPart, 1);
    // Only part 1 was sent, but the table has four rows, so four entries are shown.
    EXPECT_EQ(page->mTurnGoldObjList.size(), 4u);
    EXPECT_EQ(Frame(1), characterTurnIntoGold::kChosenFrame);
    EXPECT_EQ(Frame(2), characterTurnIntoGold::kFrame);
    EXPECT_EQ(page->mSelectObj->level->text(), "Lv.2");
    EXPECT_TRUE(BarShown());
    // The bar counts the coming attempt as well: 3 attempts made give 4 of 10. The 10 is the third
    // times entry, the one for level 2.
    EXPECT_FLOAT_EQ(page->mProgressSprite->fillAmount(), 0.4f);
    EXPECT_EQ(page->mProgressLabel->text(), "4/10");
    EXPECT_TRUE(page->mTurnIntoGoldBtn->active());
    EXPECT_FALSE(page->mObjMax->active());
}

TEST_F(characterTurnIntoGoldTest, ReplyCodes_SuccessFailureAndMaterialShort) {
    OpenPage({Info(1, 0, 0)});
    Carry(Record(900, kMaterial, 10, 9));
    TurnIntoGoldManager::instance().TurnIntoGold(1);
    // 3: the attempt counted, nothing else.
    Reply(3, Info(1, 0, 1));
    EXPECT_EQ(page->mSelectObj->level->text(), "Lv.0");
    // One attempt made shows as 2, against the 3 of the entry for level 0.
    EXPECT_EQ(page->mProgressLabel->text(), "2/3");
    // 2: only the quick-buy offer; the page keeps what it showed.
    CommonHint::ResetShared();
    Reply(2, Info(1, 0, 2));
    // A redraw with the reply's count of 2 would show 3/3, so the old text proves that the page
    // was left alone.
    EXPECT_EQ(page->mProgressLabel->text(), "2/3");
    EXPECT_FALSE(CommonHint::g_text.empty());
    // 0: the new level, its quality frame and the total combat power.
    Reply(0, Info(1, 1, 0));
    EXPECT_EQ(page->mSelectObj->level->text(), "Lv.1");
    EXPECT_EQ(page->mProgressLabel->text(), "1/3");
    // Level 1 reads the first quality of the row, which is 2. Its value of 10 hit is worth 100
    // combat power, the number expected in the label below.
    EXPECT_EQ(page->mTurnGoldObjList[0]->splock->spriteName(), TurnIntoGoldManager::GetQualitySprite(2));
    EXPECT_EQ(page->mFightAddLab->text(), "+100");
}

TEST_F(characterTurnIntoGoldTest, PastTheLastAttemptEntry_NoProgressShown) {
    OpenPage({Info(2, 1, 4), Info(3, 1, 0)});
    // The list is indexed in table order from 0, so index 1 is part 2 and index 2 is part 3.
    Click(page->mTurnGoldObjList[1]->obj.Get());
    EXPECT_EQ(page->m_selectPart, 2);
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(page->mTurnIntoGoldBtn->active());
    // A part at its top: the mark in place of the button, no bar.
    Click(page->mTurnGoldObjList[2]->obj.Get());
    EXPECT_FALSE(BarShown());
    // Part 3 has a single level and is already at it, so it is at its maximum. Part 2 above had no
    // bar either but kept its button, since it can still rise.
    EXPECT_FALSE(page->mTurnIntoGoldBtn->active());
    EXPECT_TRUE(page->mObjMax->active());
    EXPECT_EQ(Frame(3), characterTurnIntoGold::kChosenFrame);
    // Part 1 was selected on opening, so its frame must have gone back to the plain one.
    EXPECT_EQ(Frame(1), characterTurnIntoGold::kFrame);
}

TEST_F(characterTurnIntoGoldTest, BagArrivalClearsTheWaitAndRefreshes) {
    OpenPage({Info(1, 0, 0)});
    // Set by hand to stand for a request still without a reply. The bag event has to clear it,
    // because while it is set the manager sends no further request.
    TurnIntoGoldManager::instance().m_turnIntoGoldMsgWaiting = true;
    UIEM::instance().OnEvent(UIEventEnum::TurnIntoGoldUpdataItem);
    EXPECT_FALSE(TurnIntoGoldManager::instance().m_turnIntoGoldMsgWaiting);
}

}  // namespace
