#include "core/TimeComponents.h"

#include "platform/ClassRegistry.h"
#include "platform/Time.h"

ORRIN_CLASS(RealTime, "RealTime");
ORRIN_CLASS(Delay, "Delay").Field("delayTime", &Delay::delayTime).Method("DelayFunc", &Delay::DelayFunc);
ORRIN_CLASS(DestroyThisTimed, "DestroyThisTimed").Field("destroyTime", &DestroyThisTimed::destroyTime);

float RealTime::time() {
    return Engine::Time::realTime();
}

float RealTime::deltaTime() {
    return Engine::Time::unscaledDelta();
}

void Delay::OnStart() {
    sceneObject()->set_active(false);
    Invoke("DelayFunc", delayTime);
}

void Delay::DelayFunc() {
    sceneObject()->set_active(true);
}
