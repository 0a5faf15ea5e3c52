/*
 * Defines the scene event hub: one key list is expanded into both the enum and the table of names,
 * and SEM is the way to the shared hub that senders and receivers meet on.
 */
#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

namespace Scene {

// Keys of the scene event hub.
#define SCENE_EVENT_KEYS(KEY)            \
    KEY(SceneChange)                     \
    KEY(SceneChangeStart)                \
    KEY(SceneChangeOver)                 \
    KEY(LoadMapOver)                     \
    KEY(SceneChoiceRole_Animation_Start) \
    KEY(SceneChoiceRole_Animation_Over)  \
    KEY(Camera_Shake)                    \
    KEY(Camera_Zoom)                     \
    KEY(SeleteCharacterChange)           \
    KEY(Camera_Gray)                     \
    KEY(ShowPlayerMesh)                  \
    KEY(ShowPlayerTypeChange)

// A key added to SCENE_EVENT_KEYS reaches the enum and kNames together.
enum class SceneEventEnum : int { SCENE_EVENT_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(SceneEventEnum key) {
    // The key's integer value goes with this table as the position to read, so both expansions
    // must keep the same order.
    static constexpr const char* kNames[] = {SCENE_EVENT_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

class SceneEventManager : public OrrinCommon::EventControler<SceneEventEnum> {};

}  // namespace Scene

// The short name of the hub's singleton: SEM::instance() is SingleInstance<SceneEventManager>::instance().
class SEM : public SingleInstance::SingleInstance<Scene::SceneEventManager> {};
