#pragma once

#include <memory>

#include "helpers/GameEnums.h"
#include "platform/Behaviour.h"

// The start component of the development test scene: starts the resources and tables without any
// server and turns the input axes into the movement events. The scene has no game object, so the
// frame timers are stepped here.
//
// The controllable test character is not made yet: its controller, the follow camera and the
// skill-effect preload come with the player character and skill subsystems.
class TestSceneStart : public Engine::Behaviour {
public:
    // The resource system has read its path list (ok) or could not.
    void Suc(bool state);
    void inputUpdate();

    Career_Type RoleType = Career_Type::Warrior;
    float PostionSize = 10;
    float MoveSpeed = 4;

protected:
    void OnStart() override;
    void OnUpdate() override { inputUpdate(); }
    void OnFixedUpdate() override;

private:
    bool isAwake = true;
    // The resource system keeps its callback; this tells it whether the component still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
