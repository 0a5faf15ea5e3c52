/*
 * Moves its object along a Bezier curve built from the public settings, one position per fixed
 * step, then brings it nearer to the target by half the gap each step, and destroys it once it is
 * close or has no target.
 */
#include "helpers/HelperCurve.h"

#include "platform/SceneObject.h"

void HelperCurve::OnStart() {
    bezier = std::make_unique<Bezier>(StartPoint, EndPoint, Speed, axis, MidOffset, offsetDir);
    myTran = transform();
    transform()->set_localPosition(StartPoint);
}

void HelperCurve::Reset() {
    // Built anew so that settings changed since the last flight take effect.
    bezier = std::make_unique<Bezier>(StartPoint, EndPoint, Speed, axis, MidOffset, offsetDir);
    isEnd = false;
    transform()->set_localPosition(StartPoint);
    bezier->Reset();
}

void HelperCurve::OnFixedUpdate() {
    // OnStart or Reset builds the curve; a step before that does nothing.
    if (!bezier)
        return;
    Engine::Transform* own = transform();
    if (!bezier->bEnd) {
        own->set_localPosition(bezier->UpdatePos());
        return;
    }
    Engine::Transform* target = tragetTran.Get();
    if (target && Engine::Vector3::Distance(own->localPosition(), target->localPosition() + AddV3) > 0.2f) {
        const Engine::Vector3 goal = target->localPosition() + Engine::Vector3(0, 0.8f, 0);
        own->set_localPosition(Engine::Vector3::Lerp(own->localPosition(), goal, 0.5f));
        return;
    }
    Engine::Destroy(sceneObject());
    if (!isEnd) {
        isEnd = true;
        if (RemoveOnEnd)
            sceneObject()->RemoveComponent<HelperCurve>();
    }
}
