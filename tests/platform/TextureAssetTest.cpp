/*
 * Loads a texture descriptor from a test resource folder and checks its name and size, then checks
 * that malformed descriptors give no asset and an error in the log.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/TestWorld.h"
#include "platform/TextureAsset.h"

using namespace Engine;

TEST(TextureAssetTest, DescriptorGivesNameAndSize_BadOnesAreLoggedNotLoaded) {
    TestWorld world;
    world.WriteResource("Texture/Maps/Town.texture", R"({"width": 500, "height": 400})");
    auto town = Resources::Load<TextureAsset>("Texture/Maps/Town");
    ASSERT_TRUE(town);
    EXPECT_EQ(town->name(), "Texture/Maps/Town");
    EXPECT_EQ(town->width(), 500);
    EXPECT_EQ(town->height(), 400);

    // Each row breaks one rule: zero size, missing height, no object, no JSON, a fraction, too
    // large a width.
    const char* bad[] = {R"({"width": 0, "height": 4})",
                         R"({"width": 4})",
                         "[1, 2]",
                         "not json",
                         R"({"width": 4.5, "height": 4})",
                         R"({"width": 99999, "height": 4})"};
    int n = 0;
    for (const char* text : bad) {
        // A fresh path per row ties each logged error to its own descriptor.
        const std::string path = "Texture/Bad" + std::to_string(n++);
        world.WriteResource(path + ".texture", text);
        EXPECT_FALSE(Resources::Load(path)) << text;
        EXPECT_TRUE(Log::Contains(path + ".texture", LogSeverity::Error)) << text;
    }
}
