#include <gtest/gtest.h>

#include "items/ItemHooks.h"

namespace {

// The bag calls the features only through these points: one left empty would silently drop a
// prompt, a tips window or a task's gather count.
TEST(ItemHooks, EveryPointIsFilledByItsFeature) {
    struct Case {
        const char* name;
        bool filled;
    };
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
                          Case{"RuneStonesOpen", bool(ItemHooks::RuneStonesOpen())}}) {
        EXPECT_TRUE(c.filled) << c.name;
    }
}

}  // namespace
