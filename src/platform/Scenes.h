#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Asset.h"

namespace Engine {

// A scene load; done at the end of the frame that carries it out, failed when the scene file was
// missing or broken (then nothing was destroyed).
class SceneLoad final : public AsyncOperation {
public:
    explicit SceneLoad(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const noexcept { return m_name; }
    bool failed() const noexcept { return m_failed; }
    void Fail() noexcept { m_failed = true; }

private:
    std::string m_name;
    bool m_failed = false;
};

// Scenes by name. A scene is the file "Scenes/<name>" under the resource root (an XML <Scene>
// of <Object>s, or one <Object>; Prefab.h). Loading one, at the end of a frame: every top-level
// object that is not persistent is destroyed (OnDisable, OnDestroy), then the scene's objects are
// made under their own names; their components start on the next frame.
class Scenes {
public:
    static constexpr std::string_view kFolder = "Scenes/";

    // At the end of this frame (or of the next one, when asked between frames).
    static std::shared_ptr<SceneLoad> Load(std::string name);
    // Over frames: at the end of the frame `loadFrames()` frames after this one.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    static int loadFrames() noexcept;
    // Tests choose how many frames an asynchronous load takes (at least 1).
    static void set_loadFrames(int frames) noexcept;

    // The last scene loaded; empty before the first.
    static const std::string& activeName();

    // Called with the scene's name after each load that succeeded.
    static int AddLoadedListener(std::function<void(const std::string&)> listener);
    static void RemoveLoadedListener(int id);

    static void Reset();

private:
    friend class Loop;
    static void EndOfFrame();
};

}  // namespace Engine
