/*
 * Multiplies the node's local scale once, at start, by the screen's aspect over 16:9.
 */
#include "ui/widgets/ChangeScale.h"

#include <algorithm>

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"

const Engine::ClassInfo<ChangeScale> ChangeScale::s_class =
    Engine::ClassInfo<ChangeScale>("ChangeScale").Field("bChangeScale", &ChangeScale::bChangeScale);

void ChangeScale::OnStart() {
    const float f = ScreenAspect() / kReferenceAspect;
    Engine::Transform* t = transform();
    const Engine::Vector3 s = t->localScale();
    if (bChangeScale)
        t->set_localScale(s * f);
    else
        t->set_localScale({std::min(s.x * f, 1.0f), std::min(s.y * f, 1.0f), std::min(s.z * f, 1.0f)});
}
