#pragma once

#include <cstddef>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

namespace ListFill {

// Grows a list of layout cells to at least `need` by cloning its first cell under the same parent
// (local position zero, scale one). An empty list stays empty.
template <class T>
void EnsureCount(std::vector<Engine::Ref<T>>& list, std::size_t need) {
    if (list.empty() || !list.front())
        return;
    T* first = list.front().Get();
    Engine::Transform* parent = first->transform()->parent();
    while (list.size() < need) {
        Engine::SceneObject* clone = Engine::SceneObject::Instantiate(*first->sceneObject(), parent);
        clone->transform()->set_localPosition(Engine::Vector3::Zero());
        clone->transform()->set_localScale(Engine::Vector3::One());
        list.emplace_back(clone->template GetComponent<T>());
    }
}

}  // namespace ListFill
