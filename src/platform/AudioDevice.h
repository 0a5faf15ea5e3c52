#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A sound's data: its name and its length in seconds. Clips are shared: every source that
// plays one sound holds the same clip.
struct AudioClip {
    std::string name;
    float length = 0.0f;
    AudioDataLoadState loadState = AudioDataLoadState::Loaded;
};

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioDevice;

// One playing point of a sound. It plays its clip from the start, pauses and resumes where
// it was, and ends on its own once the clip's length has passed in frame time (the device's
// Update), unless it loops. A source outlives its device harmlessly: it then stops advancing.
class AudioSource {
public:
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }

    // Starts the clip from its beginning. Without a clip, or with one whose data are not
    // loaded, nothing plays (logged).
    void Play();
    void Pause();
    // Goes on from where Pause left it; nothing when it was not paused.
    void Resume();
    void Stop();
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_playing && m_paused; }
    // Seconds into the clip.
    float Time() const { return m_time; }

    float Volume() const { return m_volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float MinDistance() const { return m_minDistance; }
    void SetMinDistance(float distance) { m_minDistance = distance; }
    float MaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance) { m_maxDistance = distance; }
    AudioRolloffMode RolloffMode() const { return m_rolloff; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloff = mode; }

    // What would reach the speakers: 0 unless playing; the source's volume under mute and
    // the listeners' global volume.
    float OutputVolume() const;

private:
    friend class AudioDevice;
    explicit AudioSource(AudioDevice* device) : m_device(device) {}
    void Advance(float dt);

    AudioDevice* m_device;
    std::shared_ptr<const AudioClip> m_clip;
    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0.0f;
    float m_volume = 1.0f;
    bool m_mute = false;
    bool m_loop = false;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    AudioRolloffMode m_rolloff = AudioRolloffMode::Logarithmic;
};

// The point that hears. One is expected; a second one is reported, since what is heard would
// then depend on which one the mixer picks.
class AudioListener {
public:
    ~AudioListener();
    AudioListener(const AudioListener&) = delete;
    AudioListener& operator=(const AudioListener&) = delete;

private:
    friend class AudioDevice;
    explicit AudioListener(AudioDevice* device) : m_device(device) {}

    AudioDevice* m_device;
};

// The audio output: makes sources and listeners, holds the global listener volume, and
// advances every playing source once per frame (Update, called by the frame loop).
//
// There is no sound card behind this engine: the device is silent and keeps exact state, so
// the program and the tests use the same one (a back-end that makes sound would derive from
// it and mix in Update). Instance() answers the installed device, a fresh one until another
// is installed. Main thread only.
class AudioDevice {
public:
    AudioDevice() = default;
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    std::unique_ptr<AudioSource> CreateSource();
    std::unique_ptr<AudioListener> CreateListener();

    float ListenerVolume() const { return m_listenerVolume; }
    // Clamped to 0..1.
    void SetListenerVolume(float volume);

    virtual void Update(float dt);

    std::size_t SourceCount() const { return m_sources.size(); }
    std::size_t PlayingCount() const;
    std::size_t ListenerCount() const { return m_listeners.size(); }
    // The clip names of the latest plays, oldest first: what a silent device can show of what
    // would have been heard. Only the last few are kept.
    static constexpr std::size_t kPlayedKept = 64;
    const std::deque<std::string>& Played() const { return m_played; }
    void ClearPlayed() { m_played.clear(); }

    static AudioDevice& Instance();
    static void Install(std::unique_ptr<AudioDevice> device);
    static void Reset();

private:
    friend class AudioSource;
    friend class AudioListener;
    void Forget(AudioSource* source);
    void Forget(AudioListener* listener);
    void RecordPlayed(const std::string& name);

    float m_listenerVolume = 1.0f;
    std::vector<AudioSource*> m_sources;
    std::vector<AudioListener*> m_listeners;
    std::deque<std::string> m_played;
};

}  // namespace Engine
