#pragma once

#include <memory>
#include <string>

#include "core/resources/CreaterBase.h"
#include "core/resources/UnitBase.h"
#include "platform/AudioComponents.h"
#include "platform/Ref.h"

class MusicUnitBase;

// Loads a sound clip from the packed resources and gives it to its player.
class SoundClipCreater : public OrrinCommon::CreaterBase {
public:
    SoundClipCreater(std::string resourceName, MusicUnitBase* root, Action action);

    void ResourceLoadSuccess(OrrinCommon::ResLoader::ResourceCreater* creater, const std::any& o) override;

    std::shared_ptr<const Engine::AudioClip> m_clip;
    Engine::Ref<MusicUnitBase> m_music;
};

// The base of the music and effect players: an audio source on its own object, fed by a creator.
class MusicUnitBase : public OrrinCommon::UnitBase {
public:
    void InitResource(const std::string& resourceName, LoadAction action) override;
    void LoadAudio(const std::string& name) { InitResource(name, nullptr); }
    // Gives the clip to the source; a clip starts the player.
    void SetClip(std::shared_ptr<const Engine::AudioClip> source);
    void setClip(std::shared_ptr<const Engine::AudioClip> clip);
    // Only with a clip whose data are loaded.
    void Play();
    void Pause();
    void SetVolume(float volume);
    void SetDis(float maxDis, float minDis);
    void RollMode();
    virtual void MeshSetOver() {}

    Engine::AudioSourceComponent* source() const { return m_source.Get(); }

    std::unique_ptr<SoundClipCreater> m_creater;
    Engine::Ref<Engine::AudioSourceComponent> m_source;
    bool m_isPlay = true;

protected:
    void OnCreate() override;
    bool ClipReady() const;
};

// The music: loops.
class AudioPlayer : public MusicUnitBase {
public:
    void MeshSetOver() override;
};

// One effect: plays once and removes itself when it has finished.
class SFXPlayer : public MusicUnitBase {
public:
    void MeshSetOver() override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;
};
