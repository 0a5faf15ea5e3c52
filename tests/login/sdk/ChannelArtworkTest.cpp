#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "login/sdk/AggregatorAndroidSDK.h"
#include "login/sdk/PublisherAndroidSDK.h"
#include "platform/CurlWebRequest.h"
#include "platform/Paths.h"

namespace {

// The channels' loading picture, logo and login background are fetched like a download, so each
// must be an address the web service takes even when the packaged assets sit in a relative folder.
TEST(ChannelArtworkTest, LoadingPictureIsAFileAddressTheWebServiceFetches) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(testing::TempDir()) / "channel-artwork" / "packaged assets";
    fs::create_directories(root / "UIApp");
    for (const char* name : {"ui_loading_1.jpg", "ui_loading_1.png", "ui_logo.png", "Login_BG.png"})
        std::ofstream(root / "UIApp" / name, std::ios::binary) << "picture";
    const fs::path before = fs::current_path();
    fs::current_path(root.parent_path());
    Engine::Paths::SetResourceRoot("packaged assets");

    auto& publisher = Zenfold::SDK::PublisherAndroidSDK::Instance();
    auto& aggregator = Zenfold::SDK::AggregatorAndroidSDK::Instance();
    // The logo and the login background are fetched the same way.
    const std::string addresses[] = {publisher.GetLoadingTex(),  aggregator.GetLoadingTex(),
                                     publisher.GetLogoResName(), aggregator.GetLogoResName(),
                                     publisher.GetLoginTex(),    aggregator.GetLoginTex()};
    Engine::CurlWebRequest web;
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        EXPECT_EQ(address.rfind("file:///", 0), 0u);
        auto transfer = web.Get(address);
        for (int i = 0; i < 500 && !transfer->isDone(); ++i) {
            web.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(transfer->isDone());
        EXPECT_FALSE(transfer->hasError()) << transfer->error();
        EXPECT_EQ(transfer->text(), "picture");
    }
    fs::current_path(before);
    Engine::Paths::Reset();
}

}  // namespace
