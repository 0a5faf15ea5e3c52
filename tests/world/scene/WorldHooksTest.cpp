/*
 * Checks that the hooks between the world and its features are filled, without ever calling one.
 * The first test goes through the hooks reached by accessor functions, in three groups for player,
 * auto and scene. The second looks at the hooks stored in the scene services object, and does so
 * after a reset. Neither test fills anything itself, so a hook found empty means that its feature
 * didn't put anything there. Both gather names and flags into a list first and then report on it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "world/auto/AutoHooks.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/SceneHooks.h"
#include "world/scene/SceneServices.h"

namespace {

// The world calls the features only through these points: one left empty silently does nothing in
// the game, so every point must be filled by its feature when the library loads.
TEST(WorldHooksTest, EveryPointIsFilledByItsFeature) {
    // The parentheses after each name call the accessor, which hands back the hook; the cast then
    // asks whether it holds something, so no feature code runs. The cast is written out because a
    // wrapper such as std::function converts to bool only explicitly and wouldn't fit the pair's
    // braces by itself. The list is kept by hand: a new hook is covered only once it has its own
    // line here, and the text beside it is all that a failure message has to identify it.
    const std::vector<std::pair<const char*, bool>> points = {
        {"PlayerHooks::OwnCarriageId", static_cast<bool>(PlayerHooks::OwnCarriageId())},
        {"PlayerHooks::FindCarriage", static_cast<bool>(PlayerHooks::FindCarriage())},
        {"PlayerHooks::NearCarriages", static_cast<bool>(PlayerHooks::NearCarriages())},
        {"PlayerHooks::HaveTeam", static_cast<bool>(PlayerHooks::HaveTeam())},
        {"PlayerHooks::IsTeammate", static_cast<bool>(PlayerHooks::IsTeammate())},
        {"PlayerHooks::OwnLeagueId", static_cast<bool>(PlayerHooks::OwnLeagueId())},
        {"PlayerHooks::LeagueDevote", static_cast<bool>(PlayerHooks::LeagueDevote())},
        {"PlayerHooks::SetLeagueDevote", static_cast<bool>(PlayerHooks::SetLeagueDevote())},
        {"PlayerHooks::TaskTargetMonsters", static_cast<bool>(PlayerHooks::TaskTargetMonsters())},
        {"PlayerHooks::Guiding", static_cast<bool>(PlayerHooks::Guiding())},
        {"PlayerHooks::OpenReviveWindow", static_cast<bool>(PlayerHooks::OpenReviveWindow())},
        {"PlayerHooks::CloseReviveWindow", static_cast<bool>(PlayerHooks::CloseReviveWindow())},
        {"PlayerHooks::InPlaceRevivePrice", static_cast<bool>(PlayerHooks::InPlaceRevivePrice())},
        {"PlayerHooks::ForcedRevivePrice", static_cast<bool>(PlayerHooks::ForcedRevivePrice())},
        {"PlayerHooks::OpenRechargeForRevive", static_cast<bool>(PlayerHooks::OpenRechargeForRevive())},
        {"PlayerHooks::RevivePaid", static_cast<bool>(PlayerHooks::RevivePaid())},
        {"PlayerHooks::KungFuKillerName", static_cast<bool>(PlayerHooks::KungFuKillerName())},
        {"PlayerHooks::KillChatLine", static_cast<bool>(PlayerHooks::KillChatLine())},
        {"PlayerHooks::ShoeMoneyChanged", static_cast<bool>(PlayerHooks::ShoeMoneyChanged())},
        {"PlayerHooks::TreasureMoneyChanged", static_cast<bool>(PlayerHooks::TreasureMoneyChanged())},
        {"PlayerHooks::VipChanged", static_cast<bool>(PlayerHooks::VipChanged())},
        {"PlayerHooks::FightingRose", static_cast<bool>(PlayerHooks::FightingRose())},
        {"PlayerHooks::FightingChanged", static_cast<bool>(PlayerHooks::FightingChanged())},
        {"PlayerHooks::AchievementPoints", static_cast<bool>(PlayerHooks::AchievementPoints())},
        {"PlayerHooks::PropertyCamp", static_cast<bool>(PlayerHooks::PropertyCamp())},
        {"PlayerHooks::PropertyLeague", static_cast<bool>(PlayerHooks::PropertyLeague())},
        {"PlayerHooks::PropertyTalent", static_cast<bool>(PlayerHooks::PropertyTalent())},
        {"PlayerHooks::PropertyTreasure", static_cast<bool>(PlayerHooks::PropertyTreasure())},
        {"PlayerHooks::PropertyRefine", static_cast<bool>(PlayerHooks::PropertyRefine())},
        {"PlayerHooks::CharacterWindowOpen", static_cast<bool>(PlayerHooks::CharacterWindowOpen())},
        {"AutoHooks::DemonStationHandIn", static_cast<bool>(AutoHooks::DemonStationHandIn())},
        {"AutoHooks::TaskRouteArrived", static_cast<bool>(AutoHooks::TaskRouteArrived())},
        {"AutoHooks::TaskRouteBroken", static_cast<bool>(AutoHooks::TaskRouteBroken())},
        {"AutoHooks::StopTaskRun", static_cast<bool>(AutoHooks::StopTaskRun())},
        {"AutoHooks::SetQuickBuyNeed", static_cast<bool>(AutoHooks::SetQuickBuyNeed())},
        {"AutoHooks::OpenFirstPay", static_cast<bool>(AutoHooks::OpenFirstPay())},
        {"AutoHooks::OpenVipPrivilege", static_cast<bool>(AutoHooks::OpenVipPrivilege())},
        {"AutoHooks::TriggerFlyGuide", static_cast<bool>(AutoHooks::TriggerFlyGuide())},
        {"AutoHooks::FlyButtonClicked", static_cast<bool>(AutoHooks::FlyButtonClicked())},
        {"AutoHooks::FindItemCell", static_cast<bool>(AutoHooks::FindItemCell())},
        {"AutoHooks::ShowInItemCell", static_cast<bool>(AutoHooks::ShowInItemCell())},
        {"SceneHooks::ReviewResName", static_cast<bool>(SceneHooks::ReviewResName())},
        {"SceneHooks::TransportBegun", static_cast<bool>(SceneHooks::TransportBegun())},
        {"SceneHooks::SdkLoadingPicture", static_cast<bool>(SceneHooks::SdkLoadingPicture())},
        {"SceneHooks::SdkLoadingTex", static_cast<bool>(SceneHooks::SdkLoadingTex())},
        {"SceneHooks::LoadingEndsGuide", static_cast<bool>(SceneHooks::LoadingEndsGuide())},
        {"SceneHooks::EnteringActivityMap", static_cast<bool>(SceneHooks::EnteringActivityMap())},
        {"SceneHooks::SetBossMarkerId", static_cast<bool>(SceneHooks::SetBossMarkerId())},
        {"SceneHooks::RankingUnlocked", static_cast<bool>(SceneHooks::RankingUnlocked())},
        {"SceneHooks::OpenRanking", static_cast<bool>(SceneHooks::OpenRanking())},
        {"SceneHooks::TransmitUnlocked", static_cast<bool>(SceneHooks::TransmitUnlocked())},
        {"SceneHooks::OpenMallOverMap", static_cast<bool>(SceneHooks::OpenMallOverMap())},
    };
    // The flags were taken when the list was built, so this loop reads copies and not the hooks.
    // EXPECT lets it run on after a failure, and one run therefore names every empty hook in the
    // list.
    for (const auto& [name, filled] : points)
        EXPECT_TRUE(filled) << name;
}

// A reset must not leave the map change with empty hooks. The features have to fill a freshly
// reset services object too, not just the one that existed when the program started.
TEST(WorldHooksTest, TheFeaturesFillTheMapChangeHooks_AgainAfterAReset) {
    // Two rounds tell a lasting arrangement from one that works once. If the features could fill
    // the hooks for a single reset only, round 0 would pass and round 1 would find them empty.
    for (int round = 0; round < 2; ++round) {
        // The reset comes before anything is read, and the reference below is fetched anew in each
        // round. What gets checked is thus the object as the reset left it, not one remembered
        // from the round before.
        Scene::SceneServices::Reset();
        const Scene::SceneServices& s = Scene::SceneServices::instance();
        // Built inside the loop because the flags are plain bools fixed at this moment: a list
        // made once before the loop would show the same answers in both rounds, whatever the
        // second reset did. Most hooks sit in the groups for tasks, copies and windows, while
        // reelItem belongs to the services object directly.
        const std::vector<std::pair<const char*, bool>> hooks = {
            {"tasks.isFlyGuideTager", static_cast<bool>(s.tasks.isFlyGuideTager)},
            {"tasks.startFirstGuide", static_cast<bool>(s.tasks.startFirstGuide)},
            {"tasks.currentIsDailyKill", static_cast<bool>(s.tasks.currentIsDailyKill)},
            {"tasks.keep", static_cast<bool>(s.tasks.keep)},
            {"copies.joinNearTeam", static_cast<bool>(s.copies.joinNearTeam)},
            {"copies.getPersonBossCd", static_cast<bool>(s.copies.getPersonBossCd)},
            {"copies.transportSucceeded", static_cast<bool>(s.copies.transportSucceeded)},
            {"copies.refineLeft", static_cast<bool>(s.copies.refineLeft)},
            {"copies.waitingNotices", static_cast<bool>(s.copies.waitingNotices)},
            {"copies.initCurCopyMap", static_cast<bool>(s.copies.initCurCopyMap)},
            {"copies.requestBossHome", static_cast<bool>(s.copies.requestBossHome)},
            {"windows.openMain", static_cast<bool>(s.windows.openMain)},
            {"windows.open", static_cast<bool>(s.windows.open)},
            {"windows.close", static_cast<bool>(s.windows.close)},
            {"windows.del", static_cast<bool>(s.windows.del)},
            {"reelItem", static_cast<bool>(s.reelItem)},
        };
        // The round is part of the message because it narrows down the cause: a hook named in both
        // rounds isn't filled after a reset at all, while one named only in round 1 was filled the
        // first time and missed the second.
        for (const auto& [name, filled] : hooks)
            EXPECT_TRUE(filled) << name << " (round " << round << ")";
    }
}

}  // namespace
