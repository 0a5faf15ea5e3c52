#pragma once

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Held down for more than a second of fixed-step time, the button opens the settings window on
// its auto-drink page. The hold is checked right after the press and then once a second, so the
// window opens one to two seconds after the press; a release before cancels it.
class PressQuickButton : public Engine::Behaviour {
public:
    bool isPress = false;
    float m_startime = 0;
    Engine::RoutineHandle m_cor;

    // The toolkit's press event: true on press, false on release.
    void OnPress(Engine::SceneObject* object, bool pressed);
    void OnReleased() { Cancel(); }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<PressQuickButton> s_class;
    Engine::Routine Hold();
    void Cancel();
};
