/*
 * Keeps one root object per scene type, so that going back to a type shows the kept object instead
 * of loading again. Load hides the object of the former type, records the new type, and either
 * shows a cached object or starts an async load; a finder then registers its own object through
 * Add when it starts. Add also switches the UI camera to depth-only clearing, and Clear gives back
 * the saved flags.
 */
#include "world/scene/CacheScene.h"

#include "core/StoreReviewSwitch.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/Singletons.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/scene/SceneHooks.h"

std::map<CacheSceneFinder::SceneType, Engine::Ref<Engine::SceneObject>> CacheScene::_hashtable;
CacheSceneFinder::SceneType CacheScene::_type = CacheSceneFinder::SceneType::None;
Engine::CameraClearFlags CacheScene::_flags = Engine::CameraClearFlags::Nothing;

namespace {

// The UI root is not made here: without it there is no UI camera to change.
Engine::Camera* UICamera() {
    return UIRootInstrance::HasInstance() ? UIRootInstrance::instance()->UICamera.Get() : nullptr;
}

// A fresh run (and every test) starts with nothing cached.
const int g_reset = Engine::Singletons::AddReset([] {
    CacheScene::Clear();
    CacheScene::ResetType();
});

}  // namespace

ORRIN_CLASS(CacheSceneFinder, "CacheSceneFinder").Field("m_type", &CacheSceneFinder::m_type);

void CacheSceneFinder::OnEnable() {
    // Store review shows its own role-choice screen instead of this scene's.
    if (StoreReviewSwitch::IsInReview &&
        SceneHooks::ReviewResName()("choice_role", "UIChoiceRole_1") != "UIChoiceRole")
        sceneObject()->set_active(false);
}

void CacheSceneFinder::OnStart() {
    CacheScene::Add(m_type, sceneObject());
}

// Null both for a type not added and for a reference that no longer resolves, so Load treats the
// two alike.
Engine::SceneObject* CacheScene::Cached(CacheSceneFinder::SceneType type) {
    auto it = _hashtable.find(type);
    return it == _hashtable.end() ? nullptr : it->second.Get();
}

std::shared_ptr<Engine::AsyncOperation> CacheScene::Load(CacheSceneFinder::SceneType type) {
    if (type != _type)
        if (Engine::SceneObject* shown = Cached(_type))
            shown->set_active(false);
    // Set before the load starts, because Add shows an arriving object only if its type equals
    // _type.
    _type = type;
    Engine::SceneObject* cached = Cached(type);
    if (!cached) {
        GameHelpers::SetQualitySettingLevel(6);
        return Engine::Scenes::LoadAsync(kSceneName);
    }
    cached->set_active(true);
    // Null means the scene is already shown and there is nothing to wait for.
    return nullptr;
}

void CacheScene::ResetType() {
    (void)g_reset;
    _type = CacheSceneFinder::SceneType::None;
}

void CacheScene::Add(CacheSceneFinder::SceneType type, Engine::SceneObject* scene) {
    // The first live object of a type stays; a later one is ignored.
    if (!scene || Cached(type))
        return;
    _hashtable[type] = scene;
    scene->set_active(type == _type);
    // Nothing marks the flags as not saved yet, so a second Add does not overwrite them with
    // Depth.
    if (_flags == Engine::CameraClearFlags::Nothing)
        if (Engine::Camera* camera = UICamera()) {
            _flags = camera->clearFlags();
            camera->set_clearFlags(Engine::CameraClearFlags::Depth);
        }
}

void CacheScene::Clear() {
    // _type is kept here; ResetType clears it separately.
    _hashtable.clear();
    if (Engine::Camera* camera = UICamera())
        camera->set_clearFlags(_flags);
    _flags = Engine::CameraClearFlags::Nothing;
}
