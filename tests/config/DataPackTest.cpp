#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/CellSplit.h"
#include "config/Configure.h"
#include "config/DefaultSkillDefManager.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/NpcDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableCatalogue.h"
#include "config/TableHelper.h"
#include "config/TableSizes.h"
#include "config/XmlConfigMapData.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Singletons.h"
#include "platform/TestWorld.h"
#include "world/scene/SceneGroup.h"

namespace {

const std::filesystem::path kPacked = std::filesystem::path(ORRIN_BINARY_DIR) / "resources";

// The sample data pack as the build packs it: the client's start-up reads it whole.
class DataPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(kPacked / "ConfigFiles")) << "the data pack is not built";
        Engine::Paths::SetResourceRoot(kPacked);
    }

    Engine::TestWorld world;
};

TEST_F(DataPackTest, StartUpLoadReadsEveryTableWithoutAFault) {
    for (const TableInfo& table : TableCatalogue::All())
        EXPECT_TRUE(std::filesystem::is_regular_file(kPacked / "ConfigFiles" / std::string(table.name)))
            << table.name;

    Configure::LoadConfigure("ConfigFiles/");
    Configure::LoadTables(Configure::HotFixTables(), "ConfigFiles/");
    SceneGroupInstance::instance().LoadFile("Xml/");
    EXPECT_FALSE(Engine::Log::Contains("Configuration table")) << "a table is missing or broken";

    // What the first windows and the world entry read.
    ASSERT_NE(LanguageManager::instance().GetValueById(10035), nullptr);
    // A level text: the tower's boss level and every level display format it.
    EXPECT_NE(LanguageManager::instance().GetValueById(10035)->find("{0}"), std::string::npos);
    const GlobalVariableDef* global = GlobalVariableDefManagerInstance::instance().GetDataByID(1);
    ASSERT_NE(global, nullptr);
    EXPECT_GT(global->m_maxLevel, 0);
    EXPECT_NE(VipDefManagerInstance::instance().GetDataByID(0), nullptr);
    EXPECT_NE(ConstDefineDefManagerInstance::instance().GetDataByID(62), nullptr);
    for (int career = 1; career <= 3; ++career) {
        SCOPED_TRACE(career);
        const DefaultSkillDef* defaults = DefaultSkillDefManagerInstance::instance().GetDataByID(career);
        ASSERT_NE(defaults, nullptr);
        const std::string first = defaults->m_actively.substr(0, defaults->m_actively.find(';'));
        EXPECT_NE(SkillDefManagerInstance::instance().GetDataByID(std::stoi(first)), nullptr);
    }

    EXPECT_FALSE(MusicDefManagerInstance::instance().data().empty());

    // The guide's goal list flies the player to its compose and black-hall NPCs: each stands at a
    // place of whole map,x,y,z numbers, as the flight reads it.
    const GuidegoalDef* goals = GuidegoalDefManagerInstance::instance().GetDataByID(1);
    ASSERT_NE(goals, nullptr);
    const std::string cell = goals->m_mapnpcid.str();
    for (std::string_view entry : SplitCell(cell, ';')) {
        const std::vector<std::string_view> parts = SplitCell(entry, ',');
        if (parts[0] != "3" && parts[0] != "4")
            continue;
        std::int32_t npcId = 0;
        ASSERT_TRUE(parts.size() > 1 && TableHelper::TryParseInt32(parts[1], npcId)) << entry;
        const NpcDef* npc = NpcDefManagerInstance::instance().GetDataByID(npcId);
        ASSERT_NE(npc, nullptr) << entry;
        const std::string des = npc->m_des.str();
        const std::vector<std::string_view> place = SplitCell(des, ',');
        std::int32_t n = 0;
        EXPECT_TRUE(place.size() == 4 &&
                    std::all_of(place.begin(), place.end(),
                                [&](std::string_view v) { return TableHelper::TryParseInt32(v, n); }))
            << entry << ": " << des;
    }

    // Every map of the scene list has its table row and its placements; the NPCs
    // and portals it places exist in their tables.
    const auto maps = SceneGroupInstance::instance().GetSceneMapList();
    ASSERT_GE(maps.size(), 2u);
    for (const std::string& id : maps) {
        SCOPED_TRACE(id);
        const MapDef* map = MapDefManagerInstance::instance().GetDataByID(std::stoi(id));
        ASSERT_NE(map, nullptr);
        // The world map reads a map's level range as "min-max级": a shown maximum below the
        // minimum reads as "1-0级".
        if (map->m_minLevel > 0)
            EXPECT_GE(map->m_maxshowLevel, map->m_minLevel);
        if (map->m_minZhuansheng > 0)
            EXPECT_GE(map->m_maxshowZhuansheng, map->m_minZhuansheng);
        const XmlConfigMap* config = XmlConfigMapDataInstance::instance().GetMapXml(id);
        ASSERT_NE(config->Get<NpcXmlConfig>(), nullptr);
        for (const auto& [npcId, npc] : config->Get<NpcXmlConfig>()->Data()) {
            const NpcDef* row = NpcDefManagerInstance::instance().GetDataByID(npcId);
            ASSERT_NE(row, nullptr) << npcId;
            EXPECT_EQ(row->m_map, map->m_id);
        }
        ASSERT_NE(config->Get<PortalXmlConfig>(), nullptr);
        for (const auto& [portalId, portal] : config->Get<PortalXmlConfig>()->m_data) {
            const TransdoorsDef* door = TransdoorsDefManagerInstance::instance().GetDataByID(portalId);
            ASSERT_NE(door, nullptr) << portalId;
            EXPECT_EQ(door->m_srcMapId, map->m_id);
            EXPECT_NE(MapDefManagerInstance::instance().GetDataByID(door->m_desMapId), nullptr);
        }
    }
}

// The table files carry no count of their own: a file cut at a row boundary reads as a whole,
// shorter table, and an emptied one as a table shipped empty. Each sample table that ships rows,
// cut to half its bytes, emptied or with eight bits flipped, is named in the log; the rest of the pack
// loads without a line.
TEST_F(DataPackTest, EverySampleTableCutInHalfEmptiedOrFlipped_IsNamedInTheLog) {
    namespace fs = std::filesystem;
    const fs::path folder = world.resources() / "ConfigFiles";
    fs::copy(kPacked / "ConfigFiles", folder, fs::copy_options::recursive);
    Engine::Paths::SetResourceRoot(world.resources());
    std::ostringstream listText;
    listText << std::ifstream(folder / std::string(TableSizes::kFileName), std::ios::binary).rdbuf();
    const TableSizes::List sizes = TableSizes::Read(listText.str());
    ASSERT_EQ(sizes.size(), TableCatalogue::All().size());

    const auto load = [](std::string_view name) {
        Engine::ResetSingletons();  // the language store is not cleared by a load
        Engine::Log::Clear();
        const std::string_view names[] = {name};
        Configure::LoadTables(names, "ConfigFiles/");
    };
    std::size_t withRows = 0;
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        const fs::path file = folder / name;
        std::ostringstream whole;
        whole << std::ifstream(file, std::ios::binary).rdbuf();
        ASSERT_EQ(whole.str().size(), size.bytes);
        load(name);
        EXPECT_FALSE(Engine::Log::Contains("Configuration table"));
        if (size.rows == 0)
            continue;
        ++withRows;
        for (const std::size_t keep : {size.bytes / 2, std::size_t{0}}) {
            SCOPED_TRACE(keep);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.str().substr(0, keep);
            load(name);
            EXPECT_EQ(Engine::Log::Count("Configuration table", Engine::LogSeverity::Error), 1u);
            EXPECT_TRUE(Engine::Log::Contains(" : ConfigFiles/" + name + " "));
        }
        // Eight bits flipped through the file, its length and rows kept: the digest names it.
        ASSERT_TRUE(size.digest.has_value()) << "the packer digests every file";
        std::string flipped = whole.str();
        for (std::size_t k = 0; k < 8; ++k)
            flipped[flipped.size() * (2 * k + 1) / 16] ^= static_cast<char>(1 << k);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << flipped;
        load(name);
        EXPECT_GE(Engine::Log::Count("Configuration table", Engine::LogSeverity::Error), 1u)
            << "8 bits flipped";
        EXPECT_TRUE(Engine::Log::Contains("ConfigFiles/" + name));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.str();
    }
    EXPECT_GE(withRows, 100u);

    // An emptied language table at the start names the table, and only it.
    std::ofstream(folder / "LanguageDef", std::ios::binary | std::ios::trunc);
    Engine::ResetSingletons();
    Engine::Log::Clear();
    Configure::LoadConfigure("ConfigFiles/");
    EXPECT_EQ(Engine::Log::Count("Configuration table"), 1u);
    EXPECT_EQ(
        Engine::Log::Count("Configuration table damaged : ConfigFiles/LanguageDef : 0 bytes and 0 rows, "
                           "packed with " +
                               std::to_string(sizes.at("LanguageDef").bytes) + " bytes",
                           Engine::LogSeverity::Error),
        1u);
}

// A level asks more experience than the one before it, at full and at the easy rate: a row that
// asks less would fill the bar at once and raise the next level from a near-empty one.
TEST_F(DataPackTest, EveryLevelAsksMoreExperienceThanTheOneBefore) {
    Configure::LoadConfigure("ConfigFiles/");
    const auto& rows = PlayerExpDefManagerInstance::instance().data();
    ASSERT_GE(rows.size(), 2u);
    const PlayerExpDef* before = nullptr;
    for (std::int32_t level = 1;
         const PlayerExpDef* row = PlayerExpDefManagerInstance::instance().GetDataByID(level); ++level) {
        SCOPED_TRACE(level);
        const long long exp = std::stoll(row->m_exp.str());
        if (before) {
            const long long last = std::stoll(before->m_exp.str());
            EXPECT_GT(exp, last);
            EXPECT_GT(row->m_easyExp, before->m_easyExp);
            EXPECT_GE(row->m_offlineExp, before->m_offlineExp);
        }
        before = row;
    }
    EXPECT_EQ(before,
              PlayerExpDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(rows.size())))
        << "the levels run from 1 without a gap";
}

TEST_F(DataPackTest, SettingsNameTheLocalServerListAndTheDefaultChannel) {
    ASSERT_TRUE(Engine::Settings::LoadFile(kPacked / Engine::Settings::kFileName));
    EXPECT_EQ(Engine::Settings::GetInt("default_platform_id"), 100);
    EXPECT_EQ(Engine::Settings::GetString("worldInfoDev").rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(Engine::Settings::GetString("version"), "1.0.0");
}

}  // namespace
