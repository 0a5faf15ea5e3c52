#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "core/Timer.h"
#include "tasks/model/Task.h"

// Runs one task by itself: every 0.3 s, while the task is under way and no walk is running, its
// target is performed once (auto fight, a window, gathering ...); once it can be completed it is
// handed in.
class TaskAutoProcess : public SingleInstance::SingleInstance<TaskAutoProcess> {
public:
    static constexpr float kTick = 0.3f;

    // The task being run; the attack order puts its target monsters first.
    const Task* AutoTask() const { return m_task.get(); }
    void set_AutoTask(std::shared_ptr<Task> task) { m_task = std::move(task); }
    bool enabled() const { return m_enabled; }
    bool ProcessTarget() const { return m_processTarget; }

    void Start(std::shared_ptr<Task> task);
    // Runs the first accepted task when it is a main task.
    void Start();
    void AutoProcess();
    void ImplementTarget();
    void Stop();

private:
    // A weapon-soul target's NPC: clicked, which walks to it or opens its dialogue.
    void TalkToWeaponSoulNpc();
    void StartTimer();

    std::shared_ptr<Task> m_task;
    std::unique_ptr<Timer> m_timer;
    bool m_enabled = false;
    bool m_processTarget = false;
};
