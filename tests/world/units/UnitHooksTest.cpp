/*
 * Confirms that the callbacks through which units and combat reach other features have been
 * registered by the time the tests run. Single hooks are gathered in a table of names and filled
 * flags, while handlers kept under a number are looked up key by key. No hook is called, so this
 * proves presence and not behaviour. The lists are written by hand: a new hook is covered only
 * once it is added here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/combat/CombatHooks.h"
#include "world/units/UnitHooks.h"

namespace {

// The features fill the units' hooks while the library loads; one left empty (a registration lost
// in a move) silently turns a feature off, so each is named here.
TEST(UnitHooksTest, EveryFeatureHasFilledItsHooks) {
    // bool() turns each callable into true when it holds a target and false when it is empty. The
    // flags are read once while the table is built, and the text beside each serves only the
    // failure message.
    const std::vector<std::pair<std::string, bool>> hooks = {
        {"IsFunctionOpen", bool(UnitHooks::IsFunctionOpen())},
        {"FunctionLockText", bool(UnitHooks::FunctionLockText())},
        {"OwnLevelChanging", bool(UnitHooks::OwnLevelChanging())},
        {"OwnLevelReached", bool(UnitHooks::OwnLevelReached())},
        {"OwnTeamStateChanged", bool(UnitHooks::OwnTeamStateChanged())},
        {"LeagueChanged", bool(UnitHooks::LeagueChanged())},
        {"StateFlagsArrived", bool(UnitHooks::StateFlagsArrived())},
        {"PromptItem", bool(UnitHooks::PromptItem())},
        {"PromptSkillBook", bool(UnitHooks::PromptSkillBook())},
        {"TeamMembers", bool(UnitHooks::TeamMembers())},
        {"TeamId", bool(UnitHooks::TeamId())},
        {"InTeamRecord", bool(UnitHooks::InTeamRecord())},
        {"InOwnGuild", bool(UnitHooks::InOwnGuild())},
        {"IsEnemy", bool(UnitHooks::IsEnemy())},
        {"OwnHeroShown", bool(UnitHooks::OwnHeroShown())},
        {"ArenaOpponentShown", bool(UnitHooks::ArenaOpponentShown())},
        {"CharacterWindowOpen", bool(UnitHooks::CharacterWindowOpen())},
        {"CreateCarriage", bool(UnitHooks::CreateCarriage())},
        {"Carriages", bool(UnitHooks::Carriages())},
        {"DeleteCarriage", bool(UnitHooks::DeleteCarriage())},
        {"ClearCarriages", bool(UnitHooks::ClearCarriages())},
        {"NpcTaskState", bool(UnitHooks::NpcTaskState())},
        {"NpcHasTasks", bool(UnitHooks::NpcHasTasks())},
        {"NpcGatherTask", bool(UnitHooks::NpcGatherTask())},
        {"RouteThen", bool(UnitHooks::RouteThen())},
        {"OpenNpcTalk", bool(UnitHooks::OpenNpcTalk())},
        {"OpenNpcFunc", bool(UnitHooks::OpenNpcFunc())},
        {"NpcDailyTask", bool(UnitHooks::NpcDailyTask())},
        {"TransportNear", bool(UnitHooks::TransportNear())},
        {"TransportLeft", bool(UnitHooks::TransportLeft())},
        {"TaskJumpLanded", bool(UnitHooks::TaskJumpLanded())},
        {"OwnUnitStruck", bool(CombatHooks::OwnUnitStruck())},
        {"SkillIconSet", bool(CombatHooks::SkillIconSet())},
        {"BackToBookShop", bool(CombatHooks::BackToBookShop())},
    };
    // EXPECT keeps going, so one run names each empty hook and not just the first.
    for (const auto& [name, filled] : hooks)
        EXPECT_TRUE(filled) << name;

    using namespace UnitProperty;
    // These handlers share one registry keyed by property number. Find gives null for a property
    // without a handler, and the failure message prints the number.
    for (std::int32_t property :
         {Level, VipLevel, CampID, Honor, WingId, ChengJiuPoint, BloodJade, Aegis, Office, DragonSpirit,
          NormalEssence, SuperiorEssence, Feats, MilitaryRank, CopyMapDamage, ZSLevel})
        EXPECT_NE(UnitHooks::OwnStateChanged().Find(property), nullptr) << "own state " << property;
    // Services chosen by the function number of an NPC.
    for (std::int32_t function : {24, 43, 44, 50, 51, 54})
        EXPECT_NE(UnitHooks::NpcService().Find(function), nullptr) << "NPC function " << function;
    // A separate registry, keyed by the NPC's id; an entry under a function number does not
    // satisfy it.
    for (std::int32_t npc : {101513, 101514, 101515, 103201})
        EXPECT_NE(UnitHooks::NpcServiceById().Find(npc), nullptr) << "NPC " << npc;
}

}  // namespace
