#pragma once

namespace Scene {
struct SceneServices;
}

// What the end of a map change asks of the boss features: the boss-home data and its overlay.
namespace BossSceneHooks {

// Registered with the scene's installers when the library loads.
void Install(Scene::SceneServices& services);

}  // namespace BossSceneHooks
