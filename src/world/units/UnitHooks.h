#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FunctionType.h"
#include "core/Hooks.h"
#include "platform/Vector.h"
#include "world/units/UnitMap.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_monster;
}
class CarriageBase;
class Item;
class MonsterPropertyDef;
class NPCTransport;
class PlayerBase;

// The property numbers of a unit's state update.
namespace UnitProperty {
enum Kind : std::int32_t {
    Level = 2,
    Exp = 5,
    Hp = 6,
    Mp = 7,
    StateFlag = 9,
    Pk = 10,
    PkState = 15,
    HpMax = 16,
    MpMax = 17,
    VipLevel = 18,
    TotalTreasure = 19,
    Speed = 20,
    TitleId = 21,
    LeagueId = 22,
    CampID = 24,
    Honor = 25,
    Feats = 26,
    MilitaryRank = 27,
    WingId = 28,
    CopyMapDamage = 29,
    EquipStart = 30,
    LeagueFound = 31,
    LeagueDevote = 32,
    BloodJade = 33,
    Aegis = 34,
    Office = 35,
    DragonSpirit = 36,
    NormalEssence = 37,
    SuperiorEssence = 38,
    Credit = 39,
    WingView = 40,
    ZSLevel = 41,
    ZSExp = 42,
    // The enumeration names no value 43: the achievement points.
    ChengJiuPoint = 43,
    ShenQi = 44,
    LuckyVal = 45,
    m_lengue = 46,
};
}  // namespace UnitProperty

// What the units ask of the game's features, and what they tell them. The features fill these from
// their own files; an empty one does nothing and answers the empty value.
struct UnitHooks {
    // Whether a game function is open to the player; with `show` a locked one says why.
    static Hooks::Hook<bool(Function_Type, bool)>& IsFunctionOpen();
    // What a locked function says of why ("20级开启"), for a tab to write on itself; empty when open.
    static Hooks::Hook<std::string(Function_Type)>& FunctionLockText();

    // The own unit's state updates. By property: a feature keeping a copy of that state hears the
    // new value, where the update reaches it.
    static Hooks::HookTable<std::int32_t, void(std::int64_t)>& OwnStateChanged();
    // Before the own unit's new level is kept.
    static Hooks::Hook<void()>& OwnLevelChanging();
    // The own unit reached this level: the guides that open at a level.
    static Hooks::Hook<void(std::int32_t)>& OwnLevelReached();
    // A new level was applied to a unit, the own one or any other: the task book looks for a
    // branch task the player now qualifies for.
    static Hooks::Hook<void()>& LevelApplied();
    // The own unit changed camp, after the camp's own copy took it: the join-camp tasks move.
    static Hooks::Hook<void(std::int32_t)>& OwnCampChanged();
    // The own state update that the team's member record mirrors (level, hit points): id, property,
    // value.
    static Hooks::Hook<void(std::int64_t, std::int32_t, std::int64_t)>& OwnTeamStateChanged();
    // A unit's league changed (own: the player's): the league's name.
    static Hooks::Hook<std::string(std::int64_t, bool)>& LeagueChanged();
    // A unit's state flags arrived.
    static Hooks::Hook<void()>& StateFlagsArrived();
    // The prompts of a bag item that beats the worn one (worn, better) and of a usable skill book.
    static Hooks::Hook<void(const std::shared_ptr<Item>&, const std::shared_ptr<Item>&)>& PromptItem();
    static Hooks::Hook<void(const std::shared_ptr<Item>&)>& PromptSkillBook();

    // The own team and guild, the enemy list.
    static Hooks::Hook<std::vector<std::int64_t>()>& TeamMembers();
    static Hooks::Hook<std::int64_t()>& TeamId();
    // The team's own record holds the role (none before the team exists).
    static Hooks::Hook<bool(std::int64_t)>& InTeamRecord();
    static Hooks::Hook<bool(std::int64_t)>& InOwnGuild();
    static Hooks::Hook<bool(std::int64_t)>& IsEnemy();

    // The player's own hero came into view: unit id, hero row.
    static Hooks::Hook<void(std::int64_t, std::int32_t)>& OwnHeroShown();
    // Another player came into view on the arena map, where the client drives the mirror opponent.
    static Hooks::Hook<void(PlayerBase&)>& ArenaOpponentShown();
    // The character window is open (its models draw over the rest).
    static Hooks::Hook<bool()>& CharacterWindowOpen();

    // The escort carriages in view, kept with the escort.
    static Hooks::Hook<CarriageBase*(std::int64_t, const ProtoNetWorkMessage::gs2c_look_info_monster&,
                                     const MonsterPropertyDef*)>&
    CreateCarriage();
    // Null before the escort's first use.
    static Hooks::Hook<const UnitMap<CarriageBase>*()>& Carriages();
    static Hooks::Hook<bool(std::int64_t)>& DeleteCarriage();
    static Hooks::Hook<void()>& ClearCarriages();

    // The NPCs: the task mark of an NPC row, whether tasks wait at an NPC, the task to gather at one.
    static Hooks::Hook<std::int32_t(std::int32_t)>& NpcTaskState();
    static Hooks::Hook<bool(std::int32_t)>& NpcHasTasks();
    static Hooks::Hook<std::optional<std::int32_t>(std::int32_t)>& NpcGatherTask();
    // A walk to a point of a map, then the action.
    static Hooks::Hook<void(std::int32_t, Engine::Vector3, std::function<void()>)>& RouteThen();
    // The NPC's talk and service windows.
    static Hooks::Hook<void()>& OpenNpcTalk();
    static Hooks::Hook<void()>& OpenNpcFunc();
    // A service by the NPC's function number, and by the NPC's row for the NPCs of one service.
    static Hooks::HookTable<std::int32_t, void()>& NpcService();
    static Hooks::HookTable<std::int32_t, void()>& NpcServiceById();
    // The daily task NPC's click, after the walk has stopped: the NPC row.
    static Hooks::Hook<void(std::int32_t)>& NpcDailyTask();
    // The own unit stands by a transport NPC, idle; moved away from it.
    static Hooks::Hook<void(NPCTransport*)>& TransportNear();
    static Hooks::Hook<void(const NPCTransport*)>& TransportLeft();

    // The own unit's jump of a task walk has landed.
    static Hooks::Hook<void()>& TaskJumpLanded();
};
