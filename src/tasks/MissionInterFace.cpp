#include "tasks/MissionInterFace.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "tasks/TaskAutoRoute.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/hud/MainTaskItem.h"

namespace {

// Tags of the two task-route handlers this panel adds.
constexpr char kRouteBreak = 0;
constexpr char kRouteFinish = 0;

}  // namespace

const Engine::ClassInfo<MissionInterFace> MissionInterFace::s_class =
    Engine::ClassInfo<MissionInterFace>("MissionInterFace").Field("m_first", &MissionInterFace::m_first);

void MissionInterFace::OnCreate() {
    UITBE::instance().AddEvent(TaskBroadcast::TaskListChange, this, &MissionInterFace::OnTaskListChange);
    UIEM::instance().AddEvent(UIEventEnum::TaskFindWayBreakOff, this, &kRouteBreak,
                              [] { TaskAutoRoute::instance().AutoRouteBreak(); });
    UIEM::instance().AddEvent(UIEventEnum::TaskFindWayFinish, this, &kRouteFinish,
                              [] { TaskAutoRoute::instance().AutoRouteFinish(); });
    m_subscribed = true;
    if (m_first)
        m_items.push_back(m_first);
}

void MissionInterFace::OnStart() {
    Refresh();
}

void MissionInterFace::OnDestroy() {
    if (m_subscribed) {
        UITBE::instance().RemoveEvent(TaskBroadcast::TaskListChange, this,
                                      &MissionInterFace::OnTaskListChange);
        UIEM::instance().RemoveEvent(UIEventEnum::TaskFindWayBreakOff, this, &kRouteBreak);
        UIEM::instance().RemoveEvent(UIEventEnum::TaskFindWayFinish, this, &kRouteFinish);
    }
    m_subscribed = false;
}

void MissionInterFace::Refresh() {
    MainTaskItem* first = m_first.Get();
    if (!first)
        return;
    const auto tasks = TaskManager::instance().TrackedTasks();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (i >= m_items.size()) {
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(*first->sceneObject(), first->transform()->parent());
            Engine::Vector3 at = first->transform()->localPosition();
            at.y -= 60.0f * static_cast<float>(i);
            copy->transform()->set_localPosition(at);
            m_items.emplace_back(copy->GetComponent<MainTaskItem>());
        }
        if (MainTaskItem* line = m_items[i].Get())
            line->Init(tasks[i]);
    }
    for (std::size_t i = tasks.size(); i < m_items.size(); ++i)
        if (MainTaskItem* line = m_items[i].Get())
            line->Reset();
}

void MissionInterFace::Change(const std::shared_ptr<Task>& task) {
    for (const auto& item : m_items)
        if (MainTaskItem* line = item.Get())
            line->Change(task);
}
