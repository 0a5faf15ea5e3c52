/*
 * Turns touches, wheel steps, scroll bars and springs into one kind of move, MoveRelative, which
 * shifts the node and takes the same offset from the panel's clip offset. Press fixes a plane,
 * Drag follows the touch on it and builds m_momentum, and OnLateUpdate spends what is left after
 * the release. RestrictWithinBounds corrects overshoot, at once or through a SpringPanel that
 * steps by MoveRelative too. m_ignoreBars keeps the content and its scroll bars from driving each
 * other in a loop.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {
namespace {

// Below this much glide (in UI units) the content has stopped.
constexpr float kStill = 0.01f;
constexpr float kGlideStrength = 9;
constexpr float kSpringStrength = 13;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// For offsets, not points. Scale comes before rotation: with scale 2 and a quarter turn about z,
// (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0).
Vector3 OwnToParent(const Transform* t, Vector3 v) {
    return t->localRotation() * Vector3::Scale(t->localScale(), v);
}

// Undoes OwnToParent, rotation first. An axis with scale 0 yields 0 instead of a division by zero.
Vector3 ParentToOwn(const Transform* t, Vector3 v) {
    Vector3 s = t->localScale();
    Vector3 r = t->localRotation().conjugate() * v;
    return {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0, s.z != 0 ? r.z / s.z : 0};
}

}  // namespace

std::span<const std::string_view> EnumNames(ScrollView::Movement) {
    static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Unrestricted"};
    return names;
}
std::span<const std::string_view> EnumNames(ScrollView::DragEffect) {
    static constexpr std::string_view names[] = {"None", "Momentum", "MomentumAndSpring"};
    return names;
}

const ClassInfo<ScrollView> ScrollView::s_class =
    ClassInfo<ScrollView>("ScrollView")
        .Field("movement", &ScrollView::m_movement)
        .Field("dragEffect", &ScrollView::m_dragEffect)
        .Field("restrictWithinPanel", &ScrollView::m_restrictWithinPanel)
        .Field("disableDragIfFits", &ScrollView::m_disableDragIfFits)
        .Field("momentumAmount", &ScrollView::m_momentumAmount)
        .Field("scrollWheelFactor", &ScrollView::m_scrollWheelFactor)
        .Field("contentPivot", &ScrollView::m_contentPivot)
        .Field("horizontalScrollBar", &ScrollView::m_horizontalScrollBar)
        .Field("verticalScrollBar", &ScrollView::m_verticalScrollBar);
const ClassInfo<DragScrollView> DragScrollView::s_class =
    ClassInfo<DragScrollView>("DragScrollView").Field("scrollView", &DragScrollView::m_scrollView);
const ClassInfo<SpringPanel> SpringPanel::s_class = ClassInfo<SpringPanel>("SpringPanel")
                                                        .Field("target", &SpringPanel::m_target)
                                                        .Field("strength", &SpringPanel::m_strength);

Panel* ScrollView::panel() const {
    return sceneObject()->GetComponent<Panel>();
}

ProgressBar* ScrollView::horizontalScrollBar() const {
    return m_horizontalScrollBar.Get();
}
void ScrollView::set_horizontalScrollBar(ProgressBar* bar) {
    m_horizontalScrollBar = bar;
    HookBars();
    UpdateScrollbars();
}
ProgressBar* ScrollView::verticalScrollBar() const {
    return m_verticalScrollBar.Get();
}
void ScrollView::set_verticalScrollBar(ProgressBar* bar) {
    m_verticalScrollBar = bar;
    HookBars();
    UpdateScrollbars();
}

void ScrollView::OnCreate() {
    HookBars();
}

void ScrollView::OnDestroy() {
    if (ProgressBar* h = m_hookedH.Get())
        h->RemoveOnChange(m_hookH);
    if (ProgressBar* v = m_hookedV.Get())
        v->RemoveOnChange(m_hookV);
}

// m_hookedH and m_hookedV remember which bar holds the handler, because the setters have already
// overwritten the bar fields when the old bar must be unhooked.
void ScrollView::HookBars() {
    Ref<ScrollView> self(this);
    auto hook = [&](Ref<ProgressBar>& hooked, int& handle, ProgressBar* bar) {
        if (hooked.Get() == bar)
            return;
        if (ProgressBar* old = hooked.Get())
            old->RemoveOnChange(handle);
        hooked = bar;
        if (bar)
            handle = bar->AddOnChange([self](float) {
                if (ScrollView* sv = self.Get())
                    sv->OnBarChanged();
            });
    };
    hook(m_hookedH, m_hookH, m_horizontalScrollBar.Get());
    hook(m_hookedV, m_hookV, m_verticalScrollBar.Get());
}

void ScrollView::OnBarChanged() {
    if (m_ignoreBars)
        return;
    Vector2 amount = dragAmount();
    if (ProgressBar* h = m_horizontalScrollBar.Get())
        amount.x = h->value();
    if (ProgressBar* v = m_verticalScrollBar.Get())
        amount.y = v->value();
    SetDragAmount(amount.x, amount.y, false);
}

Bounds ScrollView::bounds() const {
    return Widget::CalculateRelativeWidgetBounds(transform(), transform());
}

bool ScrollView::shouldMoveHorizontally() const {
    Panel* p = panel();
    Bounds b = bounds();
    if (!p || b.empty)
        return false;
    // Soft borders don't count as view: a clipped region 100 wide with softness 10 shows 80, so
    // content 90 wide can scroll.
    float view = p->finalClipRegion().z - (p->hasClipping() ? 2 * p->clipSoftness().x : 0);
    return b.size().x > view + 0.01f;
}

bool ScrollView::shouldMoveVertically() const {
    Panel* p = panel();
    Bounds b = bounds();
    if (!p || b.empty)
        return false;
    float view = p->finalClipRegion().w - (p->hasClipping() ? 2 * p->clipSoftness().y : 0);
    return b.size().y > view + 0.01f;
}

// Distance from the content's leading edge to the region's, over the room to travel. With content
// from 0 to 400 and hx 50, a region centred at 125 gives (125 - 50 - 0) / 300 = 0.25. Content
// pulled past an edge gives values outside 0 to 1.
Vector2 ScrollView::dragAmount() const {
    Panel* p = panel();
    Bounds b = bounds();
    if (!p || b.empty)
        return {};
    Vector4 clip = p->finalClipRegion();
    Vector2 soft = p->hasClipping() ? p->clipSoftness() : Vector2{};
    float hx = clip.z * 0.5f - soft.x, hy = clip.w * 0.5f - soft.y;
    float spanX = b.size().x - 2 * hx, spanY = b.size().y - 2 * hy;
    float x = spanX != 0 ? (clip.x - hx - b.min.x) / spanX : 0;
    float y = spanY != 0 ? (b.max.y - (clip.y + hy)) / spanY : 0;
    return {x, y};
}

// Finds where the current touch meets the plane stored by Press. Without a touch, a camera or a
// hit, world is left unchanged.
bool ScrollView::TouchPoint(Vector3& world) const {
    const TouchState* t = EventCamera::currentTouch();
    EventCamera* ec = EventCamera::currentCamera();
    Camera* cam = ec ? ec->cachedCamera() : Camera::FindCameraForLayer(sceneObject()->layer());
    if (!t || !cam)
        return false;
    Ray ray = cam->ScreenPointToRay(t->position);
    float enter = 0;
    if (!m_plane.Raycast(ray, enter))
        return false;
    world = ray.GetPoint(enter);
    return true;
}

void ScrollView::Press(bool pressed) {
    if (!enabled())
        return;
    if (pressed) {
        if (m_disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically())
            return;
        // Glide and spring must both stop, or they would move the content under the finger.
        m_momentum = {};
        if (auto* spring = sceneObject()->GetComponent<SpringPanel>())
            spring->set_enabled(false);
        m_pressed = true;
        m_dragStarted = false;
        // Fixed for the whole press, so successive touch points lie on one plane.
        m_plane = Plane(transform()->rotation() * Vector3{0, 0, -1}, transform()->position());
        Vector3 p;
        if (TouchPoint(p))
            m_lastPos = p;
        return;
    }
    if (!m_pressed)
        return;
    m_pressed = false;
    Panel* p = panel();
    if (m_restrictWithinPanel && p && p->constrains())
        RestrictWithinBounds(m_dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
    // The handler is copied so that it may replace or clear onDragFinished while it runs.
    if (m_dragStarted && onDragFinished) {
        auto fn = onDragFinished;
        fn();
    }
    m_dragStarted = false;
    // Set even without momentum, as OnLateUpdate needs it to reach onStoppedMoving.
    m_moving = true;
}

void ScrollView::Drag() {
    if (!m_pressed || !enabled())
        return;
    Vector3 point;
    if (!TouchPoint(point))
        return;
    Vector3 worldOffset = point - m_lastPos;
    m_lastPos = point;
    if (!m_dragStarted) {
        m_dragStarted = true;
        if (onDragStarted) {
            auto fn = onDragStarted;
            fn();
        }
    }
    Vector3 offset = transform()->worldToLocalMatrix().MultiplyVector(worldOffset);
    offset.z = 0;
    if (!canMoveHorizontally())
        offset.x = 0;
    if (!canMoveVertically())
        offset.y = 0;
    if (offset.sqrMagnitude() == 0)
        return;
    // Blends 67% towards the latest movement, which smooths out uneven steps. With momentumAmount
    // 35, a movement of 10 aims at 35, so from rest the momentum becomes 23.45.
    m_momentum = Vector3::Lerp(m_momentum, offset * (m_momentumAmount * 0.1f), 0.67f);
    Panel* p = panel();
    bool restrict = m_restrictWithinPanel && p && p->constrains();
    if (restrict && m_dragEffect == DragEffect::MomentumAndSpring) {
        // Past the edges the content follows the finger at half speed, like a rubber band.
        Bounds b = bounds();
        Vector3 out = p->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
        // out points back inside, so an offset of the opposite sign pulls further out and is
        // halved; moving back in keeps full speed.
        if (out.x != 0 && (out.x > 0) != (offset.x > 0))
            offset.x *= 0.5f;
        if (out.y != 0 && (out.y > 0) != (offset.y > 0))
            offset.y *= 0.5f;
    }
    MoveRelative(offset);
    if (restrict && m_dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
}

void ScrollView::Scroll(float delta) {
    if (!enabled() || delta == 0)
        return;
    // A wheel notch glides like a short drag along the scrolling axis.
    float amount = delta * m_scrollWheelFactor * 100;
    // Unrestricted content scrolls vertically. Momentum adds up over quick steps; with
    // scrollWheelFactor 0.25, a delta of 1 adds 25 units of glide.
    if (canMoveVertically())
        m_momentum.y -= amount;
    else
        m_momentum.x += amount;
    m_moving = true;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    return RestrictWithinBounds(instant, true, true);
}

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    Panel* p = panel();
    Bounds b = bounds();
    if (!p || b.empty)
        return false;
    Vector3 constraint = p->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
    if (!horizontal)
        constraint.x = 0;
    if (!vertical)
        constraint.y = 0;
    if (constraint.sqrMagnitude() <= 0.01f)
        return false;
    // A corrected axis loses its glide, which would push it out again; the other axis glides on.
    if (std::abs(constraint.x) > 0.01f)
        m_momentum.x = 0;
    if (std::abs(constraint.y) > 0.01f)
        m_momentum.y = 0;
    if (!instant && m_dragEffect == DragEffect::MomentumAndSpring) {
        // localPosition is in the parent's space, so the correction is converted: 10 units under
        // scale 2 move the goal by 20.
        Vector3 goal = transform()->localPosition() + OwnToParent(transform(), constraint);
        SpringPanel::Begin(sceneObject(), goal, kSpringStrength);
    } else {
        MoveRelative(constraint);
    }
    return true;
}

// Both parts must change together. Under scale 2 a move of 10 shifts the node by 20 in its parent
// and the clip offset by -10 in its own space, which is -20 in the parent, so the window stays
// put.
void ScrollView::MoveRelative(Vector3 relative) {
    transform()->set_localPosition(transform()->localPosition() + OwnToParent(transform(), relative));
    if (Panel* p = panel())
        p->set_clipOffset(p->clipOffset() - Vector2{relative.x, relative.y});
    UpdateScrollbars(false);
}

void ScrollView::MoveAbsolute(Vector3 absolute) {
    MoveRelative(transform()->worldToLocalMatrix().MultiplyVector(absolute));
}

// Inverse of dragAmount. With content from 0 to 400 and hx 50, the region's centre runs from 50 to
// 350, so x 0.25 puts it at 125. A locked axis keeps its present centre.
void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    Panel* p = panel();
    Bounds b = bounds();
    if (!p || b.empty)
        return;
    Vector4 clip = p->finalClipRegion();
    Vector2 soft = p->hasClipping() ? p->clipSoftness() : Vector2{};
    float hx = clip.z * 0.5f - soft.x, hy = clip.w * 0.5f - soft.y;
    // Where the region's centre goes for amount 0 and 1 on each axis.
    float cx = Lerp(b.min.x + hx, b.max.x - hx, x);
    float cy = Lerp(b.max.y - hy, b.min.y + hy, y);
    if (!canMoveHorizontally())
        cx = clip.x;
    if (!canMoveVertically())
        cy = clip.y;
    // Stops MoveRelative from rewriting the bar whose change led here. The old value is put back,
    // so a nested call leaves the flag as it found it.
    bool ignore = m_ignoreBars;
    m_ignoreBars = true;
    MoveRelative({clip.x - cx, clip.y - cy, 0});
    m_ignoreBars = ignore;
    if (updateScrollbars)
        UpdateScrollbars(false);
}

void ScrollView::ResetPosition() {
    m_momentum = {};
    m_moving = false;
    if (auto* spring = sceneObject()->GetComponent<SpringPanel>())
        spring->set_enabled(false);
    Vector2 pv = PivotOffset(m_contentPivot);
    // Pivots measure y from the bottom up and drag amounts from the top down, hence 1 - pv.y.
    SetDragAmount(pv.x, 1 - pv.y, true);
}

void ScrollView::UpdateScrollbars(bool) {
    Panel* p = panel();
    if (!p || m_ignoreBars || (!m_horizontalScrollBar && !m_verticalScrollBar))
        return;
    Bounds b = bounds();
    if (b.empty)
        return;
    Vector4 clip = p->finalClipRegion();
    Vector2 soft = p->hasClipping() ? p->clipSoftness() : Vector2{};
    Vector2 amount = dragAmount();
    // Writing a bar calls OnBarChanged, which would move the content again without this flag.
    m_ignoreBars = true;
    auto show = [](ProgressBar* bar, float content, float view, float value) {
        if (!bar)
            return;
        // Content 400 in a view of 100 gives a bar size of 0.25; content that fits gets a full bar
        // at 0. The clamp is for content pulled past an edge.
        bool fits = content <= view;
        if (auto* sb = dynamic_cast<ScrollBar*>(bar))
            sb->set_barSize(fits || content <= 0 ? 1 : view / content);
        bar->set_value(fits ? 0 : std::clamp(value, 0.0f, 1.0f));
    };
    show(m_horizontalScrollBar.Get(), b.size().x, clip.z - 2 * soft.x, amount.x);
    show(m_verticalScrollBar.Get(), b.size().y, clip.w - 2 * soft.y, amount.y);
    m_ignoreBars = false;
}

void ScrollView::OnLateUpdate() {
    float dt = Time::unscaledDelta();
    if (m_pressed) {
        // Holding still loses the glide.
        m_momentum = m_momentum * std::exp(-kGlideStrength * dt);
        return;
    }
    if (!m_moving)
        return;
    if (m_momentum.magnitude() > kStill) {
        // The step is taken out of the total, so m_momentum is the distance still to go: at 60
        // frames per second, 100 units move 13.9 and leave 86.1. The exponential keeps the pace
        // the same at other frame rates.
        Vector3 step = m_momentum * (1 - std::exp(-kGlideStrength * dt));
        m_momentum -= step;
        MoveRelative(step);
        Panel* p = panel();
        if (m_restrictWithinPanel && p && p->constrains()) {
            // Gliding out over an edge stops the glide there and springs back (or is put back).
            RestrictWithinBounds(m_dragEffect != DragEffect::MomentumAndSpring, canMoveHorizontally(),
                                 canMoveVertically());
        }
        if (onMomentumMove) {
            auto fn = onMomentumMove;
            fn();
        }
        return;
    }
    m_momentum = {};
    // A running spring still counts as motion, so onStoppedMoving waits until it is disabled.
    auto* spring = sceneObject()->GetComponent<SpringPanel>();
    if (spring && spring->enabled())
        return;
    m_moving = false;
    if (onStoppedMoving) {
        auto fn = onStoppedMoving;
        fn();
    }
}

ScrollView* DragScrollView::scrollView() const {
    if (ScrollView* sv = m_scrollView.Get())
        return sv;
    return sceneObject()->GetComponentInParent<ScrollView>();
}

void DragScrollView::HandlePress(bool pressed) {
    if (ScrollView* sv = scrollView())
        sv->Press(pressed);
}

// The delta is dropped because Drag works out the movement from the current touch.
void DragScrollView::HandleDrag(Vector2) {
    if (ScrollView* sv = scrollView())
        sv->Drag();
}

void DragScrollView::HandleScroll(float delta) {
    if (ScrollView* sv = scrollView())
        sv->Scroll(delta);
}

// Reuses the object's spring: a second call retargets it and drops its onFinished, so a caller
// sets its handler after each call.
SpringPanel* SpringPanel::Begin(SceneObject* object, Vector3 localPosition, float strength) {
    if (!object)
        return nullptr;
    auto* sp = object->GetComponent<SpringPanel>();
    if (!sp)
        sp = object->AddComponent<SpringPanel>();
    sp->m_target = localPosition;
    sp->m_strength = strength;
    sp->onFinished = nullptr;
    sp->set_enabled(true);
    return sp;
}

void SpringPanel::OnUpdate() {
    Transform* t = transform();
    Vector3 before = t->localPosition();
    Vector3 after = SpringPosition::SpringLerp(before, m_target, m_strength, Time::unscaledDelta());
    bool arrived = (after - m_target).sqrMagnitude() < 0.0001f;
    if (arrived)
        after = m_target;
    // The spring runs in the parent's space, while MoveRelative and the clip offset take the
    // node's own units.
    Vector3 own = ParentToOwn(t, after - before);
    if (auto* sv = sceneObject()->GetComponent<ScrollView>())
        sv->MoveRelative(own);
    else {
        t->set_localPosition(after);
        if (Panel* p = sceneObject()->GetComponent<Panel>())
            p->set_clipOffset(p->clipOffset() - Vector2{own.x, own.y});
    }
    if (arrived) {
        // Disabled first, so that a Begin made by the handler stays in force.
        set_enabled(false);
        if (onFinished) {
            auto fn = onFinished;
            fn();
        }
    }
}

}  // namespace Engine::UI
