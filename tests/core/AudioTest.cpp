/*
 * Checks effects, music and the listener, asking for sounds through AudioPlayHelper or the manager
 * and watching the results in AudioManager and the audio device. The fixture sets up clips, a path
 * list and MusicDef rows, so that a number leads to a name and the name to a clip. Steps of the
 * world let a request become a playing sound and let a short one finish, so checks on playing
 * sources follow a Step. Several tests look at when an effect leaves the manager's list.
 */
#include <gtest/gtest.h>

#include "CoreTestWorld.h"
#include "config/TableReader.h"
#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/audio/AudioManager.h"
#include "core/resources/ResourceSystem.h"
#include "platform/AudioDevice.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace {

using OrrinCommon::AudioPlay::AudioManager;

class AudioTest : public CoreTest {
protected:
    // The clips and the path list are written before ResourceSystem::Init, so they are in place
    // whenever it needs them. The click is short enough to end within the 30 steps some tests
    // make; the two music clips are sixty times as long.
    void SetUp() override {
        world.WriteResource("Sounds/click.clip", R"({"length": 0.5})");
        world.WriteResource("Sounds/login.clip", R"({"length": 30})");
        world.WriteResource("Sounds/role.clip", R"({"length": 30})");
        world.WriteResource("ResourcePathList.xml", R"(<root>
            <e head="click" value="Sounds/click" type="1"/>
            <e head="login" value="Sounds/login" type="1"/>
            <e head="role" value="Sounds/role" type="1"/>
            <e head="streamed" value="click.clip" type="2"/>
        </root>)");
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        // The rows go through the same writer and reader as real tables. Id 4014 names "click", so
        // an effect can be asked for by number or by name.
        TableWriter w;
        for (auto [id, name] :
             {std::pair{1000, "login"}, std::pair{1002, "role"}, std::pair{4014, "click"}}) {
            MusicDef row;
            row.m_id = id;
            row.m_name = name;
            row.SavePublicData(w);
        }
        TableReader r(w.bytes(), "MusicDef");
        MusicDefManagerInstance::instance().Load(r);
        mgr = AudioManager::instance();
    }
    AudioManager* mgr = nullptr;
};

TEST_F(AudioTest, TwoEffectsOneSound_ShareOneClipAndPlayTogether_RemovedWhenFinished) {
    AudioPlayHelper::PlaySFX(4014);
    AudioPlayHelper::PlaySFX("click");
    EXPECT_EQ(mgr->sfxCount(), 2u);
    world.Step(4);
    ASSERT_EQ(mgr->sfxCount(), 2u);
    auto* a = mgr->m_sfx[0].Get();
    auto* b = mgr->m_sfx[1].Get();
    // The number and the name lead to one and the same clip object, yet two sources play it at
    // once.
    EXPECT_EQ(a->source()->source().clip(), b->source()->source().clip());
    EXPECT_EQ(Engine::AudioDevice::Instance().PlayingCount(), 2u);
    // Long enough for both to end; they leave the list without a call to ClearSfx.
    world.Step(30);
    EXPECT_EQ(mgr->sfxCount(), 0u);
}

TEST_F(AudioTest, EffectsOff_NothingMade_SwitchingOffKeepsPlayingOnes) {
    AudioPlayHelper::PlaySFX("click");
    world.Step(4);
    // Switching off blocks new requests only: the count stays 1 and the first effect plays on.
    // ClearSfx then removes it along with its source in the device.
    AudioPlayHelper::SetIsPlaySFX(false);
    AudioPlayHelper::PlaySFX("click");
    EXPECT_EQ(mgr->sfxCount(), 1u);
    EXPECT_EQ(Engine::AudioDevice::Instance().PlayingCount(), 1u);
    AudioPlayHelper::ClearSfx();
    EXPECT_EQ(mgr->sfxCount(), 0u);
    EXPECT_EQ(Engine::AudioDevice::Instance().SourceCount(), 0u);
}

TEST_F(AudioTest, PlayAudio_SkipsTrackItStartedLastUnlessRestart_UnknownIdDoesNothing) {
    AudioPlayHelper::PlayAudio(1000, true);
    world.Step(4);
    AudioPlayer* first = mgr->musicPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->source()->source().Loop());
    // The second argument asks for a restart. Without it the running track is left alone, and id
    // 777 has no row, so even a restart keeps the same player.
    AudioPlayHelper::PlayAudio(1000, false);
    AudioPlayHelper::PlayAudio(777, true);
    EXPECT_EQ(mgr->musicPlayer(), first);
    // Music through PlayMusic(int) does not change the remembered track.
    AudioPlayHelper::PlayMusic(1002);
    // The remembered track is still 1000 although "role" is playing, so this call counts as a
    // repeat and is skipped.
    AudioPlayHelper::PlayAudio(1000, false);
    EXPECT_EQ(mgr->m_playMusicName, "role");
    // The name given is not the one playing, and the music stops all the same.
    AudioPlayHelper::StopMusic("anything");
    EXPECT_EQ(mgr->musicPlayer(), nullptr);
}

TEST_F(AudioTest, MusicOff_RemembersName_SwitchingOnPlaysIt) {
    AudioPlayHelper::SetIsPlayMusic(false);
    // A request made while music is off is not lost: the name is kept, and switching on plays it
    // without a second PlayMusic.
    AudioPlayHelper::PlayMusic("login");
    EXPECT_EQ(mgr->musicPlayer(), nullptr);
    AudioPlayHelper::SetIsPlayMusic(true);
    world.Step(4);
    ASSERT_NE(mgr->musicPlayer(), nullptr);
    EXPECT_TRUE(mgr->musicPlayer()->source()->source().IsPlaying());
}

TEST_F(AudioTest, EffectsGoneWithTheirParent_OrFinishedUnderAnInactiveOne_LeaveTheList) {
    auto* parent = Engine::SceneObject::Create("Parent");
    mgr->PlaySFX("click", parent);
    world.Step(4);
    ASSERT_EQ(mgr->sfxCount(), 1u);
    // Destroying the parent takes the effect with it, and the count is right at once, with no Step
    // in between.
    Engine::DestroyNow(parent);
    EXPECT_EQ(mgr->sfxCount(), 0u);

    auto* hidden = Engine::SceneObject::Create("Hidden");
    mgr->PlaySFX("click", hidden);
    world.Step(4);
    hidden->set_active(false);  // its player's per-frame step stops
    world.Step(30);
    // The sound has had time to end, but it stays listed while its parent is inactive.
    ASSERT_EQ(mgr->sfxCount(), 1u);
    mgr->PlaySFX("");  // the next request sweeps the finished one
    EXPECT_EQ(mgr->sfxCount(), 0u);
    // The sweep removes the player's object from under the parent too, not just the entry in the
    // list.
    EXPECT_EQ(hidden->transform()->childCount(), 0);
}

TEST_F(AudioTest, MainCameraListener_RemovedWhenTheManagerIsMade_AndByClearListener) {
    // Builds a main camera that brings a listener of its own, which would compete with the
    // manager's.
    auto camera = [] {
        auto* o = Engine::SceneObject::Create("Main Camera");
        o->AddComponent<Engine::Camera>()->set_isMain(true);
        o->AddComponent<Engine::AudioListenerComponent>();
        return o;
    };
    Engine::SceneObject* first = camera();
    mgr->ClearListener();
    // The removal is checked after a step, and the one listener left in the device is not the
    // camera's.
    world.Step(1);
    EXPECT_EQ(first->GetComponent<Engine::AudioListenerComponent>(), nullptr);
    EXPECT_EQ(Engine::AudioDevice::Instance().ListenerCount(), 1u);

    // The manager goes first, so that instance() below has to make a new one while the second
    // camera is already there. The old mgr pointer is invalid from here until it is set again.
    Engine::DestroyNow(mgr->sceneObject());
    Engine::DestroyNow(first);
    Engine::SceneObject* second = camera();
    auto* other = Engine::SceneObject::Create("Other Camera");
    other->AddComponent<Engine::Camera>();
    other->AddComponent<Engine::AudioListenerComponent>();  // not the main camera's: kept
    mgr = AudioManager::instance();
    world.Step(1);
    EXPECT_EQ(second->GetComponent<Engine::AudioListenerComponent>(), nullptr);
    EXPECT_NE(other->GetComponent<Engine::AudioListenerComponent>(), nullptr);
    EXPECT_NE(mgr->m_listener.Get(), nullptr);
}

TEST_F(AudioTest, SoundNotPackedOrMissing_NeverPlays) {
    // "streamed" is in the path list, but with type 2 where the playable sounds have type 1;
    // "nothing" is not listed at all. Both still take a place in the effect list and are not swept
    // away as finished.
    AudioPlayHelper::PlaySFX("streamed");
    AudioPlayHelper::PlaySFX("nothing");
    world.Step(6);
    EXPECT_EQ(Engine::AudioDevice::Instance().PlayingCount(), 0u);
    EXPECT_EQ(mgr->sfxCount(), 2u);  // silent until cleared
}

}  // namespace
