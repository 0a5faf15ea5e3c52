#pragma once

#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "core/audio/MusicUnitBase.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace OrrinCommon::AudioPlay {

// One piece of music at a time, looping, and any number of one-shot effects, each kind behind a
// switch. Every player is a child of the manager's object, which carries the listener.
class AudioManager : public OrrinCommon::SingleInstance::ComponentSingleInstanceDontDestroy<AudioManager> {
public:
    // With music switched off only the name is remembered; switching music on plays the name last
    // asked for. With music on, every request replaces the playing music.
    void PlayMusic(const std::string& pName, Engine::SceneObject* go = nullptr);
    void PlaySFX(const std::string& pName, Engine::SceneObject* go = nullptr);
    void Pause();
    // Stops whatever music plays; the name is not looked at.
    void StopMusic(const std::string& name);
    void ClearMusic();
    void StopSFX(SFXPlayer* player);
    void ClearSFX();
    void Clear();
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SetIsPlayerMusic(bool isPlay);
    // Effects already playing go on; new ones are refused while it is off.
    void SetIsPlayerSFX(bool isPlay) { m_isPlaySFX = isPlay; }
    void SetListenerPos(Engine::Vector3 v);
    // Removes the main camera's listener, so that the manager's is the one listening point.
    void ClearListener();
    // An effect player going away by any route (its parent object destroyed, say) leaves the list.
    void ForgetSFX(const SFXPlayer* player);

    template <class T>
    T* CreatePlayer();

    AudioPlayer* musicPlayer() const { return m_MusicPlayer.Get(); }
    std::size_t sfxCount() const { return m_sfx.size(); }

    Engine::Ref<Engine::AudioListenerComponent> m_listener;
    Engine::Ref<AudioPlayer> m_MusicPlayer;
    std::vector<Engine::Ref<SFXPlayer>> m_sfx;
    float m_musicVolume = 1;
    float m_sfxVolume = 1;
    bool m_isPlayMusic = true;
    bool m_isPlaySFX = true;
    std::string m_playMusicName;

protected:
    void OnCreate() override;

private:
    void DropFinishedSFX();
};

}  // namespace OrrinCommon::AudioPlay

// The static front the features call.
class AudioPlayHelper {
public:
    static void PlayMusic(int id);
    // Plays the row's music unless it is the one last started here and restart is false.
    static void PlayAudio(int audioId, bool restart);
    static void PlayMusic(const std::string& name);
    static void PlaySFX(const std::string& name);
    static void PlaySFX(int id);
    static void StopMusic(const std::string& name);
    static void StopMusic(int id);
    static void ClearMusic();
    static void ClearSfx();
    static void Clear();
    static void SetIsPlayMusic(bool b);
    static void SetIsPlaySFX(bool b);

    static std::string g_audioName;
};

// Starts a scene's music (a music table id) when its object starts.
class AudioMusicPlayer : public Engine::Behaviour {
public:
    int m_index = 0;

protected:
    void OnStart() override;
};
