/*
 * Projects the target's world position through the game camera to a viewport point, then out
 * through the UI camera to place this element. OnStart fills in unset cameras by layer and hides
 * the children. Each fixed step then recomputes visibility, switches the children only on a change
 * and calls the subclass hook.
 */
#include "ui/widgets/UIFollowTarget.h"

#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"

const Engine::ClassInfo<UIFollowTarget> UIFollowTarget::s_class =
    Engine::ClassInfo<UIFollowTarget>("UIFollowTarget")
        .Field("target", &UIFollowTarget::target)
        .Field("gameCamera", &UIFollowTarget::gameCamera)
        .Field("uiCamera", &UIFollowTarget::uiCamera)
        .Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible);

void UIFollowTarget::OnCreate() {
    mTrans = Engine::Ref<Engine::Transform>(transform());
}

void UIFollowTarget::OnStart() {
    Engine::Transform* t = target.Get();
    if (!t) {
        // The target must be set before this runs, or the component turns itself off and no camera
        // is looked up.
        set_enabled(false);
        return;
    }
    if (!gameCamera)
        gameCamera =
            Engine::Ref<Engine::Camera>(Engine::Camera::FindCameraForLayer(t->sceneObject()->layer()));
    if (!uiCamera)
        uiCamera = Engine::Ref<Engine::Camera>(Engine::Camera::FindCameraForLayer(sceneObject()->layer()));
    SetVisible(false);
}

void UIFollowTarget::SetVisible(bool visible) {
    mIsVisible = visible;
    // Only the children are switched; this object's own active state is left alone.
    for (Engine::Transform* child : transform()->children())
        child->sceneObject()->set_active(visible);
}

void UIFollowTarget::OnFixedUpdate() {
    Engine::Transform* t = target.Get();
    Engine::Camera* game = gameCamera.Get();
    Engine::Camera* ui = uiCamera.Get();
    if (!t || !game || !ui)
        return;
    const Engine::Vector3 p = game->WorldToViewportPoint(t->position());
    // With disableIfInvisible, a point at x = 1.2 hides the children, and so does one exactly on
    // the edge, at 0 or 1.
    const bool visible = (p.z > 0 || game->orthographic()) &&
                         (!disableIfInvisible || (p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1));
    if (visible != mIsVisible)
        SetVisible(visible);
    if (visible) {
        const Engine::Vector3 w = ui->ViewportToWorldPoint(p);
        transform()->set_position({w.x, w.y, 0});
        // World z 0 can still be a nonzero local z under an offset parent, so local z is cleared
        // afterwards.
        Engine::Vector3 local = transform()->localPosition();
        local.z = 0;
        transform()->set_localPosition(local);
    }
    OnUpdate(visible);
}
