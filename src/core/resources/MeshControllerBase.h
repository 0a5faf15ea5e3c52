#pragma once

#include "platform/Animator.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

// The base of every layout and model controller.
class MeshControllerBase : public Engine::Behaviour {
public:
    // The animator of the model, or none (a layout, or a model without animations).
    Engine::Ref<Engine::Animator> animator;
};
