#pragma once

#include <functional>
#include <string>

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
}  // namespace Engine::UI

// The main view's one progress bar for timed actions that can be broken off: it fills over the
// duration and runs the action when full, or closes early when the check answers true or when
// the close event comes.
class Progress : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    using boolAction = std::function<bool()>;

    void Processing(Action action, boolAction interruptAction, float processTime, std::string showInfo);
    void Close();
    // A bar is running.
    static bool progress();

    Engine::Ref<Engine::UI::Sprite> m_progress;
    float m_time = 3;
    Action m_action;
    boolAction m_interruptAction;
    bool m_processing = false;
    static Engine::Ref<Progress> g_progress;
    Engine::Ref<Engine::UI::Label> info;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<Progress> s_class;
    Engine::Routine Fill();
    Engine::RoutineHandle m_routine;
};
