/*
 * Checks how the bag behaves while the auction window is open: its list shrinks to what can be put
 * up for auction, and a tap passes the item on by event. The test fills four slots, compares the
 * listed slots before and after the switch, then taps a cell of the filtered list.
 */
#include <gtest/gtest.h>

#include "ItemWindowsTestSupport.h"
#include "config/tables/PaymentShops.h"
#include "helpers/GameHelpers.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/UIBag.h"
#include "items/windows/characterEquipItem.h"
#include "items/windows/characterEquipPanel.h"
#include "shop/UIActionHouse.h"
#include "ui/framework/UIEventManager.h"

namespace {

// Beside the auction window the bag lists only what may be put up (unbound, with an auction row),
// and a tap hands the item to the consignment form without opening its tips.
TEST_F(ItemWindowsTest, BesideTheAuctionWindow_OnlyAuctionableItems_NoTips) {
    // Only ids 2 and 5 get an auction row, which leaves 7 out of the filtered list.
    TableWriter w;
    for (int id : {2, 5}) {
        AuctionDef row;
        row.m_id = id;
        row.SavePublicData(w);
    }
    AuctionDefManagerInstance::instance().LoadBytes(w.Take());
    // Slots 0 and 3 qualify; slot 1 is bound and slot 2 has no auction row.
    Put(2, 0);
    Put(5, 1)->set_Bind(1);
    Put(7, 2);
    Put(5, 3);
    ui().OpenUI<UIBag>();
    Frames(12);
    UIBag* bag = ui().GetUI<UIBag>();
    ASSERT_NE(bag, nullptr);
    characterEquipPanel* panel = bag->sceneObject()->GetComponentInChildren<characterEquipPanel>(true);
    ASSERT_NE(panel, nullptr);
    // Collects slots instead of ids because id 5 lies in the bag twice, once bound and once not.
    auto listed = [panel] {
        std::vector<int> slots;
        for (const auto& ref : panel->cells())
            if (const characterEquipItem* cell = ref.Get(); cell && cell->m_CurrentItem)
                slots.push_back(cell->m_CurrentItem->PackagePos());
        return slots;
    };
    EXPECT_EQ(listed(), (std::vector<int>{0, 1, 2, 3}));

    ui().OpenUI<UIActionHouse>();
    Frames(2);
    ASSERT_TRUE(UIActionHouse::IsShown());
    // The mode is set by hand, and the bag list event then makes the panel refill under it.
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Auction;
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerBagList);
    ASSERT_EQ(listed(), (std::vector<int>{0, 3}));

    std::shared_ptr<Item> handed;
    UIEM::instance().AddEvent<std::shared_ptr<Item>>(
        UIEventEnum::Auction_ConsignmentItemChange, this, nullptr,
        [&handed](const std::shared_ptr<Item>& i) { handed = i; });
    // The filtered list is packed, so cell 1 holds the item from slot 3.
    panel->cells()[1].Get()->ItemCallBackHandler();
    UIEM::instance().RemoveEvent<std::shared_ptr<Item>>(UIEventEnum::Auction_ConsignmentItemChange, this,
                                                        nullptr);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->PackagePos(), 3);
    EXPECT_EQ(ui().GetUI<UIGoodsTips>(), nullptr);
    // The mode lives in a singleton and would carry over to later tests.
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
}

}  // namespace
