#pragma once

#include <string>

#include "platform/ClassRegistry.h"
#include "world/units/GameUnitBase.h"

// A pooled effect: its object carries the effect's name, which is also its pool's name. It plays
// the particle systems and animators below it at one speed and goes back to its pool when removed.
class ParticleSystemBase : public GameUnitBase<> {
public:
    virtual void Play(float speed);
    virtual void Stop();
    // Back into the pool of its name (hidden there until the next spawn).
    virtual void Remove();
    // Rides on `obj`, just above its origin.
    void LockMesh(Engine::SceneObject* obj);
    // Removes itself after one pass of its longest particle system, when that lasts at all.
    void AutoRemoveByLoopOnce();

    float m_speed = 1;
    bool m_autoRemove = false;

private:
    static const Engine::ClassInfo<ParticleSystemBase> s_class;
};
