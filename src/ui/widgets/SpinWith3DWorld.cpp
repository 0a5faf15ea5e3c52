/*
 * Turns sideways drags on the widget into rotation of the target, or of its own transform when no
 * target is set.
 */
#include "ui/widgets/SpinWith3DWorld.h"

#include "platform/ClassRegistry.h"
#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"

const Engine::ClassInfo<SpinWith3DWorld> SpinWith3DWorld::s_class =
    Engine::ClassInfo<SpinWith3DWorld>("SpinWith3DWorld")
        .Field("target", &SpinWith3DWorld::target)
        .Field("speed", &SpinWith3DWorld::speed);

void SpinWith3DWorld::OnStart() {
    Engine::UI::EventListener::Get(sceneObject())->onDrag =
        [self = Engine::Ref<SpinWith3DWorld>(this)](Engine::SceneObject* object, Engine::Vector2 delta) {
            if (SpinWith3DWorld* spin = self.Get())
                spin->OnDragging(object, delta);
        };
}

void SpinWith3DWorld::OnDragging(Engine::SceneObject* object, Engine::Vector2 delta) {
    (void)object;
    Engine::Transform* t = target ? target.Get() : transform();
    // A drag of 10 to the right at speed 1 gives -5. The new turn multiplies from the left, so it
    // is about the parent's vertical axis even when the model is tilted.
    const float angle = -0.5f * delta.x * speed;
    t->set_localRotation(Engine::Quaternion::AngleAxis(angle, {0, 1, 0}) * t->localRotation());
}
