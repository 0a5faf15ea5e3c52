#include "platform/ui/Stretch.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {

const ClassInfo<Stretch> Stretch::s_class = ClassInfo<Stretch>("Stretch")
                                                .Field("container", &Stretch::m_container)
                                                .Field("uiCamera", &Stretch::m_uiCamera)
                                                .Field("left", &Stretch::m_left)
                                                .Field("bottom", &Stretch::m_bottom)
                                                .Field("right", &Stretch::m_right)
                                                .Field("top", &Stretch::m_top)
                                                .Field("runOnlyOnce", &Stretch::m_runOnlyOnce);

Widget* Stretch::container() const {
    return m_container.Get();
}
void Stretch::set_container(Widget* w) {
    m_container = w;
}
Camera* Stretch::uiCamera() const {
    if (Camera* c = m_uiCamera.Get())
        return c;
    return Camera::FindCameraForLayer(sceneObject()->layer());
}
void Stretch::set_uiCamera(Camera* c) {
    m_uiCamera = c;
}

float& Stretch::side(Side s) noexcept {
    switch (s) {
        case Side::Left:
            return m_left;
        case Side::Bottom:
            return m_bottom;
        case Side::Right:
            return m_right;
        case Side::Top:
            break;
    }
    return m_top;
}
float Stretch::side(Side s) const noexcept {
    return const_cast<Stretch*>(this)->side(s);
}
bool Stretch::follows(Side s) const noexcept {
    return std::isfinite(side(s));
}
float Stretch::offset(Side s) const noexcept {
    return follows(s) ? side(s) : 0.0f;
}
void Stretch::set_offset(Side s, float pixels) noexcept {
    side(s) = pixels;
}
void Stretch::clear(Side s) noexcept {
    side(s) = kUnset;
}

// A node shown during a frame's updates is painted that frame: it is sized at once, not from the
// next frame's start.
void Stretch::OnEnable() {
    Run();
}

void Stretch::OnStart() {
    Run();
    if (m_runOnlyOnce)
        set_enabled(false);
}

// After the frame's updates, so that what moved the node this frame (a tween) is followed before
// the frame is painted.
void Stretch::OnLateUpdate() {
    Run();
    if (m_runOnlyOnce)
        set_enabled(false);
}

void Stretch::Run() {
    Widget* widget = sceneObject()->GetComponent<Widget>();
    if (!widget ||
        !(follows(Side::Left) || follows(Side::Right) || follows(Side::Bottom) || follows(Side::Top)))
        return;
    std::array<Vector3, 4> c;
    if (Widget* w = m_container.Get()) {
        if (w == widget)
            return;
        c = w->worldCorners();
    } else if (Camera* cam = uiCamera()) {
        float z = cam->WorldToViewportPoint(transform()->position()).z;
        c = {cam->ViewportToWorldPoint({0, 0, z}), cam->ViewportToWorldPoint({0, 1, z}),
             cam->ViewportToWorldPoint({1, 1, z}), cam->ViewportToWorldPoint({1, 0, z})};
    } else {
        return;
    }
    Transform* t = transform();
    Transform* parent = t->parent();
    Vector3 lo = parent ? parent->InverseTransformPoint(c[0]) : c[0];
    Vector3 hi = parent ? parent->InverseTransformPoint(c[2]) : c[2];
    if (lo.x > hi.x)
        std::swap(lo.x, hi.x);
    if (lo.y > hi.y)
        std::swap(lo.y, hi.y);

    // The widget's rectangle in its parent's space.
    const Vector3 position = t->localPosition();
    const Vector3 scale = t->localScale();
    if (scale.x == 0 || scale.y == 0)
        return;
    const auto own = widget->localCorners();
    float left = position.x + own[0].x * scale.x, right = position.x + own[2].x * scale.x;
    float bottom = position.y + own[0].y * scale.y, top = position.y + own[2].y * scale.y;
    if (left > right)
        std::swap(left, right);
    if (bottom > top)
        std::swap(bottom, top);
    const bool across = follows(Side::Left) || follows(Side::Right);
    const bool up = follows(Side::Bottom) || follows(Side::Top);
    if (follows(Side::Left))
        left = lo.x + m_left;
    if (follows(Side::Right))
        right = hi.x + m_right;
    if (follows(Side::Bottom))
        bottom = lo.y + m_bottom;
    if (follows(Side::Top))
        top = hi.y + m_top;

    const int oldWidth = widget->width(), oldHeight = widget->height();
    const float oldCenterX = (own[0].x + own[2].x) * 0.5f, oldCenterY = (own[0].y + own[2].y) * 0.5f;
    // Sizes are whole units: a part of one is given outwards, so that what is held to the screen's
    // edges covers them (a backdrop leaves no strip of the world showing).
    const auto units = [](float span, float scale) {
        return static_cast<int>(std::ceil(span / std::fabs(scale) - 0.01f));
    };
    const int width = across ? units(right - left, scale.x) : oldWidth;
    const int height = up ? units(top - bottom, scale.y) : oldHeight;
    if (width != oldWidth || height != oldHeight)
        widget->SetDimensions(width, height);

    // The pivot's place from the new sides. The whole size's rounding is split between two
    // sides that both follow, else it goes to the side that stays; a widget held to its least
    // size keeps its left (bottom) side.
    const Vector2 pivot = widget->pivotOffset();
    const auto place = [](float low, float high, bool lowFollows, bool highFollows, float size, float pivot) {
        float start = low;
        if (size <= high - low + 1.01f)
            start = lowFollows && highFollows ? (low + high - size) * 0.5f : highFollows ? high - size : low;
        return start + pivot * size;
    };
    Vector3 placed = position;
    if (across)
        placed.x = place(left, right, follows(Side::Left), follows(Side::Right),
                         static_cast<float>(widget->width()) * std::fabs(scale.x), pivot.x);
    if (up)
        placed.y = place(bottom, top, follows(Side::Bottom), follows(Side::Top),
                         static_cast<float>(widget->height()) * std::fabs(scale.y), pivot.y);
    if (placed != position)
        t->set_localPosition(placed);

    // A collider of its own size (it may be narrower or wider than the widget) keeps its margins.
    if (!widget->autoResizeBoxCollider())
        if (auto* box = sceneObject()->GetComponent<BoxCollider>()) {
            const auto now = widget->localCorners();
            Vector3 size = box->size(), center = box->center();
            size.x += static_cast<float>(widget->width() - oldWidth);
            size.y += static_cast<float>(widget->height() - oldHeight);
            center.x += (now[0].x + now[2].x) * 0.5f - oldCenterX;
            center.y += (now[0].y + now[2].y) * 0.5f - oldCenterY;
            box->set_size({std::max(size.x, 0.0f), std::max(size.y, 0.0f), size.z});
            box->set_center(center);
        }
}

}  // namespace Engine::UI
