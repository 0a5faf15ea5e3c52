/*
 * Finds the nearest element above by walking the transforms, and works out alpha and world corners
 * afresh on each call.
 */
#include "platform/ui/Element.h"

#include "platform/Transform.h"

namespace Engine::UI {

// Recurses to the top: 0.5 under 0.5 under 1 gives 0.25.
float Element::finalAlpha() const {
    Element* parent = parentElement();
    return parent ? parent->finalAlpha() * alpha() : alpha();
}

std::array<Vector3, 4> Element::worldCorners() const {
    std::array<Vector3, 4> c = localCorners();
    Matrix4x4 m = transform()->localToWorldMatrix();
    for (auto& p : c)
        p = m.MultiplyPoint(p);
    return c;
}

Element* Element::parentElement() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Element* e = t->sceneObject()->GetComponent<Element>())
            return e;
    return nullptr;
}

}  // namespace Engine::UI
