#include "platform/ui/Anchor.h"

#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {

const ClassInfo<Anchor> Anchor::s_class = ClassInfo<Anchor>("Anchor")
                                              .Field("side", &Anchor::m_side)
                                              .Field("container", &Anchor::m_container)
                                              .Field("uiCamera", &Anchor::m_uiCamera)
                                              .Field("relativeOffset", &Anchor::m_relativeOffset)
                                              .Field("pixelOffset", &Anchor::m_pixelOffset)
                                              .Field("runOnlyOnce", &Anchor::m_runOnlyOnce);

Widget* Anchor::container() const {
    return m_container.Get();
}
void Anchor::set_container(Widget* w) {
    m_container = w;
}
Camera* Anchor::uiCamera() const {
    if (Camera* c = m_uiCamera.Get())
        return c;
    return Camera::FindCameraForLayer(sceneObject()->layer());
}
void Anchor::set_uiCamera(Camera* c) {
    m_uiCamera = c;
}

void Anchor::OnStart() {
    Run();
    if (m_runOnlyOnce)
        set_enabled(false);
}

void Anchor::OnUpdate() {
    Run();
    if (m_runOnlyOnce)
        set_enabled(false);
}

void Anchor::Run() {
    std::array<Vector3, 4> c;
    if (Widget* w = m_container.Get()) {
        c = w->worldCorners();
    } else if (Camera* cam = uiCamera()) {
        float z = cam->WorldToViewportPoint(transform()->position()).z;
        c = {cam->ViewportToWorldPoint({0, 0, z}), cam->ViewportToWorldPoint({0, 1, z}),
             cam->ViewportToWorldPoint({1, 1, z}), cam->ViewportToWorldPoint({1, 0, z})};
    } else {
        return;
    }
    Vector2 po = PivotOffset(m_side);
    Vector3 across = c[3] - c[0];
    Vector3 up = c[1] - c[0];
    Vector3 world = c[0] + across * (po.x + m_relativeOffset.x) + up * (po.y + m_relativeOffset.y);
    Transform* t = transform();
    Vector3 local = t->parent() ? t->parent()->InverseTransformPoint(world) : world;
    local.x += m_pixelOffset.x;
    local.y += m_pixelOffset.y;
    local.z = t->localPosition().z;
    if (local != t->localPosition())
        t->set_localPosition(local);
}

}  // namespace Engine::UI
