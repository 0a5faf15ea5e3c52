/*
 * Reads each hook in one table, turns it into a bool and fails for those that are empty. The test
 * fills nothing itself, so a pass means the hooks were filled before its body ran. The hook
 * objects are only tested for a target and never invoked, so no neighbour's code runs here.
 */
#include <gtest/gtest.h>

#include "activity/hub/ActivityHooks.h"
#include "equip/EquipHooks.h"
#include "growth/GrowthHooks.h"
#include "items/tips/TipsHooks.h"
#include "shop/ShopHooks.h"
#include "tasks/TaskHooks.h"

namespace {

// A feature that reaches a neighbour it may not include goes through that neighbour's hook; an
// empty one does nothing, so an owner that stopped filling it would drop the call unheard.
TEST(FeatureHooksTest, EveryOwnerFillsItsHooksWhenTheLibraryLoads) {
    // The label is kept beside the result because a bare bool could not tell which hook had
    // failed.
    struct Point {
        const char* name;
        bool filled;
    };
    // The bools are taken once, while the table is built. A hook without a row here goes
    // unchecked, so a new hook needs its own row.
    const Point points[] = {
        {"TaskHooks::WeaponSoulsOpen", static_cast<bool>(TaskHooks::WeaponSoulsOpen())},
        {"TaskHooks::InGuild", static_cast<bool>(TaskHooks::InGuild())},
        {"TaskHooks::ReopenGuild", static_cast<bool>(TaskHooks::ReopenGuild())},
        {"TaskHooks::ShowRewardTips", static_cast<bool>(TaskHooks::ShowRewardTips())},
        {"TaskHooks::CloseItemTips", static_cast<bool>(TaskHooks::CloseItemTips())},
        {"TaskHooks::TrialRound", static_cast<bool>(TaskHooks::TrialRound())},
        {"GrowthHooks::LookedAtPlayer", static_cast<bool>(GrowthHooks::LookedAtPlayer())},
        {"GrowthHooks::RefineSwept", static_cast<bool>(GrowthHooks::RefineSwept())},
        {"GrowthHooks::ShowSoulsInHandbook", static_cast<bool>(GrowthHooks::ShowSoulsInHandbook())},
        {"ActivityHooks::KeepSandCityWar", static_cast<bool>(ActivityHooks::KeepSandCityWar())},
        {"ActivityHooks::OpenOrCloseKept", static_cast<bool>(ActivityHooks::OpenOrCloseKept())},
        {"ActivityHooks::SamsaraMazeClosed", static_cast<bool>(ActivityHooks::SamsaraMazeClosed())},
        {"ActivityHooks::EndlessTowerTriesLeft", static_cast<bool>(ActivityHooks::EndlessTowerTriesLeft())},
        {"TipsHooks::AskCreditShopTab", static_cast<bool>(TipsHooks::AskCreditShopTab())},
        {"TipsHooks::AskDailyHallSelection", static_cast<bool>(TipsHooks::AskDailyHallSelection())},
        {"ShopHooks::OpenCreditLottery", static_cast<bool>(ShopHooks::OpenCreditLottery())},
        {"EquipHooks::AchievementsArrived", static_cast<bool>(EquipHooks::AchievementsArrived())},
    };
    // EXPECT lets the loop go on after a failure, so one run names every empty hook.
    for (const Point& point : points)
        EXPECT_TRUE(point.filled) << point.name;
}

}  // namespace
