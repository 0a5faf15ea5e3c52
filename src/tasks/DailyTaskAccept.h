#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Task;
class TaskRewardItem;
namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The body of the daily accept window: the current daily task with its star and rewards, the
// tasks left today, and accept, star refresh, buy, one-key finish and continue. Each showing reads
// the task book again.
class DailyTaskAccept : public Engine::Behaviour {
public:
    // Each showing of the window: the current daily task, read again.
    void OnShow();
    void OpenDailyTask(const std::shared_ptr<Task>& task);
    void ExitOnClick();
    void AcceptOnCliick();
    void ContinueOnCliick();
    void BuyTaskOnClick();
    void RefreshStarOnClick();
    void OneKeyBtnFinish();
    void RefreshStar(std::int32_t star);
    void BuyDailyTask(std::int32_t count);

    // --- shared with the finish window ---
    // The target count of a star: the third "," part of the eight characters after its first two.
    static std::int32_t TargetCount(std::int32_t star);
    static std::string NameText(const Task& task);
    static std::string TargetText(const Task& task);
    // Cost types 1 and 3 are paid in bound coins, 2 in gold; any other is not checked.
    static bool CanPay(std::int32_t costType, std::int64_t cost);
    static std::string CurrencyName(std::int32_t costType);
    static void FillRewards(std::vector<Engine::Ref<TaskRewardItem>>& cells, Engine::UI::Grid* grid,
                            const Task& task);
    static std::int32_t BaseCount();

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_description;
    Engine::Ref<Engine::UI::Label> m_leftTimes;
    Engine::Ref<Engine::UI::Label> m_fullStarTip;
    std::vector<Engine::Ref<TaskRewardItem>> m_rewardList;
    Engine::Ref<Engine::UI::Grid> m_rewardGrid;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_starList;
    Engine::Ref<Engine::UI::Button> m_acceptBtn;
    Engine::Ref<Engine::UI::Button> m_refreshBtn;
    Engine::Ref<Engine::UI::Button> m_buyBtn;
    Engine::Ref<Engine::UI::Button> m_continueBtn;
    Engine::Ref<Engine::UI::Button> m_oneKeyFinishBtn;
    std::int32_t butCostType = 0;
    std::int32_t butCost = 0;
    std::shared_ptr<Task> mCurrentTask;
    bool m_bClicked = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowStars(std::int32_t star);
    bool m_subscribed = false;
    static const Engine::ClassInfo<DailyTaskAccept> s_class;
};
