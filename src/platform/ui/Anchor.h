#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/Geometry.h"

namespace Engine {
template <class T>
class ClassInfo;
class Camera;
}  // namespace Engine

namespace Engine::UI {

class Widget;

// Keeps its node at one of the nine points of a rectangle: the container widget's, or without
// one the view of the camera that sees the node's layer (the screen's edges and corners).
// The relative offset moves it by fractions of the rectangle's size, the pixel offset by UI
// units. It follows every frame unless it runs only once; the node's own z stays.
class Anchor : public Behaviour {
public:
    Anchor() = default;

    Pivot side() const noexcept { return m_side; }
    void set_side(Pivot s) noexcept { m_side = s; }
    Widget* container() const;
    void set_container(Widget* w);
    Camera* uiCamera() const;
    void set_uiCamera(Camera* c);
    Vector2 relativeOffset() const noexcept { return m_relativeOffset; }
    void set_relativeOffset(Vector2 v) noexcept { m_relativeOffset = v; }
    Vector2 pixelOffset() const noexcept { return m_pixelOffset; }
    void set_pixelOffset(Vector2 v) noexcept { m_pixelOffset = v; }
    bool runOnlyOnce() const noexcept { return m_runOnlyOnce; }
    void set_runOnlyOnce(bool v) noexcept { m_runOnlyOnce = v; }

    // Places the node now.
    void Run();

protected:
    void OnStart() override;
    void OnUpdate() override;

    Pivot m_side = Pivot::Center;
    Ref<Widget> m_container;
    Ref<Camera> m_uiCamera;
    Vector2 m_relativeOffset;
    Vector2 m_pixelOffset;
    bool m_runOnlyOnce = false;

private:
    static const ClassInfo<Anchor> s_class;
};

}  // namespace Engine::UI
