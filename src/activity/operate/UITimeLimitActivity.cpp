/*
 * Runs a tabbed window whose content comes from outside. On start, and on each later enable, the
 * window passes itself to the module's OnWindowShow; SetTabs, SelectTab, ShowPage and
 * SetTabReminder then fill it in. A click travels from the tab to its window and on to the
 * module's OnTabClick, together with the activity id. Tabs therefore need the window reference and
 * the id that SetTabs gives them before their clicks count.
 */
#include "activity/operate/UITimeLimitActivity.h"

#include "activity/operate/OperateActivityMgr.h"
#include "core/hotfix/HotFixManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIManager.h"

ORRIN_CLASS(UITimeLimitActivity, "UITimeLimitActivity");

const Engine::ClassInfo<TimeLimitActivityWindow> TimeLimitActivityWindow::s_class =
    Engine::ClassInfo<TimeLimitActivityWindow>("TimeLimitActivityWindow")
        .Field("m_tabGrid", &TimeLimitActivityWindow::m_tabGrid)
        .Field("m_pages", &TimeLimitActivityWindow::m_pages)
        .Field("m_closeBtn", &TimeLimitActivityWindow::m_closeBtn)
        .Method("Close", &TimeLimitActivityWindow::Close);
const Engine::ClassInfo<TimeLimitActivityTab> TimeLimitActivityTab::s_class =
    Engine::ClassInfo<TimeLimitActivityTab>("TimeLimitActivityTab")
        .Field("m_label", &TimeLimitActivityTab::m_label)
        .Field("m_check", &TimeLimitActivityTab::m_check)
        .Field("m_reminder", &TimeLimitActivityTab::m_reminder)
        .Method("OnClick", &TimeLimitActivityTab::OnClick);

namespace {

using WidgetSet::SetActive;

}  // namespace

void UITimeLimitActivity::OnStart() {
    LoadLayout(Name, Name);
}

void TimeLimitActivityWindow::OnCreate() {
    // Only the first tab found under the grid is kept here; SetTabs has GameHelpers::Constitute
    // fit the list to the number of tabs.
    if (Engine::SceneObject* grid = m_tabGrid.Get())
        if (auto* first = grid->GetComponentInChildren<TimeLimitActivityTab>(true))
            m_tabs.emplace_back(first);
    if (Engine::SceneObject* close = m_closeBtn.Get())
        if (auto* button = close->GetComponent<Engine::UI::Button>())
            button->AddOnClick([this] { Close(); });
}

void TimeLimitActivityWindow::OnStart() {
    // Set before asking, so that every later OnEnable asks again; an enable that comes before this
    // start asks nothing.
    m_started = true;
    AskForTabs();
}

void TimeLimitActivityWindow::OnEnable() {
    if (m_started)
        AskForTabs();
}

void TimeLimitActivityWindow::AskForTabs() {
    // Without the module this is a logged no-op and the window stays without tabs.
    const Engine::Module::Value args[] = {Engine::Module::ObjectRef::Borrow(this)};
    HotFixManager::CallStaticMethod(OperateActivityMgr::kCore, "OnWindowShow", args);
}

void TimeLimitActivityWindow::SetTabs(const std::vector<Tab>& tabs) {
    m_tabList = tabs;
    const int count = static_cast<int>(tabs.size());
    // An empty list has no tab to work from, so the sizing is skipped and the loop below does
    // nothing.
    if (!m_tabs.empty())
        GameHelpers::Constitute(m_tabs, count, false);
    // Walks the widgets rather than the data, because there can be more widgets than tabs. With
    // five widgets and three tabs, indexes 3 and 4 are hidden and get id 0, which OnClick ignores.
    // Reading tabs[i] is allowed only while used is true.
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        TimeLimitActivityTab* tab = m_tabs[i].Get();
        if (!tab)
            continue;
        const bool used = i < tabs.size();
        tab->sceneObject()->set_active(used);
        tab->m_window = Engine::Ref<TimeLimitActivityWindow>(this);
        tab->m_activityId = used ? tabs[i].activityId : 0;
        tab->sceneObject()->set_name(used ? "Tab" + std::to_string(tabs[i].activityId) : "Tab");
        if (Engine::UI::Label* label = tab->m_label.Get())
            label->set_text(used ? tabs[i].caption : std::string());
        // The check follows m_selected, so a selection made before the tabs were rebuilt stays
        // marked if its activity is still listed.
        SetActive(tab->m_check, used && tabs[i].activityId == m_selected);
    }
    // Laid out last, once each tab's active state is settled.
    if (Engine::SceneObject* grid = m_tabGrid.Get())
        if (auto* layout = grid->GetComponent<Engine::UI::Grid>())
            layout->Reposition();
}

// Remembers the id even when no tab carries it yet; a later SetTabs applies it.
void TimeLimitActivityWindow::SelectTab(std::int32_t activityId) {
    m_selected = activityId;
    for (const auto& ref : m_tabs)
        if (TimeLimitActivityTab* tab = ref.Get())
            SetActive(tab->m_check, tab->sceneObject()->active() && tab->m_activityId == activityId);
}

bool TimeLimitActivityWindow::ShowPage(const std::string& pageName) {
    Engine::SceneObject* pages = m_pages.Get();
    if (!pages)
        return false;
    bool found = false;
    Engine::Transform* root = pages->transform();
    // There is no early exit: each child must be visited so that the page shown before is switched
    // off. An unknown name hides all of them and returns false.
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::SceneObject* page = root->GetChild(i)->sceneObject();
        const bool show = page->name() == pageName;
        found = found || show;
        page->set_active(show);
    }
    return found;
}

// Reads the answer from the children's own active flags, not from a stored name, and takes the
// first active one.
std::string TimeLimitActivityWindow::shownPage() const {
    Engine::SceneObject* pages = m_pages.Get();
    if (!pages)
        return {};
    Engine::Transform* root = pages->transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->sceneObject()->active())
            return root->GetChild(i)->sceneObject()->name();
    return {};
}

void TimeLimitActivityWindow::SetTabReminder(std::int32_t activityId, bool show) {
    for (const auto& ref : m_tabs)
        if (TimeLimitActivityTab* tab = ref.Get(); tab && tab->m_activityId == activityId)
            SetActive(tab->m_reminder, show);
}

// Moves neither the check mark nor the page by itself; both wait for calls to SelectTab and
// ShowPage.
void TimeLimitActivityWindow::OnTabClick(std::int32_t activityId) {
    const Engine::Module::Value args[] = {Engine::Module::ObjectRef::Borrow(this),
                                          Engine::Module::Value(activityId)};
    HotFixManager::CallStaticMethod(OperateActivityMgr::kCore, "OnTabClick", args);
}

void TimeLimitActivityWindow::Close() {
    UIManager::instance().CloseUI<UITimeLimitActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void TimeLimitActivityTab::OnCreate() {
    if (auto* button = sceneObject()->GetComponent<Engine::UI::Button>())
        button->AddOnClick([this] { OnClick(); });
}

void TimeLimitActivityTab::OnClick() {
    // The window reference is empty until SetTabs has run, and id 0 marks a spare tab; either one
    // drops the click.
    if (TimeLimitActivityWindow* window = m_window.Get(); window && m_activityId != 0)
        window->OnTabClick(m_activityId);
}
