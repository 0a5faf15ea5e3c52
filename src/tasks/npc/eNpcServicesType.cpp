/*
 * Converts NPC services to text and back through one table of names, falling back to decimal
 * numbers for values the table lacks. Both directions scan the same table, so a new service needs
 * just one row here to be written and read by name.
 */
#include "tasks/npc/eNpcServicesType.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

using S = eNpcServicesType;

// The size has to follow the rows. Too many rows do not compile; too few leave entries of NONE
// with an empty name, and an empty text would then parse as NONE.
constexpr std::array<std::pair<S, std::string_view>, 43> kNames{{
    {S::NONE, "NONE"},
    {S::Npc_Transfer, "Npc_Transfer"},
    {S::Npc_Accessories, "Npc_Accessories"},
    {S::Npc_Gather, "Npc_Gather"},
    {S::Npc_JoinCopy, "Npc_JoinCopy"},
    {S::Npc_Intensify, "Npc_Intensify"},
    {S::Npc_Compound, "Npc_Compound"},
    {S::Npc_Inlay, "Npc_Inlay"},
    {S::Npc_Weapon, "Npc_Weapon"},
    {S::Npc_Equip, "Npc_Equip"},
    {S::Npc_Drug, "Npc_Drug"},
    {S::Npc_Book, "Npc_Book"},
    {S::Npc_Baptize, "Npc_Baptize"},
    {S::Npc_RankingList, "Npc_RankingList"},
    {S::Npc_Auction, "Npc_Auction"},
    {S::Npc_Carriage, "Npc_Carriage"},
    {S::Npc_Transport, "Npc_Transport"},
    {S::Npc_Transmigration, "Npc_Transmigration"},
    {S::Npc_SabacWorship, "Npc_SabacWorship"},
    {S::Npc_DailyTask, "Npc_DailyTask"},
    {S::Npc_TaskTransfer, "Npc_TaskTransfer"},
    {S::Npc_BossHome, "Npc_BossHome"},
    {S::Npc_UnknownPlace, "Npc_UnknownPlace"},
    {S::Npc_DreamLand, "Npc_DreamLand"},
    {S::Npc_Maya, "Npc_Maya"},
    {S::Npc_BirthHome, "Npc_BirthHome"},
    {S::Npc_Mat, "Npc_Mat"},
    {S::Npc_NewTransport, "Npc_NewTransport"},
    {S::Npc_Guard, "Npc_Guard"},
    {S::Npc_EquipCompose, "Npc_EquipCompose"},
    {S::Npc_BraveTrails, "Npc_BraveTrails"},
    {S::Npc_BountyHunter, "Npc_BountyHunter"},
    {S::Npc_WarOfGlory, "Npc_WarOfGlory"},
    {S::Npc_MonsterSiege, "Npc_MonsterSiege"},
    {S::Npc_DragonFam, "Npc_DragonFam"},
    {S::Npc_PalaceSpring, "Npc_PalaceSpring"},
    {S::Npc_EndLessPurgatory, "Npc_EndLessPurgatory"},
    {S::Npc_ResolveBack, "Npc_ResolveBack"},
    {S::Npc_ActionShop, "Npc_ActionShop"},
    {S::NPc_ConsumeType, "NPc_ConsumeType"},
    {S::NPc_GuildBoss, "NPc_GuildBoss"},
    {S::NPc_GuildPVP, "NPc_GuildPVP"},
    {S::NPc_Kill_EliteMonster, "NPc_Kill_EliteMonster"},
}};

}  // namespace

std::string ToString(eNpcServicesType service) {
    for (const auto& [value, name] : kNames)
        if (value == service)
            return std::string(name);
    // Value 28 gives Npc_Carriage, while 6, which has no row, gives "6".
    return std::to_string(static_cast<int>(service));
}

std::optional<eNpcServicesType> ParseNpcService(std::string_view text) {
    // Names must match exactly, including case and the NPc_ spelling of some rows.
    for (const auto& [value, name] : kNames)
        if (name == text)
            return value;
    int number = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number from 0 to 255, the range of the underlying type; without the
    // limit, 256 would wrap to 0 in the cast. So "28" gives Npc_Carriage, while "28x", "-1" and an
    // empty text give none.
    if (ec != std::errc() || end != text.data() + text.size() || number < 0 || number > 255)
        return std::nullopt;
    // The value need not have a name: "6" is accepted, and ToString writes it back as "6".
    return static_cast<eNpcServicesType>(number);
}
