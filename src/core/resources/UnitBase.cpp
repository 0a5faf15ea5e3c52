/*
 * Destroys a unit's scene object immediately, leaving a missing or no longer alive one alone.
 */
#include "core/resources/UnitBase.h"

#include "platform/SceneObject.h"

namespace OrrinCommon {

void UnitBase::Destroy() {
    if (Engine::SceneObject* object = sceneObject(); object && object->alive())
        Engine::DestroyNow(object);
}

}  // namespace OrrinCommon
