#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Task;
class TaskRewardItem;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

// The body of the daily finish window: the reward claimed once for free, twice or three times
// for a price. The rewards shown are the single ones; the server applies the multiple.
class DailyTaskFinish : public Engine::Behaviour {
public:
    // Each showing of the window: the current daily task, read again.
    void OnShow();
    void OpenDailyTask(const std::shared_ptr<Task>& task);
    void ExitOnClick();
    void NormalFinish();
    void DoubleFinish();
    void TripleFinsh();

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_description;
    Engine::Ref<Engine::UI::Label> m_doubleCost;
    Engine::Ref<Engine::UI::Label> m_tripleCost;
    std::vector<Engine::Ref<TaskRewardItem>> m_rewardList;
    Engine::Ref<Engine::UI::Grid> m_rewardGrid;
    std::int32_t costType = 0;
    std::int32_t doubleCost = 0;
    std::int32_t tripleCost = 0;

private:
    // Sends the claim of `multiple` when the price can be paid.
    void PaidFinish(std::int32_t multiple, std::int32_t cost);
    static const Engine::ClassInfo<DailyTaskFinish> s_class;
};
