/*
 * Plays music and sound effects through player objects created on demand, and offers the static
 * helpers that turn table ids into names for them. A request creates a player under the manager,
 * moves it under the given object if there is one, loads the named clip and sets the volume. Music
 * is held by a single reference, which is cleared before the next piece starts; effects gather in
 * m_sfx, and finished ones are dropped when another is requested. The references can go dead when
 * a player is destroyed elsewhere, so they are tested before use.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "config/tables/MapsWorld.h"
#include "core/resources/GameUnitCreater.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"

ORRIN_CLASS(OrrinCommon::AudioPlay::AudioManager, "AudioManager");
ORRIN_CLASS(AudioMusicPlayer, "AudioMusicPlayer").Field("m_index", &AudioMusicPlayer::m_index);

namespace OrrinCommon::AudioPlay {

void AudioManager::OnCreate() {
    ComponentSingleInstanceDontDestroy::OnCreate();
    // The camera's listener is removed before the manager adds its own.
    ClearListener();
    m_listener = sceneObject()->AddComponent<Engine::AudioListenerComponent>();
}

void AudioManager::ClearListener() {
    if (Engine::Camera* camera = Engine::Camera::main())
        if (auto* listener = camera->sceneObject()->GetComponent<Engine::AudioListenerComponent>())
            Engine::Destroy(listener);
}

void AudioManager::ForgetSFX(const SFXPlayer* player) {
    // Entries whose player is already gone are dropped along with the one named.
    std::erase_if(m_sfx, [player](const Engine::Ref<SFXPlayer>& p) { return !p || p.Get() == player; });
}

// The template's body is visible in this source file only, so a call from elsewhere would not link
// unless that type is instantiated here.
template <class T>
T* AudioManager::CreatePlayer() {
    T* player = OrrinCommon::GameUnitCreater::CreateGameUnit<T>();
    player->transform()->SetParent(transform());
    return player;
}

void AudioManager::PlayMusic(const std::string& pName, Engine::SceneObject* go) {
    if (pName.empty())
        return;
    // The name is stored before the switch is tested, so a request made while music is off can be
    // played by SetIsPlayerMusic later. An empty name returns earlier and leaves both the stored
    // name and the playing music as they are.
    m_playMusicName = pName;
    if (!m_isPlayMusic)
        return;
    ClearMusic();
    AudioPlayer* player = CreatePlayer<AudioPlayer>();
    if (go)
        player->transform()->SetParent(go->transform());
    player->InitResource(pName, nullptr);
    player->SetVolume(m_musicVolume);
    m_MusicPlayer = player;
}

void AudioManager::DropFinishedSFX() {
    // Players whose per-frame step does not run (under an inactive object) end here instead.
    std::vector<SFXPlayer*> finished;
    // StopSFX erases from m_sfx, which would invalidate this loop's iterators, so the finished
    // players are collected first and stopped afterwards.
    for (auto& p : m_sfx) {
        SFXPlayer* player = p.Get();
        auto* s = player ? player->source() : nullptr;
        // A source that has no clip is not playing either, but it does not count as finished and
        // its player stays.
        if (s && s->source().clip() && !s->source().IsPlaying())
            finished.push_back(player);
    }
    for (SFXPlayer* player : finished)
        StopSFX(player);
    std::erase_if(m_sfx, [](const Engine::Ref<SFXPlayer>& p) { return !p; });
}

void AudioManager::PlaySFX(const std::string& pName, Engine::SceneObject* go) {
    // Runs ahead of the checks, so even a refused request clears out finished players.
    DropFinishedSFX();
    if (pName.empty() || !m_isPlaySFX)
        return;
    SFXPlayer* player = CreatePlayer<SFXPlayer>();
    if (go)
        player->transform()->SetParent(go->transform());
    player->InitResource(pName, nullptr);
    player->SetVolume(m_sfxVolume);
    m_sfx.emplace_back(player);
}

void AudioManager::Pause() {
    if (AudioPlayer* p = m_MusicPlayer.Get())
        p->Pause();
}

void AudioManager::StopMusic(const std::string&) {
    ClearMusic();
}

void AudioManager::ClearMusic() {
    // The player may have been destroyed along with the object it was attached to; then only the
    // reference is left to reset.
    if (AudioPlayer* p = m_MusicPlayer.Get()) {
        p->Pause();
        Engine::DestroyNow(p->sceneObject());
    }
    m_MusicPlayer.Reset();
}

void AudioManager::StopSFX(SFXPlayer* player) {
    Engine::Ref<SFXPlayer> ref(player);
    auto it = std::find(m_sfx.begin(), m_sfx.end(), ref);
    // A player that is not on the list is left alone. The test of ref keeps a null pointer from
    // reaching the dereference below.
    if (it == m_sfx.end() || !ref)
        return;
    // Erased before the destroy, because destroying a player can itself change m_sfx through
    // ForgetSFX and leave the iterator invalid.
    m_sfx.erase(it);
    Engine::DestroyNow(player->sceneObject());
}

void AudioManager::ClearSFX() {
    // Taken out first: each destroy takes its player off the list.
    std::vector<Engine::Ref<SFXPlayer>> players;
    players.swap(m_sfx);
    for (auto& p : players)
        if (p)
            Engine::DestroyNow(p->sceneObject());
}

void AudioManager::Clear() {
    ClearMusic();
    ClearSFX();
}

void AudioManager::SetMusicVolume(float volume) {
    // Kept even while music is off or nothing plays, since PlayMusic gives this value to the next
    // player.
    m_musicVolume = volume;
    if (m_isPlayMusic)
        if (AudioPlayer* p = m_MusicPlayer.Get())
            p->SetVolume(volume);
}

void AudioManager::SetSFXVolume(float volume) {
    m_sfxVolume = volume;
    if (m_isPlaySFX)
        for (auto& p : m_sfx)
            if (p)
                p->SetVolume(volume);
}

void AudioManager::SetIsPlayerMusic(bool isPlay) {
    const bool wasOn = m_isPlayMusic;
    m_isPlayMusic = isPlay;
    if (!isPlay) {
        // Ends the player but leaves m_playMusicName in place, which is what switching on again
        // plays.
        StopMusic(m_playMusicName);
        return;
    }
    // Switching on resumes the music last asked for; already on with music playing: nothing.
    if (!wasOn || !m_MusicPlayer)
        PlayMusic(m_playMusicName);
}

void AudioManager::SetListenerPos(Engine::Vector3 v) {
    // The listener sits on the manager's own object, so moving that object moves the listening
    // point, and with it the players parented there.
    transform()->set_position(v);
}

}  // namespace OrrinCommon::AudioPlay

using OrrinCommon::AudioPlay::AudioManager;

std::string AudioPlayHelper::g_audioName;

namespace {

const int g_reset = Engine::Singletons::AddReset([] { AudioPlayHelper::g_audioName.clear(); });

// Looks up the music table; the callers treat null as an unknown id and do nothing.
const MusicDef* Row(int id) {
    (void)g_reset;
    return MusicDefManagerInstance::instance().GetDataByID(id);
}

}  // namespace

void AudioPlayHelper::PlayMusic(int id) {
    if (const MusicDef* row = Row(id))
        AudioManager::instance()->PlayMusic(row->m_name);
}

void AudioPlayHelper::PlayAudio(int audioId, bool restart) {
    const MusicDef* row = Row(audioId);
    if (!row)
        return;
    // Names are compared, not ids: if two rows share a name, asking for the second after the first
    // changes nothing unless restart is true.
    if (restart || row->m_name != g_audioName) {
        AudioManager::instance()->PlayMusic(row->m_name);
        g_audioName = row->m_name;
    }
}

void AudioPlayHelper::PlayMusic(const std::string& name) {
    AudioManager::instance()->PlayMusic(name);
}

void AudioPlayHelper::PlaySFX(const std::string& name) {
    AudioManager::instance()->PlaySFX(name);
}

void AudioPlayHelper::PlaySFX(int id) {
    if (const MusicDef* row = Row(id))
        AudioManager::instance()->PlaySFX(row->m_name);
}

void AudioPlayHelper::StopMusic(const std::string& name) {
    AudioManager::instance()->StopMusic(name);
}

void AudioPlayHelper::StopMusic(int id) {
    // An id without a row stops nothing. With a row, whatever is playing stops, as the manager
    // ignores the name.
    if (const MusicDef* row = Row(id))
        AudioManager::instance()->StopMusic(row->m_name);
}

void AudioPlayHelper::ClearMusic() {
    AudioManager::instance()->ClearMusic();
}

void AudioPlayHelper::ClearSfx() {
    AudioManager::instance()->ClearSFX();
}

void AudioPlayHelper::Clear() {
    AudioManager::instance()->Clear();
}

void AudioPlayHelper::SetIsPlayMusic(bool b) {
    AudioManager::instance()->SetIsPlayerMusic(b);
}

void AudioPlayHelper::SetIsPlaySFX(bool b) {
    AudioManager::instance()->SetIsPlayerSFX(b);
}

void AudioMusicPlayer::OnStart() {
    // An index of 0, the default, means the scene starts no music and leaves any already playing
    // alone.
    if (m_index != 0)
        AudioPlayHelper::PlayMusic(m_index);
}
