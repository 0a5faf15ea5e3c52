/*
 * Adds each horizontal drag to the target's local rotation.
 */
#include "platform/ui/SpinByDrag.h"

#include "platform/ClassRegistry.h"
#include "platform/Quaternion.h"

namespace Engine::UI {

const ClassInfo<SpinByDrag> SpinByDrag::s_class = ClassInfo<SpinByDrag>("SpinByDrag")
                                                      .Field("target", &SpinByDrag::target)
                                                      .Field("speed", &SpinByDrag::speed);

void SpinByDrag::HandleDrag(Vector2 delta) {
    // Multiplying from the left turns about the parent's y axis, whatever the target's tilt; 30
    // pixels at speed 2 give -60 degrees.
    if (Transform* t = target.Get())
        t->set_localRotation(Quaternion::AngleAxis(-delta.x * speed, Vector3{0, 1, 0}) * t->localRotation());
}

}  // namespace Engine::UI
