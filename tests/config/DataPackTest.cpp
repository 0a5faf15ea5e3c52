#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/Configure.h"
#include "config/DefaultSkillDefManager.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/NpcDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableCatalogue.h"
#include "config/XmlConfigMapData.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/PaymentShops.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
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

    // Every map of the scene list has its table row and its placements; the NPCs
    // and portals it places exist in their tables.
    const auto maps = SceneGroupInstance::instance().GetSceneMapList();
    ASSERT_GE(maps.size(), 2u);
    for (const std::string& id : maps) {
        SCOPED_TRACE(id);
        const MapDef* map = MapDefManagerInstance::instance().GetDataByID(std::stoi(id));
        ASSERT_NE(map, nullptr);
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

TEST_F(DataPackTest, SettingsNameTheLocalServerListAndTheDefaultChannel) {
    ASSERT_TRUE(Engine::Settings::LoadFile(kPacked / Engine::Settings::kFileName));
    EXPECT_EQ(Engine::Settings::GetInt("default_platform_id"), 100);
    EXPECT_EQ(Engine::Settings::GetString("worldInfoDev").rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(Engine::Settings::GetString("version"), "1.0.0");
}

}  // namespace
