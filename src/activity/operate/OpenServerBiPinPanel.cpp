/*
 * Builds the left list of entries open now and shows the page of the selected one. Show only sends
 * a request; RealShow, run on the GetOpenServerData event, fills m_LeftBtns through BuildEntries,
 * starts the routine that binds the list buttons and opens the page btnIndex names. Later clicks
 * arrive in OnClickEntry, which marks the button, hides the other pages and refreshes the chosen
 * one. btnIndex keeps the first kind found until OnEnable sets it back to 0, so another RealShow
 * before that opens the same kind.
 */
#include "activity/operate/OpenServerBiPinPanel.h"

#include "activity/operate/BiPin.h"
#include "activity/operate/BiPinManager.h"
#include "activity/operate/OpenServerActivity.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/UIOpenServerBiPinActivity.h"
#include "boss/HuntBoss.h"
#include "boss/HuntBossMgr.h"
#include "boss/OpenServerBoss.h"
#include "boss/OpenServerBossMgr.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "rank/RankingListDataManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<OpenServerBiPinPanel> OpenServerBiPinPanel::s_class =
    Engine::ClassInfo<OpenServerBiPinPanel>("OpenServerBiPinPanel");

// The order of the checks is the display order and also picks the default page, since only the
// first add finds btnIndex at 0. With just the competitions and the hunt boss open, add runs with
// kind 2 and then 4, and btnIndex stays 2.
std::vector<OpenServerBiPinPanel::OpenServerLeftBtn> OpenServerBiPinPanel::BuildEntries(
    std::int32_t& btnIndex) {
    std::vector<OpenServerLeftBtn> entries;
    const auto add = [&](std::string caption, Click click, std::int32_t kind) {
        // m_type is left at 0 here, so SetRedDot finds no type to register and these entries
        // depend on their name alone.
        OpenServerLeftBtn entry;
        entry.m_name = std::move(caption);
        entry.m_click = click;
        entries.push_back(std::move(entry));
        if (btnIndex == 0)
            btnIndex = kind;
    };
    const ServerCompletitionManager& competitions = ServerCompletitionManager::instance();
    if (competitions.GetActivityIsOpen() && !competitions.GetDataType().empty())
        add(GameHelpers::Language(301200004), Click::ServerCompletition, 2);
    // Day 6 still lists the rank board; from day 7 the entry is left out.
    if (GameHelpers::GetServerOpenDays() <= 6) {
        BiPinManager& bipin = BiPinManager::instance();
        // The result is dropped, but the call comes before showType is read, an order OnClickEntry
        // keeps as well.
        bipin.GetCurrentDef();
        add(BiPinManager::CaptionOf(bipin.showType), Click::BiPin, 1);
    }
    if (OpenServerBossMgr::instance().GetCurrentOSBossDef())
        add(GameHelpers::Language(1011426), Click::OpenServerBoss, 3);
    if (HuntBossMgr::instance().isOpen)
        add(GameHelpers::Language(1011398), Click::HuntBoss, 4);
    return entries;
}

void OpenServerBiPinPanel::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_ObjCloseBtn = UICommonMethod::FindGameObject(root, "PanelFrame/BtnClose");
    m_ScrollView = UICommonMethod::FindComponent<Engine::UI::ScrollView>(root, "LeftTab/LeftList");
    m_Grid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "LeftTab/LeftList/Grid");
    m_ObjLeftBtn = UICommonMethod::FindGameObject(root, "LeftTab/LeftList/Grid/LeftButton");
    // The template button doubles as the first button of the list, so it is stored there and
    // starts hidden.
    if (m_ObjLeftBtn)
        m_ObjLeftBtns.push_back(m_ObjLeftBtn);
    UICommonMethod::SetActive(m_ObjLeftBtn.Get(), false);
    RightContent = UICommonMethod::FindGameObject(root, "RightContent");
    // The competition page is initialised once here and hidden. The field is then cleared, so the
    // first click on that entry finds no previous page to hide.
    m_selectActivity = UICommonMethod::FindComponent<OpenServerActivity>(RightContent.Get(), "AllPk");
    if (OpenServerActivity* page = m_selectActivity.Get()) {
        page->OnInit();
        page->OnHide();
    }
    m_selectActivity = nullptr;
    for (const char* path : {"HuntBoss", "OpenServerBoss", "BiPin"})
        UICommonMethod::Hide(UICommonMethod::FindGameObject(RightContent.Get(), path));
    Engine::Ref<OpenServerBiPinPanel> self = this;
    UICommonMethod::SetUiEventListenerClick(m_ObjCloseBtn.Get(), [self](Engine::SceneObject*) {
        if (OpenServerBiPinPanel* panel = self.Get())
            panel->CloseWindow();
    });
    // These subscriptions last from creation to destruction, not just while the panel is enabled,
    // so RealShow can be called on a hidden panel and has to check for that itself. Each AddEvent
    // here needs its match in OnDestroy.
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::OpenServerBiPinActivityShow, this, &OpenServerBiPinPanel::Show);
    ui.AddEvent(UIEventEnum::GetOpenServerData, this, &OpenServerBiPinPanel::RealShow);
    ui.AddEvent(UIEventEnum::OpenServerAllActivityReminder, this,
                &OpenServerBiPinPanel::AllLeftBtnActivityReminder);
}

void OpenServerBiPinPanel::OnEnable() {
    // Lets the next BuildEntries choose the default page afresh; a value other than 0 would be
    // kept.
    btnIndex = 0;
}

void OpenServerBiPinPanel::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::OpenServerBiPinActivityShow, this, &OpenServerBiPinPanel::Show);
    ui.RemoveEvent(UIEventEnum::GetOpenServerData, this, &OpenServerBiPinPanel::RealShow);
    ui.RemoveEvent(UIEventEnum::OpenServerAllActivityReminder, this,
                   &OpenServerBiPinPanel::AllLeftBtnActivityReminder);
}

void OpenServerBiPinPanel::Show() {
    RankingListDataManager::instance().m_msg = true;
    ServerCompletitionManager::instance().RequestOpenServerData();
}

void OpenServerBiPinPanel::RealShow() {
    // Nothing is rebuilt under an inactive parent. If only the panel itself is inactive, the
    // entries and the page are still set, but the list routine is not started.
    Engine::Transform* parent = sceneObject() ? sceneObject()->transform()->parent() : nullptr;
    if (parent && !parent->sceneObject()->activeInHierarchy())
        return;
    // The entries must be in place before the routine starts, because its callbacks look them up
    // by index.
    m_LeftBtns = BuildEntries(btnIndex);
    if (sceneObject() && sceneObject()->activeInHierarchy()) {
        // A run still under way is stopped first, so that two runs never fill the same buttons.
        if (m_listRoutine.running())
            StopRoutine(m_listRoutine);
        m_listRoutine = StartRoutine(LeftListRoutine());
    }
    // The button selected before keeps the selection; with none yet, the template button stands
    // in.
    Engine::SceneObject* btn = m_selectBtn ? m_selectBtn.Get() : m_ObjLeftBtn.Get();
    // The numbers are the kinds passed to add in BuildEntries, not list positions or Click values,
    // so the two places must change together.
    switch (btnIndex) {
        case 1:
            OnClickEntry(btn, Click::BiPin);
            break;
        case 2:
            OnClickEntry(btn, Click::ServerCompletition);
            break;
        case 3:
            OnClickEntry(btn, Click::OpenServerBoss);
            break;
        case 4:
            OnClickEntry(btn, Click::HuntBoss);
            break;
        // btnIndex is still 0 when no entry is open; this is logged and no page is chosen.
        default:
            DebugHelper::Log(DebugTypeEnum::OtherLog, "----------列表数据为空--------");
            break;
    }
}

Engine::Routine OpenServerBiPinPanel::LeftListRoutine() {
    Engine::Ref<OpenServerBiPinPanel> self = this;
    // The first callback returns the entry for a button, or null past the end: with three entries,
    // index 3 gives null. The pointer leads into m_LeftBtns, so it holds only until RealShow
    // replaces that vector.
    return OpenServerActivity::LeftListRoutine(
        m_ObjLeftBtns, m_selectBtn, m_ObjLeftBtn,
        [self](std::size_t i) -> OpenServerLeftBtnBase* {
            OpenServerBiPinPanel* panel = self.Get();
            return panel && i < panel->m_LeftBtns.size() ? &panel->m_LeftBtns[i] : nullptr;
        },
        [self](Engine::SceneObject* btn, std::size_t at) {
            OpenServerBiPinPanel* panel = self.Get();
            if (!panel || at >= panel->m_LeftBtns.size())
                return;
            // The handler captures the click kind by value, so it no longer needs the entry or its
            // index once bound.
            const Click click = panel->m_LeftBtns[at].m_click;
            UICommonMethod::SetUiEventListenerClick(btn, [self, click](Engine::SceneObject* clicked) {
                if (OpenServerBiPinPanel* p = self.Get())
                    p->OnClickEntry(clicked, click);
            });
        },
        m_Grid, m_ScrollView);
}

void OpenServerBiPinPanel::SetSelectBtn(Engine::SceneObject* btn) {
    // Hiding comes before showing, so selecting the same button again leaves its mark visible.
    if (Engine::SceneObject* previous = m_selectBtn.Get())
        UICommonMethod::Hide(UICommonMethod::FindGameObject(previous, "CheckMark"));
    m_selectBtn = btn;
    UICommonMethod::Show(UICommonMethod::FindGameObject(btn, "CheckMark"));
}

void OpenServerBiPinPanel::ShowOnly(Engine::SceneObject* btn, const char* path) {
    SetSelectBtn(btn);
    // All pages are hidden first and the wanted one shown last; the other order would hide it
    // again.
    if (Engine::Transform* content = RightContent.Get() ? RightContent.Get()->transform() : nullptr)
        for (int i = 0; i < content->childCount(); ++i)
            UICommonMethod::Hide(content->GetChild(i));
    UICommonMethod::Show(UICommonMethod::FindGameObject(RightContent.Get(), path));
}

void OpenServerBiPinPanel::OnClickEntry(Engine::SceneObject* btn, Click click) {
    switch (click) {
        case Click::ServerCompletition: {
            OpenServerActivity* page =
                UICommonMethod::FindComponent<OpenServerActivity>(RightContent.Get(), "AllPk");
            if (OpenServerActivity* previous = m_selectActivity.Get())
                previous->OnHide();
            m_selectActivity = page;
            if (page)
                page->OnShow();
            ShowOnly(btn, "AllPk");
            if (page)
                page->OnShow();
            break;
        }
        case Click::BiPin:
            ShowOnly(btn, "BiPin");
            if (BiPin* page = UICommonMethod::FindComponent<BiPin>(RightContent.Get(), "BiPin"))
                page->InitData();
            // The shown type may have changed since the list was built, so the clicked button's
            // caption is written again. After day 6, or with an empty definition, the old caption
            // stays.
            if (GameHelpers::GetServerOpenDays() <= 6 && !BiPinManager::instance().GetCurrentDef().empty())
                UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(btn, "Label"),
                                         BiPinManager::CaptionOf(BiPinManager::instance().showType));
            break;
        case Click::OpenServerBoss:
            ShowOnly(btn, "OpenServerBoss");
            if (OpenServerBoss* page =
                    UICommonMethod::FindComponent<OpenServerBoss>(RightContent.Get(), "OpenServerBoss"))
                page->InitData();
            break;
        case Click::HuntBoss:
            ShowOnly(btn, "HuntBoss");
            if (HuntBoss* page = UICommonMethod::FindComponent<HuntBoss>(RightContent.Get(), "HuntBoss"))
                page->InitData();
            break;
    }
}

void OpenServerBiPinPanel::AllLeftBtnActivityReminder() {
    // The competition entry is found by its caption, so this text id must be the one BuildEntries
    // uses; with another id no dot would change.
    const std::string caption = GameHelpers::Language(301200004);
    for (OpenServerLeftBtn& entry : m_LeftBtns)
        if (entry.m_name == caption)
            entry.ShowHideDot(ServerCompletitionManager::instance().HaveOpenServerCompetitionActivity());
}

void OpenServerBiPinPanel::CloseWindow() {
    // The reminder is updated before the window is asked to close.
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::OpenServerBiPinReminder);
    UIManager::instance().CloseUI<UIOpenServerBiPinActivity>(ePanelShowStyle::CenterScaleBigNomal,
                                                             EUICameraType::Normal);
}
