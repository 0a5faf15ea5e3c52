/*
 * Gives a UI panel its clip window and the geometry that depends on it: corners, view size,
 * visibility of a point, and the shift that keeps content inside. The window is the clip region
 * with its centre moved by the clip offset, and a change of that offset is told to the registered
 * listeners. ConstrainTargetToBounds measures a target in the panel's space, asks
 * CalculateConstrainOffset for the shift and applies it at once or through a spring.
 */
#include "platform/ui/Panel.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Transform.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {

std::span<const std::string_view> EnumNames(Clipping) {
    // Static, so the span returned stays valid after the call.
    static constexpr std::string_view names[] = {"None", "SoftClip", "ConstrainButDontClip"};
    return names;
}

const ClassInfo<Panel> Panel::s_class = ClassInfo<Panel>("Panel")
                                            .Field("depth", &Panel::m_depth)
                                            .Field("alpha", &Panel::m_alpha)
                                            .Field("clipping", &Panel::m_clipping)
                                            .Field("clipRegion", &Panel::m_clipRegion)
                                            .Field("clipOffset", &Panel::m_clipOffset)
                                            .Field("clipSoftness", &Panel::m_clipSoftness);

void Panel::set_alpha(float value) {
    m_alpha = std::clamp(value, 0.0f, 1.0f);
}

void Panel::set_clipOffset(Vector2 offset) {
    // An unchanged offset notifies no one, so a listener that sets the same offset again does not
    // start another round.
    if (offset == m_clipOffset)
        return;
    m_clipOffset = offset;
    if (m_clipListeners.empty())
        return;
    // A listener may remove itself (or others) while it runs.
    auto listeners = m_clipListeners;
    // Runs over the copy but looks each handle up in the live list, so a listener removed by an
    // earlier one is not called. One added meanwhile waits for the next change.
    for (auto& l : listeners) {
        bool stillThere = std::any_of(m_clipListeners.begin(), m_clipListeners.end(),
                                      [&](const Listener& x) { return x.handle == l.handle; });
        if (stillThere && l.fn)
            l.fn(*this);
    }
}

// x and y are the centre, z and w the full width and height; the offset moves the centre alone.
Vector4 Panel::finalClipRegion() const {
    return {m_clipRegion.x + m_clipOffset.x, m_clipRegion.y + m_clipOffset.y, m_clipRegion.z, m_clipRegion.w};
}

// The corners run bottom left, top left, top right, bottom right, and GetViewSize relies on 0 and
// 2 being opposite. A window centred on (10, 0) and 200 by 100 in size gives (-90, -50), (-90,
// 50), (110, 50) and (110, -50).
std::array<Vector3, 4> Panel::localCorners() const {
    if (m_clipping != Clipping::None) {
        Vector4 r = finalClipRegion();
        float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
        float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
        return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
    }
    if (Camera* cam = Camera::FindCameraForLayer(sceneObject()->layer())) {
        Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        // The panel's own depth from the camera, so that the viewport corners are taken where the
        // panel lies.
        float dist = cam->WorldToViewportPoint(transform()->position()).z;
        std::array<Vector3, 4> c = {
            cam->ViewportToWorldPoint({0, 0, dist}), cam->ViewportToWorldPoint({0, 1, dist}),
            cam->ViewportToWorldPoint({1, 1, dist}), cam->ViewportToWorldPoint({1, 0, dist})};
        for (auto& p : c) {
            p = toLocal.MultiplyPoint(p);
            p.z = 0;
        }
        return c;
    }
    auto& device = Device::Instance();
    float hw = device.ScreenWidth() * 0.5f, hh = device.ScreenHeight() * 0.5f;
    return {Vector3{-hw, -hh, 0}, Vector3{-hw, hh, 0}, Vector3{hw, hh, 0}, Vector3{hw, -hh, 0}};
}

Vector2 Panel::GetViewSize() const {
    if (m_clipping != Clipping::None)
        return {m_clipRegion.z, m_clipRegion.w};
    auto c = localCorners();
    return {c[2].x - c[0].x, c[2].y - c[0].y};
}

bool Panel::IsVisible(Vector3 worldPoint) const {
    for (const Panel* p = this; p;) {
        if (p->hasClipping()) {
            Vector3 local = p->transform()->InverseTransformPoint(worldPoint);
            Vector4 r = p->finalClipRegion();
            // A point right on the edge still counts as visible; depth and softness play no part.
            if (std::abs(local.x - r.x) > r.z * 0.5f || std::abs(local.y - r.y) > r.w * 0.5f)
                return false;
        }
        // The search for the next panel starts at the parent, since Find also looks at the
        // transform it is given and would return this panel again.
        Transform* up = p->transform()->parent();
        p = up ? Find(up) : nullptr;
    }
    return true;
}

// Works on x and y apart. In a window from -100 to 100, content from -120 to 30 fits and moves by
// +20 to start at -100. Content from -80 to 220 is larger, so it moves by -20 to close the gap at
// the low edge. Softness narrows the window at both edges.
Vector3 Panel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    Vector4 r = finalClipRegion();
    Vector2 soft = hasClipping() ? m_clipSoftness : Vector2{};
    float areaMin[2] = {r.x - r.z * 0.5f + soft.x, r.y - r.w * 0.5f + soft.y};
    float areaMax[2] = {r.x + r.z * 0.5f - soft.x, r.y + r.w * 0.5f - soft.y};
    float lo[2] = {min.x, min.y};
    float hi[2] = {max.x, max.y};
    float out[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        float content = hi[i] - lo[i];
        float area = areaMax[i] - areaMin[i];
        if (content > area) {
            // Larger than the window: no gap may open at either edge.
            if (lo[i] > areaMin[i])
                out[i] = areaMin[i] - lo[i];
            else if (hi[i] < areaMax[i])
                out[i] = areaMax[i] - hi[i];
        } else {
            if (lo[i] < areaMin[i])
                out[i] = areaMin[i] - lo[i];
            else if (hi[i] > areaMax[i])
                out[i] = areaMax[i] - hi[i];
        }
    }
    return {out[0], out[1], 0};
}

bool Panel::ConstrainTargetToBounds(Transform* target, bool immediate) {
    if (!target)
        return false;
    Bounds b = Widget::CalculateRelativeWidgetBounds(transform(), target);
    if (b.empty)
        return false;
    Vector3 offset = CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
    if (offset.sqrMagnitude() <= 0)
        return false;
    // The offset is in the panel's space; the target moves in its parent's.
    Vector3 world = transform()->localToWorldMatrix().MultiplyVector(offset);
    // MultiplyVector turns and scales without adding a position, as suits an offset. If the parent
    // is scaled by 2 against the panel, a shift of 20 becomes 10 here.
    Vector3 local = target->parent() ? target->parent()->worldToLocalMatrix().MultiplyVector(world) : world;
    Vector3 goal = target->localPosition() + local;
    if (immediate) {
        target->set_localPosition(goal);
        // A spring still running would pull the target away from the position just set.
        if (auto* spring = target->sceneObject()->GetComponent<SpringPosition>())
            spring->set_enabled(false);
    } else {
        SpringPosition::Begin(target->sceneObject(), goal, 13);
    }
    return true;
}

int Panel::AddClipMoveListener(std::function<void(Panel&)> listener) {
    // Handles count up and are not given out again on removal, which lets set_clipOffset tell a
    // removed listener from a newer one.
    int handle = m_nextListener++;
    m_clipListeners.push_back({handle, std::move(listener)});
    return handle;
}

void Panel::RemoveClipMoveListener(int handle) {
    std::erase_if(m_clipListeners, [&](const Listener& l) { return l.handle == handle; });
}

// The nearest panel at `t` or above it; null when there is none or `t` is null.
Panel* Panel::Find(const Transform* t) {
    for (; t; t = t->parent())
        if (Panel* p = t->sceneObject()->GetComponent<Panel>())
            return p;
    return nullptr;
}

}  // namespace Engine::UI
