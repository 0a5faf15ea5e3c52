/*
 * Runs the open-server window: a list of activity buttons on the left and one page at a time on
 * the right. Show only asks for data; RealShow, bound to the GetOpenServerData event, rebuilds the
 * entries, starts the routine that draws the buttons and picks the page to open. Pages come in two
 * sorts: OpenServerActivity pages, tracked in m_selectActivity and switched by SetSelect, and
 * plain objects under RightContent that are found by path. The value btnIndex carries the kind of
 * the opening entry from BuildEntries to InitialSelection, and dataBaseDic leads from a ranking
 * button's caption to its activity.
 */
#include "activity/operate/OpenServerActivityPanel.h"

#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/ActivityManager.h"
#include "activity/hub/ExchangeActivityPanel.h"
#include "activity/hub/RewardUsualActivityPanel.h"
#include "activity/hub/UIRewardActivity.h"
#include "activity/operate/DiscountMgr.h"
#include "activity/operate/LianChongMgr.h"
#include "activity/operate/LianXuXiaoFeiMgr.h"
#include "activity/operate/OpenServerActivity.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/SpecialBundles.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "boss/PeopleBossPkMgr.h"
#include "core/DebugHelper.h"
#include "core/SystemControlManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<OpenServerActivityPanel> OpenServerActivityPanel::s_class =
    Engine::ClassInfo<OpenServerActivityPanel>("OpenServerActivityPanel");

namespace {

constexpr const char* kEmptyList = "----------列表数据为空--------";

}  // namespace

// Decides whether a ranking activity gets a button. Id 11 is left out whatever the switches say,
// the other ids named here follow their own system switch, and an id with no case is listed.
bool OpenServerActivityPanel::ListsRankingId(std::int32_t id) {
    switch (id) {
        case 11:
            return false;
        case 14:
            return SystemControlManager::IsOpen_DanCiChongZhi();
        case 15:
            return SystemControlManager::IsOpen_LeiJiChongZhi();
        case 16:
            return SystemControlManager::IsOpen_LeiJiXiaoHao();
        case 24:
            return SystemControlManager::IsOpen_MeiRiXiaoHao();
        case 28:
            return SystemControlManager::IsOpen_JingCaiDuiHuan();
        case 45:
            return SystemControlManager::IsOpen_MeiRiLeiJiChongZhi();
        case 48:
            return SystemControlManager::IsOpen_HuodongLeiJiChongZhi();
        case 49:
            return SystemControlManager::IsOpen_HuodongLeiJXiaoHao();
        default:
            return true;
    }
}

// Builds the entries in display order and settles which kind opens first. The kinds given to add
// are the case numbers of InitialSelection, so the two must change together.
std::vector<OpenServerActivityPanel::OpenServerLeftBtn> OpenServerActivityPanel::BuildEntries(
    std::int32_t& btnIndex) {
    std::vector<OpenServerLeftBtn> entries;
    const auto add = [&](std::string caption, Click click, std::int32_t kind) {
        OpenServerLeftBtn entry;
        entry.m_name = std::move(caption);
        entry.m_click = click;
        entries.push_back(std::move(entry));
        // Only the first entry added while btnIndex is 0 sets it. With the bundles closed, a boss
        // entry followed by two ranking entries leaves 3, and a later rebuild keeps that 3 until
        // OnEnable clears it.
        if (btnIndex == 0)
            btnIndex = kind;
        // The pointer holds only until the next add, since push_back may move the entries; callers
        // use it at once.
        return &entries.back();
    };
    if (SystemControlManager::IsOpen_TeHuiLiBao()) {
        add(GameHelpers::Language(301200002), Click::SpecialBundles, 1);
        // The bundles win even when an earlier reply left another kind in btnIndex, where add
        // alone would not replace it.
        btnIndex = 1;
    }
    if (PeopleBossPkMgr::instance().GetPeopleBossIsOpen(GameHelpers::serverTime()))
        add(GameHelpers::Language(301701001), Click::PeopleBoss, 3)->m_type =
            static_cast<std::int32_t>(CommonEnum::ServerCompetition_Type::Type_PeopleBossPk);
    for (ActivityDataBase* activity :
         ActivityManager::instance().GetTabActivity(eActivityTabType::RankingActivity)) {
        // The id filter comes before add, so a skipped activity can neither get a button nor set
        // btnIndex.
        if (!activity || !ListsRankingId(activity->id()))
            continue;
        OpenServerLeftBtn* entry = add(activity->name(), Click::Rank, 4);
        entry->m_activityType = activity->id();
        // Only ranking entries carry an activity; RealShow and the reminder handler tell them from
        // the others by this pointer.
        entry->m_activityDataBase = activity;
    }
    if (LianChongMgr::instance().isOpenLianChong)
        add(GameHelpers::Language(1011418), Click::LianChong, 5);
    if (LianXuXiaoFeiMgr::instance().isOpenLianXiao)
        add(GameHelpers::Language(1011417), Click::LianXiao, 6);
    if (DiscountMgr::instance().IsDiscountActOpen)
        add(GameHelpers::Language(1011416), Click::Discount, 7);
    return entries;
}

Engine::SceneObject* OpenServerActivityPanel::Page(const char* path) const {
    return UICommonMethod::FindGameObject(RightContent.Get(), path);
}

// Finds the window's parts, hides the pages and subscribes to the events. Each AddEvent here needs
// its matching RemoveEvent in OnDestroy.
void OpenServerActivityPanel::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_ObjCloseBtn = UICommonMethod::FindGameObject(root, "PanelFrame/BtnClose");
    m_ScrollView = UICommonMethod::FindComponent<Engine::UI::ScrollView>(root, "LeftTab/LeftList");
    m_Grid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "LeftTab/LeftList/Grid");
    m_ObjLeftBtn = UICommonMethod::FindGameObject(root, "LeftTab/LeftList/Grid/LeftButton");
    // The template goes in first, as LeftListRoutine treats pool index 0 as the template itself
    // and clones from index 1 on.
    if (m_ObjLeftBtn)
        m_ObjLeftBtns.push_back(m_ObjLeftBtn);
    UICommonMethod::SetActive(m_ObjLeftBtn.Get(), false);
    RightContent = UICommonMethod::FindGameObject(root, "RightContent");
    rewardPanel = UICommonMethod::FindComponent<RewardUsualActivityPanel>(RightContent.Get(), "RewardUsual");
    if (RewardUsualActivityPanel* page = rewardPanel.Get()) {
        page->UnInit();
        page->sceneObject()->set_active(false);
    }
    exchangePanel = UICommonMethod::FindComponent<ExchangeActivityPanel>(RightContent.Get(), "Exchange");
    if (ExchangeActivityPanel* page = exchangePanel.Get()) {
        page->UnInit();
        page->sceneObject()->set_active(false);
    }
    msb = UICommonMethod::FindComponent<SpecialBundles>(RightContent.Get(), "SpecialBundles");
    if (SpecialBundles* page = msb.Get()) {
        page->OnInit();
        page->OnHide();
        // Makes the bundles page the current one though it is hidden, so the first SetSelect has a
        // previous page to call OnHide on.
        m_selectActivity = page;
    }
    for (const char* path : {"LianChong", "LianXuXiaoFei", "DiscountActivity", "HuntBoss", "OpenServerBoss"})
        UICommonMethod::Hide(Page(path));
    mPeopleBossWnd = UICommonMethod::FindComponent<OpenServerActivity>(RightContent.Get(), "PeopleBossPK");
    if (OpenServerActivity* page = mPeopleBossWnd.Get()) {
        page->OnInit();
        page->OnHide();
    } else {
        // Without the page component the object is still hidden by path, so it cannot cover the
        // other pages.
        UICommonMethod::Hide(Page("PeopleBossPK"));
    }
    Engine::Ref<OpenServerActivityPanel> self = this;
    UICommonMethod::SetUiEventListenerClick(m_ObjCloseBtn.Get(), [self](Engine::SceneObject*) {
        if (OpenServerActivityPanel* panel = self.Get())
            panel->CloseWindow();
    });

    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::OpenServerActivityShow, this, &OpenServerActivityPanel::Show);
    ui.AddEvent(UIEventEnum::GetOpenServerData, this, &OpenServerActivityPanel::RealShow);
    ui.AddEvent(UIEventEnum::OpenServerAllActivityReminder, this,
                &OpenServerActivityPanel::AllLeftBtnActivityReminder);
    ui.AddEvent(UIEventEnum::ActivityRewardStateChange, this, &OpenServerActivityPanel::ActivityStateChange);
    using RedDot::ZRedDotEnum;
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        std::vector<ZRedDotEnum>{ZRedDotEnum::LianXiao, ZRedDotEnum::LianChong, ZRedDotEnum::SpecialBundle,
                                 ZRedDotEnum::DiscountShop});
}

// Clearing btnIndex makes the next reply choose the opening page afresh; replies that arrive while
// the window stays enabled keep the earlier kind.
void OpenServerActivityPanel::OnEnable() {
    btnIndex = 0;
}

void OpenServerActivityPanel::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::OpenServerActivityShow, this, &OpenServerActivityPanel::Show);
    ui.RemoveEvent(UIEventEnum::GetOpenServerData, this, &OpenServerActivityPanel::RealShow);
    ui.RemoveEvent(UIEventEnum::OpenServerAllActivityReminder, this,
                   &OpenServerActivityPanel::AllLeftBtnActivityReminder);
    ui.RemoveEvent(UIEventEnum::ActivityRewardStateChange, this,
                   &OpenServerActivityPanel::ActivityStateChange);
}

void OpenServerActivityPanel::Show() {
    ServerCompletitionManager::instance().RequestOpenServerData();
}

// Rebuilds everything that depends on the entries. The entries and the caption lookup must be
// ready before InitialSelection, which may go straight into OnClickRankBtn and search by caption.
void OpenServerActivityPanel::RealShow() {
    dataBaseDic.clear();
    m_LeftBtns = BuildEntries(btnIndex);
    for (const OpenServerLeftBtn& entry : m_LeftBtns)
        if (entry.m_activityDataBase)
            dataBaseDic.emplace(entry.m_name, entry.m_activityDataBase);
    Engine::SceneObject* obj = sceneObject();
    if (obj && obj->activeInHierarchy()) {
        // A routine still drawing the previous list works on the same pool and entries, so it is
        // stopped before a new one starts.
        if (m_listRoutine.running())
            StopRoutine(m_listRoutine);
        m_listRoutine = StartRoutine(LeftListRoutine());
    }
    InitialSelection();
}

// Binds the shared list routine to this panel's pool, entries and clicks. The callbacks hold a
// reference to the panel and test it on each call, as they can run long after this method returns.
Engine::Routine OpenServerActivityPanel::LeftListRoutine() {
    Engine::Ref<OpenServerActivityPanel> self = this;
    return OpenServerActivity::LeftListRoutine(
        m_ObjLeftBtns, m_selectBtn, m_ObjLeftBtn,
        [self](std::size_t i) -> OpenServerLeftBtnBase* {
            OpenServerActivityPanel* panel = self.Get();
            return panel && i < panel->m_LeftBtns.size() ? &panel->m_LeftBtns[i] : nullptr;
        },
        [self](Engine::SceneObject* btn, std::size_t at) {
            // The click keeps the entry's index, not its address, because RealShow replaces the
            // whole vector. If the list shrinks from five entries to three, a click still bound to
            // index 4 fails the range test and does nothing.
            UICommonMethod::SetUiEventListenerClick(btn, [self, at](Engine::SceneObject* clicked) {
                OpenServerActivityPanel* panel = self.Get();
                if (panel && at < panel->m_LeftBtns.size())
                    panel->OnClickEntry(clicked, panel->m_LeftBtns[at]);
            });
        },
        m_Grid, m_ScrollView);
}

// Opens the page for the kind in btnIndex. Cases 1 and 3 pass m_ActivityType back in, so the
// stored type stays as it was; only a click on an entry changes it.
void OpenServerActivityPanel::InitialSelection() {
    Engine::SceneObject* btn = m_selectBtn.Get();
    switch (btnIndex) {
        case 1:
            SetSelect(btn, msb.Get(), m_ActivityType);
            break;
        case 3:
            SetSelect(btn, mPeopleBossWnd.Get(), m_ActivityType);
            break;
        case 4:
            // The kind may survive from an earlier reply while the new list is empty, hence the
            // test before front().
            if (!m_LeftBtns.empty())
                OnClickEntry(btn, m_LeftBtns.front());
            break;
        case 5:
            ShowPlainPage(btn, "LianChong");
            break;
        case 6:
            ShowPlainPage(btn, "LianXuXiaoFei");
            break;
        case 7:
            ShowPlainPage(btn, "DiscountActivity");
            break;
        case 2:
            break;
        // Reached with btnIndex still 0, when no entry was added since the window was enabled.
        default:
            DebugHelper::Log(DebugTypeEnum::OtherLog, kEmptyList);
            break;
    }
}

// Covers the reward page and the pages reached by path. The bundles and boss pages are left out,
// because SetSelect hides the current one through OnHide.
void OpenServerActivityPanel::HideRightPages() {
    if (RewardUsualActivityPanel* page = rewardPanel.Get())
        page->sceneObject()->set_active(false);
    for (const char* path :
         {"Exchange", "DiscountActivity", "LianChong", "LianXuXiaoFei", "HuntBoss", "OpenServerBoss"})
        UICommonMethod::Hide(Page(path));
}

// Switches to a page that has its own show and hide calls. A null act still hides the old page and
// marks the button, leaving the right side without a current page.
void OpenServerActivityPanel::SetSelect(Engine::SceneObject* btn, OpenServerActivity* act,
                                        OpenServerActivity_Type type) {
    HideRightPages();
    // Hiding comes before showing, so choosing the current page again leaves it visible.
    if (OpenServerActivity* previous = m_selectActivity.Get())
        previous->OnHide();
    m_selectActivity = act;
    if (act)
        act->OnShow();
    SetSelectBtn(btn);
    m_ActivityType = type;
}

void OpenServerActivityPanel::SetSelectBtn(Engine::SceneObject* btn) {
    // The old mark is cleared first; in the other order, clicking the selected button again would
    // remove its own mark.
    if (Engine::SceneObject* previous = m_selectBtn.Get())
        UICommonMethod::Hide(UICommonMethod::FindGameObject(previous, "CheckMark"));
    m_selectBtn = btn;
    UICommonMethod::Show(UICommonMethod::FindGameObject(btn, "CheckMark"));
}

// Carries out a click by the entry's action. InitialSelection also comes here for ranking entries,
// so opening the window and clicking a button take the same path.
void OpenServerActivityPanel::OnClickEntry(Engine::SceneObject* btn, const OpenServerLeftBtn& entry) {
    switch (entry.m_click) {
        case Click::SpecialBundles:
            SetSelect(btn, msb.Get(), OpenServerActivity_Type::Special_Bundles);
            break;
        case Click::PeopleBoss:
            SetSelect(btn, mPeopleBossWnd.Get(), OpenServerActivity_Type::People_Boss);
            break;
        case Click::Rank:
            OnClickRankBtn(btn);
            break;
        case Click::LianChong:
            ShowPlainPage(btn, "LianChong");
            break;
        case Click::LianXiao:
            ShowPlainPage(btn, "LianXuXiaoFei");
            break;
        case Click::Discount:
            ShowPlainPage(btn, "DiscountActivity");
            break;
    }
}

// Finds the activity through the button's caption and opens the exchange page or the usual reward
// page for it. The button is marked and the old pages are hidden before the lookup, so an unknown
// caption leaves the right side empty.
void OpenServerActivityPanel::OnClickRankBtn(Engine::SceneObject* btn) {
    std::string caption;
    if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(btn, "Label"))
        caption = label->text();
    // The first display selects before the captions are drawn: fall back to the first entry.
    if (caption.empty() && !m_LeftBtns.empty() && btn == m_ObjLeftBtn.Get())
        caption = m_LeftBtns.front().m_name;
    SetSelectBtn(btn);
    // Hides every child of RightContent, which includes the bundles and boss pages without going
    // through their OnHide.
    if (Engine::Transform* content = RightContent.Get() ? RightContent.Get()->transform() : nullptr)
        for (int i = 0; i < content->childCount(); ++i)
            UICommonMethod::Hide(content->GetChild(i));
    const auto found = dataBaseDic.find(caption);
    // A caption of an older list has no activity any more: nothing to show until the next reply.
    if (found == dataBaseDic.end())
        return;
    // The caption alone decides the page: an activity whose name equals text 10129 goes to the
    // exchange page, any other to the reward page.
    if (caption == GameHelpers::Language(10129)) {
        if (ExchangeActivityPanel* page = exchangePanel.Get()) {
            page->sceneObject()->set_active(true);
            page->Init(found->second);
        }
    } else if (RewardUsualActivityPanel* page = rewardPanel.Get()) {
        // The page is activated before Init fills it with the activity.
        page->sceneObject()->set_active(true);
        page->Init(found->second);
    }
}

// For pages that need no data from this panel: everything under RightContent is hidden, then the
// one at the path is shown. m_selectActivity is not touched, so the next SetSelect still calls
// OnHide on the earlier page.
void OpenServerActivityPanel::ShowPlainPage(Engine::SceneObject* btn, const char* path) {
    SetSelectBtn(btn);
    if (Engine::Transform* content = RightContent.Get() ? RightContent.Get()->transform() : nullptr)
        for (int i = 0; i < content->childCount(); ++i)
            UICommonMethod::Hide(content->GetChild(i));
    UICommonMethod::Show(Page(path));
}

// Copies each activity's reminder flag to its button's dot. LeftListRoutine raises this event
// after its last button, once the entries have been given their dots; entries without an activity
// are passed over.
void OpenServerActivityPanel::AllLeftBtnActivityReminder() {
    for (OpenServerLeftBtn& entry : m_LeftBtns)
        if (entry.m_activityDataBase)
            entry.ShowHideDot(entry.m_activityDataBase->reminder);
}

// The event's argument is not used: the reward page refreshes whichever activity it shows, and
// only while the window is visible.
void OpenServerActivityPanel::ActivityStateChange(std::int32_t) {
    Engine::SceneObject* obj = sceneObject();
    if (obj && obj->activeInHierarchy())
        if (RewardUsualActivityPanel* page = rewardPanel.Get())
            page->StateChange();
}

void OpenServerActivityPanel::CloseWindow() {
    UIManager::instance().CloseUI<UIOpenServerActivity>(ePanelShowStyle::CenterScaleBigNomal,
                                                        EUICameraType::Normal);
    // When the reward window opened this one, it is made active again, and the flag is cleared so
    // that a later close does not bring it back by mistake.
    if (UIOpenServerActivity::IsOpenByRewardActivity) {
        if (UIRewardActivity* window = UIManager::instance().GetUI<UIRewardActivity>())
            window->sceneObject()->set_active(true);
        UIOpenServerActivity::IsOpenByRewardActivity = false;
    }
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::OpenServerActivityReminder);
}
