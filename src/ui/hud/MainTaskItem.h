#pragma once

#include <cstdint>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "tasks/model/Task.h"

namespace Engine {
class BoxCollider;
namespace UI {
class Button;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class GuidegoalDef;

class CopyMap;

// One line of the task tracker: a task, a copy-map offer or a guide goal. A tap runs what the line
// stands for.
class MainTaskItem : public Engine::Behaviour {
public:
    void Init(std::shared_ptr<Task> data);
    void InitWeaponSoul(std::shared_ptr<Task> data);
    void initMapTask(const CopyMap& map);
    void initGuideTask(const GuidegoalDef& def);
    // Refreshes the line when it shows `task`; other lines keep what they show.
    bool Change(const std::shared_ptr<Task>& task);
    void ChangeWuHunProgress(std::int32_t weaponId);
    void Reset();
    void UpdateGuideTaskState();
    void ButtonOnClick();
    void WeaponSoulEvent(std::int32_t taskId);
    // The guide's "run the task" press: only the main task's line acts on it.
    void AutoTaskByEvent();
    static void CancelSelect() {}
    void Normal() {}
    void Disable() {}

    Engine::BoxCollider* collider() const { return m_box.Get(); }
    int ClickType() const { return m_clickType; }
    int ButtonType() const { return m_buttonType; }

    // The day's daily-task limit for the tracker.
    static std::int32_t DailyLimit();

    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Sprite> m_taskType;
    Engine::Ref<Engine::UI::Sprite> m_taskTypeName;
    Engine::Ref<Engine::UI::Label> m_taskName;
    Engine::Ref<Engine::UI::Label> m_target;
    Engine::Ref<Engine::UI::Label> m_number;
    Engine::Ref<Engine::UI::Label> m_sign;
    Engine::Ref<Engine::BoxCollider> m_box;
    Engine::Ref<Engine::UI::Label> m_typeLabel;
    std::shared_ptr<Task> m_data;
    inline static Engine::Ref<MainTaskItem> m_select;
    Task_Type CurrentType = Task_Type::None;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FindTypeName();
    // The type-name image, hidden for a kind that has none (null).
    void SetTypeName(const char* sprite);
    void SetSign(int languageId);
    void SetCount(const std::string& text);

    int m_clickType = 0;
    int m_buttonType = 0;
    bool m_subscribed = false;
    static const Engine::ClassInfo<MainTaskItem> s_class;
};
