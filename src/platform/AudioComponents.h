#pragma once

#include <memory>
#include <string>

#include "platform/Asset.h"
#include "platform/AudioDevice.h"
#include "platform/Component.h"

namespace Engine {

// A sound clip as a packed resource: a ".clip" file holding {"length": seconds}.
class AudioClipAsset final : public Asset {
public:
    AudioClipAsset(std::string path, std::string file, std::shared_ptr<const AudioClip> clip)
        : Asset(std::move(path), std::move(file)), m_clip(std::move(clip)) {}
    const std::shared_ptr<const AudioClip>& clip() const noexcept { return m_clip; }

private:
    std::shared_ptr<const AudioClip> m_clip;
};

// A playing point of sounds on a scene object: the device's source, made with the component.
class AudioSourceComponent : public Component {
public:
    AudioSourceComponent();
    AudioSource& source() { return *m_source; }
    const AudioSource& source() const { return *m_source; }

private:
    std::unique_ptr<AudioSource> m_source;
};

// The listening point on a scene object.
class AudioListenerComponent : public Component {
public:
    AudioListenerComponent();

private:
    std::unique_ptr<AudioListener> m_listener;
};

}  // namespace Engine
