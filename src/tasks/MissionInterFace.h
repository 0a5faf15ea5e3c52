#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class MainTaskItem;
class Task;

// The task tracker list: one MainTaskItem line per tracked task; the first line is the template
// copied for extra lines. It refills itself when the task list changes.
class MissionInterFace : public Engine::Behaviour {
public:
    void Refresh();
    // The task hub's list-change key carries an int that the tracker does not read.
    void OnTaskListChange(std::int32_t) { Refresh(); }
    // A task's progress changed: every line is offered the change; only its own line takes it.
    void Change(const std::shared_ptr<Task>& task);

    Engine::Ref<MainTaskItem> m_first;
    std::vector<Engine::Ref<MainTaskItem>> m_items;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<MissionInterFace> s_class;
};
