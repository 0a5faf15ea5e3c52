#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "platform/Vector.h"
#include "world/player/CimeliaType.h"
#include "world/units/UnitDistanceList.h"

namespace ProtoNetWorkMessage {
class gs2c_player_property;
}
class CarriageBase;

// What the player's own character and its data ask of the features above the world: each feature
// fills its points from its own file, so the player code includes none of them.
struct PlayerHooks {
    // The own escort carriage's id (0 for none); nothing while the escort has not started up.
    static Hooks::Hook<std::optional<std::int64_t>()>& OwnCarriageId();
    static Hooks::Hook<CarriageBase*(std::int64_t)>& FindCarriage();
    // Appends every live carriage but the own within the range, with its distance.
    static Hooks::Hook<void(UnitDistanceList*, Engine::Vector3, float)>& NearCarriages();

    static Hooks::Hook<bool()>& HaveTeam();
    static Hooks::Hook<bool(std::int64_t)>& IsTeammate();
    static Hooks::Hook<std::int64_t()>& OwnLeagueId();
    static Hooks::Hook<std::int32_t()>& LeagueDevote();
    static Hooks::Hook<void(std::int32_t)>& SetLeagueDevote();

    // The monsters the player is out to kill, unsorted: the running task's when auto-run runs a
    // kill task, otherwise those of every kill task under way.
    static Hooks::Hook<std::vector<std::int32_t>()>& TaskTargetMonsters();
    // A guide is running.
    static Hooks::Hook<bool()>& Guiding();

    // The death and its revive window.
    using Action = std::function<void()>;
    static Hooks::Hook<void(Action, Action, Action, const std::string&)>& OpenReviveWindow();
    static Hooks::Hook<void()>& CloseReviveWindow();
    static Hooks::Hook<std::int32_t()>& InPlaceRevivePrice();
    static Hooks::Hook<std::int32_t()>& ForcedRevivePrice();
    // The recharge window, coming back to the revive window when it closes.
    static Hooks::Hook<void()>& OpenRechargeForRevive();
    // A revive paid in gold: its name and its price.
    static Hooks::Hook<void(const std::string&, float)>& RevivePaid();
    // Who last killed the player in the contest field, as its activity holds it; none without the
    // activity.
    static Hooks::Hook<std::optional<std::string>()>& KungFuKillerName();
    // The system chat line of a kill.
    static Hooks::Hook<void(const std::string&)>& KillChatLine();

    // The money and property changes that features keep a copy of.
    static Hooks::Hook<void()>& ShoeMoneyChanged();
    // A treasure currency changed to the value.
    static Hooks::Hook<void(eCimeliaType, std::int32_t)>& TreasureMoneyChanged();
    static Hooks::Hook<void(std::int32_t)>& VipChanged();
    // The combat power rose: the new and the old value.
    static Hooks::Hook<void(std::int32_t, std::int32_t)>& FightingRose();
    // The combat power changed, either way, to the value.
    static Hooks::Hook<void(std::int32_t)>& FightingChanged();
    static Hooks::Hook<void(std::int32_t)>& AchievementPoints();
    // The full property record, in this order after the player's own data: the camp, the league,
    // then (after the wing value and login days) the talents, the treasures and the refining.
    using Property = ProtoNetWorkMessage::gs2c_player_property;
    static Hooks::Hook<void(const Property&)>& PropertyCamp();
    static Hooks::Hook<void(const Property&)>& PropertyLeague();
    static Hooks::Hook<void(const Property&)>& PropertyTalent();
    static Hooks::Hook<void(const Property&)>& PropertyTreasure();
    static Hooks::Hook<void(const Property&)>& PropertyRefine();
    // The worn achievement medal of the record (0: none), stored with the login days.
    static Hooks::Hook<void(std::int32_t)>& PropertyMedal();

    // The character window is open (the wing draws in front of it).
    static Hooks::Hook<bool()>& CharacterWindowOpen();
};
