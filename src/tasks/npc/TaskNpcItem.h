#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Task;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
}
}  // namespace Engine

// One task row of the NPC dialogue: the task's state and name.
class TaskNpcItem : public Engine::Behaviour {
public:
    void Init(std::shared_ptr<Task> data);
    // Forgets the task and hides the row.
    void Reset();
    void ButtonOnClick();
    const std::shared_ptr<Task>& data() const { return m_data; }

    Engine::Ref<Engine::UI::Label> m_state;
    Engine::Ref<Engine::UI::Label> m_name;
    std::shared_ptr<Task> m_data;

private:
    static const Engine::ClassInfo<TaskNpcItem> s_class;
};
