/*
 * Checks the list builder without a window: how items are weighed, which ones are kept and in what
 * order they come out. Tests fill the player's worn slots and bag with Wear and Carry, then
 * compare the uids Candidates returns. It takes one filter for worn items and another for the bag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "equip/forge/ForgeEquipmentList.h"
#include "items/ItemsTestSupport.h"
#include "items/model/eItemType.h"
#include "items/store/EquipPart.h"

namespace {

class ForgeEquipmentListTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // Equipment by (quality, part code, use level); 701 is a medal.
        Items({{.id = 101, .type = 3, .quality = 3, .equipment = 1, .useLevel = 20},
               {.id = 102, .type = 3, .quality = 4, .equipment = 14, .useLevel = 20},
               {.id = 103, .type = 3, .quality = 5, .equipment = 2, .useLevel = 9},
               {.id = 104, .type = 3, .quality = 2, .equipment = 6, .useLevel = 30},
               {.id = 105, .type = 3, .quality = 6, .equipment = 1, .useLevel = 40},
               {.id = 106, .type = 3, .quality = 2, .equipment = 6, .useLevel = 30},
               {.id = 701, .type = 9, .quality = 6, .equipment = 1, .useLevel = 90}});
    }
    std::shared_ptr<Item> Wear(EquipPart part, std::int64_t uid, int itemId) {
        auto item = Owned(uid, itemId, 1, 0);
        Player().m_equips.m_equips[static_cast<std::size_t>(part)].m_Item = item;
        return item;
    }
    std::shared_ptr<Item> Carry(std::int64_t uid, int itemId, int slot) {
        auto item = Owned(uid, itemId, 1, slot);
        Bag().AddItem(item);
        return item;
    }
    static std::vector<std::int64_t> Ids(const std::vector<ForgeEquipmentList::ItemPtr>& items) {
        std::vector<std::int64_t> ids;
        for (const auto& item : items)
            ids.push_back(item->ID());
        return ids;
    }
    // The strengthen list uses the same use level rule for worn and carried items.
    std::vector<ForgeEquipmentList::ItemPtr> StrengthenCandidates() {
        return ForgeEquipmentList::Candidates(Player(), ForgeEquipmentList::KeepByUseLevel,
                                              ForgeEquipmentList::KeepByUseLevel);
    }
};

TEST_F(ForgeEquipmentListTest, Weight_WornQualityAndPart) {
    auto weapon = Wear(EquipPart::Weapon, 1, 101);
    auto cloak = Wear(EquipPart::PiFeng, 2, 102);
    auto bagged = Carry(3, 105, 0);
    // The expected numbers fit 10000 for a worn item, plus 1000 per quality, plus 1000 less 100
    // per part code. Weapon: 10000 + 3000 + 900 = 13900. Cloak, part 14: 10000 + 4000 - 400 =
    // 13600. The bagged item gets no worn share: 6000 + 900 = 6900.
    EXPECT_EQ(ForgeEquipmentList::Weight(*weapon), 13900);
    EXPECT_EQ(ForgeEquipmentList::Weight(*cloak), 13600);
    EXPECT_EQ(ForgeEquipmentList::Weight(*bagged), 6900);
}

TEST_F(ForgeEquipmentListTest, Candidates_WornFirstHeavierFirstFiltered) {
    Wear(EquipPart::PiFeng, 2, 102);     // 13600
    Wear(EquipPart::Weapon, 1, 101);     // 13900
    Wear(EquipPart::Head, 3, 103);       // use level 9: not listed
    Wear(EquipPart::Assistant, 4, 701);  // a medal: never listed
    Carry(10, 105, 0);                   // 6900: below every worn piece
    Carry(11, 104, 1);                   // 2400
    EXPECT_EQ(Ids(StrengthenCandidates()), (std::vector<std::int64_t>{1, 2, 10, 11}));
}

TEST_F(ForgeEquipmentListTest, Candidates_EqualWeightsKeepGatheredOrderOnEveryBuild) {
    // All three weigh 2400, so the sort has nothing to order them by and must leave them as
    // gathered. An unstable sort could make equal items change places between refreshes.
    Carry(20, 104, 0);
    Carry(21, 106, 1);
    Carry(22, 104, 2);
    const auto first = Ids(StrengthenCandidates());
    EXPECT_EQ(first, (std::vector<std::int64_t>{20, 21, 22}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ids(StrengthenCandidates()), first);
}

TEST_F(ForgeEquipmentListTest, Gather_PerListFilters) {
    Wear(EquipPart::Weapon, 1, 101);
    Carry(10, 105, 0);
    Carry(11, 104, 1);
    const auto quality = [](int min) { return [min](const Item& item) { return item.Quality() >= min; }; };
    // The worn weapon has quality 3 and fails the first filter; in the bag, 105 (quality 6) passes
    // the second and 104 (quality 2) fails. Swapped filters would let the weapon in.
    EXPECT_EQ(Ids(ForgeEquipmentList::Candidates(Player(), quality(4), quality(3))),
              (std::vector<std::int64_t>{10}));
    // A null filter keeps what it would have tested, here the worn weapon, while no bag item
    // reaches quality 7.
    EXPECT_EQ(Ids(ForgeEquipmentList::Candidates(Player(), nullptr, quality(7))),
              (std::vector<std::int64_t>{1}));
}

}  // namespace
