/*
 * Ties the audio device to scene components and to the resource loader. Each component asks the
 * current device for its source or listener when constructed and owns it from then on.
 */
#include "platform/AudioComponents.h"

#include <nlohmann/json.hpp>

#include "platform/ClassRegistry.h"
#include "platform/Resources.h"

ORRIN_CLASS(Engine::AudioSourceComponent, "AudioSource");
ORRIN_CLASS(Engine::AudioListenerComponent, "AudioListener");

namespace Engine {
namespace {

// The initializer runs for its side effect of registering the file kind; the bool only gives it a
// place to run.
const bool g_clipKind = [] {
    Resources::RegisterKind(
        ".clip",
        [](const std::string& path, const std::string& file, std::string contents,
           std::string& error) -> std::shared_ptr<Asset> {
            // With exceptions off, malformed text yields a discarded value, which is not an object
            // and so takes the error path below.
            const auto json = nlohmann::json::parse(contents, nullptr, false);
            if (!json.is_object() || !json.contains("length") || !json["length"].is_number()) {
                error = "a clip file holds {\"length\": seconds}";
                return nullptr;
            }
            auto clip = std::make_shared<AudioClip>();
            clip->name = path;
            clip->length = json["length"].get<float>();
            return std::make_shared<AudioClipAsset>(path, file, std::move(clip));
        });
    return true;
}();

}  // namespace

AudioSourceComponent::AudioSourceComponent() : m_source(AudioDevice::Instance().CreateSource()) {
    (void)g_clipKind;
}

AudioListenerComponent::AudioListenerComponent() : m_listener(AudioDevice::Instance().CreateListener()) {}

}  // namespace Engine
