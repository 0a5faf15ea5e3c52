#pragma once

#include <optional>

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

// One reward cell of the task windows: icon, quality frame, count and (where the layout has
// one) the item's name; a click shows the item's tips.
class TaskRewardItem : public Engine::Behaviour {
public:
    void Init(const TaskAward* data);
    void Reset();
    void ButtonOnClick(Engine::SceneObject* go);

    Engine::Ref<Engine::UI::Sprite> m_sprite;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::UI::Label> m_number;
    Engine::Ref<Engine::UI::Label> m_itemName;
    std::optional<TaskAward> m_data;

private:
    static const Engine::ClassInfo<TaskRewardItem> s_class;
};
