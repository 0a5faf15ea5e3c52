#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/ActionList.h"
#include "core/hotfix/HotFixManager.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/module/Host.h"

namespace {

namespace fs = std::filesystem;
using Engine::Module::Bytes;
using Engine::Module::Host;
using Engine::Module::Value;

// The discount, score and mystery shops' answers reach only the shipped module.
TEST(HFShopsTest, ShopAnswers_AreLoggedAsTheShopsAndDropped) {
    Engine::TestWorld world;
    const fs::path built = fs::path(ORRIN_BINARY_DIR) / "resources" / "HotFix" / "OtherGameRes.so";
    ASSERT_TRUE(fs::is_regular_file(built));
    fs::create_directories(world.resources() / "HotFix");
    fs::copy_file(built, world.resources() / "HotFix" / "OtherGameRes.so");
    HotFixManager::instance()->LoadAppDomain();
    world.Step();
    for (std::int32_t id : {27022, 27024, 27031, 27033, 32276, 32278}) {
        const Value args[2] = {Value(id), Value(Bytes{1, 2, 3})};
        HotFixManager::CallStaticMethod("HotFix.Network.ProcessHelper", "ProcessMsg", args);
        EXPECT_EQ(Engine::Log::Count("HotFix: shop message " + std::to_string(id) + " of 3 bytes dropped"),
                  1u)
            << id;
        EXPECT_FALSE(Engine::Log::Contains("no handler for message " + std::to_string(id))) << id;
    }
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
    Host::Reset();
}

}  // namespace
