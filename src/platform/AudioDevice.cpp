/*
 * Keeps the playing state of sounds in frame time. The device hands out sources and listeners that
 * their callers own, and keeps plain pointers to them while they point back; whichever side is
 * destroyed first clears the other's pointer. Update passes the frame time to the sources, which
 * advance, wrap or stop. One device sits in a static slot, made on first use.
 */
#include "platform/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace Engine {
namespace {

float Clamp01(float value) {
    if (!(value > 0.0f))
        return 0.0f;  // NaN too
    return std::min(value, 1.0f);
}

}  // namespace

// ---- AudioSource ----

AudioSource::~AudioSource() {
    if (m_device)
        m_device->Forget(this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play() {
    if (!m_clip) {
        Log::Warning("AudioSource: nothing to play, the source has no clip");
        return;
    }
    if (m_clip->loadState != AudioDataLoadState::Loaded) {
        Log::Warning("AudioSource: the data of clip \"" + m_clip->name +
                     "\" are not loaded; it does not play");
        return;
    }
    m_playing = true;
    m_paused = false;
    // Playing again while already playing or paused also starts over from zero.
    m_time = 0.0f;
    if (m_device)
        m_device->RecordPlayed(m_clip->name);
}

void AudioSource::Pause() {
    if (m_playing)
        m_paused = true;
}

void AudioSource::Resume() {
    m_paused = false;
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_time = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
}

float AudioSource::OutputVolume() const {
    // Mute silences only the output: Advance does not look at it, so a muted source keeps its
    // place moving and still ends on time.
    if (!IsPlaying() || m_mute)
        return 0.0f;
    return m_volume * (m_device ? m_device->ListenerVolume() : 1.0f);
}

void AudioSource::Advance(float dt) {
    // The negated comparison also turns away a NaN step, which would otherwise spoil the clock for
    // good.
    if (!IsPlaying() || !(dt > 0.0f))
        return;
    // A length that is not above zero counts as 0: a source that does not loop then ends at its
    // first step, and a looping one stays at 0, still playing.
    float length = m_clip && m_clip->length > 0.0f ? m_clip->length : 0.0f;
    m_time += dt;
    if (m_time < length)
        return;
    if (!m_loop) {
        Stop();
    } else {
        // The remainder drops several passes at once: with a length of 2, a time of 6.5 becomes
        // 0.5.
        m_time = length > 0.0f ? std::fmod(m_time, length) : 0.0f;
    }
}

// ---- AudioListener ----

AudioListener::~AudioListener() {
    if (m_device)
        m_device->Forget(this);
}

// ---- AudioDevice ----

AudioDevice::~AudioDevice() {
    // Sources and listeners belong to their owners, not to the device; they only lose it.
    for (auto* source : m_sources)
        source->m_device = nullptr;
    for (auto* listener : m_listeners)
        listener->m_device = nullptr;
}

std::unique_ptr<AudioSource> AudioDevice::CreateSource() {
    // The constructor is private and open to the device as a friend, so std::make_unique could not
    // call it.
    std::unique_ptr<AudioSource> source(new AudioSource(this));
    m_sources.push_back(source.get());
    return source;
}

std::unique_ptr<AudioListener> AudioDevice::CreateListener() {
    std::unique_ptr<AudioListener> listener(new AudioListener(this));
    m_listeners.push_back(listener.get());
    // The count includes the new listener, which is handed out even when the warning is logged.
    if (m_listeners.size() > 1) {
        Log::Warning("AudioDevice: " + std::to_string(m_listeners.size()) +
                     " audio listeners exist; there should be exactly one");
    }
    return listener;
}

void AudioDevice::SetListenerVolume(float volume) {
    m_listenerVolume = Clamp01(volume);
}

void AudioDevice::Update(float dt) {
    for (auto* source : m_sources)
        source->Advance(dt);
}

std::size_t AudioDevice::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(m_sources.begin(), m_sources.end(),
                                                  [](const AudioSource* s) { return s->IsPlaying(); }));
}

void AudioDevice::Forget(AudioSource* source) {
    std::erase(m_sources, source);
}

void AudioDevice::Forget(AudioListener* listener) {
    std::erase(m_listeners, listener);
}

namespace {

std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> slot;
    return slot;
}

}  // namespace

AudioDevice& AudioDevice::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<AudioDevice>();
    return *slot;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    // The replaced device is destroyed here; its sources lose their pointer and are not taken over
    // by the new one. After a null device, Instance makes a fresh one.
    Slot() = std::move(device);
}

void AudioDevice::Reset() {
    Slot().reset();
}

void AudioDevice::RecordPlayed(const std::string& name) {
    // The oldest name leaves before the new one enters, so the list never grows past kPlayedKept.
    if (m_played.size() >= kPlayedKept)
        m_played.pop_front();
    m_played.push_back(name);
}

}  // namespace Engine
