#include "config/Configure.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "config/TableCatalogue.h"
#include "config/TableSizes.h"
#include "core/GameServices.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

constexpr std::string_view kNativeTables[] = {
    "Arena_robotDef",
    "ArenaDef",
    "AuctionDef",
    "ArtifactDef",
    "BoxDef",
    "BuffDef",
    "CallBossDef",
    "CampDef",
    "Change_targetDef",
    "Copy_infoDef",
    "Daily_goalDef",
    "DefaultSkillDef",
    "Discount_shopDef",
    "DonationDef",
    "DreamlandDef",
    "Equip_starDef",
    "EquipattributeDef",
    "EquipmentDef",
    "Equip_boxDef",
    "Equip_rand_prop_goldDef",
    "Equip_rand_propDef",
    "FirstPayPrizeDef",
    "GiftDef",
    "GlobalVariableDef",
    "Gold_stoneDef",
    "GuideDef",
    "Honor_killDef",
    "IllwealthactiveDef",
    "IntegralturntableDef",
    "ItemDef",
    "ItemTransferDef",
    "KeywordDef",
    "Kilo_towerDef",
    "LanguageDef",
    "LeagueDef",
    "Liveness_awardDef",
    "LuckupgradeDef",
    "MakeStrongDef",
    "MapDef",
    "MapconfigDef",
    "MedalDef",
    "Military_rankDef",
    "MonsterPropertyDef",
    "MonsterdropDef",
    "MusicDef",
    "NpcDef",
    "OfflineExpDef",
    "OnlineActivityDef",
    "PayDef",
    "PetDef",
    "PkDef",
    "PlayerExpDef",
    "PlayerPropertyDef",
    "RecastDef",
    "SandcastleDef",
    "Score_shopDef",
    "ShabakeDef",
    "ShopDef",
    "SignInActivityDef",
    "SkillDef",
    "SpriteDef",
    "StoneDef",
    "Strength_costDef",
    "System_stringDef",
    "TaskDef",
    "TitleDef",
    "TransdoorsDef",
    "TrapDef",
    "UnlockDef",
    "VipDef",
    "WingDef",
    "WorldBossDef",
    "XilianDef",
    "GuildTaskRewardDef",
    "ServerCompetitionDef",
    "Daily_rechargeDef",
    "Special_bundleDef",
    "ConstDefineDef",
    "DigDef",
    "Convoy_rewardDef",
    "CimeliaDef",
    "Soul_bonusDef",
    "Soul_infoDef",
    "Soul_unlockDef",
    "SupplementDef",
    "DailyTask_QuickCompleteDef",
    "DailyTask_RewardDef",
    "AchievementChapterDef",
    "AchievementTargetDef",
    "SpecialRingDef",
    "TransmigrateDef",
    "TurnintogoldDef",
    "HeroDef",
    "WorshipDef",
    "BossHomeShowDef",
    "EquipCollectionDef",
    "Wing_viewDef",
    "LuckdrawshowDef",
    "RoleCreateNameDef",
    "ZhuanshengAttDef",
    "ZhuanshengExpDef",
    "Daily_taskDef",
    "WorldBossoldDef",
    "TeamTargetDef",
    "StrengthStar_costDef",
    "MapiconConfigureDef",
    "EcomposeDef",
    "Equip_composeDef",
    "ForecastRewardDef",
    "Guild_purgatoryDef",
    "Guild_purgatory_special_awardDef",
    "Guild_purgatory_infoDef",
    "AchievementDef",
    "HonourDef",
    "GuidegoalDef",
    "FobiddenWordDef",
    "EliteChallengeDef",
    "Server_shopDef",
    "Privilege_cardDef",
    "WarSoulDef",
    "Hunt_bossDef",
    "ServerRankingsDef",
    "Open_server_bossDef",
    "League_pvpDef",
    "TalentDef",
    "GodCastDef",
    "FourPowerDef",
    "FourPowerUnLockDef",
    "TalentBossDef",
    "WeaponSoulTaskDef",
    "WeaponSoulDef",
    "MagicalWeaponDef",
    "MagicalWeaponChallengeDef",
    "MagicalWeaponComboDef",
    "DragonAttributeDef",
    "DragonBallComboDef",
    "DragonSkillDef",
    "WingEquipmentDef",
    "WingEquipmentComboDef",
    "WingEquipmentStrengthDef",
    "BaEquipComposeDef",
    "BaEquipmentDef",
    "BaEquipmentComboDef",
    "BaRoadDef",
    "BreakTheSkyDef",
    "GodRefineDef",
    "FashionComboDef",
    "NewFashionDef",
    "MateriaCopyOpenDaysDef",
    "SbkEquipmentDef",
    "SbkEquipmentComboDef",
    "SamsaraDef",
    "SamsaraEquipmentDef",
    "SamsaraEquipmentComboDef",
    "SamsaraSecretDef",
    "SixSamsaraDef",
    "GhostComboDef",
    "GhostDemonsDef",
    "GhostEquipmentDef",
    "GhostStrengthenDef",
    "PrevueDef",
};
static_assert(std::size(kNativeTables) == 161);

constexpr std::string_view kHotFixTables[] = {
    "ActivityDef", "ActivityPrizeDef",    "FashionDef",     "GhostMonsterDef",
    "HuanjingDef", "ItemInfo1Def",        "People_bossDef", "PlayerdropDef",
    "PrayDef",     "Ten_link_pumpingDef", "VersionDef",     "WarriortestDef",
};
static_assert(std::size(kHotFixTables) == 12);

// At most this many names of entries that match no table are logged, with their total.
constexpr std::size_t kUnknownShown = 5;

// What the packer wrote of each table file; none when the folder has no list, which is told. A
// damaged list is told in a few lines, whatever its size.
std::optional<TableSizes::List> ReadSizes(const std::string& path) {
    const std::string name = path + std::string(TableSizes::kFileName);
    const auto text = Engine::Resources::LoadText(name);
    if (!text) {
        Engine::Log::Error("Configuration table sizes not found : " + name + " (the tables are not checked)");
        return std::nullopt;
    }
    TableSizes::BadLines bad;
    auto sizes = TableSizes::Read(*text, &bad);
    for (const std::string& line : bad.shown)
        Engine::Log::Error("Configuration table sizes broken : " + name + " " + line);
    if (bad.total > bad.shown.size())
        Engine::Log::Error("Configuration table sizes broken : " + name + " : " + std::to_string(bad.total) +
                           " lines in all, the first " + std::to_string(bad.shown.size()) + " shown");
    std::size_t unknown = 0;
    std::string names;
    for (const auto& [table, size] : sizes) {
        if (TableCatalogue::Find(table))
            continue;
        if (++unknown <= kUnknownShown)
            names += (unknown > 1 ? ", " : "") + table.substr(0, TableSizes::BadLines::kCut);
    }
    if (unknown > 0)
        Engine::Log::Error("Configuration table sizes name no table : " + name + " : " +
                           std::to_string(unknown) + (unknown == 1 ? " entry: " : " entries: ") + names +
                           (unknown > kUnknownShown ? ", …" : ""));
    return sizes;
}

// The list read for the start-up load in progress: the native tables and the hot-update module's
// share one reading.
struct SizesRead {
    std::string path;
    std::optional<TableSizes::List> sizes;
};
std::optional<SizesRead>& Current() {
    static std::optional<SizesRead> current;
    return current;
}

// A file cut at a row boundary, or emptied, reads as a whole table with fewer rows: only its
// length and rows against the packer's tell it; a changed byte only the digest. A table packed
// empty may be empty. A damaged table keeps what it read: the game goes on with it, told.
void CheckSize(const TableInfo& table, const std::string& path, const TableSizes::List& sizes) {
    const auto read = table.instance().TakeFileRead();
    if (!read)  // missing or broken, and told so
        return;
    const std::string name = path + std::string(table.name);
    const auto packed = sizes.find(table.name);
    if (packed == sizes.end()) {
        Engine::Log::Error("Configuration table not in the size list : " + name);
        return;
    }
    if (read->bytes != packed->second.bytes || read->rows != packed->second.rows) {
        Engine::Log::Error("Configuration table damaged : " + name + " : " + std::to_string(read->bytes) +
                           " bytes and " + std::to_string(read->rows) + " rows, packed with " +
                           std::to_string(packed->second.bytes) + " bytes and " +
                           std::to_string(packed->second.rows) + " rows");
        return;
    }
    if (packed->second.digest && read->digest != packed->second.digest)
        Engine::Log::Error("Configuration table damaged : " + name +
                           " : its bytes differ from the packed ones (digest); its rows are loaded as read");
}

void LoadGuarded(const TableInfo& table, const std::string& path, const TableSizes::List* sizes) {
    table.instance().TakeFileRead();  // what an earlier load read
    // A broken file raised out of the init step would be retried every frame and start-up would
    // never get past it: it is logged (past the log switches, like a missing table) and the rest
    // of the tables still load.
    if (sizes)
        if (const auto packed = sizes->find(table.name); packed != sizes->end()) {
            table.instance().ExpectRows(packed->second.rows);
            // Digested only where there is a digest to compare it with.
            if (packed->second.digest)
                table.instance().ExpectDigest();
        }
    try {
        table.instance().LoadFile(path);
    } catch (const TableReadError& e) {
        Engine::Log::Error("Configuration table broken : " + path + std::string(table.name) + " at byte " +
                           std::to_string(e.rowOffset()) + " : " + e.detail());
    } catch (const std::exception& e) {
        Engine::Log::Error("Configuration table broken : " + path + std::string(table.name) + " : " +
                           e.what());
    }
    if (sizes)
        CheckSize(table, path, *sizes);
}

}  // namespace

std::span<const std::string_view> Configure::NativeTables() {
    return kNativeTables;
}
std::span<const std::string_view> Configure::HotFixTables() {
    return kHotFixTables;
}

void Configure::LoadTables(std::span<const std::string_view> names, const std::string& path) {
    std::optional<TableSizes::List> own;
    const std::optional<TableSizes::List>* sizesAt = &own;
    if (const auto& current = Current(); current && current->path == path)
        sizesAt = &current->sizes;
    else
        own = ReadSizes(path);
    const auto& sizes = *sizesAt;
    for (const std::string_view name : names) {
        const TableInfo* table = TableCatalogue::Find(name);
        if (!table) {
            Engine::Log::Error("Configuration table unknown : " + std::string(name));
            continue;
        }
        LoadGuarded(*table, path, sizes ? &*sizes : nullptr);
    }
}

void Configure::LoadConfigure(const std::string& path) {
    struct Reading {
        explicit Reading(const std::string& path) { Current() = SizesRead{path, ReadSizes(path)}; }
        ~Reading() { Current().reset(); }
    } reading(path);
    LoadTables(kNativeTables, path);
    if (const auto& call = GameServices::Get().callHotFixStatic)
        call("HotFix.HFConfigure", "LoadConfigure");
}
