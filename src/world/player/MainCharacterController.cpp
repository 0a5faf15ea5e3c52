#include "world/player/MainCharacterController.h"

#include "platform/SceneObject.h"

void MainCharacterController::Destroy() {
    Engine::Destroy(sceneObject());
}
