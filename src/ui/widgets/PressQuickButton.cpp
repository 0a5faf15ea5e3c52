/*
 * Opens the settings window from a long press. The listener's press event starts the Hold routine,
 * which checks isPress and the elapsed time until it fires or is cancelled.
 */
#include "ui/widgets/PressQuickButton.h"

#include "platform/ClassRegistry.h"
#include "platform/Time.h"
#include "platform/ui/EventListener.h"
#include "ui/framework/AppWindows.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<PressQuickButton> PressQuickButton::s_class =
    Engine::ClassInfo<PressQuickButton>("PressQuickButton")
        .Method("OnReleased", &PressQuickButton::OnReleased);

void PressQuickButton::OnStart() {
    Engine::UI::EventListener::Get(sceneObject())->onPress = [self = Engine::Ref<PressQuickButton>(this)](
                                                                 Engine::SceneObject* object, bool pressed) {
        if (PressQuickButton* button = self.Get())
            button->OnPress(object, pressed);
    };
}

void PressQuickButton::OnPress(Engine::SceneObject* object, bool pressed) {
    (void)object;
    // While a hold is running, either event ends it, which is how a release cancels. A release
    // with no hold running starts a routine that sees isPress false and ends a frame later.
    if (m_cor.running()) {
        Cancel();
        return;
    }
    isPress = pressed;
    m_cor = StartRoutine(Hold());
}

void PressQuickButton::Cancel() {
    m_startime = 0;
    isPress = false;
    if (m_cor.running())
        StopRoutine(m_cor);
    m_cor = Engine::RoutineHandle();
}

Engine::Routine PressQuickButton::Hold() {
    co_await Engine::NextFrame{};
    m_startime = Engine::Time::fixedTime();
    while (true) {
        if (!isPress)
            co_return;
        // The first check finds no time elapsed, so the loop waits at least once before opening
        // the window.
        if (Engine::Time::fixedTime() - m_startime > 1) {
            isPress = false;
            AppWindows::OpenSettings()(SettingBtnType::AutoDrink);
            // Ends here rather than stopping itself from inside.
            m_startime = 0;
            m_cor = Engine::RoutineHandle();
            co_return;
        }
        co_await Engine::Seconds{1};
    }
}
