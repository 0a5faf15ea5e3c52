#pragma once

#include <limits>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class Camera;
}  // namespace Engine

namespace Engine::UI {

class Widget;

// Keeps the sides of its node's widget on the edges of a rectangle: the container widget's, or
// without one the view of the camera that sees the node's layer (the screen). Each side given
// follows its edge at a pixel offset along its axis (left 10 lies 10 units inside the left
// edge, right -10 inside the right one, bottom 10 above the bottom, top -10 below the top); a
// side not given stays where the layout put it. A box collider on the node grows and moves
// with the widget. It follows every frame unless it runs only once.
class Stretch : public Behaviour {
public:
    Stretch() = default;

    Widget* container() const;
    void set_container(Widget* w);
    Camera* uiCamera() const;
    void set_uiCamera(Camera* c);

    enum class Side { Left = 0, Bottom = 1, Right = 2, Top = 3 };
    bool follows(Side s) const noexcept;
    float offset(Side s) const noexcept;
    void set_offset(Side s, float pixels) noexcept;
    // The side stays where it is.
    void clear(Side s) noexcept;

    bool runOnlyOnce() const noexcept { return m_runOnlyOnce; }
    void set_runOnlyOnce(bool v) noexcept { m_runOnlyOnce = v; }

    // Sizes and places the widget now.
    void Run();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    static const ClassInfo<Stretch> s_class;
    static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

    float& side(Side s) noexcept;
    float side(Side s) const noexcept;

    Ref<Widget> m_container;
    Ref<Camera> m_uiCamera;
    // Not a number: the side is not given.
    float m_left = kUnset;
    float m_bottom = kUnset;
    float m_right = kUnset;
    float m_top = kUnset;
    bool m_runOnlyOnce = false;
};

}  // namespace Engine::UI
