/*
 * Drives three independent notice strips, each fed by its own queue in MarqueeData and woken by
 * its own flush event on the UI event hub. The scrolling strip chains itself through its position
 * tween, whose finish callback starts the next text. The strip shown in place chains itself
 * through timer tasks, and the loudspeaker strip through a coroutine that loops until its queue is
 * empty. Texts are pushed to the queue elsewhere, so an event carries no text and a strip that
 * finds its queue empty has nothing new to show.
 */
#include "ui/hud/Marquee.h"

#include <algorithm>

#include "core/TimeTask.h"
#include "core/TimeTaskManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/MarqueeData.h"

// OnLabelPositionFinish is registered by name beside the fields because the layout binds the
// tween's finish to it. Without that call the queue would stop after one text.
const Engine::ClassInfo<Marquee> Marquee::s_class =
    Engine::ClassInfo<Marquee>("Marquee")
        .Field("m_background", &Marquee::m_background)
        .Field("label", &Marquee::label)
        .Field("labelPosition", &Marquee::labelPosition)
        .Method("OnLabelPositionFinish", &Marquee::OnLabelPositionFinish);

const Engine::ClassInfo<MarqueeOther> MarqueeOther::s_class =
    Engine::ClassInfo<MarqueeOther>("MarqueeOther")
        .Field("m_background", &MarqueeOther::m_background)
        .Field("m_label", &MarqueeOther::m_label);

const Engine::ClassInfo<MarqueeDaLaBa> MarqueeDaLaBa::s_class =
    Engine::ClassInfo<MarqueeDaLaBa>("MarqueeDaLaBa")
        .Field("m_background", &MarqueeDaLaBa::m_background)
        .Field("m_label", &MarqueeDaLaBa::m_label);

// --- the scrolling line ---

void Marquee::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::BLL_UI_MarqueeFlush, this, &Marquee::Flush);
}

void Marquee::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::BLL_UI_MarqueeFlush, this, &Marquee::Flush);
}

// Takes one text and sends it across. The text is popped before the length check near the end, so
// the faster pace needs more than three texts still waiting behind this one. The duration then
// follows the text: 20 UTF-16 units give 20 * 0.3 = 6.
void Marquee::Flush() {
    MarqueeData& data = MarqueeData::instance();
    if (data.Count() == 0)
        return;
    std::string text = data.Pop().value_or(std::string());
    // The strip is opaque while a line crosses it: a name the world draws under it would print
    // through a see-through strip and mix with the line.
    if (Engine::UI::Sprite* background = m_background.Get())
        background->set_alpha(1);
    Engine::UI::Label* line = label.Get();
    if (line)
        line->set_text(text);
    Engine::UI::TweenPosition* tween = labelPosition.Get();
    if (!tween)
        return;
    int half = 0;
    float y = 0;
    if (line) {
        line->printedSize();
        half = line->width() / 2;
        y = line->transform()->localPosition().y;
    }
    // From beyond the strip's right end to beyond its left, at the line's own height: the strip
    // clips it on the way.
    const Engine::UI::Sprite* strip = m_background.Get();
    // Half the strip plus half the label puts the whole text outside the strip at both ends. A
    // strip 800 wide and a label 300 wide run from x = 400 + 150 = 550 to -550. Without a strip
    // the reach is 500.
    const int reach = strip ? strip->width() / 2 : 500;
    tween->from = Engine::Vector3(static_cast<float>(half + reach), y, 0);
    tween->to = Engine::Vector3(static_cast<float>(-half - reach), y, 0);
    // A long queue crosses faster than the layout's pace: each line as long as its text.
    if (data.Count() > 3)
        tween->set_duration(static_cast<float>(Engine::UI::Utf16Length(text)) * 0.3f);
    // The tween has already run for the previous text, so it is rewound to the new start before it
    // plays.
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Runs when a text has left the strip. The strip fades only once nothing waits; otherwise the next
// text starts on a strip that is still opaque.
void Marquee::OnLabelPositionFinish() {
    if (MarqueeData::instance().Count() == 0) {
        if (Engine::UI::Sprite* background = m_background.Get())
            if (auto* fade = background->sceneObject()->GetComponent<Engine::UI::TweenAlpha>())
                fade->PlayForward();
        return;
    }
    Flush();
}

// --- the line shown in place ---

void MarqueeOther::OnCreate() {
    m_timeCount = TimeCounter();
    UIEM::instance().AddEvent(UIEventEnum::BLL_UI_MarqueeOtherFlush, this, &MarqueeOther::Flush);
}

void MarqueeOther::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::BLL_UI_MarqueeOtherFlush, this, &MarqueeOther::Flush);
    StopTimers();
}

// Clears the handles as well as removing the tasks, since Flush reads a set m_delay as "a text is
// being shown".
void MarqueeOther::StopTimers() {
    TimeTaskManager& timers = TimeTaskManager::instance();
    timers.RemoveTask(m_delay);
    timers.RemoveTask(m_fadeOut);
    m_delay.reset();
    m_fadeOut.reset();
}

void MarqueeOther::ShowNext() {
    if (Engine::UI::Label* line = m_label.Get())
        line->set_text(MarqueeData::instance().PopOtherData().value_or(std::string()));
    // The task holds a Ref, not a bare pointer, and checks it on firing, as the strip may be gone
    // before the two seconds are over.
    Engine::Ref<MarqueeOther> self(this);
    m_delay = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (MarqueeOther* strip = self.Get())
                strip->Next();
        },
        2.0f);
}

// While m_delay is set a text is still in its two seconds, and Next will fetch the newcomer
// itself. Starting here as well would cut the current text short.
void MarqueeOther::Flush() {
    if (MarqueeData::instance().OtherCount() == 0 || m_delay)
        return;
    ShowNext();
    // A text that arrives during the fade cancels it. A fade left running would lower the alpha
    // again right after it is set to 1 below.
    if (m_fadeOut) {
        TimeTaskManager::instance().RemoveTask(m_fadeOut);
        m_fadeOut.reset();
    }
    if (Engine::UI::Label* line = m_label.Get())
        line->set_alpha(1);
    // Opaque while its line is read, as the scrolling strip.
    if (Engine::UI::Sprite* background = m_background.Get())
        background->set_alpha(1);
}

// Ends one text's turn. Three texts waiting at Flush show at 0, 2 and 4 s, and the call at 6 s
// finds the queue empty and sets up the fade.
void MarqueeOther::Next() {
    if (MarqueeData::instance().OtherCount() == 0) {
        // Cleared so that a Flush during the fade is let through.
        m_delay.reset();
        Engine::Ref<MarqueeOther> self(this);
        m_fadeOut = TimeTaskManager::instance().AddTask(
            [self](const std::any&) {
                if (MarqueeOther* strip = self.Get())
                    strip->FadeOut();
            },
            1.0f, 0.033f, std::any());
        m_timeCount.ResetCounter();
        return;
    }
    ShowNext();
}

void MarqueeOther::FadeOut() {
    const float t = m_timeCount.GetPassTime();
    // The alpha falls in step with the passed time, 0.25 giving 0.75, and is held at 0 for calls
    // that come after 1.
    const float label = std::max(0.0f, 1 - t);
    if (Engine::UI::Label* line = m_label.Get())
        line->set_alpha(label);
    if (Engine::UI::Sprite* background = m_background.Get())
        background->set_alpha(label);
}

// --- the loudspeaker line ---

void MarqueeDaLaBa::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::BLL_UI_HornFlush, this, &MarqueeDaLaBa::Flush);
}

void MarqueeDaLaBa::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::BLL_UI_HornFlush, this, &MarqueeDaLaBa::Flush);
}

void MarqueeDaLaBa::OnDisable() {
    // The routine ends with the object; the next text starts a new one.
    isIn = false;
}

void MarqueeDaLaBa::Flush() {
    if (isIn)
        return;
    // Set before the start: a routine that finds the queue empty clears the flag itself, and
    // setting it afterwards could overwrite that and block later flushes.
    isIn = true;
    if (!StartRoutine(DoDaLaBa()).valid())
        isIn = false;
}

void MarqueeDaLaBa::SetAlpha(float alpha) {
    if (Engine::UI::Label* line = m_label.Get())
        line->set_alpha(alpha);
    // The line dims before the next; its strip stays opaque under it until there is none.
    if (Engine::UI::Sprite* background = m_background.Get())
        background->set_alpha(alpha > 0 ? 1.0f : 0.0f);
}

// Each text holds the strip for 5.5 s. With two texts the second appears at 5.5 s and the strip is
// hidden at 11 s. Texts pushed meanwhile are picked up by the loop, which is why Flush may ignore
// its event while isIn is set.
Engine::Routine MarqueeDaLaBa::DoDaLaBa() {
    for (;;) {
        std::optional<std::string> text = MarqueeData::instance().PopDaLaBaData();
        if (!text) {
            SetAlpha(0);
            isIn = false;
            co_return;
        }
        if (Engine::UI::Label* line = m_label.Get())
            line->set_text(*text);
        SetAlpha(0.8f);
        co_await Engine::Seconds{wf3};
        SetAlpha(0.5f);
        co_await Engine::Seconds{wf1};
    }
}
