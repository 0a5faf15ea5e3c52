#pragma once

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "world/player/MainCharacterController.h"

// The player's own unit. Registered while that unit exists; never made on access, so
// `instance()` is none before the world is entered.
class MainCharacter : public SingleInstance::ComponentSingleInstanceNoCreate<MainCharacter> {
public:
    // The own unit's controller.
    Engine::Ref<MainCharacterController> m_control;
};
