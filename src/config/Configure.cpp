#include "config/Configure.h"

#include <condition_variable>
#include <exception>
#include <iterator>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "config/TableCatalogue.h"
#include "config/TableSizes.h"
#include "config/XmlResourceBinaryFile.h"
#include "core/GameServices.h"
#include "platform/Log.h"
#include "platform/Processors.h"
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
    if (bad.total > bad.shown.size()) {
        Engine::Log::Error("Configuration table sizes broken : " + name + " : " + std::to_string(bad.total) +
                           " lines in all, the first " + std::to_string(bad.shown.size()) + " shown");
        // The tables whose bytes go unchecked are named whatever their count: a flipped one among
        // them is found by its name, not lost in a count.
        if (!bad.undigested.empty()) {
            std::string tables;
            for (const std::string& table : bad.undigested)
                tables += (tables.empty() ? "" : ", ") + table;
            Engine::Log::Error("Configuration table sizes broken : " + name + " : " +
                               std::to_string(bad.undigested.size()) +
                               " tables have no digest, their bytes unchecked: " + tables);
        }
    }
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

// The tables' files read, and digested where the size list holds a digest to compare, on a thread
// of its own a few files ahead of the loads: the main thread parses one file while the next is read
// (from a cold disk, waited for) and digested. At most kAheadBytes wait, read and not yet loaded.
class FilesAhead {
public:
    static constexpr std::size_t kAheadBytes = std::size_t{16} << 20;

    struct File {
        std::optional<Engine::BulkBytes> bytes;  // none: not found as named (LoadFile then says why)
        std::optional<std::uint64_t> digest;
    };

    FilesAhead(std::vector<std::pair<std::string, bool>> files) : m_slots(files.size()) {
        // On one processor a thread ahead of the loads only takes turns with them: each file is
        // then read (and digested) where it is loaded.
        if (Engine::OneProcessorOnly()) {
            m_failed = true;
            return;
        }
        try {
            m_thread = std::thread([this, files = std::move(files)] { Run(files); });
        } catch (const std::system_error&) {
            // No thread to be had: each file is read where it is loaded.
            m_failed = true;
        }
    }
    ~FilesAhead() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    FilesAhead(const FilesAhead&) = delete;
    FilesAhead& operator=(const FilesAhead&) = delete;

    // The i-th file, once read; none when there is no thread.
    std::optional<File> Take(std::size_t i) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_failed || m_read > i; });
        if (i >= m_read)
            return std::nullopt;
        File file = std::move(m_slots[i]);
        if (file.bytes)
            m_waiting -= file.bytes->size();
        lock.unlock();
        m_changed.notify_all();
        return file;
    }

private:
    void Run(const std::vector<std::pair<std::string, bool>>& files) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stop || m_waiting < kAheadBytes; });
                if (m_stop)
                    return;
            }
            File file;
            try {
                file.bytes = Engine::Resources::LoadBulkExact(files[i].first);
                if (file.bytes && files[i].second)
                    file.digest = TableSizes::Digest(*file.bytes);
            } catch (const std::bad_alloc&) {
                file = File{};
            }
            {
                std::lock_guard lock(m_mutex);
                if (file.bytes)
                    m_waiting += file.bytes->size();
                m_slots[i] = std::move(file);
                m_read = i + 1;
            }
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<File> m_slots;
    std::size_t m_read = 0;     // files read, in order
    std::size_t m_waiting = 0;  // bytes read and not yet taken
    bool m_stop = false;
    bool m_failed = false;
    std::thread m_thread;
};

void LoadGuarded(const TableInfo& table, const std::string& path, const TableSizes::List* sizes,
                 std::optional<FilesAhead::File> file = std::nullopt) {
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
        if (file && file->bytes)
            table.instance().LoadRead(std::move(*file->bytes), file->digest);
        else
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
    // The files a table reads as they are named (an XML table finds its own) are read ahead.
    std::vector<const TableInfo*> tables;
    std::vector<std::pair<std::string, bool>> ahead;
    std::vector<std::size_t> aheadAt;
    for (const std::string_view name : names) {
        const TableInfo* table = TableCatalogue::Find(name);
        tables.push_back(table);
        aheadAt.push_back(ahead.size());
        if (!table || dynamic_cast<XmlResourceBinaryFile*>(&table->instance()))
            continue;
        const auto packed = sizes ? sizes->find(name) : TableSizes::List::const_iterator();
        ahead.emplace_back(path + std::string(name),
                           sizes && packed != sizes->end() && packed->second.digest);
    }
    FilesAhead files(std::move(ahead));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const TableInfo* table = tables[i];
        if (!table) {
            Engine::Log::Error("Configuration table unknown : " + std::string(names[i]));
            continue;
        }
        const bool read = !dynamic_cast<XmlResourceBinaryFile*>(&table->instance());
        LoadGuarded(*table, path, sizes ? &*sizes : nullptr, read ? files.Take(aheadAt[i]) : std::nullopt);
    }
}

namespace {
// The folder whose files were last asked for ahead.
std::string& AheadFor() {
    static std::string path;
    return path;
}
}  // namespace

void Configure::ReadAhead(const std::string& path) {
    AheadFor() = path;
    std::vector<std::string> files;
    files.reserve(std::size(kNativeTables) + std::size(kHotFixTables) + 1);
    files.push_back(path + std::string(TableSizes::kFileName));
    for (const std::string_view name : kNativeTables)
        files.push_back(path + std::string(name));
    for (const std::string_view name : kHotFixTables)
        files.push_back(path + std::string(name));
    Engine::Resources::ReadAhead(std::move(files));
}

void Configure::LoadConfigure(const std::string& path) {
    if (std::exchange(AheadFor(), std::string()) != path)
        ReadAhead(path);
    struct Reading {
        explicit Reading(const std::string& path) { Current() = SizesRead{path, ReadSizes(path)}; }
        ~Reading() { Current().reset(); }
    } reading(path);
    LoadTables(kNativeTables, path);
    if (const auto& call = GameServices::Get().callHotFixStatic)
        call("HotFix.HFConfigure", "LoadConfigure");
}
