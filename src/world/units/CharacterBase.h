#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
}

// The base of every character unit. Only the wing display is here so far; the world units
// subsystem completes it.
class CharacterBase : public Engine::Behaviour {
public:
    // Shows or hides this unit's wing model; a unit without one has nothing to do.
    virtual void ShowHideWing(bool show);

    // The wing model under the unit, when it wears one.
    Engine::Ref<Engine::SceneObject> m_wing;
};
