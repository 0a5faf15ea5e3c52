#pragma once

#include <memory>

#include "core/Timer.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Label;
class Sprite;
class TweenPosition;
}  // namespace Engine::UI
class TimeTask;

// The scrolling notice line: each text crosses the screen from right to left, then the next.
class Marquee : public Engine::Behaviour {
public:
    void Flush();
    // The finish of the label's position tween (bound in the layout).
    void OnLabelPositionFinish();

    Engine::Ref<Engine::UI::Sprite> m_background;
    Engine::Ref<Engine::UI::Label> label;
    Engine::Ref<Engine::UI::TweenPosition> labelPosition;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<Marquee> s_class;
};

// The notice line shown in place: 2 s a text, and the last one fades out.
class MarqueeOther : public Engine::Behaviour {
public:
    void Flush();
    void Next();
    void FadeOut();

    Engine::Ref<Engine::UI::Sprite> m_background;
    Engine::Ref<Engine::UI::Label> m_label;
    std::shared_ptr<TimeTask> m_delay;
    std::shared_ptr<TimeTask> m_fadeOut;
    TimeCounter m_timeCount;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MarqueeOther> s_class;
    void ShowNext();
    void StopTimers();
};

// The loudspeaker line: 5 s a text, dimmed for 0.5 s, then the next.
class MarqueeDaLaBa : public Engine::Behaviour {
public:
    static constexpr float wf3 = 5.0f;
    static constexpr float wf1 = 0.5f;

    void Flush();

    Engine::Ref<Engine::UI::Sprite> m_background;
    Engine::Ref<Engine::UI::Label> m_label;
    bool isIn = false;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<MarqueeDaLaBa> s_class;
    Engine::Routine DoDaLaBa();
    void SetAlpha(float alpha);
};
