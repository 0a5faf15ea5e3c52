/*
 * Checks the audio device's clock, volumes, object counts and play record without any real sound.
 * Playback moves only when Update is given seconds, so the end of a clip can be tested exactly.
 * Sources and listeners are made by a device but owned by the caller, and the device counts them
 * only while they live. Most tests use the fixture's own device; the shared installed one is reset
 * around each fixture test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/AudioDevice.h"
#include "platform/Log.h"

namespace {

using Engine::AudioClip;
using Engine::AudioDataLoadState;

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        Engine::AudioDevice::Reset();
    }
    void TearDown() override { Engine::AudioDevice::Reset(); }

    // Clips differ only in length, in seconds, and load state; the state decides whether Play
    // starts at all.
    static std::shared_ptr<const AudioClip> Clip(float length,
                                                 AudioDataLoadState state = AudioDataLoadState::Loaded) {
        return std::make_shared<const AudioClip>(AudioClip{"hit", length, state});
    }

    // Separate from the device behind AudioDevice::Instance(), so a Reset does not touch it.
    Engine::AudioDevice device;
};

TEST_F(AudioDeviceTest, OneShot_EndsOnceTheClipLengthHasPassedInFrameTime) {
    auto source = device.CreateSource();
    source->SetClip(Clip(1.0f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    device.Update(0.4f);
    device.Update(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.8f);
    // 0.4 + 0.4 + 0.2 is exactly the clip's length: reaching the end is enough to stop.
    device.Update(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(device.PlayingCount(), 0u);
}

TEST_F(AudioDeviceTest, Looping_KeepsPlayingAndWrapsItsTime) {
    auto source = device.CreateSource();
    source->SetClip(Clip(1.0f));
    source->SetLoop(true);
    source->Play();
    for (int i = 0; i < 5; ++i)
        device.Update(0.5f);
    // 5 * 0.5 + 0.25 = 2.75 s, which is two full loops and 0.75 s into the third.
    device.Update(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);

    // A looping clip of no length neither ends nor stalls the mixer.
    auto empty = device.CreateSource();
    // Wrapping by taking the length off again and again would never finish with a length of 0, so
    // this case needs its own answer: still playing, time at 0.
    empty->SetClip(Clip(0.0f));
    empty->SetLoop(true);
    empty->Play();
    device.Update(0.1f);
    EXPECT_TRUE(empty->IsPlaying());
    EXPECT_FLOAT_EQ(empty->Time(), 0.0f);
}

TEST_F(AudioDeviceTest, PauseHoldsThePosition_PlayRestarts_StopRewinds) {
    auto source = device.CreateSource();
    source->SetClip(Clip(2.0f));
    source->Play();
    device.Update(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    device.Update(5.0f);  // a paused source does not run out
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    // Resume goes on from the held 0.5 s, while Play further down starts again at 0 even though
    // the source is already playing.
    source->Resume();
    device.Update(0.5f);
    EXPECT_FLOAT_EQ(source->Time(), 1.0f);
    source->Play();
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    device.Update(0.5f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);

    // A new clip stops the old one.
    source->Play();
    // The source has to be played again after a change of clip.
    source->SetClip(Clip(3.0f));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioDeviceTest, Play_WithoutLoadedDataPlaysNothing) {
    struct Case {
        const char* name;
        std::shared_ptr<const AudioClip> clip;
        const char* log;
    };
    // The log text tells a source without a clip from one whose clip data is not ready; loading
    // and failed share the same warning.
    const Case cases[] = {
        {"no clip", nullptr, "has no clip"},
        {"loading", Clip(1.0f, AudioDataLoadState::Loading), "are not loaded"},
        {"failed", Clip(1.0f, AudioDataLoadState::Failed), "are not loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because the last two expect the same text and an old entry would
        // hide a missing one.
        Engine::Log::Clear();
        auto source = device.CreateSource();
        source->SetClip(c.clip);
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(Engine::Log::Contains(c.log, Engine::LogSeverity::Warning));
    }
}

TEST_F(AudioDeviceTest, OneClip_PlaysOnTwoSourcesAtOnce) {
    // The clip is shared and constant; each source keeps its own position, so one can end while
    // the other is halfway.
    auto clip = Clip(1.0f);
    auto a = device.CreateSource();
    auto b = device.CreateSource();
    a->SetClip(clip);
    b->SetClip(clip);
    a->Play();
    device.Update(0.5f);
    b->Play();
    EXPECT_EQ(device.PlayingCount(), 2u);
    device.Update(0.5f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(AudioDeviceTest, OutputVolume_FollowsVolumeMuteAndListenerVolume) {
    auto source = device.CreateSource();
    source->SetClip(Clip(10.0f));
    EXPECT_FLOAT_EQ(source->OutputVolume(), 0.0f);  // not playing
    source->Play();
    source->SetVolume(0.5f);
    device.SetListenerVolume(0.5f);
    // The source's volume times the listener's: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(source->OutputVolume(), 0.25f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->OutputVolume(), 0.0f);
    source->SetMute(false);
    // Out-of-range volumes are pulled back into 0 to 1 when set: 3 becomes 1 and -1 becomes 0.
    source->SetVolume(3.0f);
    device.SetListenerVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(device.ListenerVolume(), 0.0f);
}

TEST_F(AudioDeviceTest, SourcesAndListeners_LeaveWithTheirOwnersAndOutliveTheDevice) {
    auto listener = device.CreateListener();
    // One listener is normal; only the second brings the warning.
    EXPECT_FALSE(Engine::Log::Contains("audio listeners exist"));
    {
        auto second = device.CreateListener();
        EXPECT_TRUE(Engine::Log::Contains("2 audio listeners exist", Engine::LogSeverity::Warning));
        EXPECT_EQ(device.ListenerCount(), 2u);
    }
    EXPECT_EQ(device.ListenerCount(), 1u);
    { auto gone = device.CreateSource(); }
    EXPECT_EQ(device.SourceCount(), 0u);

    // The installed device is replaced while components still hold what it made.
    auto& installed = Engine::AudioDevice::Instance();
    auto kept = installed.CreateSource();
    auto keptListener = installed.CreateListener();
    kept->SetClip(Clip(1.0f));
    kept->Play();
    // This replaces the device that made kept and keptListener, and the new one starts without
    // sources.
    Engine::AudioDevice::Install(std::make_unique<Engine::AudioDevice>());
    EXPECT_EQ(Engine::AudioDevice::Instance().SourceCount(), 0u);
    // With its device gone the source answers from its own volume, 1, and must not reach for the
    // old listener volume.
    EXPECT_FLOAT_EQ(kept->OutputVolume(), 1.0f);
    // Releasing them after their device must neither touch it nor change the new device's count.
    kept.reset();
    keptListener.reset();
    Engine::AudioDevice::Reset();
    EXPECT_EQ(Engine::AudioDevice::Instance().SourceCount(), 0u);
}

}  // namespace

namespace {

TEST(AudioDevicePlayed, RecordsEachStartedPlayByClipName_KeepsOnlyTheLatest) {
    Engine::Log::SetEcho(false);
    Engine::AudioDevice device;
    auto source = device.CreateSource();
    source->Play();  // no clip: nothing played, nothing recorded
    source->SetClip(std::make_shared<const Engine::AudioClip>(
        Engine::AudioClip{"unloaded", 1.0f, Engine::AudioDataLoadState::Failed}));
    source->Play();
    EXPECT_TRUE(device.Played().empty());
    source->SetClip(std::make_shared<const Engine::AudioClip>(Engine::AudioClip{"click", 0.5f}));
    source->Play();
    // A restart counts as another play, so the same name is recorded twice.
    source->Play();
    ASSERT_EQ(device.Played().size(), 2u);
    EXPECT_EQ(device.Played().front(), "click");

    // The names run from 0 to kPlayedKept + 4. Only the last kPlayedKept entries stay, so the two
    // clicks and 0 to 4 drop off the front and 5 becomes the oldest.
    for (std::size_t i = 0; i < Engine::AudioDevice::kPlayedKept + 5; ++i) {
        source->SetClip(
            std::make_shared<const Engine::AudioClip>(Engine::AudioClip{std::to_string(i), 0.5f}));
        source->Play();
    }
    ASSERT_EQ(device.Played().size(), Engine::AudioDevice::kPlayedKept);
    EXPECT_EQ(device.Played().back(), std::to_string(Engine::AudioDevice::kPlayedKept + 4));
    EXPECT_EQ(device.Played().front(), "5");
    device.ClearPlayed();
    EXPECT_TRUE(device.Played().empty());
}

}  // namespace
