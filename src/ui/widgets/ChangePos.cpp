/*
 * Shifts a node's local position once, by the ratio between the screen's aspect and 16:9, and
 * supplies the aspect helper this needs. OnStart handles either y and z, or x and z with y
 * following in a delayed routine.
 */
#include "ui/widgets/ChangePos.h"

#include "core/AppEntry.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Transform.h"

const Engine::ClassInfo<ChangePos> ChangePos::s_class =
    Engine::ClassInfo<ChangePos>("ChangePos").Field("b_changeY", &ChangePos::b_changeY);

// A height of zero or less yields the reference aspect, which makes the factors 1 and leaves
// layouts unchanged.
float ScreenAspect() {
    const Engine::Device& device = Engine::Device::Instance();
    return device.ScreenHeight() > 0
               ? static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight())
               : kReferenceAspect;
}

namespace {

// Node and factor are taken by value because the routine outlives the call that started it. The
// position is read after the wait, so changes made meanwhile are kept and y is scaled from its
// value at that time.
Engine::Routine StretchYLater(Engine::Ref<Engine::Transform> node, float factor) {
    co_await Engine::Seconds{0.2f};
    if (Engine::Transform* t = node.Get()) {
        Engine::Vector3 p = t->localPosition();
        p.y *= factor;
        t->set_localPosition(p);
    }
}

}  // namespace

void ChangePos::OnStart() {
    const float aspect = ScreenAspect();
    Engine::Transform* t = transform();
    Engine::Vector3 p = t->localPosition();
    if (b_changeY) {
        // On a 2:1 screen the ratio is about 0.889, so a y of 100 becomes about 88.9.
        t->set_localPosition({p.x, p.y * kReferenceAspect / aspect, p.z * kReferenceAspect / aspect});
        return;
    }
    const float factor = aspect / kReferenceAspect;
    t->set_localPosition({p.x * factor, p.y, p.z * factor});
    (void)AppEntry::Runner()()->StartRoutine(StretchYLater(Engine::Ref<Engine::Transform>(t), factor));
}
