#pragma once

#include <array>

#include "platform/Behaviour.h"
#include "platform/Vector.h"

namespace Engine::UI {

// What widgets and panels share: an alpha that multiplies down the tree and a rectangle with
// four corners (bottom-left, top-left, top-right, bottom-right).
class Element : public Behaviour {
public:
    virtual float alpha() const = 0;
    virtual void set_alpha(float value) = 0;
    // Own alpha times that of the nearest element above.
    float finalAlpha() const;

    virtual std::array<Vector3, 4> localCorners() const = 0;
    std::array<Vector3, 4> worldCorners() const;

    // The nearest element on an object above this one; null at the top.
    Element* parentElement() const;

protected:
    Element() = default;
};

}  // namespace Engine::UI
