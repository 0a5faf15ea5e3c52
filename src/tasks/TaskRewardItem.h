#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "tasks/model/TaskAward.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One reward cell of the task windows: icon, quality frame, count and (where the layout has one)
// the item's name.
class TaskRewardItem : public Engine::Behaviour {
public:
    // Shows the cell in both cases; null leaves it empty.
    void Init(const TaskAward* data);
    void Reset();

    Engine::Ref<Engine::UI::Sprite> m_sprite;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::UI::Label> m_number;
    Engine::Ref<Engine::UI::Label> m_itemName;
    TaskAward m_data;
    bool m_hasData = false;

private:
    static const Engine::ClassInfo<TaskRewardItem> s_class;
};
