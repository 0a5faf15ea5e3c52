#pragma once

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector.h"
#include "world/combat/effects/ParticleSystemBase.h"

// The base of the effect groups: a caster's or recipient's effect attached to a scene object (on
// it, following it, ahead of it, or travelling from it), which removes itself as soon as that
// object is destroyed or hidden. Each group frees itself into the pool of its own kind.
class EffectBase : public ParticleSystemBase {
public:
    void Remove() override = 0;

protected:
    // Bound: a child of `go` at local zero (rotation reset when asked). Otherwise it stays under
    // the effect root and takes `go`'s local position (and rotation when asked).
    void Place(Engine::SceneObject* go, bool isBind, bool withRotation);
    // Starts the 0.03 s watch of `go`.
    void StartWatch(Engine::SceneObject* go);
    // Each watch tick while `go` is still shown.
    virtual void Follow(Engine::SceneObject* go) { (void)go; }

    static constexpr float kWatchStep = 0.03f;

private:
    void Watch() override;

    // What the watch timer looks after.
    Engine::Ref<Engine::SceneObject> m_go;
    static const Engine::ClassInfo<EffectBase> s_class;
};

// On the object; ends only with the object or by its caller.
class EffectGroup0 : public EffectBase {
public:
    // The target position and speed are not used.
    void Action(Engine::SceneObject* go, Engine::Vector3 targetPos, float moveSpeed, bool isBind);
    void Remove() override;

private:
    static const Engine::ClassInfo<EffectGroup0> s_class;
};

// Following the object; ends when its particles end.
class EffectGroup1 : public EffectBase {
public:
    void Action(Engine::SceneObject* go, bool isBind);
    void Remove() override;

protected:
    void Follow(Engine::SceneObject* go) override;

private:
    bool m_follow = false;
    static const Engine::ClassInfo<EffectGroup1> s_class;
};

// `distance` ahead of the object along its forward axis; ends when its particles end.
class EffectGroup2 : public EffectBase {
public:
    void Action(Engine::SceneObject* go, float distance, bool isBind);
    void Remove() override;

private:
    static const Engine::ClassInfo<EffectGroup2> s_class;
};

// Travelling from the object toward a point; ends when its particles end.
class EffectGroup3 : public EffectBase {
public:
    // A speed of 0 or less travels at 1 unit per second.
    void Action(Engine::SceneObject* go, Engine::Vector3 targetPos, float moveSpeed, bool isBind);
    void Remove() override;

protected:
    void Follow(Engine::SceneObject* go) override;

private:
    float m_moveSpeed = 1;
    Engine::Vector3 m_direction;
    static const Engine::ClassInfo<EffectGroup3> s_class;
};
