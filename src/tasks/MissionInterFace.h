#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class Material;
class SceneObject;
namespace UI {
class Grid;
class Label;
class Panel;
class ScrollView;
}  // namespace UI
}  // namespace Engine
class CopyMap;
class MainTaskItem;
class Task;

// The HUD's task tracker: gathers the task lines afresh from the task book on every change, orders
// them, adds the copy-map or guide-goal lines and the daily kill line, and keeps a highlight on
// the task last accepted, advanced or clicked.
class MissionInterFace : public Engine::Behaviour {
public:
    void Refresh(std::int32_t taskid);
    // Gathers, orders and lays out the lines; answers the task lines.
    std::vector<std::shared_ptr<Task>> SetTypeList(std::int32_t taskID);
    void TargetNumberChange(std::shared_ptr<Task> task);
    void TargetOnClick(std::int32_t task);
    void RefreshCopyMap() { Refresh(0); }
    void UpdateGuideTaskItem();
    void Enable();
    void Disable();
    // Hands a softly clipping panel's region to a material that clips by itself.
    static void SetMaterialClip(const Engine::UI::Panel* panel, Engine::Material* material);

    // The six keys of the tracker's order, true first: a false key never ranks before a true one.
    static bool OrderBefore(const Task& a, const Task& b);

    Engine::Ref<Engine::UI::Panel> m_panel;
    Engine::Ref<MainTaskItem> m_first;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::ScrollView> m_scrollview;
    Engine::Ref<Engine::UI::Label> m_labCount;
    Engine::Ref<Engine::SceneObject> m_NowTaskEffect;
    std::vector<Engine::Ref<MainTaskItem>> m_list;
    std::vector<const CopyMap*> otherTasks;
    std::vector<std::shared_ptr<Task>> m_TaskList;
    std::shared_ptr<Task> m_exptask;
    // The row the highlight sits on, -1 when hidden.
    int m_highlightRow = -1;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    MainTaskItem* Row(std::size_t i);
    void MoveHighlight(std::size_t row);

    bool m_subscribed = false;
    static const Engine::ClassInfo<MissionInterFace> s_class;
};
