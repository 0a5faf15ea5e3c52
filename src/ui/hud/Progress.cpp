#include "ui/hud/Progress.h"

#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/HudScreen.h"

const Engine::ClassInfo<Progress> Progress::s_class =
    Engine::ClassInfo<Progress>("Progress").Field("m_progress", &Progress::m_progress);

Engine::Ref<Progress> Progress::g_progress;

namespace {

// The words of the bars that bring none: a dig at a mine or a gathering at an NPC.
constexpr int kGatherWords = 1090304;

}  // namespace

bool Progress::progress() {
    Progress* bar = g_progress.Get();
    return bar && bar->m_processing;
}

void Progress::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::ProgressPlay, this, &Progress::Processing);
    UIEM::instance().AddEvent(UIEventEnum::ProgressClose, this, &Progress::Close);
    if (Engine::Transform* label = transform()->Find("Label"))
        info = label->sceneObject()->GetComponent<Engine::UI::Label>();
}

void Progress::OnStart() {
    g_progress = this;
    sceneObject()->set_active(false);
    if (HudWideScreen())
        transform()->set_localPosition(Engine::Vector3(-2.3f, -120, 0));
}

void Progress::OnDisable() {
    m_processing = false;
}

void Progress::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::ProgressPlay, this, &Progress::Processing);
    UIEM::instance().RemoveEvent(UIEventEnum::ProgressClose, this, &Progress::Close);
}

void Progress::Processing(Action action, boolAction interruptAction, float processTime,
                          std::string showInfo) {
    if (m_processing)
        return;
    // A bar without a check, or without a length, could never be filled or broken off.
    if (!interruptAction || processTime <= 0)
        return;
    m_time = processTime;
    if (Engine::UI::Sprite* bar = m_progress.Get())
        bar->set_fillAmount(0);
    m_action = std::move(action);
    m_interruptAction = std::move(interruptAction);
    sceneObject()->set_active(true);
    // A bar with no words of its own says what the player does: a bare bar said nothing, and
    // one after the castle transport went on saying 传送中 while the player dug.
    if (Engine::UI::Label* label = info.Get())
        label->set_text(showInfo.empty() ? GameHelpers::Language(kGatherWords) : std::move(showInfo));
    m_processing = true;
    m_routine = StartRoutine(Fill());
}

Engine::Routine Progress::Fill() {
    bool first = true;
    for (;;) {
        Engine::UI::Sprite* bar = m_progress.Get();
        float amount = bar ? bar->fillAmount() : 0;
        if (!first) {
            amount += Engine::Time::delta() / m_time;
            if (bar)
                bar->set_fillAmount(amount);
            if (m_interruptAction && m_interruptAction()) {
                Close();
                co_return;
            }
        }
        first = false;
        if (!bar || amount < 1) {
            co_await Engine::NextFixedStep{};
            if (!bar)
                bar = m_progress.Get();
            if (!bar) {
                Close();
                co_return;
            }
            continue;
        }
        if (m_action)
            m_action();
        Close();
        co_return;
    }
}

void Progress::Close() {
    if (m_processing) {
        if (Engine::UI::Sprite* bar = m_progress.Get())
            bar->set_fillAmount(0);
        m_processing = false;
        if (m_routine.valid())
            StopRoutine(m_routine);
    }
    m_routine = {};
    sceneObject()->set_active(false);
}
