/*
 * Keeps a value from 0 to 1 and translates it both ways: into a drawn region, fill amount and
 * thumb position, and back from a screen point. Changes go through set_value, which clamps and
 * snaps, redraws with ForceUpdate and then calls Notify, so listeners find the display up to date.
 * Slider feeds touch positions into that path through ScreenToValue. ScrollBar overrides both
 * ForceUpdate and ScreenToValue; the two are inverses of each other and have to be changed
 * together.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Transform.h"
#include "platform/ui/BasicSprite.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {
namespace {

Ref<ProgressBar> g_current;

}  // namespace

// The names stand in the order of the enumerator values, from LeftToRight at 0. The array is
// static so that the returned span stays valid after the call.
std::span<const std::string_view> EnumNames(ProgressBar::FillDirection) {
    static constexpr std::string_view names[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
    return names;
}

const ClassInfo<ProgressBar> ProgressBar::s_class = ClassInfo<ProgressBar>("ProgressBar")
                                                        .Field("foreground", &ProgressBar::m_foreground)
                                                        .Field("background", &ProgressBar::m_background)
                                                        .Field("thumb", &ProgressBar::m_thumb)
                                                        .Field("fillDirection", &ProgressBar::m_fillDirection)
                                                        .Field("value", &ProgressBar::m_value)
                                                        .Field("numberOfSteps", &ProgressBar::m_numberOfSteps)
                                                        .Field("onChange", &ProgressBar::m_onChange);
const ClassInfo<Slider> Slider::s_class = ClassInfo<Slider>("Slider").Base<ProgressBar>();
const ClassInfo<ScrollBar> ScrollBar::s_class =
    ClassInfo<ScrollBar>("ScrollBar").Base<Slider>().Field("barSize", &ScrollBar::m_barSize);

ProgressBar* ProgressBar::current() {
    return g_current.Get();
}

Widget* ProgressBar::foregroundWidget() const {
    return m_foreground.Get();
}
void ProgressBar::set_foregroundWidget(Widget* w) {
    m_foreground = w;
    ForceUpdate();
}
Widget* ProgressBar::backgroundWidget() const {
    return m_background.Get();
}
void ProgressBar::set_backgroundWidget(Widget* w) {
    m_background = w;
    ForceUpdate();
}
Transform* ProgressBar::thumb() const {
    return m_thumb.Get();
}
void ProgressBar::set_thumb(Transform* t) {
    m_thumb = t;
    ForceUpdate();
}

// Clamps the starting value without snapping it to a step, and redraws without telling the
// listeners.
void ProgressBar::OnCreate() {
    m_value = std::clamp(m_value, 0.0f, 1.0f);
    ForceUpdate();
}

void ProgressBar::set_value(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: a value of 0.6 becomes 2.4, rounds to 2
    // and ends as 0.5. Snapping comes before the comparison, so a drag within one step changes
    // nothing and tells nobody.
    if (m_numberOfSteps > 1)
        value = std::round(value * (m_numberOfSteps - 1)) / (m_numberOfSteps - 1);
    if (value == m_value)
        return;
    m_value = value;
    ForceUpdate();
    Notify();
}

void ProgressBar::set_fillDirection(FillDirection value) {
    m_fillDirection = value;
    ForceUpdate();
}

void ProgressBar::set_numberOfSteps(int steps) {
    m_numberOfSteps = steps;
    // Runs the present value through the new steps; listeners hear of it only if snapping moves
    // it.
    set_value(m_value);
}

void ProgressBar::Notify() {
    // Kept so that a listener that changes another bar finds this one restored as current() when
    // the inner call returns.
    Ref<ProgressBar> previous = g_current;
    g_current = this;
    InvokeAll(m_onChange);
    // A method in m_onChange may have destroyed the bar, so its handler list is used only if it is
    // still alive.
    if (alive())
        m_changeHandlers.Invoke(m_value);
    g_current = previous;
}

void ProgressBar::ForceUpdate() {
    Widget* fg = m_foreground.Get();
    float v = m_value;
    if (fg) {
        auto* sprite = dynamic_cast<BasicSprite*>(fg);
        if (sprite && sprite->type() == BasicSprite::Type::Filled) {
            sprite->set_fillDirection(isHorizontal() ? BasicSprite::FillDirection::Horizontal
                                                     : BasicSprite::FillDirection::Vertical);
            sprite->set_invert(isInverted());
            sprite->set_fillAmount(v);
        } else {
            // The region is left, bottom, right, top as shares of the widget. At a value of 0.25,
            // RightToLeft draws {0.75, 0, 1, 1}, the quarter at the right end.
            switch (m_fillDirection) {
                case FillDirection::LeftToRight:
                    fg->set_drawRegion({0, 0, v, 1});
                    break;
                case FillDirection::RightToLeft:
                    fg->set_drawRegion({1 - v, 0, 1, 1});
                    break;
                case FillDirection::BottomToTop:
                    fg->set_drawRegion({0, 0, 1, v});
                    break;
                case FillDirection::TopToBottom:
                    fg->set_drawRegion({0, 1 - v, 1, 1});
                    break;
            }
        }
    }
    Transform* thumb = m_thumb.Get();
    Widget* track = fg ? fg : m_background.Get();
    if (thumb && track) {
        // The corners run from bottom left through top left and top right to bottom right. The
        // thumb moves between the midpoints of two opposite edges, which holds for a rotated track
        // as well.
        auto c = track->worldCorners();
        float f = isInverted() ? 1 - v : v;
        Vector3 pos = isHorizontal() ? Vector3::Lerp((c[0] + c[1]) * 0.5f, (c[2] + c[3]) * 0.5f, f)
                                     : Vector3::Lerp((c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f, f);
        Vector3 local = thumb->parent() ? thumb->parent()->InverseTransformPoint(pos) : pos;
        // Keeps the thumb's own depth offset, which the projection onto the track would otherwise
        // overwrite.
        local.z = thumb->localPosition().z;
        thumb->set_localPosition(local);
    }
}

// Casts a ray through the screen point onto the track's plane and measures the hit in the track's
// own space, so rotation and scale need no special handling. Real results are clamped to 0 to 1,
// which leaves -1 free to mean that there is no track, no camera or no hit.
float ProgressBar::ScreenToFraction(Vector2 screen) const {
    Widget* track = m_background.Get();
    if (!track)
        track = m_foreground.Get();
    if (!track)
        track = sceneObject()->GetComponent<Widget>();
    if (!track)
        return -1;
    Camera* cam = nullptr;
    if (EventCamera* ec = EventCamera::currentCamera())
        cam = ec->cachedCamera();
    if (!cam)
        cam = Camera::FindCameraForLayer(track->sceneObject()->layer());
    if (!cam)
        return -1;
    Ray ray = cam->ScreenPointToRay(screen);
    Plane plane(track->transform()->rotation() * Vector3{0, 0, -1}, track->transform()->position());
    float enter = 0;
    if (!plane.Raycast(ray, enter))
        return -1;
    Vector3 local = track->transform()->InverseTransformPoint(ray.GetPoint(enter));
    auto c = track->localCorners();
    // With corners at x -100 and 100, a hit at 50 gives 150 / 200 = 0.75, or 0.25 after inversion.
    // A track without extent gives 0 instead of dividing by zero.
    float f = isHorizontal() ? (c[2].x != c[0].x ? (local.x - c[0].x) / (c[2].x - c[0].x) : 0)
                             : (c[2].y != c[0].y ? (local.y - c[0].y) / (c[2].y - c[0].y) : 0);
    f = std::clamp(f, 0.0f, 1.0f);
    return isInverted() ? 1 - f : f;
}

// A failed projection answers the present value, so a press that cannot be placed does not move
// the bar.
float ProgressBar::ScreenToValue(Vector2 screen) const {
    float f = ScreenToFraction(screen);
    return f < 0 ? m_value : f;
}

void Slider::HandlePress(bool pressed) {
    if (pressed)
        if (const TouchState* t = EventCamera::currentTouch())
            set_value(ScreenToValue(t->position));
}

// Uses the touch's absolute position and ignores the movement, so the value stays under the finger
// even after a drag has run past an end and come back.
void Slider::HandleDrag(Vector2) {
    if (const TouchState* t = EventCamera::currentTouch())
        set_value(ScreenToValue(t->position));
}

// Only the drawing changes; the value stays, so listeners are not told.
void ScrollBar::set_barSize(float size) {
    size = std::clamp(size, 0.0f, 1.0f);
    if (size == m_barSize)
        return;
    m_barSize = size;
    ForceUpdate();
}

void ScrollBar::ForceUpdate() {
    Widget* fg = m_foreground.Get();
    if (!fg)
        return;
    // The bar covers [start, start + size] of the track.
    float size = std::clamp(m_barSize, 0.0f, 1.0f);
    // The bar's start can travel over 1 - size only, which keeps its far end inside the track.
    // Size 0.25 and value 0.2 give a start of 0.15, so the bar covers 0.15 to 0.4; a vertical one
    // is measured from the top and draws 0.6 to 0.85.
    float start = (1 - size) * (isInverted() ? 1 - m_value : m_value);
    if (isHorizontal())
        fg->set_drawRegion({start, 0, start + size, 1});
    else
        fg->set_drawRegion({0, 1 - start - size, 1, 1 - start});
}

float ScrollBar::ScreenToValue(Vector2 screen) const {
    float f = ScreenToFraction(screen);
    if (f < 0)
        return m_value;
    // A bar that fills the track has no room to move, and the division below would be by zero.
    if (m_barSize >= 1)
        return 0;
    // The press point becomes the bar's middle.
    if (!isHorizontal())
        f = 1 - f;
    // Undoes the placement in ForceUpdate: with size 0.25, a press at 0.275 less half the bar is
    // 0.15, and 0.15 / 0.75 gives 0.2. Presses within half a bar of an end are clamped to 0 or 1.
    float v = (f - m_barSize * 0.5f) / (1 - m_barSize);
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace Engine::UI
