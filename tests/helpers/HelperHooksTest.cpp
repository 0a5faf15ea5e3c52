/*
 * Checks that the hook points of HelperHooks and UIHelperHooks listed here have been filled. The
 * test fills none of them itself, so the outcome depends on registrations made before its body
 * runs, and the game code that makes them has to be part of the test program. It only asks whether
 * a point holds something: no hook is called, so a filled point can still answer wrongly without
 * failing here.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "helpers/HelperHooks.h"
#include "helpers/UIHelperHooks.h"

namespace {

// The helpers answer through points the game fills while its library loads: an empty point would
// answer a neutral value in silence, so every one must be filled.
TEST(HelperHooksTest, TheGameFillsEveryPoint) {
    // Each row pairs a name with the state of its point, read once while the table is built. The
    // name has to be written out because a bool alone could not tell which point failed. The cast
    // is there for points whose conversion to bool is explicit, as that of std::function is, since
    // a braced pair would not convert them by itself. The table is kept by hand: a new point is
    // checked only once it has a row here.
    const std::vector<std::pair<const char*, bool>> points = {
        {"PlayerInfo", static_cast<bool>(HelperHooks::PlayerInfo())},
        {"Player", static_cast<bool>(HelperHooks::Player())},
        {"PlayerLeagueName", static_cast<bool>(HelperHooks::PlayerLeagueName())},
        {"WornEquipIds", static_cast<bool>(HelperHooks::WornEquipIds())},
        {"BagStacks", static_cast<bool>(HelperHooks::BagStacks())},
        {"BagItems", static_cast<bool>(HelperHooks::BagItems())},
        {"FactsOf", static_cast<bool>(HelperHooks::FactsOf())},
        {"NameOf", static_cast<bool>(HelperHooks::NameOf())},
        {"StrongLevelOf", static_cast<bool>(HelperHooks::StrongLevelOf())},
        {"EmptyItem", static_cast<bool>(HelperHooks::EmptyItem())},
        {"PropCount", static_cast<bool>(HelperHooks::PropCount())},
        {"PropCounts", static_cast<bool>(HelperHooks::PropCounts())},
        {"AwardCounts", static_cast<bool>(HelperHooks::AwardCounts())},
        {"CurrentMapType", static_cast<bool>(HelperHooks::CurrentMapType())},
        {"IsChangingMap", static_cast<bool>(HelperHooks::IsChangingMap())},
        {"SetChangingMap", static_cast<bool>(HelperHooks::SetChangingMap())},
        {"CurrentMapId", static_cast<bool>(HelperHooks::CurrentMapId())},
        {"NearFlagLeague", static_cast<bool>(HelperHooks::NearFlagLeague())},
        {"AutoPlayUse", static_cast<bool>(HelperHooks::AutoPlayUse())},
        {"ClickNpc", static_cast<bool>(HelperHooks::ClickNpc())},
        {"AnimatorOf", static_cast<bool>(HelperHooks::AnimatorOf())},
        {"PlayUIParticle", static_cast<bool>(HelperHooks::PlayUIParticle())},
        {"FloatingText", static_cast<bool>(HelperHooks::FloatingText())},
        {"PopupText", static_cast<bool>(HelperHooks::PopupText())},
        {"CloseCommonHint", static_cast<bool>(HelperHooks::CloseCommonHint())},
        {"UICamera", static_cast<bool>(HelperHooks::UICamera())},
        {"OpenServerTime", static_cast<bool>(HelperHooks::OpenServerTime())},
        {"MergeServerTime", static_cast<bool>(HelperHooks::MergeServerTime())},
        {"MergeServerTimes", static_cast<bool>(HelperHooks::MergeServerTimes())},
        {"TalentBossEnergyFull", static_cast<bool>(HelperHooks::TalentBossEnergyFull())},
        {"HasTeleportRight", static_cast<bool>(HelperHooks::HasTeleportRight())},
        {"OfferFlyingShoes", static_cast<bool>(HelperHooks::OfferFlyingShoes())},
        {"ReaskOperatorActivities", static_cast<bool>(HelperHooks::ReaskOperatorActivities())},
        {"ShowMarquee", static_cast<bool>(HelperHooks::ShowMarquee())},
        {"SystemLine", static_cast<bool>(HelperHooks::SystemLine())},
        {"FactionLine", static_cast<bool>(HelperHooks::FactionLine())},
        {"SeePlayerInfo", static_cast<bool>(HelperHooks::SeePlayerInfo())},
        {"ShowHint", static_cast<bool>(UIHelperHooks::ShowHint())},
        {"CloseHint", static_cast<bool>(UIHelperHooks::CloseHint())},
        {"CloseAllWindows", static_cast<bool>(UIHelperHooks::CloseAllWindows())},
        {"FirstPayOnOffer", static_cast<bool>(UIHelperHooks::FirstPayOnOffer())},
        {"DailyPayTurn", static_cast<bool>(UIHelperHooks::DailyPayTurn())},
        {"OpenFirstPay", static_cast<bool>(UIHelperHooks::OpenFirstPay())},
        {"OpenDailyPay", static_cast<bool>(UIHelperHooks::OpenDailyPay())},
        {"OpenVipWindow", static_cast<bool>(UIHelperHooks::OpenVipWindow())},
        {"MaxVipLevel", static_cast<bool>(UIHelperHooks::MaxVipLevel())},
        {"OfferQuickBuy", static_cast<bool>(UIHelperHooks::OfferQuickBuy())},
    };
    // EXPECT_TRUE lets the loop go on after a failure, so one run names every empty point in the
    // table and not just the first.
    for (const auto& [name, filled] : points)
        EXPECT_TRUE(filled) << name;
}

}  // namespace
