/*
 * Reads the own unit's position through the main character's controller, or yields none while
 * either is absent, which leaves the radar empty.
 */
#include "world/units/RadarDots.h"

#include "platform/Transform.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"

std::optional<Engine::Vector3> RadarOwnPosition() {
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* control = own ? own->m_control.Get() : nullptr;
    if (!control)
        return std::nullopt;
    return control->transform()->position();
}
