#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/Configure.h"
#include "config/TableCatalogue.h"
#include "config/TableSizes.h"
#include "config/tables/Activities.h"
#include "config/tables/Bosses.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/Items.h"
#include "config/tables/Lotteries.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/ActionList.h"
#include "core/hotfix/HotFixManager.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/module/Host.h"
#include "protocol/block_320xx.pb.h"

namespace {

namespace fs = std::filesystem;
using Engine::Module::Bytes;
using Engine::Module::Host;
using Engine::Module::Value;

// The module as the build ships it in the resource folder.
const fs::path kBuiltModule = fs::path(ORRIN_BINARY_DIR) / "resources" / "HotFix" / "OtherGameRes.so";

class HotFixModuleTest : public ::testing::Test {
protected:
    void TearDown() override { Host::Reset(); }

    // The built module copied into this test's resource folder, loaded as start-up loads it.
    HotFixManager* LoadShippedModule() {
        EXPECT_TRUE(fs::is_regular_file(kBuiltModule)) << "the hot-update module is not built";
        fs::create_directories(world.resources() / "HotFix");
        fs::copy_file(kBuiltModule, world.resources() / "HotFix" / "OtherGameRes.so");
        // As shipped: with the digest the build wrote beside it.
        fs::copy_file(kBuiltModule.string() + ".digest",
                      world.resources() / "HotFix" / "OtherGameRes.so.digest");
        HotFixManager* manager = HotFixManager::instance();
        manager->LoadAppDomain();
        world.Step();
        return manager;
    }

    static void ProcessMsg(std::int32_t id, Bytes body) {
        const Value args[2] = {Value(id), Value(std::move(body))};
        HotFixManager::CallStaticMethod("HotFix.Network.ProcessHelper", "ProcessMsg", args);
    }

    Engine::TestWorld world;
};

TEST_F(HotFixModuleTest, ShippedModule_LoadsAndReportsItsVersion) {
    HotFixManager* manager = LoadShippedModule();
    EXPECT_TRUE(manager->isLoaded);
    EXPECT_EQ(HotFixManager::HFVersion, "1.0.0");
    EXPECT_TRUE(manager->mUpdate.has_value());
    world.Step(2);
    // Every entry the client calls, by the argument count it calls with.
    const struct {
        const char* cls;
        const char* method;
        std::size_t argc;
    } entries[] = {
        {"HotFix.HFGlobalInstance", "RegistDelegate", 1},
        {"HotFix.HFGlobalInstance", "InitInstance", 0},
        {"HotFix.HFGlobalInstance", "Update", 0},
        {"HotFix.HFConfigure", "LoadConfigure", 0},
        {"HotFix.Network.ProcessHelper", "ProcessMsg", 2},
        {"HotFix.HFEnterGame", "BeforeOnEnter", 0},
        {"HotFix.HFEnterGame", "OnEnter", 0},
        {"HotFix.HFEnterGame", "AfterOnEnter", 0},
        {"HotFix.HFSceneChangeOver", "Enter", 0},
        {"HotFix.HFSceneChangeOver", "Close", 0},
    };
    for (const auto& entry : entries)
        EXPECT_TRUE(Host::Instance().HasStaticMethod(entry.cls, entry.method, entry.argc))
            << entry.cls << "." << entry.method;
    EXPECT_FALSE(Engine::Log::Contains("", Engine::LogSeverity::Error));
}

// Whether each of the module's tables holds the row keyed 1.
template <class Manager>
bool HasRowOne() {
    return Manager::instance().GetDataByID(1) != nullptr;
}

TEST_F(HotFixModuleTest, LoadConfigure_FillsTheTablesLeftToTheModule) {
    const std::pair<std::string_view, bool (*)()> tables[] = {
        {"ActivityDef", HasRowOne<ActivityDefManagerInstance>},
        {"ActivityPrizeDef", HasRowOne<ActivityPrizeDefManagerInstance>},
        {"FashionDef", HasRowOne<FashionDefManagerInstance>},
        {"GhostMonsterDef", HasRowOne<GhostMonsterDefManagerInstance>},
        {"HuanjingDef", HasRowOne<HuanjingDefManagerInstance>},
        {"ItemInfo1Def", HasRowOne<ItemInfo1DefManagerInstance>},
        {"People_bossDef", HasRowOne<People_bossDefManagerInstance>},
        {"PlayerdropDef", HasRowOne<PlayerdropDefManagerInstance>},
        {"PrayDef", HasRowOne<PrayDefManagerInstance>},
        {"Ten_link_pumpingDef", HasRowOne<Ten_link_pumpingDefManagerInstance>},
        {"VersionDef", HasRowOne<VersionDefManagerInstance>},
        {"WarriortestDef", HasRowOne<WarriortestDefManagerInstance>},
    };
    ASSERT_EQ(std::size(tables), Configure::HotFixTables().size());
    // One row keyed 1 in each of the module's tables, every cell set, listed as the packer would.
    TableSizes::List sizes;
    for (const auto& [name, loaded] : tables) {
        const TableInfo* table = TableCatalogue::Find(name);
        ASSERT_NE(table, nullptr) << name;
        std::string header;
        std::string row;
        for (const TableColumn& column : table->columns) {
            header += (header.empty() ? "" : "\t") + std::string(column.name);
            row += std::string(row.empty() ? "" : "\t") + (column.type == TableFieldType::String ? "x" : "1");
        }
        const std::string bytes = TableCatalogue::Pack(*table, header + "\n" + row + "\n");
        world.WriteResource("ConfigFiles/" + std::string(name), bytes);
        sizes[std::string(name)] = {bytes.size(), 1, std::nullopt};
        EXPECT_FALSE(loaded()) << name;
    }
    world.WriteResource("ConfigFiles/TableSizes", TableSizes::Write(sizes));
    LoadShippedModule();

    HotFixManager::CallStaticMethod("HotFix.HFConfigure", "LoadConfigure");

    EXPECT_FALSE(Engine::Log::Contains("Configuration table"));
    for (const auto& [name, loaded] : tables)
        EXPECT_TRUE(loaded()) << name;
}

TEST_F(HotFixModuleTest, ProcessMsg_DispatchesByIdAndAppliesOnTheMainThread) {
    LoadShippedModule();
    ProtoNetWorkMessage::gs2c_offline_exp offer;
    offer.set_offline_time(3600);
    offer.set_offline_exp(1200);
    offer.add_items()->set_item_data_id(5);
    offer.add_items()->set_item_data_id(6);
    const std::string body = offer.SerializeAsString();

    // On a socket worker, as the connection calls it.
    std::thread worker([&body] { ProcessMsg(32001, Bytes(body.begin(), body.end())); });
    worker.join();
    EXPECT_FALSE(Engine::Log::Contains("offline experience offered"));
    ActionList::instance().Update();
    EXPECT_EQ(Engine::Log::Count("HotFix: offline experience offered: 3600 s, 1200 exp, 2 items"), 1u);

    ProcessMsg(32003, {});
    ActionList::instance().Update();
    EXPECT_EQ(Engine::Log::Count("HotFix: offline experience taken"), 1u);

    // An id the module has no handler for, and a body that does not decode: logged and dropped.
    ProcessMsg(32011, {1, 2, 3});
    ProcessMsg(32001, {0x0a, 0x05, 0x01});
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
    EXPECT_EQ(Engine::Log::Count("HotFix: no handler for message 32011, frame of 3 bytes dropped"), 1u);
    EXPECT_EQ(Engine::Log::Count("HotFix: message 32001 dropped, its body does not decode"), 1u);

    // The login server's extra data and cross-server answer are the module's, taken quietly.
    ProcessMsg(10003, {0x08, 0x01});
    ProcessMsg(10015, {0x08, 0x01});
    EXPECT_FALSE(Engine::Log::Contains("no handler for message 10003"));
    EXPECT_FALSE(Engine::Log::Contains("no handler for message 10015"));

    // The tower reset's answer, never asked for by the client: logged as the tower's and left.
    ProcessMsg(13035, {0x08, 0x01});
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
    EXPECT_EQ(Engine::Log::Count("HotFix: tower reset answer of 2 bytes dropped"), 1u);
}

TEST_F(HotFixModuleTest, GameConnectionFrames_WithoutAClientHandler_ReachTheModule) {
    LoadShippedModule();
    ProtoNetWorkMessage::gs2c_offline_exp offer;
    offer.set_offline_exp(50);
    const std::string body = offer.SerializeAsString();
    std::vector<std::uint8_t> stream = MessageCreater::Frame(32001, body.data(), body.size());
    const std::vector<std::uint8_t> nearby = MessageCreater::Frame(32011, "\x08\x01", 2);
    stream.insert(stream.end(), nearby.begin(), nearby.end());

    MessageCreater game(
        MessageProcesser::SharedInstance(), [](int) { return true; }, "MapServer");
    game.Init();
    std::thread worker([&] {
        ASSERT_TRUE(game.AddMessage(stream.data(), stream.size()));
        game.Work();
    });
    worker.join();
    ActionList::instance().Update();
    EXPECT_EQ(Engine::Log::Count("HotFix: offline experience offered: 0 s, 50 exp, 0 items"), 1u);
    EXPECT_EQ(Engine::Log::Count("HotFix: no handler for message 32011"), 1u);
}

TEST_F(HotFixModuleTest, AbsentModule_IsLoggedAndEveryCallIsANoOp) {
    HotFixManager* manager = HotFixManager::instance();
    manager->LoadAppDomain();
    EXPECT_TRUE(manager->isLoaded);
    EXPECT_EQ(Engine::Log::Count("热更加载失败 : HotFix/OtherGameRes"), 1u);
    EXPECT_EQ(HotFixManager::HFVersion, "999");

    Engine::Log::Clear();
    ProcessMsg(32001, {});
    HotFixManager::CallStaticMethod("HotFix.HFConfigure", "LoadConfigure");
    world.Step(2);
    EXPECT_EQ(Engine::Log::Count("HF没有初始化!"), 2u);
}

}  // namespace
