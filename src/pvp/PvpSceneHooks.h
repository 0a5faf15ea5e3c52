#pragma once

namespace Scene {
struct SceneServices;
}

// What the map change asks of the arena: the arena window it reopens after a fight.
namespace PvpSceneHooks {

// Registered with the scene's installers when the library loads.
void Install(Scene::SceneServices& services);

}  // namespace PvpSceneHooks
