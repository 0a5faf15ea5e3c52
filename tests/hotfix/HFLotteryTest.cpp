#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/HotFixManager.h"
#include "core/ActionList.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"
#include "platform/module/Host.h"

namespace {

namespace fs = std::filesystem;
using Engine::Module::Bytes;
using Engine::Module::Host;
using Engine::Module::Value;

// The draws' frames that only the module sees, through the shipped module.
class HFLotteryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path built = fs::path(ORRIN_BINARY_DIR) / "resources" / "HotFix" / "OtherGameRes.so";
        ASSERT_TRUE(fs::is_regular_file(built));
        fs::create_directories(world.resources() / "HotFix");
        fs::copy_file(built, world.resources() / "HotFix" / "OtherGameRes.so");
        HotFixManager::instance()->LoadAppDomain();
        world.Step();
    }
    void TearDown() override { Host::Reset(); }
    static void ProcessMsg(std::int32_t id, Bytes body) {
        const Value args[2] = {Value(id), Value(std::move(body))};
        HotFixManager::CallStaticMethod("HotFix.Network.ProcessHelper", "ProcessMsg", args);
    }
    Engine::TestWorld world;
};

TEST_F(HFLotteryTest, UnspecifiedDrawFrames_AreLoggedAsTheDrawsAndDropped) {
    for (std::int32_t id : {32296, 32298, 32300, 32319, 27010, 27012}) {
        ProcessMsg(id, {1, 2});
        EXPECT_EQ(Engine::Log::Count("HotFix: draw message " + std::to_string(id) + " of 2 bytes dropped"),
                  1u)
            << id;
        EXPECT_FALSE(Engine::Log::Contains("no handler for message " + std::to_string(id))) << id;
    }
    EXPECT_EQ(ActionList::instance().PendingCount(), 0u);
}

}  // namespace
