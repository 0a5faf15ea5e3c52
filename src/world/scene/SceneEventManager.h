#pragma once

#include <array>
#include <string>

#include "core/EventControler.h"
#include "core/SingleInstance.h"

namespace Scene {

// Keys of the scene event hub.
enum class SceneEventEnum : int {
    SceneChange = 0,
    SceneChangeStart = 1,
    SceneChangeOver = 2,
    LoadMapOver = 3,
    SceneChoiceRole_Animation_Start = 4,
    SceneChoiceRole_Animation_Over = 5,
    Camera_Shake = 6,
    Camera_Zoom = 7,
    SeleteCharacterChange = 8,
    Camera_Gray = 9,
    ShowPlayerMesh = 10,
    ShowPlayerTypeChange = 11,
};

inline std::string ToString(SceneEventEnum key) {
    static constexpr std::array<const char*, 12> kNames = {
        "SceneChange",
        "SceneChangeStart",
        "SceneChangeOver",
        "LoadMapOver",
        "SceneChoiceRole_Animation_Start",
        "SceneChoiceRole_Animation_Over",
        "Camera_Shake",
        "Camera_Zoom",
        "SeleteCharacterChange",
        "Camera_Gray",
        "ShowPlayerMesh",
        "ShowPlayerTypeChange",
    };
    const int v = static_cast<int>(key);
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(v)]
                                                         : std::to_string(v);
}

class SceneEventManager : public OrrinCommon::EventControler<SceneEventEnum> {};

}  // namespace Scene

// The short name of the hub's singleton: SEM::instance() is SingleInstance<SceneEventManager>::instance().
class SEM : public SingleInstance::SingleInstance<Scene::SceneEventManager> {};
