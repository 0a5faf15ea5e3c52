/*
 * Attaches effects to a scene object and ends them with it. An Action places the effect through
 * Place, then StartWatch stores the object and starts the timer; from then on each Watch tick
 * either removes the effect, when the object is gone or hidden, or hands the object to the group's
 * Follow. The groups differ in how they place themselves, what Follow does, and whether they also
 * call AutoRemoveActive.
 */
#include "world/combat/effects/EffectBase.h"

#include "platform/Transform.h"
#include "world/combat/effects/EffectManager.h"

const Engine::ClassInfo<EffectGroup0> EffectGroup0::s_class =
    Engine::ClassInfo<EffectGroup0>("EffectGroup0").Base<EffectBase>();
const Engine::ClassInfo<EffectGroup1> EffectGroup1::s_class =
    Engine::ClassInfo<EffectGroup1>("EffectGroup1").Base<EffectBase>();
const Engine::ClassInfo<EffectGroup2> EffectGroup2::s_class =
    Engine::ClassInfo<EffectGroup2>("EffectGroup2").Base<EffectBase>();
const Engine::ClassInfo<EffectGroup3> EffectGroup3::s_class =
    Engine::ClassInfo<EffectGroup3>("EffectGroup3").Base<EffectBase>();

const Engine::ClassInfo<EffectBase> EffectBase::s_class =
    Engine::ClassInfo<EffectBase>("EffectBase").Base<ParticleSystemBase>();
void EffectBase::Place(Engine::SceneObject* go, bool isBind, bool withRotation) {
    Engine::Transform* t = transform();
    if (isBind) {
        t->SetParent(go->transform(), false);
        t->set_localPosition(Engine::Vector3::Zero());
        if (withRotation)
            t->set_localRotation(Engine::Quaternion::Identity());
        return;
    }
    t->set_localPosition(go->transform()->localPosition());
    if (withRotation)
        t->set_localRotation(go->transform()->localRotation());
}

void EffectBase::StartWatch(Engine::SceneObject* go) {
    m_go = go;
    StartWatchTimer(kWatchStep);
}

void EffectBase::Watch() {
    Engine::SceneObject* go = m_go.Get();
    if (!go || !go->active()) {
        // Follow must not run after this: the effect has been given up, and `go` may be null here.
        EffectManager::instance().Remove(this);
        return;
    }
    Follow(go);
}

void EffectGroup0::Action(Engine::SceneObject* go, Engine::Vector3 targetPos, float moveSpeed, bool isBind) {
    (void)targetPos;
    (void)moveSpeed;
    if (!go)
        return;
    Place(go, isBind, true);
    StartWatch(go);
}

void EffectGroup0::Remove() {
    ParticleSystemBase::Remove<EffectGroup0>(this);
}

void EffectGroup1::Action(Engine::SceneObject* go, bool isBind) {
    if (!go)
        return;
    Place(go, isBind, true);
    // Set on every Action, since a pooled unit still carries the value of its last use. A bound
    // effect needs no following because its parent already moves it.
    m_follow = !isBind;
    StartWatch(go);
    AutoRemoveActive();
}

void EffectGroup1::Follow(Engine::SceneObject* go) {
    if (!m_follow)
        return;
    transform()->set_localPosition(go->transform()->localPosition());
    transform()->set_localRotation(go->transform()->localRotation());
}

void EffectGroup1::Remove() {
    ParticleSystemBase::Remove<EffectGroup1>(this);
}

void EffectGroup2::Action(Engine::SceneObject* go, float distance, bool isBind) {
    if (!go)
        return;
    Place(go, isBind, true);
    if (!isBind)
        transform()->set_localPosition(go->transform()->TransformPoint(Engine::Vector3(0, 0, distance)));
    StartWatch(go);
    AutoRemoveActive();
}

void EffectGroup2::Remove() {
    ParticleSystemBase::Remove<EffectGroup2>(this);
}

void EffectGroup3::Action(Engine::SceneObject* go, Engine::Vector3 targetPos, float moveSpeed, bool isBind) {
    if (!go)
        return;
    Place(go, isBind, false);
    LookAt(targetPos);
    m_moveSpeed = moveSpeed > 0 ? moveSpeed : 1;
    // The direction is taken once, at the start, so a target that moves later does not bend the
    // path.
    m_direction = (targetPos - go->transform()->localPosition()).normalized();
    StartWatch(go);
    AutoRemoveActive();
}

void EffectGroup3::Follow(Engine::SceneObject* go) {
    (void)go;
    // One fixed step per watch tick: speed 10 moves 10 * 0.03 = 0.3 units. The step must stay tied
    // to kWatchStep, the interval the timer is started with, or the speed would no longer be in
    // units per second. Reaching the target does not end the travel.
    transform()->set_localPosition(transform()->localPosition() + m_direction * (m_moveSpeed * kWatchStep));
}

void EffectGroup3::Remove() {
    ParticleSystemBase::Remove<EffectGroup3>(this);
}
