/*
 * Drives the guild task tab: the task list on the left, the chosen task's details on the right,
 * and a bar showing how many people have finished, with its reward tiers. OnCreate finds the
 * widgets and subscribes to task and guild events; OnDestroy ends those subscriptions. A selection
 * combines Refresh, which fills the details and rewires the buttons, with ChangeSelectObj, which
 * moves the row marker. The button actions work on m_SelectTask, which Refresh sets. Paying runs
 * from RMBFinish, through a confirmation unless it is switched off, to FinishTask.
 */
#include "guild/GuildTask.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "config/GuildTaskRewardDefManager.h"
#include "config/TableHelper.h"
#include "core/TrackEventManager.h"
#include "guild/GuildInfo.h"
#include "guild/UIGuild.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/FieldCodec.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskMsg.h"
#include "tasks/model/Task.h"
#include "tasks/model/TaskAward.h"
#include "tasks/npc/TaskRewardItem.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<GuildTask> GuildTask::s_class = Engine::ClassInfo<GuildTask>("GuildTask");

namespace {

// "进度:{0}"
constexpr int kProgressWord = 400009902;
// "完成{0}人"
constexpr int kFinishedCount = 400009903;

// A missing node or component gives an empty reference, so users test Get() or pass its null on.
// The root itself is used unchecked and must not be null.
template <class T>
Engine::Ref<T> Find(Engine::Transform* root, std::string_view path) {
    Engine::Transform* node = root->Find(path);
    return Engine::Ref<T>(node ? node->sceneObject()->GetComponent<T>() : nullptr);
}

Engine::SceneObject* Child(Engine::SceneObject* object, std::string_view path) {
    Engine::Transform* node = object ? object->transform()->Find(path) : nullptr;
    return node ? node->sceneObject() : nullptr;
}

// Takes one byte per channel from 0xRRGGBB and scales it to 0..1: 0xFF8000 gives red 1, green
// 128/255 (about 0.5) and blue 0.
Engine::Color FromRgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// The state and progress colours of the task list are too dark on a guild row's highlight: here
// they are drawn nearer white, keeping their hue.
Engine::Color Lightened(const Engine::Color& c) {
    // Each channel covers 80% of its distance to 1: 0 becomes 0.8, 0.5 becomes 0.9 and 1 stays 1.
    constexpr float kToWhite = 0.8f;
    return {c.r + (1 - c.r) * kToWhite, c.g + (1 - c.g) * kToWhite, c.b + (1 - c.b) * kToWhite, c.a};
}

// A count of the task's progress with its word ("进度:0/5"), in the label's own colour; a state
// said in words stays as it is.
std::string ProgressText(const Task& task) {
    // Colour codes must go before the digit test, since a code such as [00ff00] has digits of its
    // own and would make a worded state look like a count.
    static const std::regex colours(R"(\[[0-9a-fA-F]{6}\]|\[-\])");
    const std::string text = std::regex_replace(task.GetProgress(), colours, "");
    if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return text;
    return Format(GameHelpers::Language(kProgressWord), text);
}

void ButtonText(Engine::SceneObject* button, int textId) {
    UICommonMethod::SetLabel(Child(button, "Label"), GameHelpers::Language(textId));
}

using HintWindow::CloseHint;

}  // namespace

void GuildTask::OnCreate() {
    Engine::Transform* root = transform();
    mTaskScrollview = Find<Engine::UI::ScrollView>(root, "LeftList");
    mTaskGrid = Find<Engine::UI::Grid>(root, "LeftList/Grid");
    if (Engine::Transform* row = root->Find("LeftList/Grid/ListItem"))
        mTaskLab = Engine::Ref<Engine::SceneObject>(row->sceneObject());
    m_description = Find<Engine::UI::Label>(root, "Right/Target/RewardLab/Label1");
    misFinish = Find<Engine::UI::Label>(root, "Right/Target/RewardLab/Label2");
    mRewardLab = Find<Engine::UI::Label>(root, "Right/Target/RewardLab1/Label");
    const auto object = [root](std::string_view path) {
        Engine::Transform* node = root->Find(path);
        return Engine::Ref<Engine::SceneObject>(node ? node->sceneObject() : nullptr);
    };
    m_gotoBtn = object("Right/Goto");
    m_FinishBtn = object("Right/OnekeyFinish");
    m_FinishBg = object("Right/Finish");
    m_NoOpenBg = object("Right/NoOpen");
    minGot = Find<Engine::UI::Label>(root, "Right/Label");
    mrewardLabel = Find<Engine::UI::Label>(root, "Right/Reward/Label");
    mItem[0] = Find<TaskRewardItem>(root, "Right/Reward/RewardGrid/Icon1");
    mItem[1] = Find<TaskRewardItem>(root, "Right/Reward/RewardGrid/Icon2");
    msliderJoinPerson = Find<Engine::UI::Sprite>(root, "ProgressBar/Slider/Foreground");
    mlabelJoinPerson = Find<Engine::UI::Label>(root, "ProgressBar/AllPoint/Number");
    for (int k = 1; k <= 3; ++k) {
        mlabelSetPerson[static_cast<std::size_t>(k - 1)] =
            Find<Engine::UI::Label>(root, Format("ProgressBar/Point{0}/Number", k));
        mlabelSetPersent[static_cast<std::size_t>(k - 1)] =
            Find<Engine::UI::Label>(root, Format("ProgressBar/Point{0}/Mark/Label", k));
    }
    mselectBGnormal = object("ProgressBar/AllPoint/Mark");
    mselectBG1 = object("ProgressBar/Point1/Mark");
    mselectBG2 = object("ProgressBar/Point2/Mark");
    mselectBG3 = object("ProgressBar/Point3/Mark");
    std::int32_t idx = 0;
    // The order matters: position 0 is the AllPoint mark, 1 to 3 are the points, and ViewReward
    // looks that number up as a reward table id. Each handler captures its own copy, as idx keeps
    // changing.
    for (const auto& bg : {mselectBGnormal, mselectBG1, mselectBG2, mselectBG3}) {
        const std::int32_t which = idx++;
        UICommonMethod::SetUiEventListenerClick(bg.Get(),
                                                [this, which](Engine::SceneObject*) { ViewReward(which); });
    }
    // Also serves as the sign that OnCreate has run: OnShow and OnDestroy return at once while it
    // is null.
    m_TaskDicObjects = std::make_unique<OrderedMap<std::int32_t, Engine::Ref<Engine::SceneObject>>>();
    UITBE::instance().AddEvent<std::shared_ptr<Task>>(
        TaskBroadcast::GuildTaskOnAccept, this, nullptr,
        [this](const std::shared_ptr<Task>& task) { AcceptTaskRefreshTask(task); });
    UITBE::instance().AddEvent(TaskBroadcast::GuildTaskOnFinish, this, &GuildTask::TaskFinishRefresh);
    UIEM::instance().AddEvent(UIEventEnum::Guild_Task_Refresh, this, &GuildTask::show);
    UIEM::instance().AddEvent(UIEventEnum::Guild_TaskInfo, this, &GuildTask::UpdateGuildTask);
}

void GuildTask::OnDestroy() {
    if (!m_TaskDicObjects)
        return;
    if (UITBE::HasInstance()) {
        UITBE::instance().RemoveEvent<std::shared_ptr<Task>>(TaskBroadcast::GuildTaskOnAccept, this, nullptr);
        UITBE::instance().RemoveEvent(TaskBroadcast::GuildTaskOnFinish, this, &GuildTask::TaskFinishRefresh);
    }
    if (UIEM::HasInstance()) {
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_Task_Refresh, this, &GuildTask::show);
        UIEM::instance().RemoveEvent(UIEventEnum::Guild_TaskInfo, this, &GuildTask::UpdateGuildTask);
    }
}

void GuildTask::OnShow() {
    if (!m_TaskDicObjects)
        return;
    const std::vector<std::int32_t> ids = TaskManager::instance().GetGuildTaskList();
    if (!ids.empty() && sceneObject()->active())
        RefreshLeftList(ids);
    UpdateGuildTaskNum();
}

void GuildTask::show() {
    if (sceneObject()->activeInHierarchy())
        OnShow();
}

// Serves both new rows and rows whose task changed; the latter pass withName as false and keep the
// name they have. A finished row has no reward text, so its title sits at height 0 instead of 18.
void GuildTask::FillRow(Engine::SceneObject* row, const std::shared_ptr<Task>& task, bool withName) {
    const bool finished = task->GetFinishSpShowOff();
    UICommonMethod::SetActive(Child(row, "FinishSp"), finished, true);
    const Engine::Vector3 nameAt{-140, finished ? 0.0f : 18.0f, 0};
    if (Engine::SceneObject* name = Child(row, "TaskName")) {
        name->transform()->set_localPosition(nameAt);
        if (withName)
            UICommonMethod::SetLabel(name, task->taskName());
    }
    // The title's band lies under the title wherever the title stands.
    if (Engine::SceneObject* band = Child(row, "titlesp"))
        band->transform()->set_localPosition(nameAt);
    UICommonMethod::SetSprite(Child(row, "titlesp"), task->GetTaskTitleBg());
    const std::string progress = ProgressText(*task);
    UICommonMethod::SetLabel(
        Child(row, "TaskLab"),
        progress.empty() || task->taskState() == TaskState::TaskYetComplete ? "" : progress);
    if (Engine::SceneObject* state = Child(row, "FinishOrNOt"))
        if (auto* label = state->GetComponent<Engine::UI::Label>()) {
            label->set_text(task->GetSignin());
            label->set_color(Lightened(FromRgb(task->GetSigninColor())));
        }
    UICommonMethod::SetLabel(
        Child(row, "Reward"),
        finished ? "" : Format("{0}{1}", task->GetGuildDevote(), GameHelpers::Language(80000016)));
    // The handler shares ownership of the task, so the task outlives a change in the manager's
    // list. Filling the row again installs a handler for the newer task object.
    UICommonMethod::SetUiEventListenerClick(row, [this, task](Engine::SceneObject* sender) {
        Refresh(task);
        ChangeSelectObj(sender);
    });
}

// Rebuilds the list from the ids, reusing the grid's children by index. The first task that can be
// taken, is under way or can be completed becomes the selection; if none qualifies, the last pass
// falls back to the first id.
void GuildTask::RefreshLeftList(const std::vector<std::int32_t>& ids) {
    m_TaskDicObjects->Clear();
    Engine::UI::Grid* grid = mTaskGrid.Get();
    if (!grid)
        return;
    Engine::Transform* list = grid->transform();
    // Rows in use are switched on again one by one below, so with 5 children and 3 ids the last
    // two stay hidden.
    for (int i = 0; i < list->childCount(); ++i)
        list->GetChild(i)->sceneObject()->set_active(false);
    bool selected = false;
    TaskManager& tasks = TaskManager::instance();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::shared_ptr<Task> task = tasks.GetGuildTaskState(ids[i]);
        if (!task || task->taskId() == 0)
            continue;
        Engine::SceneObject* row = nullptr;
        // Index 0 is read without a count check, so the grid must hold at least one child. With 4
        // children, indexes 0 to 3 reuse a row and index 4 needs a clone of the template.
        if (i == 0 || static_cast<std::size_t>(list->childCount()) > i)
            row = list->GetChild(static_cast<int>(i))->sceneObject();
        else if (Engine::SceneObject* templ = mTaskLab.Get())
            row = UICommonMethod::CreateNewObj(templ);
        if (!row)
            continue;
        // With row 0 as the current selection, ChangeSelectObj switches its marker off when
        // another row is chosen. Later rows have theirs switched off here, which removes the
        // marker left by an earlier selection.
        if (i == 0)
            mSelectobj = Engine::Ref<Engine::SceneObject>(row);
        else
            UICommonMethod::SetActive(Child(row, "Sprite"), false, true);
        row->set_active(true);
        const TaskState state = task->taskState();
        if (!selected && (state == TaskState::TaskCanGet || state == TaskState::TaskGoing ||
                          state == TaskState::TaskCanComplete)) {
            selected = true;
            Refresh(task);
            ChangeSelectObj(row);
        }
        FillRow(row, task, true);
        m_TaskDicObjects->Set(task->taskId(), Engine::Ref<Engine::SceneObject>(row));
        if (i + 1 == ids.size() && !selected) {
            Refresh(tasks.GetGuildTaskState(ids.front()));
            if (!m_TaskDicObjects->empty())
                ChangeSelectObj(m_TaskDicObjects->begin()->second.Get());
        }
    }
    if (Engine::UI::ScrollView* view = mTaskScrollview.Get())
        view->ResetPosition();
    grid->Reposition();
}

// Accepts null, which clears the description and hides both buttons. TaskFinishRefresh passes
// m_SelectTask itself, and the self-assignment leaves it unchanged.
void GuildTask::Refresh(const std::shared_ptr<Task>& task) {
    m_SelectTask = task;
    if (!task) {
        UICommonMethod::SetLabel(m_description.Get(), "");
        UICommonMethod::SetActive(m_gotoBtn.Get(), false, true);
        UICommonMethod::SetActive(m_FinishBtn.Get(), false, true);
        return;
    }
    UICommonMethod::SetLabel(m_description.Get(), task->taskDescription());
    UICommonMethod::SetLabel(misFinish.Get(), ProgressText(*task));
    std::string lines;
    // Each line is put in front of the earlier ones, so awards appear in reverse: A with 1, then B
    // with 2, reads "Bx2" above "Ax1".
    for (const TaskAward& award : task->m_taskReward)
        lines = Format("{0}{1}",
                       Format("{0}x{1}\n", award.itemName(), TableHelper::GetNumberString(award.number())),
                       lines);
    UICommonMethod::SetLabel(mRewardLab.Get(), lines);
    m_price = TaskManager::instance().GetAcceptGuildTaskIndex(task->taskId());
    // Clears the previous task's actions first, so a button the new state does not enable keeps no
    // old handler.
    UICommonMethod::SetUiEventListenerClick(m_gotoBtn.Get(), UICommonMethod::ClickAction{});
    UICommonMethod::SetUiEventListenerClick(m_FinishBtn.Get(), UICommonMethod::ClickAction{});
    UICommonMethod::SetActive(m_FinishBg.Get(), false, true);
    UICommonMethod::SetActive(m_NoOpenBg.Get(), false, true);
    const TaskState state = task->taskState();
    // TaskCanGet shows the go button alone, while TaskGoing and TaskCanComplete show both, since
    // paying needs a task already taken. TaskYetComplete and TaskCannotGet show neither button and
    // turn on their own background.
    const bool go = state == TaskState::TaskCanGet || state == TaskState::TaskGoing ||
                    state == TaskState::TaskCanComplete;
    const bool pay = state == TaskState::TaskGoing || state == TaskState::TaskCanComplete;
    UICommonMethod::SetActive(m_gotoBtn.Get(), go, true);
    UICommonMethod::SetActive(m_FinishBtn.Get(), pay, true);
    if (state == TaskState::TaskYetComplete)
        UICommonMethod::SetActive(m_FinishBg.Get(), true, true);
    else if (state == TaskState::TaskCannotGet)
        UICommonMethod::SetActive(m_NoOpenBg.Get(), true, true);
    if (go) {
        const bool complete = state == TaskState::TaskCanComplete;
        ButtonText(m_gotoBtn.Get(), complete ? 300605001 : 300605003);
        // The choice is captured when the details are filled, so the button's text and action
        // agree until the next Refresh.
        UICommonMethod::SetUiEventListenerClick(m_gotoBtn.Get(), [this, complete](Engine::SceneObject*) {
            if (complete)
                GuildTaskFinish();
            else
                AutoRouteOnClick();
        });
    }
    if (pay) {
        ButtonText(m_FinishBtn.Get(), 300605002);
        const std::string price = m_price;
        UICommonMethod::SetUiEventListenerClick(m_FinishBtn.Get(),
                                                [this, price](Engine::SceneObject*) { RMBFinish(price); });
    }
    // The double-reward line shows only where the game gives one.
    const std::string doubled = TaskManager::instance().Getguildtaskdoubile();
    UICommonMethod::SetLabel(minGot.Get(), doubled);
    if (Engine::UI::Label* label = minGot.Get())
        label->sceneObject()->set_active(!doubled.empty());
}

void GuildTask::SetUI(Engine::SceneObject* row, const std::shared_ptr<Task>& task) {
    ChangeSelectObj(row);
    if (row && task)
        FillRow(row, task, false);
}

// The old marker goes off before the new one comes on, so choosing the same row twice leaves it
// marked.
void GuildTask::ChangeSelectObj(Engine::SceneObject* row) {
    if (Engine::SceneObject* old = mSelectobj.Get())
        UICommonMethod::SetActive(Child(old, "Sprite"), false, true);
    UICommonMethod::SetActive(Child(row, "Sprite"), true, true);
    mSelectobj = Engine::Ref<Engine::SceneObject>(row);
}

// Reads entries separated by semicolons, each with its fields separated by commas. "1,2,3;4,5"
// gives one reward, as the second entry has fewer than three fields; a cell without a semicolon
// gives none.
std::vector<TaskAward> GuildTask::ParseReward(const std::string& cell) {
    std::vector<TaskAward> rewards;
    if (cell.find(';') == std::string::npos)
        return rewards;
    for (std::string_view entry : Engine::text::Split(cell, ';')) {
        if (entry.find(',') == std::string_view::npos)
            continue;
        std::vector<std::string> parts;
        for (std::string_view part : Engine::text::Split(entry, ','))
            parts.emplace_back(part);
        if (parts.size() >= 3)
            rewards.emplace_back(parts);
    }
    return rewards;
}

// Both the rewards and the icon places limit the loop, so surplus rewards are not shown and unused
// icons stay hidden.
void GuildTask::ShowRewards(const std::string& cell) {
    for (const auto& item : mItem)
        UICommonMethod::SetActive(item.Get(), false);
    const std::vector<TaskAward> rewards = ParseReward(cell);
    for (std::size_t i = 0; i < rewards.size() && i < mItem.size(); ++i)
        if (TaskRewardItem* item = mItem[i].Get()) {
            item->sceneObject()->set_active(true);
            item->Init(&rewards[i]);
        }
}

// Suppose id 0 needs 0 people, ids 1 to 3 need 5, 10 and 20, and 12 have finished. The largest
// need is 20, so the bar fills to 0.6, and the reward shown is that of id 2.
void GuildTask::UpdateGuildTaskNum() {
    const std::int32_t n = GuildInfo::instance().m_guildTaskNum;
    const auto& rows = GuildTaskRewardDefManagerInstance::instance().data();
    std::int32_t max = 0;
    for (const auto& [id, row] : rows)
        max = std::max(max, row.m_finishPerson);
    UICommonMethod::SetLabel(mlabelJoinPerson.Get(), Format(GameHelpers::Language(kFinishedCount), n));
    UICommonMethod::SetLabel(mrewardLabel.Get(), Format(GameHelpers::Language(300605012), n));
    // An empty table leaves the maximum at 0, and the test keeps that out of the division. The
    // casts keep the fraction, since 12 / 20 in integers would be 0.
    if (max != 0)
        if (Engine::UI::Sprite* fill = msliderJoinPerson.Get())
            fill->set_fillAmount(static_cast<float>(n) / static_cast<float>(max));
    std::string cell = rows.empty() ? std::string() : std::string(rows.begin()->second.m_reward);
    std::size_t k = 0;
    for (const auto& [id, row] : rows) {
        if (row.m_id == 0)
            continue;
        if (k < mlabelSetPerson.size()) {
            UICommonMethod::SetLabel(mlabelSetPerson[k].Get(),
                                     Format(GameHelpers::Language(1011643), row.m_finishPerson));
            UICommonMethod::SetLabel(mlabelSetPersent[k].Get(),
                                     Format(GameHelpers::Language(300605010), row.m_percent));
        }
        ++k;
        // Later rows overwrite earlier ones, so needs must rise in table order for the highest
        // tier reached to win. If none is reached, the first row's reward stays.
        if (n >= row.m_finishPerson)
            cell = std::string(row.m_reward);
    }
    // The bar has three tiers' places; one the table leaves out is not shown.
    const Engine::Ref<Engine::SceneObject> marks[] = {mselectBG1, mselectBG2, mselectBG3};
    // k counts the tiers with a nonzero id: with two of them the third point is hidden, and with
    // more than three all three points show.
    for (std::size_t j = 0; j < mlabelSetPerson.size(); ++j)
        if (Engine::SceneObject* mark = marks[j].Get())
            if (Engine::Transform* point = mark->transform()->parent())
                point->sceneObject()->set_active(j < k);
    ShowRewards(cell);
}

// Previews a tier whether or not it has been reached. The next UpdateGuildTaskNum puts the current
// heading and reward back.
void GuildTask::ViewReward(std::int32_t idx) {
    const GuildTaskRewardDef* row = GuildTaskRewardDefManagerInstance::instance().GetDataByID(idx);
    if (!row)
        return;
    UICommonMethod::SetLabel(mrewardLabel.Get(),
                             row->m_id == 0 ? GameHelpers::Language(300605031)
                                            : Format(GameHelpers::Language(300605012), row->m_finishPerson));
    ShowRewards(std::string(row->m_reward));
}

void GuildTask::AutoRouteOnClick() {
    if (!m_SelectTask)
        return;
    // A task not yet taken is taken here, then gone to as one under way.
    if (m_SelectTask->taskState() == TaskState::TaskCanGet)
        TaskManager::instance().IsAcceptGuildTask(m_SelectTask);
    UIManager::instance().CloseUIPopState<UIGuild>(ePanelShowStyle::CenterScaleBigNomal);
    m_SelectTask->canTrans = true;
    m_SelectTask->Process();
}

void GuildTask::GuildTaskFinish() {
    if (!m_SelectTask)
        return;
    // A Talk task is not completed by a message from here; the player is sent along its route
    // instead. Other types send the completion only if the bag has room for the rewards.
    if (m_SelectTask->taskType() == Task_Detai_Type::Talk) {
        AutoRouteOnClick();
        return;
    }
    if (!GameHelpers::BagIsFull(m_SelectTask->m_taskReward, true))
        TaskMsg::instance().SendCompleteTaskMsg(m_SelectTask.get(), 0, 0, 0);
}

void GuildTask::RMBFinish(const std::string& ingot) {
    const std::int64_t frame = Engine::Time::frameCount();
    // Drops clicks that come too soon after the last accepted one. A dropped click does not update
    // LastClickFrame, so repeated tapping cannot prolong the wait.
    if (frame - LastClickFrame < kClickFrames)
        return;
    LastClickFrame = frame;
    if (!m_SelectTask)
        return;
    if (UIManager::instance().DontShowAgain(m_dontShowName)) {
        FinishTask(ingot);
        return;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The hint is a separate window and may be answered after the tab is gone, so its handlers
    // take a reference and test it before calling back.
    Engine::Ref<GuildTask> self(this);
    const std::string key = m_dontShowName;
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text, Format(GameHelpers::Language(300605004), ingot),
        UIHelper::GetCancalWord(),
        [key] {
            // Cancelling also forgets the key, so ticking the box and then cancelling does not
            // make the next click pay without asking. The copied key lets this work without the
            // tab.
            CloseHint();
            UIManager::instance().RemoveDontShowAgain(key);
        },
        UIHelper::GetOkWord(),
        [self, ingot] {
            if (GuildTask* tab = self.Get())
                tab->FinishTask(ingot);
        },
        false, GameHelpers::Language(1011614),
        [self](bool on) {
            if (GuildTask* tab = self.Get())
                tab->ToggleAction(on);
        });
}

// Checks the selection and bag again, since either may have changed while the hint was open. A
// price equal to the gold held is accepted; text that is not a number ends in the same no-gold
// notice as too little gold.
void GuildTask::FinishTask(const std::string& ingot) {
    if (!m_SelectTask || GameHelpers::BagIsFull(m_SelectTask->m_taskReward, true))
        return;
    std::int32_t price = 0;
    if (TableHelper::TryParseInt32(ingot, price) && GameHelpers::playerData().m_gold >= price) {
        // The final argument is 1 for a paid finish, where GuildTaskFinish sends 0 for an ordinary
        // one.
        TaskMsg::instance().SendCompleteTaskMsg(m_SelectTask.get(), 0, 0, 1);
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(1011623),
                                    std::int32_t{1}, static_cast<float>(price), AssetType::Gold);
        CloseHint();
        return;
    }
    UIHelper::ShowNoGold();
}

void GuildTask::ToggleAction(bool state) {
    if (state)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

// The row is updated only if the list holds one for this task, but the details switch to the task
// in either case.
void GuildTask::AcceptTaskRefreshTask(const std::shared_ptr<Task>& task) {
    if (!task)
        return;
    if (const auto* row = m_TaskDicObjects ? m_TaskDicObjects->Find(task->taskId()) : nullptr)
        SetUI(row->Get(), task);
    Refresh(task);
}

// Fetches the task again by id, because the manager may now hold a different object for it. If it
// returns null, the row keeps its contents and Refresh clears the description and hides the
// buttons.
void GuildTask::TaskFinishRefresh() {
    if (m_SelectTask)
        m_SelectTask = TaskManager::instance().GetGuildTaskState(m_SelectTask->taskId());
    if (Engine::SceneObject* row = mSelectobj.Get())
        SetUI(row, m_SelectTask);
    Refresh(m_SelectTask);
    GuildInfo::instance().SendMsgToGetGuildInfo(false, "");
}
