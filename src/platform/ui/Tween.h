#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Vector.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Handlers.h"

namespace Engine::UI {

// Animates a value of its object from `from` to `to` while enabled, in the loop's tween phase
// (after late update). Its factor runs from 0 to 1 over `duration` seconds (after `delay`), in
// real time unless ignoreTimeScale is off; the value is the factor shaped by the method and then
// by the curve (time, value points joined by straight lines; none: as is).
//   Once      stops at the end it runs towards, switches itself off and calls its finish
//             methods and functions (with current() set), once per run
//   Loop      starts over at the other end
//   PingPong  turns round at each end
// Play, PlayForward and PlayReverse go on from the current factor; ResetToBeginning goes back to
// the start of the current direction. A tween enabled in a layout plays when the layout is made.
class Tweener : public Behaviour {
public:
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };

    Method method() const noexcept { return m_method; }
    void set_method(Method m) noexcept { m_method = m; }
    Style style() const noexcept { return m_style; }
    void set_style(Style s) noexcept { m_style = s; }
    const std::vector<Vector2>& curve() const noexcept { return m_curve; }
    void set_curve(std::vector<Vector2> points);
    float duration() const noexcept { return m_duration; }
    void set_duration(float seconds) noexcept { m_duration = seconds; }
    float delay() const noexcept { return m_delay; }
    void set_delay(float seconds) noexcept { m_delay = seconds; }
    bool ignoreTimeScale() const noexcept { return m_ignoreTimeScale; }
    void set_ignoreTimeScale(bool v) noexcept { m_ignoreTimeScale = v; }
    int tweenGroup() const noexcept { return m_tweenGroup; }
    void set_tweenGroup(int g) noexcept { m_tweenGroup = g; }

    float tweenFactor() const noexcept { return m_factor; }
    // Jumps to a factor (clamped) and shows it.
    void set_tweenFactor(float factor);
    bool forward() const noexcept { return m_forward; }
    // Factor per second, negative when running backwards.
    float amountPerDelta() const;

    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!m_forward); }
    void ResetToBeginning();
    // Shows the value at a factor.
    void Sample(float factor, bool isFinished);
    // The factor shaped by the method and the curve.
    float Evaluate(float factor) const;

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    std::vector<MethodRef> m_onFinished;
    int AddOnFinished(std::function<void()> fn) { return m_finishHandlers.Add(std::move(fn)); }
    void RemoveOnFinished(int handle) { m_finishHandlers.Remove(handle); }
    // Replaces the functions added by code (not the layout's methods).
    void SetOnFinished(std::function<void()> fn);

    // The tween whose finish is being delivered; null otherwise.
    static Tweener* current();

    // One step of the tween phase; the loop calls it for every enabled tween.
    void Step(float delta);

protected:
    Tweener() = default;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnSample(float value, bool isFinished) = 0;

    // The object's tween of type T in group 0, added when there is none, restarted for
    // `duration` from factor 0.
    template <class T>
    static T* BeginOn(SceneObject* object, float duration) {
        T* found = nullptr;
        for (T* t : object->GetComponents<T>())
            if (t->tweenGroup() == 0) {
                found = t;
                break;
            }
        if (!found)
            found = object->AddComponent<T>();
        found->Restart(duration);
        return found;
    }
    // After a Begin has set the end points: a duration of 0 shows the end at once.
    void FinishBegin();

    Method m_method = Method::Linear;
    Style m_style = Style::Once;
    std::vector<Vector2> m_curve;
    float m_duration = 1;
    float m_delay = 0;
    bool m_ignoreTimeScale = true;
    int m_tweenGroup = 0;

private:
    static const ClassInfo<Tweener> s_class;
    void Restart(float duration);
    void Finish();

    float m_factor = 0;
    bool m_forward = true;
    bool m_started = false;
    double m_startTime = 0;
    HandlerList<> m_finishHandlers;
};

// The node's local (or world) position.
class TweenPosition : public Tweener {
public:
    TweenPosition() = default;
    Vector3 from, to;
    bool worldSpace = false;

    Vector3 value() const;
    void set_value(Vector3 v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenPosition* Begin(SceneObject* object, float duration, Vector3 position,
                                bool worldSpace = false);

protected:
    void OnSample(float f, bool) override;

private:
    static const ClassInfo<TweenPosition> s_class;
};

// The node's local rotation, between two sets of Euler angles (or the shortest way between
// the two rotations).
class TweenRotation : public Tweener {
public:
    TweenRotation() = default;
    Vector3 from, to;
    bool quaternionLerp = false;

    Quaternion value() const;
    void set_value(Quaternion q);
    void SetStartToCurrentValue() override { from = value().eulerAngles(); }
    void SetEndToCurrentValue() override { to = value().eulerAngles(); }
    static TweenRotation* Begin(SceneObject* object, float duration, Quaternion rotation);

protected:
    void OnSample(float f, bool) override;

private:
    static const ClassInfo<TweenRotation> s_class;
};

// The node's local scale.
class TweenScale : public Tweener {
public:
    TweenScale() = default;
    Vector3 from = Vector3::One(), to = Vector3::One();

    Vector3 value() const;
    void set_value(Vector3 v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenScale* Begin(SceneObject* object, float duration, Vector3 scale);

protected:
    void OnSample(float f, bool) override;

private:
    static const ClassInfo<TweenScale> s_class;
};

// The alpha of the object's widget or panel.
class TweenAlpha : public Tweener {
public:
    TweenAlpha() = default;
    float from = 1, to = 1;

    float value() const;
    void set_value(float a);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenAlpha* Begin(SceneObject* object, float duration, float alpha);

protected:
    void OnSample(float f, bool) override;

private:
    static const ClassInfo<TweenAlpha> s_class;
};

// The colour of the object's widget.
class TweenColor : public Tweener {
public:
    TweenColor() = default;
    Color from = Color::White(), to = Color::White();

    Color value() const;
    void set_value(const Color& c);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    static TweenColor* Begin(SceneObject* object, float duration, const Color& color);

protected:
    void OnSample(float f, bool) override;

private:
    static const ClassInfo<TweenColor> s_class;
};

std::span<const std::string_view> EnumNames(Tweener::Method);
std::span<const std::string_view> EnumNames(Tweener::Style);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::Tweener::Method);
ORRIN_UI_NAMED_ENUM(Engine::UI::Tweener::Style);
