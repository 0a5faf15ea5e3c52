#pragma once

#include <functional>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ray.h"
#include "platform/Ref.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/PointerHandler.h"

namespace Engine::UI {

class Panel;
class ProgressBar;

// Content that the player drags inside a clipping panel on the same object. Dragging moves the
// node and its panel's clip offset the opposite way, so the window stays where it is while the
// widgets under the node slide through it. On release the content keeps gliding (momentum) and,
// when it was pulled past its edges, springs back inside the region; without spring it is put
// back at once. Children receive the press and drag through a DragScrollView on them (or the
// scroll view's own collider).
//
// Drag amounts run from 0 to 1 on each axis: 0 shows the content's left (top) edge, 1 its right
// (bottom) edge. Scroll bars show and set them.
class ScrollView : public Behaviour, public PointerHandler {
public:
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2 };
    enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

    ScrollView() = default;

    Movement movement() const noexcept { return m_movement; }
    void set_movement(Movement m) noexcept { m_movement = m; }
    DragEffect dragEffect() const noexcept { return m_dragEffect; }
    void set_dragEffect(DragEffect e) noexcept { m_dragEffect = e; }
    bool restrictWithinPanel() const noexcept { return m_restrictWithinPanel; }
    void set_restrictWithinPanel(bool v) noexcept { m_restrictWithinPanel = v; }
    bool disableDragIfFits() const noexcept { return m_disableDragIfFits; }
    void set_disableDragIfFits(bool v) noexcept { m_disableDragIfFits = v; }
    float momentumAmount() const noexcept { return m_momentumAmount; }
    void set_momentumAmount(float v) noexcept { m_momentumAmount = v; }
    float scrollWheelFactor() const noexcept { return m_scrollWheelFactor; }
    void set_scrollWheelFactor(float v) noexcept { m_scrollWheelFactor = v; }
    // Where ResetPosition puts the content: TopLeft shows its top-left corner.
    Pivot contentPivot() const noexcept { return m_contentPivot; }
    void set_contentPivot(Pivot p) noexcept { m_contentPivot = p; }
    ProgressBar* horizontalScrollBar() const;
    void set_horizontalScrollBar(ProgressBar* bar);
    ProgressBar* verticalScrollBar() const;
    void set_verticalScrollBar(ProgressBar* bar);

    Panel* panel() const;
    // The widgets under the node, in the node's (and its panel's) space.
    Bounds bounds() const;
    bool canMoveHorizontally() const { return m_movement != Movement::Vertical; }
    bool canMoveVertically() const { return m_movement != Movement::Horizontal; }
    // The content is larger than the region along that axis.
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;
    // Pressed and moved since.
    bool isDragging() const noexcept { return m_pressed && m_dragStarted; }
    // The glide still to come, in the node's units.
    Vector3 currentMomentum() const noexcept { return m_momentum; }
    void set_currentMomentum(Vector3 m) noexcept { m_momentum = m; }
    Vector2 dragAmount() const;

    // The first drag after a press; the release of a drag; a glide step; the end of all motion.
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    std::function<void()> onMomentumMove;
    std::function<void()> onStoppedMoving;

    void Press(bool pressed);
    // Follows the touch being delivered.
    void Drag();
    void Scroll(float delta);
    // Puts the content back inside the region (with a spring unless instant or without spring);
    // false when it was inside.
    bool RestrictWithinBounds(bool instant);
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    // Moves the content by an offset in the node's space, or in world space.
    void MoveRelative(Vector3 relative);
    void MoveAbsolute(Vector3 absolute);
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // The content pivot's corner in view, motion stopped.
    void ResetPosition();
    void UpdateScrollbars(bool recalculateBounds = true);
    void InvalidateBounds() {}

    void HandlePress(bool pressed) override { Press(pressed); }
    void HandleDrag(Vector2) override { Drag(); }
    bool TakesDrag() const override { return true; }
    void HandleScroll(float delta) override { Scroll(delta); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    Movement m_movement = Movement::Horizontal;
    DragEffect m_dragEffect = DragEffect::MomentumAndSpring;
    bool m_restrictWithinPanel = true;
    bool m_disableDragIfFits = false;
    float m_momentumAmount = 35;
    float m_scrollWheelFactor = 0.25f;
    Pivot m_contentPivot = Pivot::TopLeft;
    Ref<ProgressBar> m_horizontalScrollBar;
    Ref<ProgressBar> m_verticalScrollBar;

private:
    static const ClassInfo<ScrollView> s_class;
    bool TouchPoint(Vector3& world) const;
    void HookBars();
    void OnBarChanged();

    bool m_pressed = false;
    bool m_dragStarted = false;
    bool m_moving = false;
    bool m_ignoreBars = false;
    Plane m_plane;
    Vector3 m_lastPos;
    Vector3 m_momentum;
    Ref<ProgressBar> m_hookedH, m_hookedV;
    int m_hookH = 0, m_hookV = 0;
};

// Hands the presses, drags and wheel turns of its object (an item of the list) to the scroll
// view above it.
class DragScrollView : public Behaviour, public PointerHandler {
public:
    DragScrollView() = default;

    ScrollView* scrollView() const;
    void set_scrollView(ScrollView* sv) { m_scrollView = sv; }

    void HandlePress(bool pressed) override;
    void HandleDrag(Vector2 delta) override;
    void HandleScroll(float delta) override;
    bool TakesDrag() const override { return true; }

protected:
    Ref<ScrollView> m_scrollView;

private:
    static const ClassInfo<DragScrollView> s_class;
};

// Moves a panel's node to a target while keeping its clip region where it is on screen (so the
// content slides), slowing as it nears; the spring back of a scroll view.
class SpringPanel : public Behaviour {
public:
    SpringPanel() = default;

    Vector3 target() const noexcept { return m_target; }
    void set_target(Vector3 t) noexcept { m_target = t; }
    float strength() const noexcept { return m_strength; }
    void set_strength(float s) noexcept { m_strength = s; }
    std::function<void()> onFinished;

    static SpringPanel* Begin(SceneObject* object, Vector3 localPosition, float strength);

protected:
    void OnUpdate() override;

private:
    static const ClassInfo<SpringPanel> s_class;
    Vector3 m_target;
    float m_strength = 10;
};

std::span<const std::string_view> EnumNames(ScrollView::Movement);
std::span<const std::string_view> EnumNames(ScrollView::DragEffect);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::ScrollView::Movement);
ORRIN_UI_NAMED_ENUM(Engine::UI::ScrollView::DragEffect);
