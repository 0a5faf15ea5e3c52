/*
 * Turns the equipment cell of a task row into working shortcuts. OnShow hands Task::g_data to
 * OpenButtonList, which either jumps directly through GoToTarget and closes, or binds a click to
 * the button of each entry and then installs the click hook. A button click runs one of the Open
 * methods, which open a window or send the player to an NPC whose id was stored while binding. The
 * window closes through the hook or through the finish broadcast, and OnDestroy gives up both.
 */
#include "tasks/TaskEquipButtonList.h"

#include <utility>

#include "activity/operate/UIOpenServerActivity.h"
#include "boss/UIWorldBoss.h"
#include "config/tables/TasksGuide.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "tasks/UITaskEquipButtonList.h"
#include "tasks/model/Task.h"
#include "tasks/model/TaskText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UIButtonList.h"

const Engine::ClassInfo<TaskEquipButtonList> TaskEquipButtonList::s_class =
    Engine::ClassInfo<TaskEquipButtonList>("TaskEquipButtonList")
        .Field("m_buttonList", &TaskEquipButtonList::m_buttonList)
        .Field("m_backGround", &TaskEquipButtonList::m_backGround);

namespace {

// A button without a TweenAlpha is left as it is, so the animation is optional for each button.
void SetAlphaAnimation(Engine::UI::Button* button, bool on) {
    if (auto* tween = button->sceneObject()->GetComponent<Engine::UI::TweenAlpha>())
        tween->set_enabled(on);
}

}  // namespace

void TaskEquipButtonList::OnCreate() {
    UITBE::instance().AddEvent(TaskBroadcast::EquipTaskFinishClose, this,
                               &TaskEquipButtonList::EquipTaskFinishClose);
    m_subscribed = true;
}

void TaskEquipButtonList::OnShow() {
    OpenButtonList(Task::g_data);
}

// The hook is shared, so it is cleared only while this list is still its owner; otherwise another
// owner's hook would be lost. The m_subscribed test keeps RemoveEvent from running without a
// matching AddEvent.
void TaskEquipButtonList::OnDestroy() {
    if (Engine::UI::EventCamera::clickHookOwner() == this)
        Engine::UI::EventCamera::ClearClickHook();
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UITBE::instance().RemoveEvent(TaskBroadcast::EquipTaskFinishClose, this,
                                  &TaskEquipButtonList::EquipTaskFinishClose);
}

void TaskEquipButtonList::CloseList() {
    UIManager::instance().CloseUIPopState<UITaskEquipButtonList>(ePanelShowStyle::Nomal);
}

// Only the button's own scene object matches, so a click reported on one of its children does not
// count. Slots whose button is gone are skipped.
bool TaskEquipButtonList::IsListButton(const Engine::SceneObject* object) const {
    if (!object)
        return false;
    for (const auto& ref : m_buttonList)
        if (const Engine::UI::Button* button = ref.Get(); button && button->sceneObject() == object)
            return true;
    return false;
}

void TaskEquipButtonList::OpenButtonList(const std::shared_ptr<Task>& task) {
    if (!task || !task->def())
        return;
    const std::string& cell = task->def()->m_equipBtnType;
    // An empty cell has no semicolon either, so it takes this path too and the window closes at
    // once.
    if (cell.find(';') == std::string::npos) {
        GoToTarget(cell);
        CloseList();
        return;
    }
    const std::vector<std::string> entries = TaskText::Split(cell, ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Missing slots are filled with copies of the first button. Starting from one button with
        // three entries, the list grows to 2 at i = 1 (height 160) and to 3 at i = 2 (height 240).
        if (i >= m_buttonList.size() || !m_buttonList[i]) {
            // Without a first button there is nothing to copy, so binding stops here, but the
            // click hook below is still installed and can close the window.
            Engine::UI::Button* first = m_buttonList.empty() ? nullptr : m_buttonList.front().Get();
            if (!first)
                break;
            Engine::Transform* at = first->transform();
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*first->sceneObject(), at->parent());
            copy->set_layer(first->sceneObject()->layer());
            copy->transform()->set_localScale(at->localScale());
            copy->transform()->set_localPosition(at->localPosition());
            Engine::UI::Button* made = copy->GetComponent<Engine::UI::Button>();
            // The first button is usually bound before later slots are copied, so an action
            // carried over by the copy would fire the first entry's shortcut as well.
            made->ClearOnClick();
            SetAlphaAnimation(made, false);
            if (i < m_buttonList.size())
                m_buttonList[i] = made;
            else
                m_buttonList.emplace_back(made);
        }
        if (UIButtonListBackGround* back = m_backGround.Get()) {
            if (m_buttonList.size() == 3)
                back->SetHeight(240);
            else if (m_buttonList.size() == 2)
                back->SetHeight(160);
        }
        // The slot is filled by now, either from before or by the copy above, so the pointer can
        // be used without a test.
        Engine::UI::Button* button = m_buttonList[i].Get();
        if (m_actions.size() < m_buttonList.size())
            m_actions.resize(m_buttonList.size());
        // The slot is emptied before the old action is removed. An entry of an unknown kind then
        // leaves it empty, and the next showing does not remove the same handle again.
        if (const std::optional<int> earlier = std::exchange(m_actions[i], std::nullopt))
            button->RemoveOnClick(*earlier);
        // An entry reads as kind, animation flag, NPC id. For example, "4,1,1203" switches the
        // alpha animation on and stores 1203 in m_npcId. A missing third part gives 0.
        const std::vector<std::string> parts = TaskText::Split(entries[i], ',');
        if (parts.size() > 1 && TaskText::Int(parts[1]) == 1)
            SetAlphaAnimation(button, true);
        const std::int32_t npc = parts.size() > 2 ? TaskText::Int(parts[2]) : 0;
        std::int32_t label = 0;
        switch (parts.empty() ? 0 : TaskText::Int(parts[0])) {
            case 1:
                m_actions[i] = button->AddOnClick(&TaskEquipButtonList::OpenChallengeBossUI);
                label = 300400001;
                break;
            case 2:
                m_actions[i] = button->AddOnClick(&TaskEquipButtonList::OpenGoldEquipGiftUI);
                label = 304505049;
                break;
            case 3:
                // The click reads the id from this member when pressed, not from npc here. It
                // reaches the list through a Ref and does nothing once Get returns null.
                m_equipNpcId = npc;
                m_actions[i] = button->AddOnClick([self = Engine::Ref<TaskEquipButtonList>(this)] {
                    if (TaskEquipButtonList* list = self.Get())
                        list->OpenEquipCompomdUI();
                });
                label = 304505050;
                break;
            case 4:
                m_npcId = npc;
                m_actions[i] = button->AddOnClick([self = Engine::Ref<TaskEquipButtonList>(this)] {
                    if (TaskEquipButtonList* list = self.Get())
                        list->OpenUnknowBlackHallUI();
                });
                label = 70214;
                break;
            default:
                break;
        }
        if (label != 0)
            if (auto* text = button->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true))
                text->set_text(GameHelpers::Language(label));
    }
    // Installed after the buttons are bound. Passing this as the owner is what lets OnDestroy
    // recognise the hook as its own.
    Engine::UI::EventCamera::SetClickHook(
        [self = Engine::Ref<TaskEquipButtonList>(this)](Engine::SceneObject* clicked) {
            TaskEquipButtonList* list = self.Get();
            if (list && list->IsListButton(clicked))
                return;
            // The hook goes first, so no later click runs it again. CloseList is static and needs
            // nothing captured, so it can still be called after the hook is cleared.
            Engine::UI::EventCamera::ClearClickHook();
            CloseList();
        },
        this);
}

// Being static, it passes the NPC id straight on instead of storing it. For example, "4,0,1203"
// goes to NPC 1203, and an unknown kind does nothing.
void TaskEquipButtonList::GoToTarget(const std::string& equipType) {
    const std::vector<std::string> parts = TaskText::Split(equipType, ',');
    const std::int32_t npc = parts.size() > 2 ? TaskText::Int(parts[2]) : 0;
    switch (parts.empty() ? 0 : TaskText::Int(parts[0])) {
        case 1:
        case 3:
            OpenChallengeBossUI();
            break;
        case 2:
            OpenGoldEquipGiftUI();
            break;
        case 4:
            GameHelpers::GotoNPC(npc);
            break;
        default:
            break;
    }
}

// TaskManager::ProgressUpdate raises this event when a main task of the EquipCollection type is
// complete.
void TaskEquipButtonList::EquipTaskFinishClose() {
    Engine::UI::EventCamera::ClearClickHook();
    CloseList();
}

void TaskEquipButtonList::OpenChallengeBossUI() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    UIManager::instance().OpenUI<UIWorldBoss>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
}

void TaskEquipButtonList::OpenGoldEquipGiftUI() {
    UIManager::instance().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Set before OpenUI, so the value is already in place when the window comes up.
    UIOpenServerActivity::IsOpenByRewardActivity = false;
    UIManager::instance().OpenUI<UIOpenServerActivity>(ePanelShowStyle::CenterScaleBigNomal,
                                                       EUICameraType::Normal);
}

void TaskEquipButtonList::OpenEquipCompomdUI() {
    GameHelpers::GotoNPC(m_equipNpcId);
}

void TaskEquipButtonList::OpenUnknowBlackHallUI() {
    GameHelpers::GotoNPC(m_npcId);
}
