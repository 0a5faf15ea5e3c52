#include "world/scene/SceneServices.h"

#include "platform/Singletons.h"

namespace Scene {

namespace {

const int g_reset = Engine::Singletons::AddReset([] { SceneServices::Reset(); });

}  // namespace

SceneServices& SceneServices::instance() {
    static SceneServices services;
    return services;
}

void SceneServices::Reset() {
    (void)g_reset;
    instance() = SceneServices{};
}

}  // namespace Scene
