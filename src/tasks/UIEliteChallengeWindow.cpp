/*
 * Draws the elite-challenge window, its entry rows and the accept offer, and turns clicks into
 * reward requests, window openings or walks to an NPC. The window bodies find their parts by path
 * when created and subscribe to the event that their panel raises once its layout is ready.
 * EliteChallengeManager holds the shared state: SetData sorts its current list in place and gives
 * each row a pointer to one element, so rows must be refilled after any reordering. Claiming just
 * sends a request; the row or level button shows the new state at the next SetData.
 */
#include "tasks/UIEliteChallengeWindow.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "config/tables/TasksGuide.h"
#include "core/TimeTask.h"
#include "core/TimeTaskManager.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "tasks/EliteChallengeManager.h"
#include "tasks/UIEliteChallenge.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"

using UICommon::UICommonMethod;

// No fields are bound to these three classes here; their parts are looked up by path, so renaming
// an object in the layout means changing the path strings below.
const Engine::ClassInfo<UIEliteChallengeNode> UIEliteChallengeNode::s_class =
    Engine::ClassInfo<UIEliteChallengeNode>("UIEliteChallengeNode");
const Engine::ClassInfo<UIEliteChallengeWindow> UIEliteChallengeWindow::s_class =
    Engine::ClassInfo<UIEliteChallengeWindow>("UIEliteChallengeWindow");
const Engine::ClassInfo<UIEliteChallengeAcceptWindow> UIEliteChallengeAcceptWindow::s_class =
    Engine::ClassInfo<UIEliteChallengeAcceptWindow>("UIEliteChallengeAcceptWindow");

namespace {

// Entries of these two task types store progress and goal in tenths, and InitData divides both by
// ten before showing them.
constexpr int kTaskTypeTenths1 = 9;
constexpr int kTaskTypeTenths2 = 10;
constexpr const char* kEnded = "限时精英挑战已结束";

// A path that is not found gives an empty Ref instead of a crash, so a layout may lack a part;
// users of the result test Get() or pass the null on.
template <class T>
Engine::Ref<T> Part(Engine::Component* self, const char* path) {
    Engine::Transform* t = self->transform()->Find(path);
    return t ? Engine::Ref<T>(t->sceneObject()->GetComponent<T>()) : Engine::Ref<T>();
}

Engine::Ref<Engine::SceneObject> ObjectAt(Engine::Component* self, const char* path) {
    Engine::Transform* t = self->transform()->Find(path);
    return t ? Engine::Ref<Engine::SceneObject>(t->sceneObject()) : Engine::Ref<Engine::SceneObject>();
}

// Switches the collider and not the click listener, so the listener attached at creation works
// again as soon as the widget is enabled. A null widget or one without a collider is left alone.
void Clickable(Engine::Component* widget, bool on) {
    if (!widget)
        return;
    if (auto* box = widget->sceneObject()->GetComponent<Engine::BoxCollider>())
        box->set_enabled(on);
}

void NewMessage(const std::string& text) {
    UIEM::instance().OnEvent<std::string>(UIEventEnum::NewMessage, text);
}

void ShowRewardTips(std::int32_t itemId) {
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, std::make_shared<Item>(itemId), false);
}

// Tips that were never opened or are already hidden are left alone; GetUI alone would not tell,
// since a panel can exist while inactive.
void CloseTipsIfShown() {
    UIManager& ui = UIManager::instance();
    if (UIGoodsTips* tips = ui.GetUI<UIGoodsTips>(); tips && tips->sceneObject()->activeInHierarchy())
        ui.CloseUI<UIGoodsTips>(ePanelShowStyle::Nomal);
}

void CloseChallenge() {
    UIManager::instance().CloseUI<UIEliteChallenge>(ePanelShowStyle::Nomal);
}

// Opens a window by class name and hands it the command.
void OpenWithCommand(const std::string& name, const std::string& command) {
    Engine::Component* opened = UIManager::instance().OpenUI(name, ePanelShowStyle::CenterScaleBigNomal);
    // The command is dropped when it is empty or when the opened component is not an IUIPanel.
    if (opened && !command.empty())
        if (auto* panel = dynamic_cast<IUIPanel*>(opened))
            panel->SetCommand(command);
}

}  // namespace

// --- one entry row ---

void UIEliteChallengeNode::FindParts() {
    m_contentLabel = Part<Engine::UI::Label>(this, "contentLabel");
    m_finishBtn = Part<Engine::UI::Sprite>(this, "finishBtn");
    m_btnStateLabel = Part<Engine::UI::Label>(this, "finishBtn/btnStateLabel");
    m_reminder = ObjectAt(this, "finishBtn/reminder");
    m_btnEffect = ObjectAt(this, "finishBtn/btnEffect");
    m_rewardBox = ObjectAt(this, "rewardBox");
    // The listeners capture this and are attached once at creation; they read m_data at click
    // time, so refilling the row needs no new listeners.
    UICommonMethod::SetUiEventListenerClick(m_rewardBox.Get(),
                                            [this](Engine::SceneObject*) { DisplayRewardBox(); });
    if (Engine::UI::Sprite* button = m_finishBtn.Get())
        UICommonMethod::SetUiEventListenerClick(button->sceneObject(),
                                                [this](Engine::SceneObject*) { ButtonOnClick(); });
}

void UIEliteChallengeNode::OnCreate() {
    FindParts();
}

// Takes a pointer to the manager's element, not a copy, so the row stays right just as long as
// that element keeps its place. With null the old texts stay on screen, but the clicks do nothing
// because they test m_data first.
void UIEliteChallengeNode::InitData(const EliteChallengeMode* challengeData) {
    m_data = challengeData;
    if (!m_data)
        return;
    const EliteChallengeDef* row = m_data->m_eliteChallengeDef;
    m_rewardId = m_data->m_rewardItemId;
    // An entry without a table row is still drawn, with id 0, an empty description and a goal of
    // 0.
    m_rowId = row ? row->m_iD : 0;
    std::int32_t progress = m_data->Mprogress();
    std::int32_t need = row ? row->m_taskNum : 0;
    // Integer division drops the remainder: a stored 57 of 100 shows as (5/10), and 99 of 100 as
    // (9/10), so the goal is not shown as met too early.
    if (row && (row->m_taskType == kTaskTypeTenths1 || row->m_taskType == kTaskTypeTenths2)) {
        progress /= 10;
        need /= 10;
    }
    UICommonMethod::SetLabel(m_contentLabel.Get(), (row ? row->m_taskDes.str() : std::string()) +
                                                       Format("({0}/{1})", progress, need));
    UpdateBtnState();
}

// Yet is the finished state with nothing left to take: other sprite, no effect and no clicks. Can
// adds the effect and the reminder. Not keeps the button clickable, because there it leads the
// player to the task.
void UIEliteChallengeNode::UpdateBtnState() {
    if (!m_data)
        return;
    const RewardState state = m_data->m_rewardState;
    Engine::UI::Sprite* button = m_finishBtn.Get();
    if (button)
        button->set_spriteName(state == RewardState::Yet ? m_canNotTakeRewadSpriteName
                                                         : m_canTakeRewadSpriteName);
    const int text = state == RewardState::Yet ? 70131 : state == RewardState::Can ? 80044 : 400028;
    UICommonMethod::SetLabel(m_btnStateLabel.Get(), GameHelpers::Language(text));
    UICommonMethod::SetActive(m_btnEffect.Get(), state == RewardState::Can);
    UICommonMethod::SetActive(m_reminder.Get(), state == RewardState::Can);
    Clickable(button, state != RewardState::Yet);
}

// Can claims the entry's reward, Not leads to where the task is done, and Yet does nothing.
// Leading there depends on the row's m_transType: "1" opens a window by name, "2" walks to an NPC,
// and other values do nothing.
void UIEliteChallengeNode::ButtonOnClick() {
    if (!m_data)
        return;
    // Copies: the actions below may close the window and refill the manager's list.
    const RewardState state = m_data->m_rewardState;
    const std::string uiName = m_data->m_openUiName;
    const std::string command = m_data->m_command;
    const EliteChallengeDef* row = m_data->m_eliteChallengeDef;
    EliteChallengeManager& manager = EliteChallengeManager::instance();
    if (state == RewardState::Can) {
        // A full bag ends the click before anything is sent, so the entry stays claimable.
        if (GameHelpers::BagIsFull(1, true))
            return;
        // The first argument tells the two kinds of claim apart: 1 with the row id for an entry, 2
        // with 0 for the level reward in TakeRewardBtnOnClick.
        manager.RequestTakeReward(1, m_rowId);
        return;
    }
    if (state != RewardState::Not || !row)
        return;
    // The time limit is tested just for going to a task; a reward in the Can state has been
    // handled above, whatever time remains.
    if (manager.RemainingTime() <= 0) {
        NewMessage(kEnded);
        return;
    }
    if (row->m_transType == "1") {
        // The guild window is not opened directly: the event carries a callback that asks for the
        // guild info and passes the command along. The callback holds its own copy of the command,
        // so it does not depend on this row when it runs.
        if (uiName == "UIGuild") {
            if (!GuildInfo::instance().GetIsUnLock(true))
                return;
            UIEM::instance().OnEvent<bool, std::function<void()>>(
                UIEventEnum::BottomBtns, false, std::function<void()>([command] {
                    GuildInfo::instance().SendMsgToGetGuildInfo(true, command);
                }));
            CloseChallenge();
            return;
        }
        // A locked arena returns before CloseChallenge, so the challenge window stays open.
        if (uiName == "UIArena" &&
            !UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Fight_Fun, true))
            return;
        // Closing comes first, so the new window opens after the challenge window has been told to
        // close; the copied name and command are what make this order possible.
        CloseChallenge();
        OpenWithCommand(uiName, command);
    } else if (row->m_transType == "2") {
        std::int32_t npc = 0;
        const std::string setting = row->m_transSetting.str();
        // Text that is not a number gives the id 0.
        if (!TableHelper::TryParseInt32(setting, npc))
            npc = 0;
        CloseChallenge();
        GameHelpers::GotoNPC(npc);
    }
}

void UIEliteChallengeNode::DisplayRewardBox() {
    if (m_data)
        ShowRewardTips(m_rewardId);
}

// --- the challenge window ---

void UIEliteChallengeWindow::OnCreate() {
    m_timeLimitLabel = Part<Engine::UI::Label>(this, "InfoPanel/timeLimitLabel");
    m_descriptiontLabel = Part<Engine::UI::Label>(this, "InfoPanel/descriptiontLabel");
    m_progressLabel = Part<Engine::UI::Label>(this, "InfoPanel/progressLabel");
    m_rewardBtn = Part<Engine::UI::Sprite>(this, "InfoPanel/rewardBtn");
    m_rewardStateLabel = Part<Engine::UI::Label>(this, "InfoPanel/rewardBtn/rewardStateLabel");
    m_btnEffect = ObjectAt(this, "InfoPanel/rewardBtn/btnEffect");
    m_closeBtn = ObjectAt(this, "PanelFrame/BtnClose");
    m_listGrid = Part<Engine::UI::Grid>(this, "InfoPanel/TaskScrollView/listGrid");
    m_taskScrollView = Part<Engine::UI::ScrollView>(this, "InfoPanel/TaskScrollView");
    m_taskNodePrefab = Part<UIEliteChallengeNode>(this, "InfoPanel/taskNodePrefab");
    m_levelSprite = Part<Engine::UI::Sprite>(this, "InfoPanel/taskLevelSprite");
    m_rewardBox = ObjectAt(this, "InfoPanel/bottomRewardBox");
    UIEM::instance().AddEvent(UIEventEnum::EliteChallenge, this, &UIEliteChallengeWindow::SetData);
    // Remembered so that OnDestroy removes just a subscription that was really made.
    m_subscribed = true;
    UICommonMethod::SetUiEventListenerClick(m_closeBtn.Get(), [this](Engine::SceneObject*) { ClosePanel(); });
    UICommonMethod::SetUiEventListenerClick(m_rewardBox.Get(),
                                            [this](Engine::SceneObject*) { DisplayRewardBox(); });
    if (Engine::UI::Sprite* button = m_rewardBtn.Get())
        UICommonMethod::SetUiEventListenerClick(button->sceneObject(),
                                                [this](Engine::SceneObject*) { TakeRewardBtnOnClick(); });
}

// The event and the timer callback both refer to this object, so both must be gone before it is.
// HasInstance keeps the teardown from calling on a timer manager that no longer exists.
void UIEliteChallengeWindow::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::EliteChallenge, this, &UIEliteChallengeWindow::SetData);
    m_subscribed = false;
    if (m_timer && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_timer);
    m_timer.reset();
}

// Writes the time at once, so the label is not stale until the timer first runs. A task left from
// an earlier enabling is removed first, otherwise two would update the same label.
void UIEliteChallengeWindow::OnEnable() {
    UpdateLimitTime();
    if (m_timer)
        TimeTaskManager::instance().RemoveTask(m_timer);
    m_timer = TimeTaskManager::instance().AddTask([this](const std::any&) { UpdateLimitTime(); }, 0, 1, {});
}

// The countdown runs just while the window is enabled; OnEnable starts a new task the next time.
void UIEliteChallengeWindow::OnDisable() {
    if (m_timer && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_timer);
    m_timer.reset();
}

std::string UIEliteChallengeWindow::LimitText(std::int64_t ms) {
    if (ms < 1000)
        return Format(GameHelpers::Language(1011179));
    // Hours are not wrapped into days, and parts of a second are cut off. For 3,725,000 ms, hours
    // is 1 and rest is 125, giving 1, 2 and 5; for 90,000,000 ms the result is 25, 0 and 0.
    const std::int64_t hours = ms / 3600000;
    const std::int64_t rest = ms / 1000 % 3600;
    return Format(GameHelpers::Language(1011277), hours, rest / 60, rest % 60);
}

void UIEliteChallengeWindow::UpdateLimitTime() {
    UICommonMethod::SetLabel(m_timeLimitLabel.Get(),
                             LimitText(EliteChallengeManager::instance().RemainingTime()));
}

// Redraws everything from the manager's present state and can be called again at any time after
// creation. The rows are made to match the entry count first, then the list is sorted, and last
// each row gets its element.
void UIEliteChallengeWindow::SetData() {
    // The tips may belong to a reward that the redraw changes, so they are closed first.
    CloseTipsIfShown();
    EliteChallengeManager& manager = EliteChallengeManager::instance();
    UICommonMethod::SetLabel(m_descriptiontLabel.Get(), GameHelpers::Language(8807019));
    if (Engine::UI::Sprite* level = m_levelSprite.Get())
        level->set_spriteName("ui_common_eliteTask_level_" + std::to_string(manager.CurrentLevel()));
    // A reference, not a copy: the sort below reorders the manager's own list.
    auto& entries = manager.CurrentLvEliteTaskDataList;
    Engine::UI::Grid* grid = m_listGrid.Get();
    GameHelpers::Constitute(m_eliteList, static_cast<int>(entries.size()), m_taskNodePrefab.Get(),
                            grid ? grid->transform() : nullptr, true);
    // Must come before InitData, because sorting moves the elements under the pointers that rows
    // hold. Being stable, it keeps entries that compare equal in their previous order, so rows do
    // not swap places between redraws.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const EliteChallengeMode& a, const EliteChallengeMode& b) { return a.CompareTo(b) < 0; });
    // Bounded by both sizes, since the row list can be shorter than the entries, for instance when
    // the prefab was not found.
    for (std::size_t i = 0; i < entries.size() && i < m_eliteList.size(); ++i)
        if (UIEliteChallengeNode* node = m_eliteList[i].Get())
            node->InitData(&entries[i]);
    // The rows are laid out before the scroll view is reset, so that the reset works with their
    // new positions.
    if (grid)
        grid->Reposition();
    if (Engine::UI::ScrollView* scroll = m_taskScrollView.Get())
        scroll->ResetPosition();
    // Finished entries are those whose reward can be taken plus those in the Yet state. With two
    // Can, one Yet and two Not, the label gets 3 and 5.
    const int done = manager.GetEliteChallengeCountByState(RewardState::Can) +
                     manager.GetEliteChallengeCountByState(RewardState::Yet);
    UICommonMethod::SetLabel(m_progressLabel.Get(),
                             Format(GameHelpers::Language(1011222), done, static_cast<int>(entries.size())));
    const RewardState level = manager.LvRewardState();
    if (Engine::UI::Sprite* button = m_rewardBtn.Get())
        button->set_spriteName(level == RewardState::Yet ? m_canNotTakeRewadSpriteName
                                                         : m_canTakeRewadSpriteName);
    const int text = level == RewardState::Yet ? 70131 : level == RewardState::Can ? 80034 : 730010;
    UICommonMethod::SetLabel(m_rewardStateLabel.Get(), GameHelpers::Language(text));
    UICommonMethod::SetActive(m_btnEffect.Get(), level == RewardState::Can);
    // Stricter than the rows' buttons: the level reward has no place to lead the player to, so the
    // button is clickable just in the Can state.
    Clickable(m_rewardBtn.Get(), level == RewardState::Can);
}

void UIEliteChallengeWindow::ClosePanel() {
    CloseChallenge();
}

void UIEliteChallengeWindow::DisplayRewardBox() {
    ShowRewardTips(EliteChallengeManager::instance().LvRewardBoxId());
}

// Tests the state again, since it may have changed after the button was drawn. The bag is checked
// second, and so not at all when there is nothing to take.
void UIEliteChallengeWindow::TakeRewardBtnOnClick() {
    EliteChallengeManager& manager = EliteChallengeManager::instance();
    if (manager.LvRewardState() == RewardState::Can && !GameHelpers::BagIsFull(1, true))
        manager.RequestTakeReward(2, 0);
}

// --- the accept window ---

void UIEliteChallengeAcceptWindow::OnCreate() {
    m_desLabel = Part<Engine::UI::Label>(this, "des");
    m_acceptBtn = ObjectAt(this, "acceptBtn");
    // The offer stops the player every frame it is up: it must be possible to say no.
    UICommonMethod::SetUiEventListenerClick(ObjectAt(this, "cancelBtn").Get(),
                                            [](Engine::SceneObject*) { CancelOnClick(); });
    UIEM::instance().AddEvent(UIEventEnum::EliteChallengeAccept, this,
                              &UIEliteChallengeAcceptWindow::InitData);
    m_subscribed = true;
}

void UIEliteChallengeAcceptWindow::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::EliteChallengeAccept, this,
                                     &UIEliteChallengeAcceptWindow::InitData);
    m_subscribed = false;
}

// The manager's waiting flag follows this window: set while it is enabled and cleared by
// OnDisable, whether the offer was accepted, declined or hidden some other way.
void UIEliteChallengeAcceptWindow::OnEnable() {
    EliteChallengeManager::instance().IsWaitAcceptChallenge = true;
}

void UIEliteChallengeAcceptWindow::OnDisable() {
    // Does not call on a manager that is already gone during shutdown.
    if (EliteChallengeManager::HasInstance())
        EliteChallengeManager::instance().IsWaitAcceptChallenge = false;
}

void UIEliteChallengeAcceptWindow::InitData() {
    UICommonMethod::SetLabel(m_desLabel.Get(), GameHelpers::Language(8807020));
    UICommonMethod::SetUiEventListenerClick(m_acceptBtn.Get(),
                                            [this](Engine::SceneObject*) { ButtonOnClick(); });
}

// The offer is closed before the challenge window opens, so the two are not requested on top of
// each other.
void UIEliteChallengeAcceptWindow::ButtonOnClick() {
    UIManager& ui = UIManager::instance();
    ui.CloseUI<UIEliteChallengeAccept>(ePanelShowStyle::Nomal);
    ui.OpenUI<UIEliteChallenge>(ePanelShowStyle::Nomal);
}

void UIEliteChallengeAcceptWindow::CancelOnClick() {
    UIManager::instance().CloseUI<UIEliteChallengeAccept>(ePanelShowStyle::Nomal);
}

// Stops the player's character when it is not idle. The counter falls by a fixed 0.03 per update,
// not by elapsed time, so the pace follows the frame rate.
void UIEliteChallengeAcceptWindow::OnUpdate() {
    m_checkTime -= 0.03f;
    if (m_checkTime >= 0)
        return;
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* role = own ? own->m_control.Get() : nullptr;
    // After a stop the counter is 1, and about 34 updates pass before the next test. While the
    // character is idle the counter stays below zero, so the test runs at each update and catches
    // a new movement at once.
    if (role && !role->IsState(CharacterStateType::IDLE_STATE)) {
        m_checkTime = 1;
        role->Stop();
    }
}
