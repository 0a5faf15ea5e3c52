/*
 * Checks that clip files load as assets and that audio components register with the shared device
 * for as long as they live.
 */
#include <gtest/gtest.h>

#include "platform/AudioComponents.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"

namespace {

TEST(AudioComponentsTest, ClipFile_LoadsAsClipAsset_BrokenOneIsRefused) {
    Engine::TestWorld world;
    world.WriteResource("Sounds/hit.clip", R"({"length": 1.25})");
    // The key is not the expected length, so the load gives null.
    world.WriteResource("Sounds/bad.clip", R"({"len": 1})");
    auto hit = Engine::Resources::Load<Engine::AudioClipAsset>("Sounds/hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->clip()->length, 1.25f);
    EXPECT_EQ(Engine::Resources::Load("Sounds/bad"), nullptr);
}

TEST(AudioComponentsTest, SourceAndListenerComponents_HoldDeviceObjectsWhileTheyLive) {
    Engine::TestWorld world;
    auto* obj = Engine::SceneObject::Create("Player");
    auto* source = obj->AddComponent<Engine::AudioSourceComponent>();
    obj->AddComponent<Engine::AudioListenerComponent>();
    // Adding the components is enough to register them; nothing has been played or stepped.
    EXPECT_EQ(Engine::AudioDevice::Instance().SourceCount(), 1u);
    EXPECT_EQ(Engine::AudioDevice::Instance().ListenerCount(), 1u);
    source->source().SetLoop(true);
    EXPECT_TRUE(source->source().Loop());
    // Destroyed at once, so the counts can be read without running a frame.
    Engine::DestroyNow(obj);
    EXPECT_EQ(Engine::AudioDevice::Instance().SourceCount(), 0u);
    EXPECT_EQ(Engine::AudioDevice::Instance().ListenerCount(), 0u);
}

}  // namespace
