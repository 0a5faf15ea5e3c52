/*
 * Runs the ghost window: UIMoHun loads the layout and decides which tab to open, and MoHunWnd
 * inside that layout does the switching. A command string waits in m_command until m_panel is set,
 * then Apply turns it into one of the four tab handlers; without a command the MoHunWndShow event
 * brings up the bag tab. All four handlers go through Switch, which hides the pages, then shows or
 * loads one and has it refill itself. OnCreate has to subscribe before Loaded raises the event, or
 * a first opening without a command would show no tab.
 */
#include "growth/ghost/UIMoHun.h"

#include <exception>

#include "core/DebugHelper.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/ghost/lianMoPanel.h"
#include "growth/ghost/moHunPanel.h"
#include "growth/ghost/moPanPanel.h"
#include "growth/ghost/moYuPanel.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

// Registers the members and click handlers under string names. OnClickClose has no direct call in
// this code, so it is reached by its registered name.
const Engine::ClassInfo<MoHunWnd> MoHunWnd::s_class = Engine::ClassInfo<MoHunWnd>("MoHunWnd")
                                                          .Field("m_check1", &MoHunWnd::m_check1)
                                                          .Field("m_check2", &MoHunWnd::m_check2)
                                                          .Field("m_check3", &MoHunWnd::m_check3)
                                                          .Field("m_check4", &MoHunWnd::m_check4)
                                                          .Field("m_mhPanel", &MoHunWnd::m_mhPanel)
                                                          .Field("m_mhRed", &MoHunWnd::m_mhRed)
                                                          .Field("m_lhRed", &MoHunWnd::m_lhRed)
                                                          .Field("m_myRed", &MoHunWnd::m_myRed)
                                                          .Field("m_mpRed", &MoHunWnd::m_mpRed)
                                                          .Field("m_parentTrans", &MoHunWnd::m_parentTrans)
                                                          .Method("OnClickMoHun", &MoHunWnd::OnClickMoHun)
                                                          .Method("OnClickLianHun", &MoHunWnd::OnClickLianHun)
                                                          .Method("OnClickMoYu", &MoHunWnd::OnClickMoYu)
                                                          .Method("OnClickMoPan", &MoHunWnd::OnClickMoPan)
                                                          .Method("OnClickClose", &MoHunWnd::OnClickClose);

const Engine::ClassInfo<UIMoHun> UIMoHun::s_class = Engine::ClassInfo<UIMoHun>("UIMoHun");

namespace {

using RedDot::ZRedDotEnum;

// The order is shared with the reds array in OnCreate, which is indexed by the same number: entry
// 2 is MoYu and drives m_myRed. Change both together.
constexpr ZRedDotEnum kTabDots[] = {ZRedDotEnum::MoHun, ZRedDotEnum::LianHun, ZRedDotEnum::MoYu,
                                    ZRedDotEnum::MoPan};

}  // namespace

// --- layout root ---

// Made with the layout, before the window hears that the layout has loaded.
void MoHunWnd::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MoHunWndShow, this, &MoHunWnd::OnClickMoHun);
    m_subscribed = true;
    // The callbacks outlive this call, so they keep a Ref and check it each time before touching
    // the window.
    const Engine::Ref<MoHunWnd> self(this);
    for (int i = 0; i < 4; ++i)
        RedDot::ZRedDotMgr::instance().InitRedDot(
            std::make_shared<RedDot::ZRedDotMoHun>(kTabDots[i],
                                                   [self, i](bool show) {
                                                       MoHunWnd* wnd = self.Get();
                                                       if (!wnd)
                                                           return;
                                                       const Engine::Ref<Engine::SceneObject>* reds[] = {
                                                           &wnd->m_mhRed, &wnd->m_lhRed, &wnd->m_myRed,
                                                           &wnd->m_mpRed};
                                                       if (Engine::SceneObject* o = reds[i]->Get())
                                                           o->set_active(show);
                                                   }),
            this);
}

void MoHunWnd::OnDestroy() {
    // RemoveRedDot takes only a key, not a window, so an instance that never ran OnCreate must not
    // remove dots it did not register.
    if (!m_subscribed)
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::MoHunWndShow, this, &MoHunWnd::OnClickMoHun);
    for (ZRedDotEnum key : kTabDots)
        RedDot::ZRedDotMgr::instance().RemoveRedDot(key);
}

// Returns the held page if there is one; otherwise makes it from its prefab, for example
// UI/UIPrefab/moYuPanel for tab 3, and stores it in held. A failure returns null and leaves held
// as it was, so the next switch to that tab tries again.
Engine::SceneObject* MoHunWnd::LoadPage(Engine::Ref<Engine::SceneObject>& held, const std::string& name) {
    if (Engine::SceneObject* page = held.Get())
        return page;
    auto prefab = Engine::Resources::Load<Engine::Prefab>(std::string("UI/") + kPrefabPath + name);
    Engine::Transform* parent = m_parentTrans.Get();
    if (!prefab || !parent) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "ghost page has no layout: " + name, false);
        return nullptr;
    }
    Engine::SceneObject* page = prefab->Instantiate(parent);
    if (!page)
        return nullptr;
    page->set_active(true);
    page->transform()->set_localPosition({0, 0, 0});
    page->transform()->set_localScale({1, 1, 1});
    held = Engine::Ref<Engine::SceneObject>(page);
    return page;
}

// Hides the pages first and shows only the chosen one, so a page that cannot be loaded leaves the
// area empty rather than showing the old page. The highlight and m_tab have moved by then in any
// case.
void MoHunWnd::Switch(int tab, Engine::SceneObject* check) {
    Engine::Transform* window = transform()->parent();
    // The window leaves before its pages change and joins again at the end, when a newly made page
    // is already in place. The cases below break rather than return so that JoinPanel is reached.
    UIManager::LeavePanel(window);
    // The old highlight goes off before the new one goes on. When the same tab is clicked again
    // both are one object, and the reverse order would leave it dark.
    if (Engine::SceneObject* shown = m_precheck.Get())
        shown->set_active(false);
    if (check)
        check->set_active(true);
    m_precheck = Engine::Ref<Engine::SceneObject>(check);
    if (Engine::Transform* pages = m_parentTrans.Get())
        for (int i = 0; i < pages->childCount(); ++i)
            if (Engine::Transform* child = pages->GetChild(i))
                child->sceneObject()->set_active(false);
    m_tab = tab;
    // The bag page shares the pages' place: only its own tab shows it.
    if (moHunPanel* bag = m_mhPanel.Get())
        bag->sceneObject()->set_active(tab == 1);
    switch (tab) {
        case 1:
            // InitShow runs on every switch, also to the tab already shown, so a click on a tab
            // refreshes its page.
            if (moHunPanel* bag = m_mhPanel.Get())
                bag->InitShow();
            break;
        case 2:
            if (Engine::SceneObject* page = LoadPage(m_lmPanel, "lianmoPanel")) {
                page->set_active(true);
                if (lianMoPanel* strengthen = page->GetComponent<lianMoPanel>())
                    strengthen->InitShow();
            }
            break;
        case 3:
            if (Engine::SceneObject* page = LoadPage(m_myPanel, "moYuPanel")) {
                page->set_active(true);
                if (moYuPanel* copy = page->GetComponent<moYuPanel>())
                    copy->InitShow();
            }
            break;
        case 4:
            if (Engine::SceneObject* page = LoadPage(m_mpPanel, "moPanPanel")) {
                page->set_active(true);
                if (moPanPanel* wheel = page->GetComponent<moPanPanel>()) {
                    wheel->ResetArrow();
                    wheel->InitData();
                }
            }
            break;
        default:
            break;
    }
    UIManager::JoinPanel(window);
}

void MoHunWnd::OnClickMoHun() {
    Switch(1, m_check1.Get());
}
void MoHunWnd::OnClickLianHun() {
    Switch(2, m_check2.Get());
}
void MoHunWnd::OnClickMoYu() {
    Switch(3, m_check3.Get());
}
void MoHunWnd::OnClickMoPan() {
    Switch(4, m_check4.Get());
}

void MoHunWnd::OnClickClose() {
    UIManager::instance().CloseUI<UIMoHun>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// --- window ---

void UIMoHun::OnStart() {
    Engine::Ref<UIMoHun> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject* layout) {
        if (UIMoHun* window = self.Get())
            window->Loaded(ok, layout);
    });
}

void UIMoHun::Loaded(bool ok, Engine::SceneObject* layout) {
    if (!ok || !layout)
        return;
    // Set only after a successful load. A null m_panel is what makes SetCommand and Show leave a
    // command waiting.
    m_panel = Engine::Ref<MoHunWnd>(layout->GetComponentInChildren<MoHunWnd>(true));
    if (!m_command.empty())
        Apply();
    else
        UIEM::instance().OnEvent(UIEventEnum::MoHunWndShow);
}

// Before the layout has loaded a later command replaces an earlier one; afterwards the command is
// applied at once.
void UIMoHun::SetCommand(const std::string& command) {
    m_command = command;
    if (m_panel.Get())
        Apply();
}

void UIMoHun::Apply() {
    MoHunWnd* panel = m_panel.Get();
    // Taken out and cleared before a handler runs, so one command switches the tab once. The clear
    // is needed because a moved-from string has no guaranteed content.
    const std::string command = std::move(m_command);
    m_command.clear();
    if (!panel)
        return;
    // Text other than "1" to "4" is used up and leaves the current tab as it was.
    if (command == "1")
        panel->OnClickMoHun();
    else if (command == "2")
        panel->OnClickLianHun();
    else if (command == "3")
        panel->OnClickMoYu();
    else if (command == "4")
        panel->OnClickMoPan();
}

// A command without a panel stays in m_command, and Loaded applies it. Without a command the event
// returns the window to the bag tab; raised before the layout exists it cannot reach this window's
// root, which is why Loaded raises it again.
void UIMoHun::Show() {
    UIPanelBase::Show();
    if (!m_command.empty()) {
        if (m_panel.Get())
            Apply();
    } else {
        UIEM::instance().OnEvent(UIEventEnum::MoHunWndShow);
    }
}

void UIMoHun::Hide() {
    UIPanelBase::Hide();
}
