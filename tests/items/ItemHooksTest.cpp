/*
 * Goes through a table of callback points from ItemHooks and ItemOwner and expects each to be set.
 * The test body fills none of them itself, so whatever fills them must have done so before the
 * test starts.
 */
#include <gtest/gtest.h>

#include "items/ItemHooks.h"
#include "items/ItemOwner.h"

namespace {

// The bag calls the features and the player only through these points: one left empty would
// silently drop a prompt, a tips window, a task's gather count or the player's look.
TEST(ItemHooks, EveryPointIsFilledByItsFeature) {
    // The result is stored as a plain bool beside a printable name, since the name is all that
    // tells one point from another when a check fails.
    struct Case {
        const char* name;
        bool filled;
    };
    // The table is written by hand: a point added to either class is not covered until it gets a
    // Case here. The "owner's" prefix marks the points that belong to ItemOwner.
    for (const Case& c : {Case{"CountChanged", bool(ItemHooks::CountChanged())},
                          Case{"GatheredCountChanged", bool(ItemHooks::GatheredCountChanged())},
                          Case{"RingMaterialChanged", bool(ItemHooks::RingMaterialChanged())},
                          Case{"FeedsTalentBoss", bool(ItemHooks::FeedsTalentBoss())},
                          Case{"IsBossTicket", bool(ItemHooks::IsBossTicket())},
                          Case{"IsActivityToken", bool(ItemHooks::IsActivityToken())},
                          Case{"ShowTips", bool(ItemHooks::ShowTips())},
                          Case{"ShowWingPieceTips", bool(ItemHooks::ShowWingPieceTips())},
                          Case{"OfferEquipment", bool(ItemHooks::OfferEquipment())},
                          Case{"OfferSkillBook", bool(ItemHooks::OfferSkillBook())},
                          Case{"WornToCompare", bool(ItemHooks::WornToCompare())},
                          Case{"WornIsWeaker", bool(ItemHooks::WornIsWeaker())},
                          Case{"GuideRunning", bool(ItemHooks::GuideRunning())},
                          Case{"SoldFromBag", bool(ItemHooks::SoldFromBag())},
                          Case{"RuneStonesOpen", bool(ItemHooks::RuneStonesOpen())},
                          Case{"owner's Bag", bool(ItemOwner::Bag())},
                          Case{"owner's Record", bool(ItemOwner::Record())},
                          Case{"owner's OwnUnit", bool(ItemOwner::OwnUnit())},
                          Case{"owner's SkillBooksChanged", bool(ItemOwner::SkillBooksChanged())},
                          Case{"owner's WornAtEntry", bool(ItemOwner::WornAtEntry())},
                          Case{"owner's WeaponChanged", bool(ItemOwner::WeaponChanged())},
                          Case{"owner's ClothesChanged", bool(ItemOwner::ClothesChanged())}}) {
        // EXPECT rather than ASSERT, so one empty point does not hide the others that are empty
        // too.
        EXPECT_TRUE(c.filled) << c.name;
    }
}

}  // namespace
