#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/SingleInstance.h"
#include "platform/ClassRegistry.h"

namespace Engine {
class SceneLoad;
}

namespace Scene {

// Loads a map's scene over frames and calls its completion action on the main thread once the
// load is done. Reaching it makes it; with nothing to wait for it removes itself at the next
// fixed step.
class SceneLoader : public SingleInstance::ComponentSingleInstanceDontDestroy<SceneLoader> {
public:
    // A second load while one runs replaces it: the first load's action is never called.
    void LoadScene(const std::string& sceneName, std::function<void()> completeAction);

    std::shared_ptr<Engine::SceneLoad> m_loadingLevel;
    std::function<void()> m_completeAction;

protected:
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    static const Engine::ClassInfo<SceneLoader> s_class;
};

}  // namespace Scene
