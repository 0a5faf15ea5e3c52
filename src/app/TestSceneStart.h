#pragma once

#include <any>
#include <memory>
#include <string>

#include "helpers/GameEnums.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

class CameraFollow;
class TestPlayerController;

// The start component of the development test scene: starts the resources and tables without any
// server, puts a controllable character at its own position with the main camera following it,
// and turns the input axes into the movement events. The scene has no game object, so the frame
// timers are stepped here.
class TestSceneStart : public Engine::Behaviour {
public:
    // The resource system has read its path list (ok) or could not.
    void Suc(bool state);
    // Shows the character with another model.
    void OnTestChangeModel(std::string name);
    // Replaces the character by a new one from the player data; the camera stays.
    void CreatePlayer();
    void inputUpdate();
    static void Over(const std::any& o) { (void)o; }

    Career_Type RoleType = Career_Type::Warrior;
    float PostionSize = 10;
    float MoveSpeed = 4;
    Engine::Ref<TestPlayerController> currentPlayer;
    Engine::Ref<CameraFollow> m_camera;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override { inputUpdate(); }
    void OnFixedUpdate() override;

private:
    bool isAwake = true;
    // The resource system keeps its callback; this tells it whether the component still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
