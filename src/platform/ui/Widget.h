#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/ui/Element.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Geometry.h"

namespace Engine {
template <class T>
class ClassInfo;
class BoxCollider;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {

class Panel;

std::span<const std::string_view> EnumNames(Pivot);

// A rectangle drawn inside a panel: integer size, pivot, depth (its order inside the panel),
// colour and alpha. A widget builds what it draws into a geometry buffer when it was marked as
// changed, lazily, the next time the geometry is asked for; a change of the alpha of a panel or
// widget above it also rebuilds it, since the vertex colours carry the final alpha.
class Widget : public Element {
public:
    Widget() = default;

    int width() const noexcept { return m_width; }
    void set_width(int value);
    int height() const noexcept { return m_height; }
    void set_height(int value);
    void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    virtual int minWidth() const { return 2; }
    virtual int minHeight() const { return 2; }

    Pivot pivot() const noexcept { return m_pivot; }
    // Keeps the widget where it is on screen: the node moves to make up for the new pivot.
    void set_pivot(Pivot value);
    Vector2 pivotOffset() const { return PivotOffset(m_pivot); }

    int depth() const noexcept { return m_depth; }
    void set_depth(int value);
    // Panel depth first, then own depth: what decides which of two widgets is in front.
    int raycastDepth() const;

    const Color& color() const noexcept { return m_color; }
    void set_color(const Color& value);
    float alpha() const override { return m_color.a; }
    void set_alpha(float value) override;

    // The part of the rectangle that is drawn, as fractions: left, bottom, right, top.
    Vector4 drawRegion() const noexcept { return m_drawRegion; }
    void set_drawRegion(Vector4 region);

    // Keep a box collider on the object sized to the widget.
    bool autoResizeBoxCollider() const noexcept { return m_autoResizeBoxCollider; }
    void set_autoResizeBoxCollider(bool value);
    void ResizeCollider();

    // The rectangle from size and pivot.
    std::array<Vector3, 4> localCorners() const override;
    // Left, bottom, right, top of what is drawn, in the widget's space.
    virtual Vector4 drawingDimensions() const;

    // The nearest panel at or above the widget.
    Panel* panel() const;

    // Native size for widgets that have one (sprites, textures, labels).
    virtual void MakePixelPerfect() {}

    void MarkAsChanged() noexcept { m_changed = true; }
    bool changed() const noexcept { return m_changed; }
    // What the widget draws, rebuilt first when needed.
    const Geometry& geometry();
    // How many times the geometry was built (tests see that an unchanged widget is not rebuilt).
    std::uint64_t rebuildCount() const noexcept { return m_rebuilds; }

    // Bounds of the widgets at or below `content`, in the space of `relativeTo`; inactive and
    // disabled widgets count only when asked. Empty when there are none.
    static Bounds CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                                bool considerInactive = false);
    // The same in world space.
    static Bounds CalculateAbsoluteWidgetBounds(const Transform* content);

protected:
    void OnCreate() override;
    void OnEnable() override;

    // A size was given from outside (code, an anchor): width, height or both.
    virtual void OnSizeGiven(bool width, bool height) {
        (void)width;
        (void)height;
    }
    // Appends what the widget draws; the buffer is empty when it is called.
    virtual void OnFill(Geometry& geometry) { (void)geometry; }
    // The widget's own colour with its final alpha, as drawn.
    Color drawingColor() const;
    // For a rebuild that itself had to mark the widget (a layout done while drawing).
    void ClearChanged() noexcept { m_changed = false; }

    int m_width = 100;
    int m_height = 100;
    Pivot m_pivot = Pivot::Center;
    int m_depth = 0;
    Color m_color = Color::White();
    Vector4 m_drawRegion{0, 0, 1, 1};
    bool m_autoResizeBoxCollider = false;

private:
    static const ClassInfo<Widget> s_class;

    Geometry m_geometry;
    float m_builtAlpha = -1;
    std::uint64_t m_rebuilds = 0;
    bool m_changed = true;
};

// Adds a box collider sized to the object's widget (or to the widgets under it) when it has
// none, and answers it.
BoxCollider* AddWidgetCollider(SceneObject* object);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::Pivot);
