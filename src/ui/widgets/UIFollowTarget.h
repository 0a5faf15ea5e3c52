#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class Camera;
}  // namespace Engine

// Keeps a UI element over a point of the 3D world: its children show while the point is in
// front of the game camera (and on screen, with disableIfInvisible).
class UIFollowTarget : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Engine::Camera> uiCamera;
    bool disableIfInvisible = true;
    Engine::Ref<Engine::Transform> mTrans;
    bool mIsVisible = false;

    void SetVisible(bool visible);
    // For subclasses, after each placement.
    virtual void OnUpdate(bool isVisible) { (void)isVisible; }

protected:
    // The frame's own update stays reachable beside the subclasses' hook of the same name.
    using Engine::Behaviour::OnUpdate;
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    static const Engine::ClassInfo<UIFollowTarget> s_class;
};
