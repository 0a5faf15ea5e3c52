#pragma once

namespace Scene {
struct SceneServices;
}

// What the map change asks of the arena: the arena window it reopens after a fight.
namespace PvpSceneHooks {

void Install(Scene::SceneServices& services);

}  // namespace PvpSceneHooks
