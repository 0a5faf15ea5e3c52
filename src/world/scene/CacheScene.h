#pragma once

#include <map>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Ref.h"

namespace Engine {
class AsyncOperation;
class SceneObject;
}  // namespace Engine

// Placed on a top-level object of the shared login and role-choice scene; registers that object
// with the scene cache when it starts.
class CacheSceneFinder : public Engine::Behaviour {
public:
    enum class SceneType : int { None = 0, Login = 1, Role = 2 };

    SceneType m_type = SceneType::None;

protected:
    void OnEnable() override;
    void OnStart() override;
};

// Keeps the objects of the login and role-choice scene loaded during the login road and switches
// between them without loading again.
class CacheScene {
public:
    // The scene that holds the login and role-choice objects.
    static constexpr const char* kSceneName = "xuanren02";

    // Shows the cached object of the type (hiding the one shown before) and answers none; when the
    // type is not cached yet, starts loading the scene and answers the load.
    static std::shared_ptr<Engine::AsyncOperation> Load(CacheSceneFinder::SceneType type);
    // A missing object and a type already cached are ignored; the object is shown only when its
    // type is the one asked for last. The first object makes the UI camera clear depth only, so the
    // cached scene shows behind the windows.
    static void Add(CacheSceneFinder::SceneType type, Engine::SceneObject* scene);
    // Forgets the cached objects (entering the world) and gives the UI camera its clear flags back.
    static void Clear();

    static CacheSceneFinder::SceneType type() { return _type; }
    static void ResetType();
    static Engine::SceneObject* Cached(CacheSceneFinder::SceneType type);

private:
    static std::map<CacheSceneFinder::SceneType, Engine::Ref<Engine::SceneObject>> _hashtable;
    static CacheSceneFinder::SceneType _type;
    // The UI camera's own clear flags while the cache overrides them; Nothing when none are saved.
    static Engine::CameraClearFlags _flags;
};
