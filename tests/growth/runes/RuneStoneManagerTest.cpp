/*
 * Tests the rune manager without its window: how it stores the server's lists, finds the lowest
 * rune of a slot, and answers upgrade replies. A reply holds just an error code, so the manager
 * queues what it asked for and matches replies to that queue; several cases move the selection or
 * send twice to prove it. Rune ids come from Id(slot, type, level), so an expected 1302 reads as
 * slot 1, type 3, level 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuneTestSupport.h"
#include "core/GameGlobalData.h"
#include "growth/runes/RuneProcessers.h"
#include "growth/runes/RuneStoneManager.h"
#include "growth/runes/ZRedDotRunestone.h"
#include "platform/ui/Label.h"
#include "ui/widgets/UICommonHint.h"

namespace {

using CommonEnum::rune_slot_type;
using CommonEnum::rune_type;
using RuneStoneManagerTest = RuneTest;

TEST_F(RuneStoneManagerTest, LowestRune_LowestLevelFirstTypeOnTies_StopsAtTheFirstMissingSlot) {
    // Before any list: no lowest rune, so no slot can be upgraded.
    runes().GetLowestRune();
    EXPECT_EQ(runes().LowestWeapon, nullptr);
    // Plenty of everything, so that the absent lowest rune is the one thing that can hold the slot
    // back.
    Stock(1000000, 1000000, 1000000);
    EXPECT_FALSE(RedDot::ZRedDotRunestone::CheckWeaponSlot());

    // Rows with the levels 3, 1, 1, 2, 3 by type: types 2 and 3 tie, the lower type wins.
    RuneDeliver<NetWorkMessage::Processergs2c_get_all_runes>(
        List({{1, {3, 1, 1, 2, 3}}, {3, {2, 2, 2, 2, 2}}}));
    ASSERT_NE(runes().LowestWeapon, nullptr);
    // Levels 3, 1, 1, 2, 3 put types 2 and 3 at level 1; type 2 comes first, which gives 1201.
    EXPECT_EQ(runes().LowestWeapon->m_id, Id(1, 2, 1));
    // Slot 2 is missing: the ring keeps what it had.
    EXPECT_EQ(runes().LowestNeckLace, nullptr);
    // Slot 3 was in the list, but the search goes slot by slot and ends at the absent slot 2.
    EXPECT_EQ(runes().LowestRing, nullptr);
    // The weapon's slot opens at level 40: below it nothing on the slot can be done.
    GameGlobalData::instance().playerData().m_info.m_level = 39;
    EXPECT_FALSE(RedDot::ZRedDotRunestone::CheckWeaponSlot());
    GameGlobalData::instance().playerData().m_info.m_level = 40;
    EXPECT_TRUE(RedDot::ZRedDotRunestone::CheckWeaponSlot());
}

TEST_F(RuneStoneManagerTest, MinLevel_IsTheLowestUnlockLevel) {
    // The lowest level isn't in the first row, so taking that row would give 60. An empty table
    // has to give 0.
    Unlocks({60, 40, 70, 50});
    EXPECT_EQ(RuneStoneManager::MinLevel(), 40);
    Unlocks({});
    EXPECT_EQ(RuneStoneManager::MinLevel(), 0);
}

TEST_F(RuneStoneManagerTest, FullList_ReplacesKnownSlotsAndKeepsUnlistedOnes) {
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}, {2, {1, 1, 1, 1, 1}}}));
    // Names slot 1 alone; slot 2 must still hold its runes from the first list.
    runes().GetAllRunes(List({{1, {2, 3, 1, 1, 1}}}));
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_Weapon, rune_type::Huben), Id(1, 1, 2));
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_Weapon, rune_type::Wenchang), Id(1, 2, 3));
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_NeckLace, rune_type::Huben), Id(2, 1, 1));
}

// Code 3 takes its text from the language table, the reason for the Text call; the other four
// texts are expected without such a row. A refusal must also take its request off the queue, or
// the next success would be matched to the wrong one.
TEST_F(RuneStoneManagerTest, Refusals_ShowTheirTextAndChangeNothing) {
    Text(70052, "no coin");
    const std::pair<int, std::string> cases[] = {
        {3, "no coin"}, {4, "解锁等级不足"}, {5, "前置未完成"}, {6, "该魂石已满级"}, {7, "咋回事???"}};
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}}));
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        runes().SelectedStone = Id(1, 1, 1);
        runes().SendUpgrade();
        // Cleared after sending, so that what is compared comes from the reply alone.
        messages.clear();
        Reply(code);
        EXPECT_EQ(messages, std::vector<std::string>{text});
        EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_Weapon, rune_type::Huben), Id(1, 1, 1));
        EXPECT_EQ(runes().SelectedStone, Id(1, 1, 1));
        EXPECT_TRUE(runes().PendingUpgrades().empty());
    }
}

TEST_F(RuneStoneManagerTest, EssenceRefusals_OpenTheShortageDialog) {
    Text(302002004, "short of {0} to {1}");
    Text(302002003, "superior");
    Text(302002002, "normal");
    Text(302001005, "upgrade");
    // The template's {0} takes the name of the essence, superior for code 1 and normal for code 2,
    // and {1} takes the action.
    for (const auto& [code, text] :
         {std::pair{1, "short of superior to upgrade"}, {2, "short of normal to upgrade"}}) {
        runes().SendUpgrade();
        Reply(code);
        // The dialog needs some frames to open before it can be looked up.
        Frames(8);
        UICommonHint* window = ui().GetUI<UICommonHint>();
        ASSERT_NE(window, nullptr);
        CommonHint* hint = window->sceneObject()->GetComponentInChildren<CommonHint>(true);
        ASSERT_NE(hint, nullptr);
        ASSERT_TRUE(hint->m_text);
        EXPECT_EQ(hint->m_text->text(), text);
        // Closed between the codes, so that the second text is read from a dialog its own reply
        // opened.
        ui().CloseUI<UICommonHint>();
        Frames(2);
    }
}

TEST_F(RuneStoneManagerTest, UpgradeReply_AdvancesTheRuneItWasSentFor_AfterTheSelectionMoved) {
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}, {2, {1, 1, 1, 1, 1}}}));
    runes().SelectedSlot = rune_slot_type::slot_Weapon;
    runes().SelectedType = rune_type::Huagai;
    runes().SelectedStone = Id(1, 3, 1);
    // Drops earlier frames, since Only expects the upgrade request by itself.
    sent->Clear();
    runes().SendUpgrade();
    const auto request = sent->Only<ProtoNetWorkMessage::c2gs_upgrade_rune>(27053);
    EXPECT_EQ(request.slot(), 1);
    EXPECT_EQ(request.type(), 3);
    // The player picks another slot's rune before the answer comes.
    runes().SelectedSlot = rune_slot_type::slot_NeckLace;
    runes().SelectedType = rune_type::Huben;
    runes().SelectedStone = Id(2, 1, 1);
    Reply(0);
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_Weapon, rune_type::Huagai), Id(1, 3, 2));
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_NeckLace, rune_type::Huben), Id(2, 1, 1));
    // The selection follows an upgrade when it is the rune that advanced; here it is another one
    // and stays.
    EXPECT_EQ(runes().SelectedStone, Id(2, 1, 1));
}

// Both requests go out while the rune is at 1101. The replies must step from the row held when
// they arrive, 1101 to 1102 to 1103; stepping from the row known at sending would give 1102 twice.
TEST_F(RuneStoneManagerTest, TwoRequestsInFlight_EachAdvancesOneRow) {
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}}));
    runes().SelectedStone = Id(1, 1, 1);
    runes().SendUpgrade();
    runes().SendUpgrade();
    Reply(0);
    EXPECT_EQ(runes().SelectedStone, Id(1, 1, 2));
    Reply(0);
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_Weapon, rune_type::Huben), Id(1, 1, 3));
    EXPECT_EQ(runes().SelectedStone, Id(1, 1, 3));
    // A stray success with nothing asked changes nothing.
    Reply(0);
    EXPECT_EQ(runes().RuneOf(rune_slot_type::slot_Weapon, rune_type::Huben), Id(1, 1, 3));
}

// Listeners run in the order the manager raises the events, so one shared list records that order.
// The last event also carries two values, written out here as "1,1".
TEST_F(RuneStoneManagerTest, UpgradeSuccess_RaisesTheRuneEventsInOrder) {
    runes().GetAllRunes(List({{1, {1, 1, 1, 1, 1}}}));
    std::vector<std::string> order;
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<>(UIEventEnum::OnRuneTypeSelect, this, &order, [&order] { order.push_back("type"); });
    hub.AddEvent<>(UIEventEnum::RunestoneLvUp, this, &order, [&order] { order.push_back("lvup"); });
    hub.AddEvent<int, rune_slot_type>(
        UIEventEnum::RefreshRuneTarget, this, &order, [&order](int i, rune_slot_type s) {
            order.push_back("target " + std::to_string(i) + "," + std::to_string(static_cast<int>(s)));
        });
    runes().SendUpgrade();
    Reply(0);
    EXPECT_EQ(order, (std::vector<std::string>{"type", "lvup", "target 1,1"}));
}

}  // namespace
