/*
 * Moves a value from one end to the other over time and writes it to a node's transform, alpha or
 * colour. Enabled tweens register in one shared list, and a single loop pump calls Step on them
 * after the late updates. Step advances a linear factor, Sample shapes it with Evaluate, and the
 * subclass's OnSample applies the result. The static Begin functions take the current value as the
 * start, so both ends must be set before FinishBegin, which may apply the end at once.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Loop.h"
#include "platform/Singletons.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Element.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {
namespace {

constexpr float kPi = 3.14159265358979f;

Ref<Tweener> g_current;

// The enabled tweens, stepped by one pump in the loop's tween phase.
struct Registry {
    std::vector<Tweener*> tweens;
    // A member rather than a local, so its room is reused from frame to frame.
    std::vector<Ref<Tweener>> scratch;
    // The pump's handle; 0 means there is none.
    int pump = 0;

    Registry() {
        Singletons::AddReset([this] {
            // The loop forgets its pumps with the engine; make sure none of ours is left either.
            if (pump)
                Loop::RemovePump(pump);
            pump = 0;
        });
    }
    // Can be called on every enable: only the first call, or the first after a reset, adds a pump.
    void EnsurePump() {
        if (pump)
            return;
        pump = Loop::AddPump([this] { StepAll(); }, PumpPhase::AfterLateUpdate);
    }
    // Walks a copy made of Refs, because a step can run handlers that enable, disable or destroy
    // tweens. A tween enabled during the pass waits for the next one, and one switched off is
    // skipped.
    void StepAll() {
        scratch.clear();
        for (Tweener* t : tweens)
            scratch.emplace_back(t);
        for (auto& ref : scratch)
            if (Tweener* t = ref.Get(); t && t->isActiveAndEnabled())
                t->Step(t->ignoreTimeScale() ? Time::unscaledDelta() : Time::delta());
        scratch.clear();
    }
};

Registry& R() {
    static Registry registry;
    return registry;
}

// Four parabolas that meet at height 1. 7.5625 is 2.75 squared, so at t = 1/2.75 the first gives
// 1, and the second starts at 0.25 + 0.75 = 1. The last ends at 0.015625 + 0.984375 = 1.
float BounceOut(float t) {
    if (t < 1 / 2.75f)
        return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

std::span<const std::string_view> EnumNames(Tweener::Method) {
    // Static, so the returned span stays valid after the call.
    static constexpr std::string_view names[] = {"Linear",    "EaseIn",   "EaseOut",
                                                 "EaseInOut", "BounceIn", "BounceOut"};
    return names;
}
std::span<const std::string_view> EnumNames(Tweener::Style) {
    static constexpr std::string_view names[] = {"Once", "Loop", "PingPong"};
    return names;
}

// Only settings are registered. Direction, factor and start time are the state of a run and are
// left out.
const ClassInfo<Tweener> Tweener::s_class = ClassInfo<Tweener>("Tweener")
                                                .Field("method", &Tweener::m_method)
                                                .Field("style", &Tweener::m_style)
                                                .Field("curve", &Tweener::m_curve)
                                                .Field("duration", &Tweener::m_duration)
                                                .Field("delay", &Tweener::m_delay)
                                                .Field("ignoreTimeScale", &Tweener::m_ignoreTimeScale)
                                                .Field("tweenGroup", &Tweener::m_tweenGroup)
                                                .Field("onFinished", &Tweener::m_onFinished);
const ClassInfo<TweenPosition> TweenPosition::s_class = ClassInfo<TweenPosition>("TweenPosition")
                                                            .Base<Tweener>()
                                                            .Field("from", &TweenPosition::from)
                                                            .Field("to", &TweenPosition::to)
                                                            .Field("worldSpace", &TweenPosition::worldSpace);
const ClassInfo<TweenRotation> TweenRotation::s_class =
    ClassInfo<TweenRotation>("TweenRotation")
        .Base<Tweener>()
        .Field("from", &TweenRotation::from)
        .Field("to", &TweenRotation::to)
        .Field("quaternionLerp", &TweenRotation::quaternionLerp);
const ClassInfo<TweenScale> TweenScale::s_class = ClassInfo<TweenScale>("TweenScale")
                                                      .Base<Tweener>()
                                                      .Field("from", &TweenScale::from)
                                                      .Field("to", &TweenScale::to);
const ClassInfo<TweenAlpha> TweenAlpha::s_class = ClassInfo<TweenAlpha>("TweenAlpha")
                                                      .Base<Tweener>()
                                                      .Field("from", &TweenAlpha::from)
                                                      .Field("to", &TweenAlpha::to);
const ClassInfo<TweenColor> TweenColor::s_class = ClassInfo<TweenColor>("TweenColor")
                                                      .Base<Tweener>()
                                                      .Field("from", &TweenColor::from)
                                                      .Field("to", &TweenColor::to);

Tweener* Tweener::current() {
    return g_current.Get();
}

void Tweener::OnEnable() {
    R().tweens.push_back(this);
    R().EnsurePump();
}

// The pump stays when the list empties; it then has nothing to step. Erasing during StepAll is
// harmless to its loop, which reads the copy.
void Tweener::OnDisable() {
    auto& v = R().tweens;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Tweener::set_curve(std::vector<Vector2> points) {
    // Evaluate needs the points in ascending x. The sort is stable so that two points on one x
    // keep their order and make a jump: (0.5, 0.2) then (0.5, 0.8) leaps from 0.2 to 0.8 just
    // after 0.5.
    std::stable_sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    m_curve = std::move(points);
}

// The change of the factor per second, negative when playing backwards: a duration of 0.5 gives 2.
// Without a duration, 1000 crosses the whole range in a millisecond.
float Tweener::amountPerDelta() const {
    float a = m_duration > 0 ? 1.0f / m_duration : 1000.0f;
    return m_forward ? a : -a;
}

// Shows the place at once without enabling the tween or calling finish handlers. The factor is the
// linear one, before easing.
void Tweener::set_tweenFactor(float factor) {
    m_factor = std::clamp(factor, 0.0f, 1.0f);
    Sample(m_factor, false);
}

// Easing comes first, and its result is then the x looked up in the curve. The curve's y is not
// clamped, so it may overshoot the ends.
float Tweener::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (m_method) {
        case Method::EaseIn:
            // Starts slowly: halfway through the time gives 1 - cos(45 degrees), about 0.29.
            t = 1 - std::cos(t * kPi * 0.5f);
            break;
        case Method::EaseOut:
            t = std::sin(t * kPi * 0.5f);
            break;
        case Method::EaseInOut:
            t = (1 - std::cos(t * kPi)) * 0.5f;
            break;
        case Method::BounceIn:
            // The outward bounce reversed in both time and value.
            t = 1 - BounceOut(1 - t);
            break;
        case Method::BounceOut:
            t = BounceOut(t);
            break;
        default:
            break;
    }
    if (m_curve.empty())
        return t;
    // Outside the curve's points the nearest end value holds. This also ensures that a point lies
    // before i in the loop below.
    if (t <= m_curve.front().x)
        return m_curve.front().y;
    for (std::size_t i = 1; i < m_curve.size(); ++i)
        if (t <= m_curve[i].x) {
            Vector2 a = m_curve[i - 1], b = m_curve[i];
            float span = b.x - a.x;
            // Linear between neighbours: points (0, 0) and (0.5, 1) give 0.5 at t = 0.25. Two
            // points on one x would divide by zero, so the later one's value is taken.
            return span > 0 ? a.y + (b.y - a.y) * (t - a.x) / span : b.y;
        }
    return m_curve.back().y;
}

void Tweener::Sample(float factor, bool isFinished) {
    OnSample(Evaluate(factor), isFinished);
}

// Keeps the factor, so turning a running tween round continues from where it is, without a new
// delay. A disabled one waits out its delay again.
void Tweener::Play(bool forward) {
    m_forward = forward;
    if (!enabled()) {
        m_started = false;
        set_enabled(true);
    }
}

// The beginning depends on the direction: 0 forwards, 1 backwards. So set the direction first. It
// does not enable the tween, but a running one counts its delay anew.
void Tweener::ResetToBeginning() {
    m_started = false;
    m_factor = m_forward ? 0.0f : 1.0f;
    Sample(m_factor, false);
}

// Replaces the handlers added from code; the methods in m_onFinished stay. An empty function just
// clears.
void Tweener::SetOnFinished(std::function<void()> fn) {
    m_finishHandlers.Clear();
    if (fn)
        m_finishHandlers.Add(std::move(fn));
}

// Resets a tween for a single forward run. The method and the delay are kept, and nothing is
// sampled here, so the value on the node does not change yet.
void Tweener::Restart(float duration) {
    m_started = false;
    m_duration = duration;
    m_factor = 0;
    m_forward = true;
    m_style = Style::Once;
    m_curve.clear();
    set_enabled(true);
}

void Tweener::FinishBegin() {
    if (m_duration <= 0) {
        // Nothing to animate: the end value now, no run, so no finish call.
        m_factor = 1;
        Sample(1, true);
        set_enabled(false);
    }
}

// The delta must come from the same clock as now; StepAll picks it by the same flag.
void Tweener::Step(float delta) {
    double now = m_ignoreTimeScale ? Time::realTimeAsDouble() : Time::timeAsDouble();
    if (!m_started) {
        m_started = true;
        // Counted from the first step rather than from enabling.
        m_startTime = now + m_delay;
    }
    // During the delay nothing is sampled, so the node keeps whatever value it has.
    if (now < m_startTime)
        return;
    m_factor += amountPerDelta() * delta;
    if (m_style == Style::Loop) {
        if (m_factor > 1 || m_factor < 0)
            m_factor -= std::floor(m_factor);
    } else if (m_style == Style::PingPong) {
        if (m_factor > 1) {
            // Reflects the overshoot at the end: 1.2 becomes 0.8 and the direction turns. However
            // large the step, it turns once.
            m_factor = 1 - (m_factor - std::floor(m_factor));
            m_forward = !m_forward;
        } else if (m_factor < 0) {
            // The same at the start: -0.2 becomes 0.2, going the other way.
            m_factor = -m_factor;
            m_factor -= std::floor(m_factor);
            m_forward = !m_forward;
        }
    }
    if (m_style == Style::Once && (m_duration <= 0 || m_factor >= 1 || m_factor <= 0)) {
        // The last sample lands on the end itself: 1.04 is applied as 1. It comes before Finish,
        // so handlers see the final value.
        m_factor = std::clamp(m_factor, 0.0f, 1.0f);
        Sample(m_factor, true);
        Finish();
        // A handler may have restarted or destroyed the tween, so nothing more is done with it.
        return;
    }
    Sample(m_factor, false);
}

void Tweener::Finish() {
    // Off first, so that a finish handler may play it again.
    set_enabled(false);
    // Saved and put back so that a finish inside a handler leaves the outer current() as it was.
    Ref<Tweener> previous = g_current;
    g_current = this;
    InvokeAll(m_onFinished);
    // A method called above may have destroyed this tween along with its handler list.
    if (alive())
        m_finishHandlers.Invoke();
    g_current = previous;
}

Vector3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}
void TweenPosition::set_value(Vector3 v) {
    if (worldSpace)
        transform()->set_position(v);
    else
        transform()->set_localPosition(v);
}
void TweenPosition::OnSample(float f, bool) {
    set_value(Vector3::Lerp(from, to, f));
}
// Starts from where the node is now, so a new move can take over from one under way. Returns null
// for a null object.
TweenPosition* TweenPosition::Begin(SceneObject* object, float duration, Vector3 position, bool worldSpace) {
    if (!object)
        return nullptr;
    auto* t = BeginOn<TweenPosition>(object, duration);
    // Must come before value(), which reads the world or the local position by this flag.
    t->worldSpace = worldSpace;
    t->from = t->value();
    t->to = position;
    t->FinishBegin();
    return t;
}

Quaternion TweenRotation::value() const {
    return transform()->localRotation();
}
void TweenRotation::set_value(Quaternion q) {
    transform()->set_localRotation(q);
}
// Without quaternionLerp each angle is blended on its own, so going from 0 to 350 turns through
// all 350 degrees; with it the turn runs directly between the two rotations.
void TweenRotation::OnSample(float f, bool) {
    if (quaternionLerp)
        set_value(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), f));
    else
        set_value(Quaternion::Euler(Vector3::Lerp(from, to, f)));
}
TweenRotation* TweenRotation::Begin(SceneObject* object, float duration, Quaternion rotation) {
    if (!object)
        return nullptr;
    auto* t = BeginOn<TweenRotation>(object, duration);
    // The ends are stored as Euler angles, so both rotations are converted and a full turn cannot
    // be asked for through Begin.
    t->from = t->value().eulerAngles();
    t->to = rotation.eulerAngles();
    t->FinishBegin();
    return t;
}

Vector3 TweenScale::value() const {
    return transform()->localScale();
}
void TweenScale::set_value(Vector3 v) {
    transform()->set_localScale(v);
}
void TweenScale::OnSample(float f, bool) {
    set_value(Vector3::Lerp(from, to, f));
}
TweenScale* TweenScale::Begin(SceneObject* object, float duration, Vector3 scale) {
    if (!object)
        return nullptr;
    auto* t = BeginOn<TweenScale>(object, duration);
    t->from = t->value();
    t->to = scale;
    t->FinishBegin();
    return t;
}

// A node without an Element reads as opaque, and writing to it does nothing.
float TweenAlpha::value() const {
    auto* e = sceneObject()->GetComponent<Element>();
    return e ? e->alpha() : 1.0f;
}
void TweenAlpha::set_value(float a) {
    if (auto* e = sceneObject()->GetComponent<Element>())
        e->set_alpha(a);
}
void TweenAlpha::OnSample(float f, bool) {
    // From 0.2 to 0.8 at a factor of 0.5 gives 0.5.
    set_value(from + (to - from) * f);
}
TweenAlpha* TweenAlpha::Begin(SceneObject* object, float duration, float alpha) {
    if (!object)
        return nullptr;
    auto* t = BeginOn<TweenAlpha>(object, duration);
    t->from = t->value();
    t->to = alpha;
    t->FinishBegin();
    return t;
}

// Looks for a Widget, where TweenAlpha looks for an Element. Without one it reads white and writes
// nothing.
Color TweenColor::value() const {
    auto* w = sceneObject()->GetComponent<Widget>();
    return w ? w->color() : Color::White();
}
void TweenColor::set_value(const Color& c) {
    if (auto* w = sceneObject()->GetComponent<Widget>())
        w->set_color(c);
}
void TweenColor::OnSample(float f, bool) {
    set_value(Color::Lerp(from, to, f));
}
TweenColor* TweenColor::Begin(SceneObject* object, float duration, const Color& color) {
    if (!object)
        return nullptr;
    auto* t = BeginOn<TweenColor>(object, duration);
    // Read before FinishBegin, which with no duration writes the end colour straight away.
    t->from = t->value();
    t->to = color;
    t->FinishBegin();
    return t;
}

}  // namespace Engine::UI
