#pragma once

#include <memory>

#include "core/FSMMachine.h"
#include "platform/Ref.h"
#include "world/scene/ChangeMapTypeEnum.h"

class CameraFollow;
class MainCharacter;
class XmlConfigMap;

namespace Scene {

class SceneStateData;

// Shared by the change object and the arrival routines, which outlive it.
using SceneStateDataPtr = std::shared_ptr<SceneStateData>;

// One step of a map change.
class SceneState : public OrrinCommon::IState<SceneStateDataPtr> {};

// Steps one per update; a step that queues its successor in its Update is released, and the
// successor entered, in the same update.
class SceneFSM : public OrrinCommon::FSMMachine<SceneStateDataPtr, SceneState> {};

// What the steps of one change share.
class SceneStateData {
public:
    // The holder of the player's new unit, set by the unit step.
    Engine::Ref<MainCharacter> m_mainCharacter;
    // The machine, for the steps to queue their successor; owned by the change object.
    SceneFSM* m_fsm = nullptr;
    // The arrival has begun or the commit timed out: the change object then goes.
    bool m_operationOver = false;
    Engine::Ref<CameraFollow> m_camera;
    // The new map's XML configuration, set by the map step.
    const XmlConfigMap* m_mapData = nullptr;
    // The arrival resumes the current task.
    bool m_needTaskKeep = false;
    ChangeMapTypeEnum m_changeMapType = ChangeMapTypeEnum::None;
};

// Sets the loading window's progress.
void SetLoadingPer(float per);

}  // namespace Scene
