/*
 * Runs one asynchronous scene load at a time: LoadScene stores the load and its action, OnUpdate
 * polls and then calls the action, and OnFixedUpdate removes the object once no action is held.
 */
#include "world/scene/SceneLoader.h"

#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"

namespace Scene {

const Engine::ClassInfo<SceneLoader> SceneLoader::s_class = Engine::ClassInfo<SceneLoader>("SceneLoader");

void SceneLoader::LoadScene(const std::string& sceneName, std::function<void()> completeAction) {
    GameHelpers::SetQualitySettingLevel(2);
    m_loadingLevel = Engine::Scenes::LoadAsync(sceneName);
    m_completeAction = std::move(completeAction);
}

void SceneLoader::OnUpdate() {
    if (!m_loadingLevel || !m_loadingLevel->isDone())
        return;
    // A failed load is only logged; the action still runs, so its owner is not left waiting.
    if (m_loadingLevel->failed() && DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "scene " + m_loadingLevel->name() + " failed to load");
    // Forgotten before the call, which may start the next load.
    auto action = std::move(m_completeAction);
    // A moved-from std::function has an unspecified value, and OnFixedUpdate tests this one.
    m_completeAction = nullptr;
    m_loadingLevel.reset();
    if (action)
        action();
}

void SceneLoader::OnFixedUpdate() {
    if (!m_completeAction)
        Engine::Destroy(sceneObject());
}

}  // namespace Scene
