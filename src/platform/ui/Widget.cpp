/*
 * Keeps a widget's size, pivot, depth, colour and drawn region, and derives its corners, bounds,
 * collider size and geometry from them. Setters of drawn state return early when the stored value
 * would not change; otherwise they store it and mark the widget, and no vertices are built until
 * geometry() is asked for. Those that alter the rectangle also refit the collider when auto-resize
 * is on. The bounds functions gather the corners of the widgets under a node, and
 * AddWidgetCollider falls back on them for an object without a widget of its own.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"

namespace Engine::UI {

std::span<const std::string_view> EnumNames(Pivot) {
    static constexpr std::string_view names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                                 "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    return names;
}

const ClassInfo<Widget> Widget::s_class =
    ClassInfo<Widget>("Widget")
        .Field("width", &Widget::m_width)
        .Field("height", &Widget::m_height)
        .Field("pivot", &Widget::m_pivot)
        .Field("depth", &Widget::m_depth)
        .Field("color", &Widget::m_color)
        .Field("drawRegion", &Widget::m_drawRegion)
        .Field("autoResizeBoxCollider", &Widget::m_autoResizeBoxCollider);

void Widget::OnCreate() {
    // Fields bound from a layout bypass the setters.
    m_width = std::max(m_width, minWidth());
    m_height = std::max(m_height, minHeight());
    MarkAsChanged();
    if (m_autoResizeBoxCollider)
        ResizeCollider();
}

// Enabling forces a rebuild at the next geometry() call even when no field differs.
void Widget::OnEnable() {
    MarkAsChanged();
}

void Widget::set_width(int value) {
    // Told before the clamp and the equality test, so a derived class hears of a given size even
    // when the stored one stays the same.
    OnSizeGiven(true, false);
    // With the default minimum of 2, set_width(0) stores 2, and a second set_width(0) returns
    // below without marking anything.
    value = std::max(value, minWidth());
    if (value == m_width)
        return;
    m_width = value;
    MarkAsChanged();
    if (m_autoResizeBoxCollider)
        ResizeCollider();
}

void Widget::set_height(int value) {
    OnSizeGiven(false, true);
    value = std::max(value, minHeight());
    if (value == m_height)
        return;
    m_height = value;
    MarkAsChanged();
    if (m_autoResizeBoxCollider)
        ResizeCollider();
}

void Widget::SetDimensions(int w, int h) {
    set_width(w);
    set_height(h);
}

void Widget::set_pivot(Pivot value) {
    if (value == m_pivot)
        return;
    // The bottom-left corner has to be measured before m_pivot changes, because the corners depend
    // on it. If the horizontal pivot offset goes from 0.5 to 0 at width 100, the left edge goes
    // from -50 to 0 in local space, so an unscaled, unrotated node moves by -50.
    Vector3 before = worldCorners()[0];
    m_pivot = value;
    Vector3 after = worldCorners()[0];
    transform()->set_position(transform()->position() + (before - after));
    MarkAsChanged();
    if (m_autoResizeBoxCollider)
        ResizeCollider();
}

void Widget::set_depth(int value) {
    if (value == m_depth)
        return;
    m_depth = value;
    MarkAsChanged();
}

int Widget::raycastDepth() const {
    Panel* p = panel();
    // Panel depth 2 and own depth 15 give 2015. Panel depth decides as long as own depths stay
    // within 0 to 999.
    return p ? p->depth() * 1000 + m_depth : m_depth;
}

void Widget::set_color(const Color& value) {
    if (value == m_color)
        return;
    m_color = value;
    MarkAsChanged();
}

void Widget::set_alpha(float value) {
    // Clamped before the comparison, so 1.5 on an opaque widget counts as no change.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == m_color.a)
        return;
    m_color.a = value;
    MarkAsChanged();
}

void Widget::set_drawRegion(Vector4 region) {
    if (region == m_drawRegion)
        return;
    m_drawRegion = region;
    MarkAsChanged();
}

void Widget::set_autoResizeBoxCollider(bool value) {
    m_autoResizeBoxCollider = value;
    if (value)
        ResizeCollider();
}

void Widget::ResizeCollider() {
    // Resizes an existing collider and adds none. The box covers the whole rectangle, even when
    // the draw region shows just part of it, and keeps its own centre z.
    BoxCollider* box = sceneObject()->GetComponent<BoxCollider>();
    if (!box)
        return;
    auto c = localCorners();
    Vector3 center = (c[0] + c[2]) * 0.5f;
    box->set_center({center.x, center.y, box->center().z});
    box->set_size({c[2].x - c[0].x, c[2].y - c[0].y, 0});
}

// The order is bottom left, top left, top right, bottom right; ResizeCollider relies on 0 and 2
// being the lowest and highest corners. A 100 by 40 widget with offset (0.5, 0.5) runs from (-50,
// -20) to (50, 20).
std::array<Vector3, 4> Widget::localCorners() const {
    Vector2 po = pivotOffset();
    float x0 = -po.x * m_width, y0 = -po.y * m_height;
    float x1 = x0 + m_width, y1 = y0 + m_height;
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

// At width 100 and offset 0.5, a region from 0 to 0.5 across gives left -50 and right 0.
Vector4 Widget::drawingDimensions() const {
    Vector2 po = pivotOffset();
    float x0 = -po.x * m_width, y0 = -po.y * m_height;
    float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    return {x0 + w * m_drawRegion.x, y0 + h * m_drawRegion.y, x0 + w * m_drawRegion.z,
            y0 + h * m_drawRegion.w};
}

Panel* Widget::panel() const {
    return Panel::Find(transform());
}

Color Widget::drawingColor() const {
    Color c = m_color;
    c.a = finalAlpha();
    return c;
}

const Geometry& Widget::geometry() {
    // Compared with the alpha of the last build, which catches a change further up that did not
    // mark this widget.
    float a = finalAlpha();
    if (m_changed || a != m_builtAlpha) {
        m_geometry.Clear();
        // Cleared before OnFill, so that a mark set while filling lasts and causes another build
        // next time, unless the fill calls ClearChanged.
        m_changed = false;
        m_builtAlpha = a;
        ++m_rebuilds;
        OnFill(m_geometry);
    }
    return m_geometry;
}

namespace {

// From `from`'s space into `to`'s. Below `to` the local steps are composed, so that a window
// scaled near zero as it opens (whose world matrix cannot be inverted) still measures its content.
Matrix4x4 RelativeMatrix(const Transform* from, const Transform* to) {
    Matrix4x4 m = Matrix4x4::Identity();
    for (const Transform* t = from; t; t = t->parent()) {
        // Tested before composing, so the step of `to` itself is left out; equal nodes give the
        // identity.
        if (t == to)
            return m;
        // Each parent step goes on the left, so the innermost applies first: x 10 under a parent
        // at x 5 with scale 2 becomes 25.
        m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
    }
    // Reached when `to` is not above `from`; this way does need an invertible world matrix for
    // `to`.
    return to->worldToLocalMatrix() * from->localToWorldMatrix();
}

}  // namespace

Bounds Widget::CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                             bool considerInactive) {
    Bounds b;
    if (!relativeTo || !content)
        return b;
    for (Widget* w : content->sceneObject()->GetComponentsInChildren<Widget>(considerInactive)) {
        if (!considerInactive && !w->enabled())
            continue;
        const Matrix4x4 toLocal = RelativeMatrix(w->transform(), relativeTo);
        // All four corners are needed, since under a rotation any of them can be the outermost.
        for (Vector3 p : w->localCorners())
            b.Encapsulate(toLocal.MultiplyPoint(p));
    }
    return b;
}

Bounds Widget::CalculateAbsoluteWidgetBounds(const Transform* content) {
    Bounds b;
    if (!content)
        return b;
    for (Widget* w : content->sceneObject()->GetComponentsInChildren<Widget>(false))
        if (w->enabled())
            for (Vector3 p : w->worldCorners())
                b.Encapsulate(p);
    return b;
}

BoxCollider* AddWidgetCollider(SceneObject* object) {
    if (!object)
        return nullptr;
    BoxCollider* box = object->GetComponent<BoxCollider>();
    if (!box)
        box = object->AddComponent<BoxCollider>();
    // A widget on the object itself decides the size, and the widgets below it are then not
    // measured.
    if (Widget* w = object->GetComponent<Widget>()) {
        w->ResizeCollider();
        return box;
    }
    Bounds b = Widget::CalculateRelativeWidgetBounds(object->transform(), object->transform());
    // With no active, enabled widget below, the box keeps the size it has.
    if (!b.empty) {
        box->set_center({b.center().x, b.center().y, 0});
        box->set_size({b.size().x, b.size().y, 0});
    }
    return box;
}

}  // namespace Engine::UI
