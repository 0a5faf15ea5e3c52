/*
 * Checks which worn piece the tips compare a bag item with, and when replacing a piece calls for
 * inheritance. The tests write pieces straight into the player's equipment slots and then ask two
 * questions of GoodsTipsManager: CheckCompareItem gives the piece to show and its side,
 * NewItemCheckCompare the piece to measure a new item against. They agree when both hands are
 * filled and differ when one is empty.
 */
#include "../ItemsTestSupport.h"
#include "items/store/EquipMents.h"
#include "items/tips/GoodsTipsManager.h"

namespace {

constexpr int kRing = 10090001;
constexpr int kBracelet = 10080001;
constexpr int kHelmet = 10000001;

class GoodsTipsCompareTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        Items({{kRing, 3, 0, 1, 9}, {kBracelet, 3, 0, 1, 8}, {kHelmet, 3, 0, 1, 4}});
    }
    // Level and rebirth are set on the item itself, so two pieces of the same table row can differ
    // in strength. The uid keeps them apart as owned items.
    static std::shared_ptr<Item> Piece(int id, int useLevel, int rebirth, std::int64_t uid) {
        auto item = Owned(uid, id, 1, 0);
        item->m_uselevel = useLevel;
        item->m_zsLevel = rebirth;
        return item;
    }
    // Writes the slot directly without the wear checks or a request; a null item empties the slot.
    static void Wear(EquipPart part, std::shared_ptr<Item> item) {
        Player().m_equips.m_equips[static_cast<std::size_t>(part)].m_Item = std::move(item);
    }
    GoodsTipsManager& tips = GoodsTipsManager::instance();
};

// Use level decides first: 60 against 50 picks the right ring. At 60 each, rebirth 2 against 1
// picks the right again, and with both equal the left is taken.
TEST_F(GoodsTipsCompareTest, TheWeakerRingByUseLevelThenRebirthTiesGoLeft) {
    struct Case {
        const char* name;
        int leftLevel, leftRebirth, rightLevel, rightRebirth;
        bool right;
    };
    const Case cases[] = {
        {"left 60, right 50", 60, 0, 50, 0, true},
        {"equal level, rebirth 2 and 1", 60, 2, 60, 1, true},
        {"equal in both", 60, 1, 60, 1, false},
        {"right higher", 50, 0, 60, 0, false},
    };
    for (const Case& c : cases) {
        const auto left = Piece(kRing, c.leftLevel, c.leftRebirth, 1);
        const auto right = Piece(kRing, c.rightLevel, c.rightRebirth, 2);
        Wear(EquipPart::LeftRing, left);
        Wear(EquipPart::RightRing, right);
        // Starts as the opposite of the expected answer, so the call must really write it. The
        // comparison below is of pointers: the very piece worn, not an equal one.
        bool isRight = !c.right;
        EXPECT_EQ(tips.CheckCompareItem(*Piece(kRing, 70, 0, 3), isRight), c.right ? right : left) << c.name;
        EXPECT_EQ(isRight, c.right) << c.name;
        EXPECT_EQ(tips.NewItemCheckCompare(*Piece(kRing, 70, 0, 3)), c.right ? right : left) << c.name;
    }
}

TEST_F(GoodsTipsCompareTest, OneHandWornIsShownButNotMeasuredAgainst) {
    const auto right = Piece(kBracelet, 40, 0, 1);
    Wear(EquipPart::RightBracelet, right);
    bool isRight = false;
    EXPECT_EQ(tips.CheckCompareItem(*Piece(kBracelet, 50, 0, 2), isRight), right);
    EXPECT_TRUE(isRight);
    // With the left hand empty the new bracelet can fill it, so there is no piece it has to beat.
    EXPECT_EQ(tips.NewItemCheckCompare(*Piece(kBracelet, 50, 0, 2)), nullptr);

    Wear(EquipPart::RightBracelet, nullptr);
    const auto left = Piece(kBracelet, 40, 0, 3);
    Wear(EquipPart::LeftBracelet, left);
    EXPECT_EQ(tips.CheckCompareItem(*Piece(kBracelet, 50, 0, 2), isRight), left);
    // The flag was still true from the right-hand check, so this proves that it is reset for the
    // left.
    EXPECT_FALSE(isRight);

    Wear(EquipPart::LeftBracelet, nullptr);
    EXPECT_EQ(tips.CheckCompareItem(*Piece(kBracelet, 50, 0, 2), isRight), nullptr);
}

TEST_F(GoodsTipsCompareTest, AHelmetComparesWithTheWornHelmetOrNothing) {
    bool isRight = false;
    EXPECT_EQ(tips.CheckCompareItem(*Piece(kHelmet, 10, 0, 1), isRight), nullptr);
    const auto worn = Piece(kHelmet, 5, 0, 2);
    Wear(EquipPart::Head, worn);
    EXPECT_EQ(tips.CheckCompareItem(*Piece(kHelmet, 10, 0, 1), isRight), worn);
    // A helmet has a single slot, so the worn one is also the piece to measure against, unlike a
    // lone bracelet.
    EXPECT_EQ(tips.NewItemCheckCompare(*Piece(kHelmet, 10, 0, 1)), worn);
}

TEST_F(GoodsTipsCompareTest, InheritanceIsNeededOnlyWhenAStrengthenedPieceGivesWayToABareOne) {
    struct Case {
        int oldLevel, newLevel;
        bool needed;
    };
    // Strong level 5 giving way to 0 needs inheritance; a new piece at 1 already does not, nor
    // does an old one with nothing to pass on.
    for (const Case& c : {Case{5, 0, true}, Case{5, 1, false}, Case{0, 0, false}}) {
        auto old = Piece(kHelmet, 1, 0, 1);
        auto fresh = Piece(kHelmet, 2, 0, 2);
        old->SetStrongLevel(c.oldLevel);
        fresh->SetStrongLevel(c.newLevel);
        // The manager is shared and keeps this flag between calls, so it is preset to the wrong
        // answer. The new piece is the first argument below and the old one the second.
        tips.isChuanCheng = !c.needed;
        tips.NeedChuanCheng(*fresh, *old);
        EXPECT_EQ(tips.isChuanCheng, c.needed) << c.oldLevel << "/" << c.newLevel;
    }
}

}  // namespace
