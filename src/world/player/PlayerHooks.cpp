/*
 * Keeps the connection points through which the player code asks features above it for answers or
 * tells them of changes. Each accessor holds one function-local static and returns a reference to
 * it, so the side that fills a point and the side that calls it meet at the same object. The
 * static is built on the first call, so it exists whichever source file asks first, even during
 * static initialisation. Nothing is filled or called here.
 */
#include "world/player/PlayerHooks.h"

// A filled optional does not mean there is a carriage: it may hold 0. Callers have to test both
// the optional and the id inside it.
Hooks::Hook<std::optional<std::int64_t>()>& PlayerHooks::OwnCarriageId() {
    static Hooks::Hook<std::optional<std::int64_t>()> hook;
    return hook;
}

Hooks::Hook<CarriageBase*(std::int64_t)>& PlayerHooks::FindCarriage() {
    static Hooks::Hook<CarriageBase*(std::int64_t)> hook;
    return hook;
}

// The hook returns void, so the results travel back through the list the caller passes in, behind
// whatever that list already holds.
Hooks::Hook<void(UnitDistanceList*, Engine::Vector3, float)>& PlayerHooks::NearCarriages() {
    static Hooks::Hook<void(UnitDistanceList*, Engine::Vector3, float)> hook;
    return hook;
}

Hooks::Hook<bool()>& PlayerHooks::HaveTeam() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

Hooks::Hook<bool(std::int64_t)>& PlayerHooks::IsTeammate() {
    static Hooks::Hook<bool(std::int64_t)> hook;
    return hook;
}

Hooks::Hook<std::int64_t()>& PlayerHooks::OwnLeagueId() {
    static Hooks::Hook<std::int64_t()> hook;
    return hook;
}

Hooks::Hook<std::int32_t()>& PlayerHooks::LeagueDevote() {
    static Hooks::Hook<std::int32_t()> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t)>& PlayerHooks::SetLeagueDevote() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

Hooks::Hook<std::vector<std::int32_t>()>& PlayerHooks::TaskTargetMonsters() {
    static Hooks::Hook<std::vector<std::int32_t>()> hook;
    return hook;
}

Hooks::Hook<bool()>& PlayerHooks::Guiding() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

// The three actions are passed by value, so the window can keep them after the caller has
// returned. The text is a reference and must be copied if it is needed later. As the actions share
// one type, swapping two of them still compiles.
Hooks::Hook<void(PlayerHooks::Action, PlayerHooks::Action, PlayerHooks::Action, const std::string&)>&
PlayerHooks::OpenReviveWindow() {
    static Hooks::Hook<void(PlayerHooks::Action, PlayerHooks::Action, PlayerHooks::Action,
                            const std::string&)>
        hook;
    return hook;
}

Hooks::Hook<void()>& PlayerHooks::CloseReviveWindow() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<std::int32_t()>& PlayerHooks::InPlaceRevivePrice() {
    static Hooks::Hook<std::int32_t()> hook;
    return hook;
}

// Has the same signature as the in-place price but its own static, so filling one leaves the other
// as it was.
Hooks::Hook<std::int32_t()>& PlayerHooks::ForcedRevivePrice() {
    static Hooks::Hook<std::int32_t()> hook;
    return hook;
}

Hooks::Hook<void()>& PlayerHooks::OpenRechargeForRevive() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(const std::string&, float)>& PlayerHooks::RevivePaid() {
    static Hooks::Hook<void(const std::string&, float)> hook;
    return hook;
}

Hooks::Hook<std::optional<std::string>()>& PlayerHooks::KungFuKillerName() {
    static Hooks::Hook<std::optional<std::string>()> hook;
    return hook;
}

Hooks::Hook<void(const std::string&)>& PlayerHooks::KillChatLine() {
    static Hooks::Hook<void(const std::string&)> hook;
    return hook;
}

Hooks::Hook<void()>& PlayerHooks::ShoeMoneyChanged() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(eCimeliaType, std::int32_t)>& PlayerHooks::TreasureMoneyChanged() {
    static Hooks::Hook<void(eCimeliaType, std::int32_t)> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t)>& PlayerHooks::VipChanged() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

// Both values have the same type, so their order matters: a rise from 900 to 1000 is passed as
// (1000, 900).
Hooks::Hook<void(std::int32_t, std::int32_t)>& PlayerHooks::FightingRose() {
    static Hooks::Hook<void(std::int32_t, std::int32_t)> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t)>& PlayerHooks::FightingChanged() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

Hooks::Hook<void(std::int32_t)>& PlayerHooks::AchievementPoints() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

// The record is passed by reference and belongs to the message being handled, so a feature that
// needs it later must copy what it wants. A forward declaration of the type is enough here.
Hooks::Hook<void(const PlayerHooks::Property&)>& PlayerHooks::PropertyCamp() {
    static Hooks::Hook<void(const PlayerHooks::Property&)> hook;
    return hook;
}

Hooks::Hook<void(const PlayerHooks::Property&)>& PlayerHooks::PropertyLeague() {
    static Hooks::Hook<void(const PlayerHooks::Property&)> hook;
    return hook;
}

Hooks::Hook<void(const PlayerHooks::Property&)>& PlayerHooks::PropertyTalent() {
    static Hooks::Hook<void(const PlayerHooks::Property&)> hook;
    return hook;
}

Hooks::Hook<void(const PlayerHooks::Property&)>& PlayerHooks::PropertyTreasure() {
    static Hooks::Hook<void(const PlayerHooks::Property&)> hook;
    return hook;
}

Hooks::Hook<void(const PlayerHooks::Property&)>& PlayerHooks::PropertyRefine() {
    static Hooks::Hook<void(const PlayerHooks::Property&)> hook;
    return hook;
}

// Takes just the medal id instead of the record, and is called between the league and the talent
// hooks.
Hooks::Hook<void(std::int32_t)>& PlayerHooks::PropertyMedal() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

Hooks::Hook<bool()>& PlayerHooks::CharacterWindowOpen() {
    static Hooks::Hook<bool()> hook;
    return hook;
}
