/*
 * Shows the finished daily task with its rewards and lets the role claim them once, double or
 * triple. Opening the task reads the two prices from its row and keeps them for the later click. A
 * normal claim is sent at once, while the paid ones first pass the affordability check shared with
 * the accept window. A claim that is sent also closes the window.
 */
#include "tasks/DailyTaskFinish.h"

#include "config/tables/TasksGuide.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "tasks/DailyTaskAccept.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskMsg.h"
#include "tasks/UIDailyTaskFinish.h"
#include "tasks/model/TaskText.h"
#include "tasks/npc/TaskRewardItem.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

// The handler names are registered as spelled, "TripleFinsh" included; changing the C++ name alone
// does not change the string.
const Engine::ClassInfo<DailyTaskFinish> DailyTaskFinish::s_class =
    Engine::ClassInfo<DailyTaskFinish>("DailyTaskFinish")
        .Field("m_name", &DailyTaskFinish::m_name)
        .Field("m_description", &DailyTaskFinish::m_description)
        .Field("m_doubleCost", &DailyTaskFinish::m_doubleCost)
        .Field("m_tripleCost", &DailyTaskFinish::m_tripleCost)
        .Field("m_rewardList", &DailyTaskFinish::m_rewardList)
        .Field("m_rewardGrid", &DailyTaskFinish::m_rewardGrid)
        .Method("ExitOnClick", &DailyTaskFinish::ExitOnClick)
        .Method("NormalFinish", &DailyTaskFinish::NormalFinish)
        .Method("DoubleFinish", &DailyTaskFinish::DoubleFinish)
        .Method("TripleFinsh", &DailyTaskFinish::TripleFinsh);

namespace {

void CloseFinish() {
    UIManager::instance().CloseUIPopState<UIDailyTaskFinish>(ePanelShowStyle::CenterScaleBigNomal);
}

std::int32_t DailyId() {
    const std::shared_ptr<Task>& daily = TaskManager::instance().m_currentDailyTask;
    // Read at the moment of the click. If the book no longer holds a current daily task, its
    // stored id is sent instead.
    return daily ? daily->taskId() : TaskManager::instance().m_dailyId;
}

}  // namespace

void DailyTaskFinish::OnShow() {
    if (TaskManager::HasInstance())
        OpenDailyTask(TaskManager::instance().m_currentDailyTask);
}

// A null task changes nothing, so the texts and prices of the last one stay.
void DailyTaskFinish::OpenDailyTask(const std::shared_ptr<Task>& task) {
    if (!task)
        return;
    if (Engine::UI::Label* name = m_name.Get())
        name->set_text(DailyTaskAccept::NameText(*task));
    if (Engine::UI::Label* description = m_description.Get())
        description->set_text(DailyTaskAccept::TargetText(*task));
    // Entries are split at ";" and their parts at ",". From "1,0,0;2,2,50;3,2,120" entry 1 gives
    // cost type 2 and a double price of 50, and entry 2 gives a triple price of 120.
    std::vector<std::vector<std::string>> entries;
    if (task->m_DailyTaskDef)
        for (const std::string& entry : TaskText::Split(task->m_DailyTaskDef->m_multiple_reward, ';'))
            entries.push_back(TaskText::Split(entry, ','));
    // Both positions are checked, so a short or missing entry reads as 0 instead of running past
    // the end.
    const auto part = [&](std::size_t entry, std::size_t at) {
        return entry < entries.size() && at < entries[entry].size() ? TaskText::Int(entries[entry][at]) : 0;
    };
    // The triple claim is paid in the double claim's currency.
    costType = part(1, 1);
    doubleCost = part(1, 2);
    tripleCost = part(2, 2);
    const std::string currency = DailyTaskAccept::CurrencyName(costType);
    if (Engine::UI::Label* label = m_doubleCost.Get())
        label->set_text(Format(GameHelpers::Language(304505041), doubleCost, currency));
    if (Engine::UI::Label* label = m_tripleCost.Get())
        label->set_text(Format(GameHelpers::Language(304505041), tripleCost, currency));
    // The cells are filled from the task's own rewards, not multiplied by 2 or 3.
    DailyTaskAccept::FillRewards(m_rewardList, m_rewardGrid.Get(), *task);
}

void DailyTaskFinish::ExitOnClick() {
    CloseFinish();
}

void DailyTaskFinish::NormalFinish() {
    // The 1 is the multiple. This claim has no price, so nothing is checked first.
    TaskMsg::instance().SendCompleteDailyTaskMsg(DailyId(), 1);
    CloseFinish();
}

void DailyTaskFinish::DoubleFinish() {
    PaidFinish(2, doubleCost);
}

void DailyTaskFinish::TripleFinsh() {
    PaidFinish(3, tripleCost);
}

// Checks the price read at opening and sends the claim with its multiple, 2 or 3. If the role
// cannot pay, a notice names the currency and the window stays open for another choice.
void DailyTaskFinish::PaidFinish(std::int32_t multiple, std::int32_t cost) {
    if (!DailyTaskAccept::CanPay(costType, cost)) {
        // Type 3 falls to the last text here, although CurrencyName gives types 1 and 3 the same
        // name on the price labels.
        const std::int32_t currency = costType == 1 ? 40007 : costType == 2 ? 27028 : 304505044;
        UIEM::instance().OnEvent<std::string>(
            UIEventEnum::NewMessage,
            Format(GameHelpers::Language(304505043), GameHelpers::Language(currency)));
        return;
    }
    TaskMsg::instance().SendCompleteDailyTaskMsg(DailyId(), multiple);
    CloseFinish();
}
