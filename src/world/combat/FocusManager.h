#pragma once

#include <vector>

#include "core/SingleInstance.h"
#include "platform/Ref.h"

class MainCharacterController;
class MessageCharacterController;

// The units near the player that target choice picks from.
class FocusManager : public SingleInstance::SingleInstance<FocusManager> {
public:
    static constexpr float kFocusDistance = 12.0f;

    // By the auto-fight kind (players and monsters, players, monsters; none for the others),
    // within the focus distance; players first, then monsters of higher type, then nearer.
    std::vector<MessageCharacterController*> GetFocusList() const;

    Engine::Ref<MainCharacterController> m_mainRole;
    float m_focusDistance = kFocusDistance;
};
