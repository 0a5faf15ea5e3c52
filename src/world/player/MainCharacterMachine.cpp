/*
 * Makes Idle the pending state at construction and forwards animation events to the current state,
 * never to the pending one.
 */
#include "world/player/MainCharacterMachine.h"

#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterSimpleStates.h"

MainCharacterMachine::MainCharacterMachine() {
    NextState(std::make_shared<MainCharacterIdleState>());
}

void MainCharacterMachine::OnEvent(MainCharacterController* controll, const std::string& data) {
    if (m_curState)
        m_curState->OnEvent(controll, data);
}
