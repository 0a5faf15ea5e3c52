#pragma once

#include <string_view>

#include "helpers/UICommonMethod.h"
#include "platform/Ref.h"

// The children the boss pages look up by path when they are created.
namespace BossTabChildren {

template <class C>
Engine::Ref<C> Find(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<C>(UICommon::UICommonMethod::FindComponent<C>(root, path));
}

inline Engine::Ref<Engine::SceneObject> Object(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<Engine::SceneObject>(UICommon::UICommonMethod::FindGameObject(root, path));
}

}  // namespace BossTabChildren
