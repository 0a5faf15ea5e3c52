#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The NPC services named in an NPC row's function cell. Values without a name here read as
// their number, as the enumeration's own text would.
enum class eNpcServicesType : std::uint8_t {
    NONE = 0,
    Npc_Transfer = 1,
    Npc_Accessories = 2,
    Npc_Gather = 3,
    Npc_JoinCopy = 4,
    Npc_Intensify = 5,
    Npc_Compound = 7,
    Npc_Inlay = 8,
    Npc_Weapon = 9,
    Npc_Equip = 10,
    Npc_Drug = 12,
    Npc_Book = 13,
    Npc_Baptize = 22,
    Npc_RankingList = 23,
    Npc_Auction = 24,
    Npc_Carriage = 28,
    Npc_Transport = 29,
    Npc_Transmigration = 30,
    Npc_SabacWorship = 31,
    Npc_DailyTask = 33,
    Npc_TaskTransfer = 34,
    Npc_BossHome = 35,
    Npc_UnknownPlace = 36,
    Npc_DreamLand = 37,
    Npc_Maya = 38,
    Npc_BirthHome = 39,
    Npc_Mat = 40,
    Npc_NewTransport = 41,
    Npc_Guard = 42,
    Npc_EquipCompose = 43,
    Npc_BraveTrails = 44,
    Npc_BountyHunter = 45,
    Npc_WarOfGlory = 46,
    Npc_MonsterSiege = 47,
    Npc_DragonFam = 48,
    Npc_PalaceSpring = 49,
    Npc_EndLessPurgatory = 50,
    Npc_ResolveBack = 51,
    Npc_ActionShop = 54,
    NPc_ConsumeType = 55,
    NPc_GuildBoss = 56,
    NPc_GuildPVP = 57,
    NPc_Kill_EliteMonster = 58,
};

// The enumeration's text of a service: its name, or its number when it has none.
std::string ToString(eNpcServicesType service);
// The service a text names (a name or a number), none when it names none.
std::optional<eNpcServicesType> ParseNpcService(std::string_view text);
