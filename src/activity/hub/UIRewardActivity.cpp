/*
 * Runs the reward window as a chain from tab to activity to panel. Clicks become UI events, which
 * RewardActivity handles by rebuilding the button column for a tab and initialising the panel of
 * the chosen activity; code that preselects a tab or activity calls the same ButtonOnClick
 * methods. ActivityManager supplies the activities and one-shot requests for a tab and a type. The
 * current tab, the current button and the static g_current record the selection, and state and
 * prize events reach a panel only while the window is shown and the panel belongs to the selected
 * button.
 */
#include "activity/hub/UIRewardActivity.h"

#include <algorithm>

#include "activity/hub/ActivityManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "config/TableHelper.h"
#include "core/SystemControlManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/SpriteArray.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

ORRIN_CLASS(UIRewardActivity, "UIRewardActivity");
const Engine::ClassInfo<RewardActivity> RewardActivity::s_class =
    Engine::ClassInfo<RewardActivity>("RewardActivity");
const Engine::ClassInfo<RewardActivityButton> RewardActivityButton::s_class =
    Engine::ClassInfo<RewardActivityButton>("RewardActivityButton");
const Engine::ClassInfo<RewardActivityTabButton> RewardActivityTabButton::s_class =
    Engine::ClassInfo<RewardActivityTabButton>("RewardActivityTabButton")
        .Field("m_type", &RewardActivityTabButton::m_type);

// Written in ActivityButtonOnClick alone and held as a plain pointer that this class does not
// free. RebuildAndReselect uses its id to find the selection again after the buttons have been
// handed other activities.
ActivityDataBase* RewardActivity::g_current = nullptr;

namespace {

constexpr int kSwitchedOff = 70426;

// An absent child path gives an empty Ref rather than an error, so users of these parts have to
// cope with a null Get().
template <class T>
Engine::Ref<T> PartOf(Engine::Component* self, const char* path) {
    Engine::Transform* t = self->transform()->Find(path);
    return t ? Engine::Ref<T>(t->sceneObject()->GetComponent<T>()) : Engine::Ref<T>();
}

Engine::Ref<Engine::SceneObject> ObjectOf(Engine::Component* self, const char* path) {
    Engine::Transform* t = self->transform()->Find(path);
    return t ? Engine::Ref<Engine::SceneObject>(t->sceneObject()) : Engine::Ref<Engine::SceneObject>();
}

// Walks the tree depth first and adds a node before its children, so panels may sit at any depth,
// the starting node included. The resulting order decides which panel GetActivityPanel returns
// when two of them match.
void CollectPanels(Engine::Transform* node, std::vector<Engine::Ref<ActivityPanelBase>>& out) {
    if (!node)
        return;
    if (auto* panel = node->sceneObject()->GetComponent<ActivityPanelBase>())
        out.emplace_back(panel);
    for (int i = 0; i < node->childCount(); ++i)
        CollectPanels(node->GetChild(i), out);
}

// Five activity types have a switch of their own; a type without a case here counts as switched
// on, so a new switch needs its own case.
bool SwitchedOn(eActivityType type) {
    switch (type) {
        case eActivityType::SignInActivity:
            return SystemControlManager::IsOpen_MeiRiQianDao();
        case eActivityType::HighAward:
            return SystemControlManager::IsOpen_QiRiLiBao();
        case eActivityType::Online:
            return SystemControlManager::IsOpen_ZaiXianLingJiang();
        case eActivityType::CDKey:
            return SystemControlManager::IsOpen_LiBaoDuiHuan();
        case eActivityType::Exchange:
            return SystemControlManager::IsOpen_JingCaiDuiHuan();
        default:
            return true;
    }
}

}  // namespace

// --- the shell ---

void UIRewardActivity::OnStart() {
    sceneObject()->set_name(Name);
    LoadLayout(Name, Name);
}

void UIRewardActivity::MeshSetOver() {
    UIPanelBase::MeshSetOver();
    // Show raises the same event under the same condition. A Show that comes too early for a
    // MeshController is made up for here, and RewardActivity::Show must bear being run twice in a
    // row.
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::ActivityRewardShow);
}

void UIRewardActivity::Show() {
    UIPanelBase::Show();
    if (MeshController())
        UIEM::instance().OnEvent(UIEventEnum::ActivityRewardShow);
}

void UIRewardActivity::Hide() {
    UIPanelBase::Hide();
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardHide);
}

void UIRewardActivity::SetCommand(const std::string& command) {
    UIPanelBase::SetCommand(command);
    std::int32_t id = 0;
    if (TableHelper::TryParseInt32(command, id))
        ActivityManager::instance().SkipToRewardActivity(ActivityManager::instance().GetActivity(id));
}

// --- one activity button ---

void RewardActivityButton::OnCreate() {
    m_spriteArray = Engine::Ref<SpriteArray>(sceneObject()->GetComponent<SpriteArray>());
    m_button = Engine::Ref<Engine::UI::Button>(sceneObject()->GetComponent<Engine::UI::Button>());
    m_sprite = Engine::Ref<Engine::UI::Sprite>(sceneObject()->GetComponent<Engine::UI::Sprite>());
    m_label = PartOf<Engine::UI::Label>(this, "Label");
    m_reminder = ObjectOf(this, "Reminder");
    if (Engine::UI::Button* button = m_button.Get())
        button->AddOnClick([this] { ButtonOnClick(); });
}

void RewardActivityButton::Init(ActivityDataBase* activity, ActivityPanelBase* prizePanel) {
    m_activity = activity;
    m_panel = Engine::Ref<ActivityPanelBase>(prizePanel);
    // The panel is reset because a rebuild may hand it to another activity's slot; it stays so
    // until ActivityButtonOnClick initialises it or RebuildAndReselect activates it again.
    if (prizePanel)
        prizePanel->UnInit();
    if (activity) {
        UICommonMethod::SetLabel(m_label.Get(), activity->name());
        Normal();
    }
    sceneObject()->set_active(true);
    Reminder();
}

void RewardActivityButton::UnInit() {
    sceneObject()->set_active(false);
}

void RewardActivityButton::ButtonOnClick() {
    if (!m_activity)
        return;
    if (!SwitchedOn(m_activity->type)) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kSwitchedOff));
        return;
    }
    // This test has to come before the one on data(): the open-server entry carries no reward
    // data, and the later check would return before its window could open.
    if (m_activity->panelType() == eActivityPanelType::OpenServerAct) {
        if (UIRewardActivity* window = UIManager::instance().GetUI<UIRewardActivity>())
            window->sceneObject()->set_active(false);
        UIOpenServerActivity::IsOpenByRewardActivity = true;
        UIManager::instance().OpenUI<UIOpenServerActivity>(ePanelShowStyle::CenterScaleBigNomal,
                                                           EUICameraType::Normal);
        return;
    }
    if (!data())
        return;
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardButtonClick, this);
}

void RewardActivityButton::Normal() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(true);
    if (Engine::UI::Sprite* sprite = m_sprite.Get(); sprite && m_spriteArray)
        sprite->set_spriteName((*m_spriteArray.Get())[UIRewardActivitySprite::ListButtonNormal]);
}

// Marks the slot as the selected one; the button is switched off so that it takes no further click
// while its panel is open. Normal undoes both the lock and the sprite.
void RewardActivityButton::Disabled() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(false);
    if (Engine::UI::Sprite* sprite = m_sprite.Get(); sprite && m_spriteArray)
        sprite->set_spriteName((*m_spriteArray.Get())[UIRewardActivitySprite::ListButtonDisabled]);
}

// The dot follows the activity's own reminder flag, and the growth fund then adds a rule: once the
// player's VIP level reaches the fund's, the dot is lit until the fund is bought. With a fund
// level of 3, a player at 2 gets GrowthFundReminder false and keeps the plain dot; a player at 3
// without the fund gets a lit dot and true.
void RewardActivityButton::Reminder() {
    Engine::SceneObject* dot = m_reminder.Get();
    if (!m_activity || !dot)
        return;
    if (dot->active() != m_activity->reminder)
        dot->set_active(m_activity->reminder);
    if (m_activity->m_id != growthFundId)
        return;
    const auto* fund = dynamic_cast<const GrowthFundActivityData*>(m_activity);
    if (!fund)
        return;
    if (GameHelpers::playerData().m_vipLevel < fund->vipLevel()) {
        UIEM::instance().OnEvent(UIEventEnum::GrowthFundReminder, false);
        return;
    }
    if (!dot->active() && !fund->isBuy())
        dot->set_active(true);
    UIEM::instance().OnEvent(UIEventEnum::GrowthFundReminder, !fund->isBuy());
}

// --- one tab ---

void RewardActivityTabButton::OnCreate() {
    m_button = Engine::Ref<Engine::UI::Button>(sceneObject()->GetComponent<Engine::UI::Button>());
    m_label = PartOf<Engine::UI::Label>(this, "Label");
    m_reminder = ObjectOf(this, "Reminder");
    m_toggle = ObjectOf(this, "Selected");
    if (Engine::UI::Button* button = m_button.Get())
        button->AddOnClick([this] { ButtonOnClick(); });
    int text = 0;
    // m_type must already hold its value here, since it picks both the caption and the key under
    // which the reminder callback is registered. A type without a case keeps text at 0, and the
    // label is left as the layout has it.
    switch (m_type) {
        case eActivityTabType::RewardActivity:
            text = 730001;
            break;
        case eActivityTabType::LimitTimeActivity:
            text = 730002;
            break;
        case eActivityTabType::RebateActivity:
            text = 30090;
            break;
        case eActivityTabType::RankingActivity:
            text = 901951;
            break;
        default:
            break;
    }
    if (text)
        UICommonMethod::SetLabel(m_label.Get(), GameHelpers::Language(text));
    if (auto* node = RedDot::ZRedDotRewardActivityReminder::Get())
        node->AddRewardActivityTableButtonEvent(
            m_type, [ref = Engine::Ref<RewardActivityTabButton>(this)](bool show) {
                // The callback holds a Ref instead of this, so a call that arrives after the tab
                // is gone finds null and does nothing.
                if (RewardActivityTabButton* tab = ref.Get())
                    tab->Reminder(show);
            });
}

void RewardActivityTabButton::OnDestroy() {
    if (auto* node = RedDot::ZRedDotRewardActivityReminder::Get())
        node->RemoveRewardActivityTableButtonEvent(m_type);
}

void RewardActivityTabButton::Init() {
    Normal();
    sceneObject()->set_active(true);
    if (auto* node = RedDot::ZRedDotRewardActivityReminder::Get())
        node->UpdateRewardActivityTableButtonReminder(m_type);
}

void RewardActivityTabButton::UnInit() {
    sceneObject()->set_active(false);
}

void RewardActivityTabButton::ButtonOnClick() {
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardTabClick, this);
}

void RewardActivityTabButton::Normal() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(true);
    UICommonMethod::SetActive(m_toggle.Get(), false);
}

// Disabled means selected for a tab: it can't be clicked, and its Selected mark is on. Code that
// calls Init on the current tab has to call this again, as Init starts with Normal.
void RewardActivityTabButton::Disabled() {
    if (Engine::UI::Button* button = m_button.Get())
        button->set_isEnabled(false);
    UICommonMethod::SetActive(m_toggle.Get(), true);
}

void RewardActivityTabButton::Reminder(bool show) {
    if (Engine::SceneObject* dot = m_reminder.Get(); dot && dot->active() != show)
        dot->set_active(show);
}

// --- the body ---

void RewardActivity::OnCreate() {
    m_tabGrid = PartOf<Engine::UI::Grid>(this, "Tabs");
    m_view = PartOf<Engine::UI::ScrollView>(this, "List");
    m_grid = PartOf<Engine::UI::Grid>(this, "List/Grid");
    m_activity = ObjectOf(this, "Panels");
    // Child order matters in these lists: Show and OnRewardClose fall back on the first active
    // tab, and Rebuild gives the activity at index i to the button at index i.
    m_tabButton.clear();
    if (Engine::UI::Grid* tabs = m_tabGrid.Get())
        for (int i = 0; i < tabs->transform()->childCount(); ++i)
            if (auto* tab =
                    tabs->transform()->GetChild(i)->sceneObject()->GetComponent<RewardActivityTabButton>())
                m_tabButton.emplace_back(tab);
    m_activityButton.clear();
    if (Engine::UI::Grid* grid = m_grid.Get())
        for (int i = 0; i < grid->transform()->childCount(); ++i)
            if (auto* button =
                    grid->transform()->GetChild(i)->sceneObject()->GetComponent<RewardActivityButton>())
                m_activityButton.emplace_back(button);
    m_activityPanel.clear();
    if (Engine::SceneObject* panels = m_activity.Get())
        CollectPanels(panels->transform(), m_activityPanel);
    if (Engine::UI::Button* exit = PartOf<Engine::UI::Button>(this, "Close").Get())
        exit->AddOnClick([this] { ExitOnClick(); });

    // Each event added here has its matching removal in OnDestroy with the same handler; a new one
    // must be entered in both places, or the event manager could go on calling a destroyed body.
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::ActivityRewardShow, this, &RewardActivity::OnShow);
    ui.AddEvent(UIEventEnum::ActivityRewardTabClick, this, &RewardActivity::OnTabClick);
    ui.AddEvent(UIEventEnum::ActivityRewardButtonClick, this, &RewardActivity::OnButtonClick);
    ui.AddEvent(UIEventEnum::ActivityDailyOpen, this, &RewardActivity::OnDailyOpen);
    ui.AddEvent(UIEventEnum::ActivityDailyClose, this, &RewardActivity::OnDailyClose);
    ui.AddEvent(UIEventEnum::ActivityRewardStateChange, this, &RewardActivity::OnStateChange);
    ui.AddEvent(UIEventEnum::ActivityRewardReceiveSuccess, this, &RewardActivity::OnReceiveSuccess);
    ui.AddEvent(UIEventEnum::ActivityRewardReceiveFail, this, &RewardActivity::OnReceiveFail);
    ui.AddEvent(UIEventEnum::ActivityRewardRefresh, this, &RewardActivity::OnPrizeRefresh);
    ui.AddEvent(UIEventEnum::ActivityRewardOpen, this, &RewardActivity::OnRewardOpen);
    ui.AddEvent(UIEventEnum::ActivityRewardClose, this, &RewardActivity::OnRewardClose);
    if (auto* node = RedDot::ZRedDotRewardActivityReminder::Get())
        node->AddRewardActivityButtonEvent(
            [ref = Engine::Ref<RewardActivity>(this)](std::int32_t id, std::function<void()> callback) {
                if (RewardActivity* body = ref.Get())
                    body->ActivityReminder(id, callback);
            });
    for (const auto& button : m_activityButton)
        if (RewardActivityButton* b = button.Get())
            b->UnInit();
    UnInitPanels();
}

void RewardActivity::OnDestroy() {
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::ActivityRewardShow, this, &RewardActivity::OnShow);
    ui.RemoveEvent(UIEventEnum::ActivityRewardTabClick, this, &RewardActivity::OnTabClick);
    ui.RemoveEvent(UIEventEnum::ActivityRewardButtonClick, this, &RewardActivity::OnButtonClick);
    ui.RemoveEvent(UIEventEnum::ActivityDailyOpen, this, &RewardActivity::OnDailyOpen);
    ui.RemoveEvent(UIEventEnum::ActivityDailyClose, this, &RewardActivity::OnDailyClose);
    ui.RemoveEvent(UIEventEnum::ActivityRewardStateChange, this, &RewardActivity::OnStateChange);
    ui.RemoveEvent(UIEventEnum::ActivityRewardReceiveSuccess, this, &RewardActivity::OnReceiveSuccess);
    ui.RemoveEvent(UIEventEnum::ActivityRewardReceiveFail, this, &RewardActivity::OnReceiveFail);
    ui.RemoveEvent(UIEventEnum::ActivityRewardRefresh, this, &RewardActivity::OnPrizeRefresh);
    ui.RemoveEvent(UIEventEnum::ActivityRewardOpen, this, &RewardActivity::OnRewardOpen);
    ui.RemoveEvent(UIEventEnum::ActivityRewardClose, this, &RewardActivity::OnRewardClose);
    if (auto* node = RedDot::ZRedDotRewardActivityReminder::Get())
        node->RemoveRewardActivityButtonEvent();
}

bool RewardActivity::Shown() const {
    return sceneObject()->activeInHierarchy();
}

void RewardActivity::UnInitPanels() {
    for (const auto& panel : m_activityPanel)
        if (ActivityPanelBase* p = panel.Get())
            p->UnInit();
}

// A tab whose list is empty is hidden, and the others are shown in the Normal look. That drops the
// mark of the selected tab, which callers keeping the selection restore with Disabled.
void RewardActivity::InitTabs() {
    for (const auto& ref : m_tabButton)
        if (RewardActivityTabButton* tab = ref.Get()) {
            if (ActivityManager::instance().GetTabActivity(tab->type()).empty())
                tab->UnInit();
            else
                tab->Init();
        }
    if (Engine::UI::Grid* grid = m_tabGrid.Get())
        grid->Reposition();
}

void RewardActivity::Show() {
    InitTabs();
    ActivityManager& manager = ActivityManager::instance();
    RewardActivityTabButton* wanted = nullptr;
    for (const auto& ref : m_tabButton) {
        RewardActivityTabButton* tab = ref.Get();
        if (!tab)
            continue;
        // Takes the tab requested in manager.tabType or, with no request, the first active tab.
        // InitTabs has to run before this, since it decides which tabs are active. The request is
        // cleared after the loop, so it serves one Show.
        if (manager.tabType != eActivityTabType::None ? tab->type() == manager.tabType
                                                      : tab->sceneObject()->activeInHierarchy()) {
            wanted = tab;
            break;
        }
    }
    manager.tabType = eActivityTabType::None;
    // Lists the tab just selected; listing a fixed tab here showed the wrong column.
    if (wanted)
        wanted->ButtonOnClick();
    else {
        UnInitPanels();
        Refresh(eActivityTabType::LimitTimeActivity);
        ResetPanel();
    }
}

void RewardActivity::TabButtonOnClick(RewardActivityTabButton* tab) {
    if (!tab)
        return;
    // The old tab is released before the new one is locked. When both are the same tab, this order
    // leaves it locked, while the reverse would leave it looking unselected.
    if (m_currentTab)
        m_currentTab->Normal();
    m_currentTab = tab;
    tab->Disabled();
    // Panels are reset before Refresh, because Refresh may end by clicking an activity and so open
    // a panel that a later reset would undo.
    UnInitPanels();
    Refresh(tab->type());
    ResetPanel();
}

void RewardActivity::ResetPanel() {
    if (Engine::UI::ScrollView* view = m_view.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void RewardActivity::Rebuild(const std::vector<ActivityDataBase*>& list) {
    GameHelpers::Constitute(m_activityButton, static_cast<int>(list.size()), false);
    // Slots beyond the list are hidden: 5 slots and 3 activities give slots 0 to 2 an activity and
    // hide 3 and 4. An activity whose panel type has no panel gets null, which Init accepts.
    for (std::size_t i = 0; i < m_activityButton.size(); ++i) {
        RewardActivityButton* button = m_activityButton[i].Get();
        if (!button)
            continue;
        if (i < list.size())
            button->Init(list[i], GetActivityPanel(list[i]->panelType()));
        else
            button->UnInit();
    }
}

void RewardActivity::Refresh(eActivityTabType tabType) {
    ActivityManager& manager = ActivityManager::instance();
    std::vector<ActivityDataBase*> list = manager.GetTabActivity(tabType);
    // The open-server entry goes last whatever its reminder; among the rest, entries with a
    // reminder come first, then shown ones. A shown without a reminder, B not shown with one and C
    // the open-server entry with one become B, A, C. The sort is stable, so equals keep the
    // manager's order.
    std::stable_sort(list.begin(), list.end(), [](const ActivityDataBase* a, const ActivityDataBase* b) {
        const bool aLast = a->type == eActivityType::OpenServerAct;
        const bool bLast = b->type == eActivityType::OpenServerAct;
        if (aLast != bLast)
            return !aLast;
        if (a->reminder != b->reminder)
            return a->reminder;
        return a->isShow() && !b->isShow();
    });
    Rebuild(list);
    // A requested type is clicked instead of the first entry, and the request is cleared even when
    // no entry matches; in that case nothing is opened here.
    if (manager.type != eActivityType::None) {
        for (std::size_t i = 0; i < list.size() && i < m_activityButton.size(); ++i)
            if (list[i]->type == manager.type) {
                if (RewardActivityButton* button = m_activityButton[i].Get())
                    button->ButtonOnClick();
                ResetPanel();
                break;
            }
        manager.type = eActivityType::None;
        return;
    }
    if (!list.empty() && !m_activityButton.empty())
        if (RewardActivityButton* first = m_activityButton[0].Get())
            first->ButtonOnClick();
}

void RewardActivity::ActivityButtonOnClick(RewardActivityButton* button) {
    if (!button)
        return;
    // The old panel is reset before the new one is initialised. Buttons with the same panel type
    // share a panel object, and in the other order the reset would undo the Init just done.
    if (m_current) {
        m_current->Normal();
        if (ActivityPanelBase* panel = m_current->panel())
            panel->UnInit();
    }
    m_current = button;
    button->Disabled();
    if (ActivityPanelBase* panel = button->panel())
        panel->Init(button->data());
    // Assigned after the panel's Init, so code that runs inside Init still gets the previous
    // activity from current().
    g_current = button->data();
}

void RewardActivity::ExitOnClick() {
    UIManager::instance().CloseUIPopState<UIRewardActivity>(ePanelShowStyle::Nomal);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::RewardActivityReminder);
}

ActivityPanelBase* RewardActivity::GetActivityPanel(eActivityPanelType type) const {
    for (const auto& ref : m_activityPanel)
        if (ActivityPanelBase* panel = ref.Get(); panel && panel->panelType() == type)
            return panel;
    return nullptr;
}

ActivityPanelBase* RewardActivity::GetActivityPanel(std::int32_t activityId) const {
    for (const auto& ref : m_activityPanel)
        if (ActivityPanelBase* panel = ref.Get(); panel && panel->activityId() == activityId)
            return panel;
    return nullptr;
}

// The callback runs at most once, and only if a slot with reward data carries this id; for an id
// that no slot holds, nothing happens.
void RewardActivity::ActivityReminder(std::int32_t activityId, const std::function<void()>& callback) {
    for (const auto& ref : m_activityButton)
        if (RewardActivityButton* button = ref.Get();
            button && button->data() && button->data()->m_id == activityId) {
            button->Reminder();
            if (callback)
                callback();
            return;
        }
}

// Filter for the daily, state and prize events: it yields a panel only when the window is shown,
// the id is not 0, and the panel reporting that id is the selected button's. Events for other
// activities are dropped here.
ActivityPanelBase* RewardActivity::Target(std::int32_t activityId) const {
    if (!Shown() || !m_current)
        return nullptr;
    ActivityPanelBase* panel = activityId != 0 ? GetActivityPanel(activityId) : nullptr;
    return panel && panel == m_current->panel() ? panel : nullptr;
}

void RewardActivity::OnShow() {
    Show();
}

void RewardActivity::OnTabClick(RewardActivityTabButton* tab) {
    TabButtonOnClick(tab);
}

void RewardActivity::OnButtonClick(RewardActivityButton* button) {
    ActivityButtonOnClick(button);
}

void RewardActivity::OnRewardOpen(std::int32_t id) {
    if (!Shown())
        return;
    ActivityDataBase* activity = ActivityManager::instance().GetActivity(id);
    if (!activity)
        return;
    const std::vector<ActivityDataBase*> list = ActivityManager::instance().GetTabActivity(activity->tabType);
    // A list of one is taken to mean that the tab was empty before, so the tabs are updated and
    // the column is left alone. InitTabs also resets the selected tab's look, hence the Disabled
    // call.
    if (list.size() == 1) {
        InitTabs();
        if (m_currentTab)
            m_currentTab->Disabled();
        return;
    }
    if (!m_currentTab || m_currentTab->type() != activity->tabType)
        return;
    RebuildAndReselect(list);
}

void RewardActivity::RebuildAndReselect(const std::vector<ActivityDataBase*>& list) {
    Rebuild(list);
    // Buttons may now stand for other activities, so the old pointer is dropped and the button is
    // looked up by the id of g_current. m_current stays null when that activity is not in the
    // list.
    m_current = nullptr;
    for (const auto& ref : m_activityButton)
        if (RewardActivityButton* button = ref.Get();
            button && g_current && button->data() && button->data()->m_id == g_current->m_id)
            m_current = button;
    ResetPanel();
    if (m_current) {
        // Rebuild left this button Normal and called UnInit on its panel. The panel object is
        // activated without Init, so it is shown again without being filled anew.
        m_current->Disabled();
        if (ActivityPanelBase* panel = m_current->panel())
            panel->sceneObject()->set_active(true);
    }
}

void RewardActivity::OnRewardClose(std::int32_t id) {
    if (!Shown())
        return;
    ActivityDataBase* activity = ActivityManager::instance().GetActivity(id);
    if (!activity)
        return;
    const std::vector<ActivityDataBase*> list = ActivityManager::instance().GetTabActivity(activity->tabType);
    if (!list.empty()) {
        // No rebuild for a tab that is not selected, nor when the closed activity is the one being
        // viewed: its button and panel then stay in place.
        if (!m_currentTab || m_currentTab->type() != activity->tabType || activity == g_current)
            return;
        RebuildAndReselect(list);
        return;
    }
    // The tab has lost its last activity, so InitTabs hides it. If it was the selected one, the
    // first tab still active is clicked below, and TabButtonOnClick then releases the old tab.
    InitTabs();
    if (m_currentTab)
        m_currentTab->Disabled();
    if (m_currentTab && m_currentTab->type() == activity->tabType)
        for (const auto& ref : m_tabButton)
            if (RewardActivityTabButton* tab = ref.Get(); tab && tab->sceneObject()->activeInHierarchy()) {
                tab->ButtonOnClick();
                break;
            }
}

void RewardActivity::OnDailyOpen(std::int32_t id) {
    if (ActivityPanelBase* panel = Target(id))
        panel->Open();
}
void RewardActivity::OnDailyClose(std::int32_t id) {
    if (ActivityPanelBase* panel = Target(id))
        panel->Close();
}
void RewardActivity::OnStateChange(std::int32_t id) {
    if (ActivityPanelBase* panel = Target(id))
        panel->StateChange();
}
void RewardActivity::OnReceiveSuccess(std::int32_t id, std::int32_t prizeIndex) {
    if (ActivityPanelBase* panel = Target(id))
        panel->ReceivePrizeSuccess(prizeIndex);
}
void RewardActivity::OnReceiveFail(std::int32_t id, std::int32_t prizeIndex) {
    if (ActivityPanelBase* panel = Target(id))
        panel->ReceivePrizeFail(prizeIndex);
}
void RewardActivity::OnPrizeRefresh(std::int32_t id, std::int32_t prizeIndex) {
    if (ActivityPanelBase* panel = Target(id))
        panel->PrizeRefresh(prizeIndex);
}
