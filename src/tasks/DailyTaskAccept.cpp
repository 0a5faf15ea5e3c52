/*
 * Fills and drives the body of the daily accept window from the task book in TaskManager. Showing
 * it picks one of three button sets (accept, continue or buy), then writes the name, target, tasks
 * left, stars and rewards. Clicks check the cost where there is one and send a message; the
 * results of a star refresh or a purchase come back as broadcasts, handled by RefreshStar and
 * BuyDailyTask, which update the book and the widgets in place. The static text, price and reward
 * helpers also serve the finish window.
 */
#include "tasks/DailyTaskAccept.h"

#include "boss/UIWorldBoss.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/store/ItemManager.h"
#include "pay/VIPHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskMsg.h"
#include "tasks/UIDailyTaskAccept.h"
#include "tasks/model/TaskText.h"
#include "tasks/npc/TaskRewardItem.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

// Each string is separate from the C++ name beside it, so renaming a member leaves the registered
// name as it was. Odd spellings such as "AcceptOnCliick" are part of the registered names.
const Engine::ClassInfo<DailyTaskAccept> DailyTaskAccept::s_class =
    Engine::ClassInfo<DailyTaskAccept>("DailyTaskAccept")
        .Field("m_name", &DailyTaskAccept::m_name)
        .Field("m_description", &DailyTaskAccept::m_description)
        .Field("m_leftTimes", &DailyTaskAccept::m_leftTimes)
        .Field("m_fullStarTip", &DailyTaskAccept::m_fullStarTip)
        .Field("m_rewardList", &DailyTaskAccept::m_rewardList)
        .Field("m_rewardGrid", &DailyTaskAccept::m_rewardGrid)
        .Field("m_starList", &DailyTaskAccept::m_starList)
        .Field("m_acceptBtn", &DailyTaskAccept::m_acceptBtn)
        .Field("m_refreshBtn", &DailyTaskAccept::m_refreshBtn)
        .Field("m_buyBtn", &DailyTaskAccept::m_buyBtn)
        .Field("m_continueBtn", &DailyTaskAccept::m_continueBtn)
        .Field("m_oneKeyFinishBtn", &DailyTaskAccept::m_oneKeyFinishBtn)
        .Method("ExitOnClick", &DailyTaskAccept::ExitOnClick)
        .Method("AcceptOnCliick", &DailyTaskAccept::AcceptOnCliick)
        .Method("ContinueOnCliick", &DailyTaskAccept::ContinueOnCliick)
        .Method("BuyTaskOnClick", &DailyTaskAccept::BuyTaskOnClick)
        .Method("RefreshStarOnClick", &DailyTaskAccept::RefreshStarOnClick)
        .Method("OneKeyBtnFinish", &DailyTaskAccept::OneKeyBtnFinish);

namespace {

// At this star the refresh button gives way to the full-star tip and a refresh click sends
// nothing. BuyDailyTask writes the same limit as "<= 9", so the two change together.
constexpr std::int32_t kFullStar = 10;

template <class T>
void Show(const Engine::Ref<T>& widget, bool on) {
    // A reference that yields no widget is skipped, so callers need not check each one.
    if (T* w = widget.Get())
        w->sceneObject()->set_active(on);
}

void PostNotice(const std::string& text) {
    UIEM::instance().OnEvent<std::string>(UIEventEnum::NewMessage, text);
}

void CloseAccept() {
    UIManager::instance().CloseUIPopState<UIDailyTaskAccept>(ePanelShowStyle::CenterScaleBigNomal);
}

// "cost type, cost" of a daily row cell.
std::pair<std::int32_t, std::int32_t> Price(const std::string& cell) {
    const std::vector<std::string> parts = TaskText::Split(cell, ',');
    // Missing parts count as 0: "2,50" is type 2 at 50, and "2" is type 2 at 0.
    return {parts.size() > 0 ? TaskText::Int(parts[0]) : 0, parts.size() > 1 ? TaskText::Int(parts[1]) : 0};
}

const PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

}  // namespace

// --- shared ---

std::int32_t DailyTaskAccept::BaseCount() {
    return GameHelpers::GetConstInt(eConstDefine::DailyTaskCount);
}

std::int32_t DailyTaskAccept::TargetCount(std::int32_t star) {
    const auto& targets = TaskManager::instance().m_dailyTaskTarget;
    const auto it = targets.find(star);
    // The length test comes before substr(2, 8), which throws when the text is shorter than two
    // characters.
    if (it == targets.end() || it->second.size() < 3)
        return 0;
    // For a text such as "1:3,105,20" the cut leaves "3,105,20", whose third part gives 20.
    const std::vector<std::string> parts = TaskText::Split(it->second.substr(2, 8), ',');
    return parts.size() > 2 ? TaskText::Int(parts[2]) : 0;
}

std::string DailyTaskAccept::NameText(const Task& task) {
    return Format("[FFFFFFFF]【{0}】[-][FFE3B4]{1}[-]", task.GetDetalTypeDes(), task.taskName());
}

// The star comes from the book, not from the task, so m_dailyStar must already hold the new star
// when this is called.
std::string DailyTaskAccept::TargetText(const Task& task) {
    return Format(GameHelpers::Language(task.SimpleDes()), TargetCount(TaskManager::instance().m_dailyStar));
}

// Having exactly the cost is enough: 50 gold pays a price of 50. The cost types themselves come
// from table text.
bool DailyTaskAccept::CanPay(std::int32_t costType, std::int64_t cost) {
    switch (costType) {
        case 1:
        case 3:
            return Player().m_bindCoin >= cost;
        case 2:
            return Player().m_gold >= cost;
        default:
            return true;
    }
}

// An unknown type gives an empty name, so a price label then shows the number without a currency.
std::string DailyTaskAccept::CurrencyName(std::int32_t costType) {
    switch (costType) {
        case 1:
        case 3:
            return GameHelpers::Language(40007);
        case 2:
            return GameHelpers::Language(27028);
        default:
            return {};
    }
}

// Puts reward i into cell i and adds cells when there are too few. The old content is reset first,
// so that a task with fewer rewards leaves none of the earlier ones behind.
void DailyTaskAccept::FillRewards(std::vector<Engine::Ref<TaskRewardItem>>& cells, Engine::UI::Grid* grid,
                                  const Task& task) {
    for (const auto& cell : cells)
        if (TaskRewardItem* c = cell.Get())
            c->Reset();
    if (grid)
        grid->Reposition();
    // The first live cell is the pattern for new ones. If the loop finds none, this ends as null.
    TaskRewardItem* first = nullptr;
    for (const auto& cell : cells)
        if ((first = cell.Get()))
            break;
    for (std::size_t i = 0; i < task.m_taskReward.size(); ++i) {
        // Covers both a list that is too short and an empty slot inside it. With 3 cells and 5
        // rewards, rewards 3 and 4 each get a copy of the first cell.
        if (i >= cells.size() || !cells[i]) {
            // Without a pattern there is no live cell at all, so no reward can be shown.
            if (!first)
                break;
            Engine::Transform* at = first->transform();
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*first->sceneObject(), at->parent());
            copy->set_layer(first->sceneObject()->layer());
            copy->transform()->set_localScale(at->localScale());
            copy->transform()->set_localPosition(at->localPosition());
            // An empty slot is filled where it is, which keeps cell and reward numbers equal;
            // otherwise the copy goes to the end. Added cells stay in the caller's list and are
            // used again by the next fill.
            if (i < cells.size())
                cells[i] = copy->GetComponent<TaskRewardItem>();
            else
                cells.emplace_back(copy->GetComponent<TaskRewardItem>());
        }
        if (TaskRewardItem* c = cells[i].Get())
            c->Init(&task.m_taskReward[i]);
    }
    // Laid out again because cells may have been added or filled since the first pass.
    if (grid)
        grid->Reposition();
}

// --- the window's body ---

void DailyTaskAccept::OnCreate() {
    m_bClicked = false;
    // Both handlers are bound to this object, so OnDestroy has to remove the same pairs.
    // m_subscribed records that there is something to remove.
    UITBE::instance().AddEvent(TaskBroadcast::RefreshDailyTaskStar, this, &DailyTaskAccept::RefreshStar);
    UITBE::instance().AddEvent(TaskBroadcast::BuyDailyTask, this, &DailyTaskAccept::BuyDailyTask);
    m_subscribed = true;
}

void DailyTaskAccept::OnShow() {
    // A new showing accepts a refresh click again, even if the last one was never answered.
    m_bClicked = false;
    if (TaskManager::HasInstance())
        OpenDailyTask(TaskManager::instance().m_currentDailyTask);
}

void DailyTaskAccept::OnDestroy() {
    m_bClicked = false;
    if (!m_subscribed)
        return;
    // Cleared before the removal, so a second call does nothing. Without the removal the
    // broadcasts would still point at a destroyed object.
    m_subscribed = false;
    UITBE::instance().RemoveEvent(TaskBroadcast::RefreshDailyTaskStar, this, &DailyTaskAccept::RefreshStar);
    UITBE::instance().RemoveEvent(TaskBroadcast::BuyDailyTask, this, &DailyTaskAccept::BuyDailyTask);
}

void DailyTaskAccept::ShowStars(std::int32_t star) {
    // Star 3 lights entries 0, 1 and 2; a star beyond the list lights them all.
    for (std::size_t i = 0; i < m_starList.size(); ++i)
        Show(m_starList[i], static_cast<std::int32_t>(i) < star);
}

// A null task leaves the window as it was. The task is kept in mCurrentTask, which the refresh and
// one-key clicks use later.
void DailyTaskAccept::OpenDailyTask(const std::shared_ptr<Task>& task) {
    if (!task)
        return;
    mCurrentTask = task;
    const TaskManager& book = TaskManager::instance();
    const std::int32_t base = BaseCount();
    // The buy side needs the base count used up and one of the two flags set. With a base of 20,
    // index 19 goes by the task's state; index 20 does so too while both flags are false, and
    // turns to buying once either is true.
    if (book.m_dailyIdx < base || (!book.m_isCanBuyDailyTask && !book.m_isEndDailyTask)) {
        if (task->m_taskState == TaskState::TaskCanGet) {
            Show(m_acceptBtn, true);
            Show(m_refreshBtn, true);
            Show(m_oneKeyFinishBtn, true);
            Show(m_continueBtn, false);
            Show(m_buyBtn, false);
            // A state other than these two changes no button here.
            Show(m_fullStarTip, false);
        } else if (task->m_taskState == TaskState::TaskGoing) {
            Show(m_continueBtn, true);
            Show(m_acceptBtn, false);
            Show(m_refreshBtn, false);
            Show(m_buyBtn, false);
            Show(m_oneKeyFinishBtn, false);
            Show(m_fullStarTip, false);
        }
    } else {
        Show(m_buyBtn, true);
        Show(m_acceptBtn, false);
        Show(m_refreshBtn, false);
        Show(m_continueBtn, false);
        Show(m_oneKeyFinishBtn, false);
        Show(m_fullStarTip, false);
        // The price is kept in butCostType and butCost because BuyTaskOnClick checks the one shown
        // here. A task without its row gets type 0 and cost 0.
        const auto [type, cost] = task->m_DailyTaskDef ? Price(task->m_DailyTaskDef->m_buy_count_consume)
                                                       : std::pair<std::int32_t, std::int32_t>{0, 0};
        butCostType = type;
        butCost = cost;
        if (Engine::UI::Button* buy = m_buyBtn.Get())
            if (Engine::Transform* sale = buy->transform()->Find("sale"))
                if (auto* label = sale->sceneObject()->GetComponent<Engine::UI::Label>())
                    label->set_text(Format(GameHelpers::Language(304505041), cost, CurrencyName(type)));
    }
    if (Engine::UI::Label* name = m_name.Get())
        name->set_text(NameText(*task));
    // Has to follow the branches above: the accept set turns refresh on and the tip off, and a
    // full star overrides both.
    if (book.m_dailyStar == kFullStar) {
        Show(m_refreshBtn, false);
        Show(m_fullStarTip, true);
    }
    if (Engine::UI::Label* description = m_description.Get())
        description->set_text(TargetText(*task));
    // Up to the base this is what remains of it: base 20 and index 5 give 15, index 20 gives 0.
    // Beyond it, the VIP row's count less the purchases made is shown, so 10 allowed and 3 bought
    // give 7.
    std::int32_t left = base - book.m_dailyIdx;
    if (book.m_dailyIdx > base) {
        std::int32_t vip = 0;
        if (const VipDef* row = VipDefManagerInstance::instance().GetDataByID(
                VIPHelper::GetID(GameGlobalData::instance().playerData().m_vipLevel)))
            vip = row->m_daily_task_count;
        left = vip - book.m_isBuyDailyTaskCount;
    }
    if (Engine::UI::Label* times = m_leftTimes.Get())
        times->set_text(Format(GameHelpers::Language(304505040), left));
    ShowStars(book.m_dailyStar);
    FillRewards(m_rewardList, m_rewardGrid.Get(), *task);
}

void DailyTaskAccept::ExitOnClick() {
    CloseAccept();
}

void DailyTaskAccept::AcceptOnCliick() {
    // 0 is the plain accept; the one-key finish sends 1 through the same message.
    TaskMsg::instance().SendGetDailyTaskMsg(0);
}

void DailyTaskAccept::ContinueOnCliick() {
    if (const std::shared_ptr<Task>& daily = TaskManager::instance().m_currentDailyTask) {
        // Set before Process, so that the flag is already in place when the task runs. This works
        // on the book's current task, not on mCurrentTask.
        daily->canTrans = true;
        daily->Process();
    }
    CloseAccept();
}

void DailyTaskAccept::RefreshStarOnClick() {
    if (m_bClicked)
        return;
    // Holds back further clicks while a refresh is under way. RefreshStar, BuyDailyTask and the
    // next showing release it.
    m_bClicked = true;
    if (TaskManager::instance().m_dailyStar == kFullStar || !mCurrentTask)
        return;
    const auto [type, cost] = mCurrentTask->m_DailyTaskDef
                                  ? Price(mCurrentTask->m_DailyTaskDef->m_task_refresh_pay)
                                  : std::pair<std::int32_t, std::int32_t>{0, 0};
    // The affordability check only decides between the message and a notice; nothing is deducted
    // here. The new star arrives through RefreshStar.
    if (CanPay(type, cost)) {
        TaskMsg::instance().SendRefreshStarMsg();
        return;
    }
    PostNotice(GameHelpers::Language(type == 1 ? 304505037 : type == 2 ? 304505038 : 304505039));
}

// Takes the new star in three steps: the task's target and rewards are rewritten for it, the book
// stores it, and the widgets are drawn from both.
void DailyTaskAccept::RefreshStar(std::int32_t star) {
    m_bClicked = false;
    TaskManager& book = TaskManager::instance();
    if (const std::shared_ptr<Task>& daily = book.m_currentDailyTask) {
        TaskTarget::UpdateTaskTarget(daily.get(), daily->m_taskTarget, book.m_dailyTaskTarget, star);
        TaskAward::UpdateTaskAward(daily->m_taskReward, star, book.m_dailyTaskAward);
    }
    if (star == kFullStar) {
        Show(m_refreshBtn, false);
        Show(m_fullStarTip, true);
    }
    // Must come before TargetText, which reads the star from the book and would otherwise show the
    // old count.
    book.m_dailyStar = star;
    ShowStars(star);
    if (const std::shared_ptr<Task>& daily = book.m_currentDailyTask) {
        if (Engine::UI::Label* description = m_description.Get())
            description->set_text(TargetText(*daily));
        FillRewards(m_rewardList, m_rewardGrid.Get(), *daily);
    }
    // Sent last, so that listeners find the new star, target and rewards in place.
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, std::int32_t{0});
}

// The permission is checked first, then the price that OpenDailyTask stored. Each currency is
// compared separately because each shortage has its own response; other cost types go straight to
// the message.
void DailyTaskAccept::BuyTaskOnClick() {
    if (!TaskManager::instance().m_isCanBuyDailyTask) {
        UIHelper::ShowNoGold(304505042);
        return;
    }
    if (butCostType == 2 && Player().m_gold < butCost) {
        UIHelper::ShowNoGold(70120);
        return;
    }
    if ((butCostType == 1 || butCostType == 3) && Player().m_bindCoin < butCost) {
        PostNotice(GameHelpers::Language(butCostType == 1 ? 4200005 : 304505039));
        return;
    }
    TaskMsg::instance().SendBuyDailytaskMsg();
}

// Turns the window from buying to accepting without opening the task again. The count is not used.
void DailyTaskAccept::BuyDailyTask(std::int32_t count) {
    (void)count;
    m_bClicked = false;
    TaskManager& book = TaskManager::instance();
    Show(m_buyBtn, false);
    Show(m_acceptBtn, true);
    Show(m_oneKeyFinishBtn, true);
    if (book.m_dailyStar <= 9)
        Show(m_refreshBtn, true);
    // With this flag down, it no longer sends OpenDailyTask to the buy side, and another buy click
    // is refused.
    book.m_isCanBuyDailyTask = false;
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, std::int32_t{0});
}

void DailyTaskAccept::OneKeyBtnFinish() {
    if (!mCurrentTask)
        return;
    // The cell holds an item id and the number needed: "5001,2" means two of item 5001. Fewer than
    // two numbers are logged and end the click before either is read.
    const std::vector<std::int32_t> fuzi =
        mCurrentTask->m_DailyTaskDef ? TableHelper::GetIntArray(mCurrentTask->m_DailyTaskDef->m_fuzi, ",")
                                     : std::vector<std::int32_t>{};
    if (fuzi.size() < 2) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              "任务ID: " + std::to_string(mCurrentTask->taskId()) + " fuzi配置cuole");
        return;
    }
    const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(fuzi[0]);
    const std::string itemName = item ? item->m_name : std::string();
    const std::int32_t needed = fuzi[1];
    // The owned number only picks the colour of the count: 1 of 2 is red, 2 of 2 is green. The
    // confirm button sends its message in both cases.
    const std::int64_t owned = GameGlobalData::instance().playerData().m_items.GetPackageIDItemNum(fuzi[0]);
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const GameHelpers& helpers = GameHelpers::instance();
    // Captures nothing and is copied into the button handlers, which can therefore run after this
    // method has returned.
    const auto closeHint = [] { UIManager::instance().CloseUI<UICommonHint>(); };
    // Three ways out: the first button just closes the hint, the second closes it and asks for the
    // one-key finish, and the label button closes both windows and opens the world boss window.
    // The last text shows the needed number and the item's name, which is empty if the item has no
    // row.
    hint->SetHintLabBtn(
        HintType::Both | HintType::Text | HintType::LabelBtn, GameHelpers::Language(70002), closeHint, {}, {},
        GameHelpers::Language(70001),
        [closeHint] {
            closeHint();
            TaskMsg::instance().SendGetDailyTaskMsg(1);
        },
        Format(GameHelpers::Language(304801002), itemName),
        [closeHint] {
            CloseAccept();
            closeHint();
            if (UIWorldBoss* boss =
                    UIManager::instance().OpenUI<UIWorldBoss>(ePanelShowStyle::Nomal, EUICameraType::Normal))
                boss->SetCommand("5");
        },
        Format(GameHelpers::Language(304801004), owned < needed ? helpers.ColorRed : helpers.ColorGreen,
               needed, itemName));
}
