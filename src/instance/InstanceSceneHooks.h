#pragma once

namespace Scene {
struct SceneServices;
}

// What the map change asks of the copies: their set-up on load, their records, the in-copy
// window and the re-entry after a leave.
namespace InstanceSceneHooks {

// Registered with the scene's installers when the library loads.
void Install(Scene::SceneServices& services);

}  // namespace InstanceSceneHooks
