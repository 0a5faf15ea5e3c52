/*
 * Loads a sound clip for a player and starts it. InitResource creates a creator, whose base
 * constructor requests the resource; the success answer hands the clip to SetClip, which stores it
 * in the audio source and calls MeshSetOver, where each kind of player plays and sets its looping.
 * An effect then polls its source each update and reports to the audio manager when the sound has
 * ended.
 */
#include "core/audio/MusicUnitBase.h"

#include "core/audio/AudioManager.h"
#include "core/resources/ResourceCreater.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"

ORRIN_CLASS(AudioPlayer, "AudioPlayer");
ORRIN_CLASS(SFXPlayer, "SFXPlayer");

// A null root gives a null parent, so RootAlive fails and a success answer is dropped without
// calling the action.
SoundClipCreater::SoundClipCreater(std::string resourceName, MusicUnitBase* root, Action action)
    : CreaterBase(std::move(resourceName), root ? root->sceneObject() : nullptr, std::move(action)),
      m_music(root) {}

void SoundClipCreater::ResourceLoadSuccess(OrrinCommon::ResLoader::ResourceCreater* creater,
                                           const std::any&) {
    if (!m_isUsing)
        return;
    if (!RootAlive()) {
        m_isUsing = false;
        return;
    }
    auto asset = creater->GetObject<Engine::AudioClipAsset>();
    if (!asset) {
        if (m_action)
            m_action(false, nullptr);
        return;
    }
    m_clip = asset->clip();
    // The player gets the clip before the action runs, so an action told of success finds it
    // already set.
    if (MusicUnitBase* music = m_music.Get())
        music->SetClip(m_clip);
    if (m_action)
        m_action(true, creater->GetGameObject());
}

void MusicUnitBase::OnCreate() {
    m_source = sceneObject()->AddComponent<Engine::AudioSourceComponent>();
}

void MusicUnitBase::InitResource(const std::string& resourceName, LoadAction action) {
    // Replacing the creator destroys the previous one, which silences its pending answer: after
    // two quick calls only the second name can still deliver a clip.
    m_creater = std::make_unique<SoundClipCreater>(resourceName, this, std::move(action));
}

void MusicUnitBase::SetClip(std::shared_ptr<const Engine::AudioClip> source) {
    // Tested before the move, because a moved-from shared_ptr is null.
    const bool set = source != nullptr;
    setClip(std::move(source));
    if (set)
        MeshSetOver();
}

void MusicUnitBase::setClip(std::shared_ptr<const Engine::AudioClip> clip) {
    if (auto* s = m_source.Get())
        s->source().SetClip(std::move(clip));
}

bool MusicUnitBase::ClipReady() const {
    auto* s = m_source.Get();
    return s && s->source().clip() && s->source().clip()->loadState == Engine::AudioDataLoadState::Loaded;
}

void MusicUnitBase::Play() {
    if (ClipReady())
        m_source->source().Play();
}

void MusicUnitBase::Pause() {
    if (ClipReady())
        m_source->source().Pause();
}

void MusicUnitBase::SetVolume(float volume) {
    if (auto* s = m_source.Get())
        s->source().SetVolume(volume);
}

void MusicUnitBase::SetDis(float maxDis, float minDis) {
    if (auto* s = m_source.Get()) {
        s->source().SetMaxDistance(maxDis);
        s->source().SetMinDistance(minDis);
    }
}

void MusicUnitBase::RollMode() {
    if (auto* s = m_source.Get())
        s->source().SetRolloffMode(Engine::AudioRolloffMode::Linear);
}

void AudioPlayer::MeshSetOver() {
    Play();
    if (auto* s = m_source.Get())
        s->source().SetLoop(true);
}

void SFXPlayer::MeshSetOver() {
    Play();
    if (auto* s = m_source.Get())
        s->source().SetLoop(false);
}

void SFXPlayer::OnUpdate() {
    auto* s = m_source.Get();
    // No clip means the load is still pending, so the effect is kept. A clip that is not playing
    // counts as finished, even if ClipReady refused to start it.
    if (s && s->source().clip() && !s->source().IsPlaying())
        OrrinCommon::AudioPlay::AudioManager::instance()->StopSFX(this);
}

void SFXPlayer::OnDestroy() {
    MusicUnitBase::OnDestroy();
    using OrrinCommon::AudioPlay::AudioManager;
    if (AudioManager::HasInstance())
        AudioManager::instance()->ForgetSFX(this);
}
