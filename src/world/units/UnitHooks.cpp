/*
 * Holds the connection points through which unit code and other parts of the program call each
 * other without including one another. Each accessor owns one function-local static and returns it
 * by reference, so whoever installs a handler and whoever calls it reach the same object. The
 * static is built on the first call, which lets code that runs during static initialization use a
 * hook regardless of the order in which source files are initialized. That first construction is
 * thread-safe by the language; later use of the hook gets no locking from here.
 */
#include "world/units/UnitHooks.h"

Hooks::Hook<bool(Function_Type, bool)>& UnitHooks::IsFunctionOpen() {
    static Hooks::Hook<bool(Function_Type, bool)> point;
    return point;
}

Hooks::Hook<std::string(Function_Type)>& UnitHooks::FunctionLockText() {
    static Hooks::Hook<std::string(Function_Type)> point;
    return point;
}

// A table and not a single hook: handlers are told apart by an int32 key, and each takes one
// 64-bit value.
Hooks::HookTable<std::int32_t, void(std::int64_t)>& UnitHooks::OwnStateChanged() {
    static Hooks::HookTable<std::int32_t, void(std::int64_t)> point;
    return point;
}

Hooks::Hook<void()>& UnitHooks::OwnLevelChanging() {
    static Hooks::Hook<void()> point;
    return point;
}

Hooks::Hook<void(std::int32_t)>& UnitHooks::OwnLevelReached() {
    static Hooks::Hook<void(std::int32_t)> point;
    return point;
}

Hooks::Hook<void()>& UnitHooks::LevelApplied() {
    static Hooks::Hook<void()> point;
    return point;
}

Hooks::Hook<void(std::int32_t)>& UnitHooks::OwnCampChanged() {
    static Hooks::Hook<void(std::int32_t)> point;
    return point;
}

Hooks::Hook<void(std::int64_t, std::int32_t, std::int64_t)>& UnitHooks::OwnTeamStateChanged() {
    static Hooks::Hook<void(std::int64_t, std::int32_t, std::int64_t)> point;
    return point;
}

// Unlike the plain notices around it, this one returns a string to its caller.
Hooks::Hook<std::string(std::int64_t, bool)>& UnitHooks::LeagueChanged() {
    static Hooks::Hook<std::string(std::int64_t, bool)> point;
    return point;
}

Hooks::Hook<void()>& UnitHooks::StateFlagsArrived() {
    static Hooks::Hook<void()> point;
    return point;
}

Hooks::Hook<void(const std::shared_ptr<Item>&, const std::shared_ptr<Item>&)>& UnitHooks::PromptItem() {
    static Hooks::Hook<void(const std::shared_ptr<Item>&, const std::shared_ptr<Item>&)> point;
    return point;
}

Hooks::Hook<void(const std::shared_ptr<Item>&)>& UnitHooks::PromptSkillBook() {
    static Hooks::Hook<void(const std::shared_ptr<Item>&)> point;
    return point;
}

// The ids come back by value, so the caller may keep or change its list freely. This is a hook,
// not the map type of the same name in TeamMemberInfo.h.
Hooks::Hook<std::vector<std::int64_t>()>& UnitHooks::TeamMembers() {
    static Hooks::Hook<std::vector<std::int64_t>()> point;
    return point;
}

Hooks::Hook<std::int64_t()>& UnitHooks::TeamId() {
    static Hooks::Hook<std::int64_t()> point;
    return point;
}

// This hook and the next two have the same signature, yet each function has its own static, so a
// handler set on one is never reached through another.
Hooks::Hook<bool(std::int64_t)>& UnitHooks::InTeamRecord() {
    static Hooks::Hook<bool(std::int64_t)> point;
    return point;
}

Hooks::Hook<bool(std::int64_t)>& UnitHooks::InOwnGuild() {
    static Hooks::Hook<bool(std::int64_t)> point;
    return point;
}

Hooks::Hook<bool(std::int64_t)>& UnitHooks::IsEnemy() {
    static Hooks::Hook<bool(std::int64_t)> point;
    return point;
}

Hooks::Hook<void(std::int64_t, std::int32_t)>& UnitHooks::OwnHeroShown() {
    static Hooks::Hook<void(std::int64_t, std::int32_t)> point;
    return point;
}

Hooks::Hook<void(PlayerBase&)>& UnitHooks::ArenaOpponentShown() {
    static Hooks::Hook<void(PlayerBase&)> point;
    return point;
}

Hooks::Hook<bool()>& UnitHooks::CharacterWindowOpen() {
    static Hooks::Hook<bool()> point;
    return point;
}

Hooks::Hook<CarriageBase*(std::int64_t, const ProtoNetWorkMessage::gs2c_look_info_monster&,
                          const MonsterPropertyDef*)>&
UnitHooks::CreateCarriage() {
    static Hooks::Hook<CarriageBase*(std::int64_t, const ProtoNetWorkMessage::gs2c_look_info_monster&,
                                     const MonsterPropertyDef*)>
        point;
    return point;
}

// Gives a pointer to a const map: callers can look carriages up but cannot add or remove entries
// through it. Creating, deleting and clearing have hooks of their own.
Hooks::Hook<const UnitMap<CarriageBase>*()>& UnitHooks::Carriages() {
    static Hooks::Hook<const UnitMap<CarriageBase>*()> point;
    return point;
}

Hooks::Hook<bool(std::int64_t)>& UnitHooks::DeleteCarriage() {
    static Hooks::Hook<bool(std::int64_t)> point;
    return point;
}

Hooks::Hook<void()>& UnitHooks::ClearCarriages() {
    static Hooks::Hook<void()> point;
    return point;
}

// UINPCBind::FillKind calls this with the NPC's config id and hands the result to the head as its
// mark.
Hooks::Hook<std::int32_t(std::int32_t)>& UnitHooks::NpcTaskState() {
    static Hooks::Hook<std::int32_t(std::int32_t)> point;
    return point;
}

Hooks::Hook<bool(std::int32_t)>& UnitHooks::NpcHasTasks() {
    static Hooks::Hook<bool(std::int32_t)> point;
    return point;
}

// The optional keeps "no task" apart from every number, 0 included, so callers must test it before
// reading the value.
Hooks::Hook<std::optional<std::int32_t>(std::int32_t)>& UnitHooks::NpcGatherTask() {
    static Hooks::Hook<std::optional<std::int32_t>(std::int32_t)> point;
    return point;
}

// The follow-up action is taken by value, so the handler gets its own copy and can keep it after
// the call returns.
Hooks::Hook<void(std::int32_t, Engine::Vector3, std::function<void()>)>& UnitHooks::RouteThen() {
    static Hooks::Hook<void(std::int32_t, Engine::Vector3, std::function<void()>)> point;
    return point;
}

Hooks::Hook<void()>& UnitHooks::OpenNpcTalk() {
    static Hooks::Hook<void()> point;
    return point;
}

Hooks::Hook<void()>& UnitHooks::OpenNpcFunc() {
    static Hooks::Hook<void()> point;
    return point;
}

Hooks::HookTable<std::int32_t, void()>& UnitHooks::NpcService() {
    static Hooks::HookTable<std::int32_t, void()> point;
    return point;
}

// A separate table from NpcService although the type is the same: a key registered in one is not
// found in the other.
Hooks::HookTable<std::int32_t, void()>& UnitHooks::NpcServiceById() {
    static Hooks::HookTable<std::int32_t, void()> point;
    return point;
}

Hooks::Hook<void(std::int32_t)>& UnitHooks::NpcDailyTask() {
    static Hooks::Hook<void(std::int32_t)> point;
    return point;
}

Hooks::Hook<void(NPCTransport*)>& UnitHooks::TransportNear() {
    static Hooks::Hook<void(NPCTransport*)> point;
    return point;
}

// Takes the transport as const, unlike TransportNear, so a handler here can compare or read it but
// not change it.
Hooks::Hook<void(const NPCTransport*)>& UnitHooks::TransportLeft() {
    static Hooks::Hook<void(const NPCTransport*)> point;
    return point;
}

Hooks::Hook<void()>& UnitHooks::TaskJumpLanded() {
    static Hooks::Hook<void()> point;
    return point;
}
