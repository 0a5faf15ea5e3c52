/*
 * Keeps the time-limited window, its tabs and its red dots in step with the activities the server
 * sends. Definitions replace the manager's list and rebuild a visible window; progress records
 * update the manager, then the buttons, the shown page and the tab dots; a granted claim asks for
 * new progress, which brings the change to the page. Three function-level statics carry state
 * between these calls: the chosen tab, a pending claim flag and the window shown last. The last
 * two handlers take raw frames and pass their work on through the action list.
 */
#include "hotfix/HFOperateActivityMgr.h"

#include <memory>
#include <utility>
#include <vector>

#include "activity/lottery/FuDaiMgr.h"
#include "activity/lottery/GoldDrawActivityPanel.h"
#include "activity/lottery/GoldDrawMgr.h"
#include "activity/lottery/SpecialLotteryMgr.h"
#include "activity/lottery/UISpecialLotteryPanel.h"
#include "activity/lottery/XunLongMgr.h"
#include "activity/operate/DaBiaoPrizeMgr.h"
#include "activity/operate/DanChongMgr.h"
#include "activity/operate/FirstPayGroupBuyMgr.h"
#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/QuDaoCPMgr.h"
#include "activity/operate/QuDaoLeiChongMgr.h"
#include "activity/operate/UITimeLimitActivity.h"
#include "activity/operate/XSLeichongMgr.h"
#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "hotfix/network/DecodeBody.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace HotFix {
namespace {

using Network::DecodeBody;

using Engine::Module::Args;
using Engine::Module::ObjectRef;
using ProtoNetWorkMessage::operate_activity;

// The tab the player chose last; kept across showings of the window, dropped with the role.
std::int32_t& SelectedTab() {
    // 0 stands for no choice, and OnWindowShow then falls back to the first tab.
    static std::int32_t selected = 0;
    return selected;
}

// A channel-recharge claim was granted: the page moves on once the progress that records it has
// come, not before (its states would still show the tier claimable).
bool& GainAwardBack() {
    // Set by RecTakeReward; the next RecOperate_activity_data reads and clears it.
    static bool pending = false;
    return pending;
}

// The address of this static is also the owner key of the GoldDrawEnbale listener, so adding and
// removing must both go through this one object.
Engine::Ref<TimeLimitActivityWindow>& ShownWindow() {
    static Engine::Ref<TimeLimitActivityWindow> window;
    return window;
}

// Throws on a value of the wrong type instead of returning null, which lets the registered methods
// take plain references.
template <class T>
T& Arg(Args a, std::size_t i) {
    T* value = a[i].As<ObjectRef>().As<T>();
    if (!value)
        throw Engine::Module::ArgumentError("HFOperateActivityMgr: argument " + std::to_string(i) +
                                            " is no " + typeid(T).name());
    return *value;
}

// The component of the window's page of that name, when the window is up.
template <class T>
T* ShownPage(const std::string& name) {
    // A null at any step, be it the window, its page root, the named child or the component, ends
    // in null, so callers must test the result.
    TimeLimitActivityWindow* window = ShownWindow().Get();
    Engine::SceneObject* pages = window ? window->m_pages.Get() : nullptr;
    Engine::Transform* page = pages ? pages->transform()->Find(name) : nullptr;
    return page ? page->sceneObject()->GetComponent<T>() : nullptr;
}

bool Is(const operate_activity& act, eOperateActivityType kind) {
    return act.activity_type() == static_cast<std::int32_t>(kind);
}

// Whether the activity's own red dot is due.
bool ActivityDot(const operate_activity& act) {
    switch (static_cast<eOperateActivityType>(act.activity_type())) {
        case eOperateActivityType::DanChong:
            return DanChongMgr::instance().CheckCanTakeRewardByActId(act.activity_id());
        case eOperateActivityType::XunLong:
            return XunLongMgr::instance().CheckCanTakeRewardByActId(act.activity_id());
        case eOperateActivityType::ShouChongTuanGou:
            return FirstPayGroupBuyMgr::instance().CanShowRedDot(act.activity_id());
        case eOperateActivityType::XSLeiChong:
            return XSLeichongMgr::instance().OneActShowRedDot(&act);
        case eOperateActivityType::DaBiaoPrize:
            return DaBiaoPrizeMgr::instance().OneActShowRedDot(act);
        case eOperateActivityType::QuDaoLeiChong:
            return QuDaoLeiChongMgr::instance().OneActShowRedDot(&act);
        case eOperateActivityType::QuDaoCP:
            return QuDaoCPMgr::instance().OneActShowRedDot(act);
        case eOperateActivityType::GoldDraw:
            return GoldDrawMgr::instance().CanShowRedDot(act.activity_id());
        case eOperateActivityType::FuDai:
            return FuDaiMgr::instance().OneActShowRedDot(act);
        // DrawCard has a page and so can have a tab, but it has no case above, so its tab gets no
        // dot from here.
        default:
            return false;
    }
}

// The activities that get a tab now: a native page and inside their claim period.
std::vector<operate_activity> TabActivities() {
    // The result holds copies in the manager's order, so it stays usable if the manager's list
    // changes, and its first entry is the default tab in OnWindowShow.
    std::vector<operate_activity> list;
    OperateActivityMgr& mgr = OperateActivityMgr::instance();
    for (const operate_activity& act : mgr.ActivityDefList())
        if (!HFOperateActivityMgr::PageOf(act.activity_type()).empty() && mgr.CheckInTime(&act, false))
            list.push_back(act);
    return list;
}

// Tells the page of the activity's kind which activity it is to show. DanChong and XunLong also
// set it in their manager, and do so before the event, so that a listener asking the manager
// already finds the new one.
void RaiseInit(const operate_activity& act) {
    UIEventManager& ui = UIEM::instance();
    const operate_activity* arg = &act;
    switch (static_cast<eOperateActivityType>(act.activity_type())) {
        case eOperateActivityType::DanChong:
            DanChongMgr::instance().set_CurrentShowAct(&act);
            ui.OnEvent(UIEventEnum::DanChong, arg);
            break;
        case eOperateActivityType::XunLong:
            XunLongMgr::instance().set_CurrentShowAct(&act);
            ui.OnEvent(UIEventEnum::XunLong, arg);
            break;
        case eOperateActivityType::ShouChongTuanGou:
            ui.OnEvent(UIEventEnum::FirstPayGroupBuyShow, arg);
            break;
        case eOperateActivityType::XSLeiChong:
            ui.OnEvent(UIEventEnum::XSLeiChongInit, arg);
            break;
        case eOperateActivityType::DaBiaoPrize:
            ui.OnEvent(UIEventEnum::DaBiaoInit, arg);
            break;
        case eOperateActivityType::QuDaoLeiChong:
            ui.OnEvent(UIEventEnum::QuDaoLeiChongInit, arg);
            break;
        case eOperateActivityType::QuDaoCP:
            // The ranking is requested on each opening of the page; OnCostRankList feeds rank data
            // to the same manager.
            QuDaoCPMgr::instance().ReqQuDaoCPRank(act.activity_id());
            ui.OnEvent(UIEventEnum::QuDaoRankInit, arg);
            break;
        case eOperateActivityType::DrawCard:
            ui.OnEvent(UIEventEnum::DrawCardInit, arg);
            break;
        case eOperateActivityType::GoldDraw:
            ui.OnEvent(UIEventEnum::GoldDraw, arg);
            break;
        case eOperateActivityType::FuDai:
            ui.OnEvent(UIEventEnum::FuDaiInit, arg);
            break;
        default:
            break;
    }
}

// The shown page follows new progress.
void RaiseFresh(const operate_activity& act) {
    // These events carry no activity, so the page must have learned from RaiseInit which one it
    // shows. DanChong, XunLong, DaBiaoPrize and DrawCard have no case and hear nothing of new
    // progress from here.
    UIEventManager& ui = UIEM::instance();
    switch (static_cast<eOperateActivityType>(act.activity_type())) {
        case eOperateActivityType::ShouChongTuanGou:
            ui.OnEvent(UIEventEnum::FirstPayTabClick);
            break;
        case eOperateActivityType::XSLeiChong:
            ui.OnEvent(UIEventEnum::XSLeiChongFresh);
            break;
        case eOperateActivityType::QuDaoLeiChong:
            ui.OnEvent(UIEventEnum::QuDaoLeiChongFresh);
            break;
        case eOperateActivityType::QuDaoCP:
            ui.OnEvent(UIEventEnum::QuDaoFresh);
            break;
        case eOperateActivityType::GoldDraw:
            ui.OnEvent(UIEventEnum::GoldDrawFresh);
            break;
        case eOperateActivityType::FuDai:
            ui.OnEvent(UIEventEnum::FuDaiFresh);
            break;
        default:
            break;
    }
}

// Works from the tabs the window holds now, not from TabActivities. A tab whose activity the
// manager no longer knows is passed over and keeps the reminder it had.
void RefreshTabDots(TimeLimitActivityWindow& window) {
    OperateActivityMgr& mgr = OperateActivityMgr::instance();
    for (const auto& tab : window.tabs())
        if (const operate_activity* act = mgr.GetActivityById(tab.activityId))
            window.SetTabReminder(tab.activityId, ActivityDot(operate_activity(*act)));
}

// Run after new definitions and after new progress, as either can change what is open or
// claimable. The time-limited button follows TabActivities: a list with nothing but a DaiBiMall
// activity turns it off, because that kind has no page, and the mall reports its own state in the
// second event.
void RefreshButtons() {
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::TimeLimitActivityState, !TabActivities().empty());
    ui.OnEvent(UIEventEnum::DaiBiActivityState, OperateActivityMgr::instance().DaiBiMallIsOpen());
    ui.OnEvent(UIEventEnum::SpecialLotteryState, SpecialLotteryMgr::instance().IsOpen());
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::TimeLimitActivity);
}

void Log(const std::string& text) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::OtherLog, "HotFix: " + text);
}

// An open special-lottery window shows the activity the new definitions name.
void RefreshSpecialLottery() {
    SpecialLotteryMgr& special = SpecialLotteryMgr::instance();
    if (!UIManager::instance().GetUI<UISpecialLotteryPanel>() || !special.IsOpen() ||
        special.m_specialLotteryActDefList.empty())
        return;
    // The event carries a pointer, so it points to a copy that stays valid for the whole call even
    // if a listener causes the definitions to be rebuilt.
    const operate_activity act = special.m_specialLotteryActDefList.front();
    const operate_activity* arg = &act;
    UIEM::instance().OnEvent(UIEventEnum::SpecialLotteryInit, arg);
}

// PageOf returns this name and ShownPage looks the component up by it, so both must use the same
// constant.
constexpr const char* kGoldDrawPage = "GoldDrawActivityPanel";

// The reward window closed without a claim leaves the draw waiting: its button comes back.
void OnGoldDrawEnable() {
    if (auto* page = ShownPage<GoldDrawActivityPanel>(kGoldDrawPage))
        page->EnableClick();
}

// Whatever the answer, the wheel is freed; a granted claim moves on with the progress it asks for.
void GoldDrawClaimAnswered(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg) {
    // The manager is updated whether or not the page is up; only the three page calls need it.
    // RecTakeReward calls this before it tests the return code, so a refused claim frees the wheel
    // too.
    GoldDrawMgr& gold = GoldDrawMgr::instance();
    gold.RecTakeReward(msg);
    gold.CanReset = true;
    if (auto* page = ShownPage<GoldDrawActivityPanel>(kGoldDrawPage)) {
        page->OnHideWnd();
        page->EnableClick();
        page->ResetArrow();
    }
}

}  // namespace

// The strings and argument counts are what callers by name depend on, so renaming a C++ method
// must leave them alone. Arg checks the type of each object before the method runs, so a wrong one
// throws and nothing has been changed yet.
void HFOperateActivityMgr::Register(Engine::Module::Registry& registry) {
    registry.Class("HotFix.HFOperateActivityMgr")
        .Static("ReqData", 1, [](Args a) { ReqData(Arg<OperateActivityMgr>(a, 0)); })
        .Static("RecData", 2,
                [](Args a) {
                    RecData(Arg<OperateActivityMgr>(a, 0),
                            Arg<ProtoNetWorkMessage::gs2c_operate_activity_info>(a, 1));
                })
        .Static("RecOperate_activity_data", 2,
                [](Args a) {
                    RecOperate_activity_data(Arg<OperateActivityMgr>(a, 0),
                                             Arg<ProtoNetWorkMessage::gs2c_operate_activity_data>(a, 1));
                })
        .Static("RecTakeReward", 2,
                [](Args a) {
                    RecTakeReward(Arg<OperateActivityMgr>(a, 0),
                                  Arg<ProtoNetWorkMessage::gs2c_operate_activity_reward>(a, 1));
                })
        .Static("OnDestroy", 0, [](Args) { OnDestroy(); })
        .Static("CheckDotState", 0, [](Args) { return CheckDotState(); })
        .Static("OnWindowShow", 1, [](Args a) { OnWindowShow(Arg<TimeLimitActivityWindow>(a, 0)); })
        .Static("OnTabClick", 2,
                [](Args a) { OnTabClick(Arg<TimeLimitActivityWindow>(a, 0), a[1].As<std::int32_t>()); });
}

// An empty name doubles as the test for a kind without a page: TabActivities skips it and RecData
// counts it as hidden. A new kind needs a case here before it can get a tab, and one in RaiseInit
// before its page is told what to show.
std::string HFOperateActivityMgr::PageOf(std::int32_t kind) {
    switch (static_cast<eOperateActivityType>(kind)) {
        case eOperateActivityType::DanChong:
            return "DanChongRewardActivityPanel";
        case eOperateActivityType::XunLong:
            return "XunLongActivityPanel";
        case eOperateActivityType::ShouChongTuanGou:
            return "FirstPayGroupBuy";
        case eOperateActivityType::XSLeiChong:
            return "XSLeichong";
        case eOperateActivityType::DaBiaoPrize:
            return "DaBiaoPrizePanel";
        case eOperateActivityType::QuDaoLeiChong:
            return "QuDaoLeiChongPanel";
        case eOperateActivityType::QuDaoCP:
            return "QuDaoChongPaiPanel";
        case eOperateActivityType::DrawCard:
            return "DrawCardPanel";
        case eOperateActivityType::GoldDraw:
            return kGoldDrawPage;
        case eOperateActivityType::FuDai:
            return "LuckyBag";
        default:
            return {};
    }
}

// Sends the request for the definitions first and the one for the progress right after it, without
// waiting for the first answer.
void HFOperateActivityMgr::ReqData(OperateActivityMgr& mgr) {
    const ProtoNetWorkMessage::c2gs_operate_activity_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_operate_activity_info);
    mgr.ReqOperate_activity_data();
}

// Replaces the whole list, so an activity missing from the message is gone afterwards. The old
// elements are overwritten or destroyed, so no pointer or reference into the list may be kept
// across this call.
void HFOperateActivityMgr::RecData(OperateActivityMgr& mgr,
                                   const ProtoNetWorkMessage::gs2c_operate_activity_info& msg) {
    auto& list = mgr.ActivityDefList();
    list.assign(msg.activitys().begin(), msg.activitys().end());
    mgr.AddUpdateActivitysTask();
    // DaiBiMall has no page here but is not counted as hidden. With one DanChong, one DaiBiMall
    // and one kind unknown to PageOf, the log says 3 activities, 1 without a page.
    std::size_t hidden = 0;
    for (const operate_activity& act : list)
        if (PageOf(act.activity_type()).empty() && !Is(act, eOperateActivityType::DaiBiMall))
            ++hidden;
    Log(std::to_string(list.size()) + " operate activities, " + std::to_string(hidden) + " without a page");
    RefreshButtons();
    RefreshSpecialLottery();
    // A visible window gets its tabs rebuilt at once; a hidden one is left alone, since it asks
    // for them again when it next shows.
    if (TimeLimitActivityWindow* window = ShownWindow().Get();
        window && window->sceneObject()->activeInHierarchy())
        OnWindowShow(*window);
}

void HFOperateActivityMgr::RecOperate_activity_data(
    OperateActivityMgr& mgr, const ProtoNetWorkMessage::gs2c_operate_activity_data& msg) {
    // The records go in first, because the buttons, dots and pages below are worked out from them.
    for (const auto& record : msg.activity_db())
        mgr.UpdateTagActivityData(record);
    UIEM::instance().OnEvent(UIEventEnum::DaiBi);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::ActivityMall);
    RefreshButtons();
    // Taken and cleared before the early return, so progress that arrives while the window is
    // hidden uses the flag up. Left set, it would move the page on at some later progress that has
    // nothing to do with the claim.
    const bool gainBack = std::exchange(GainAwardBack(), false);
    TimeLimitActivityWindow* window = ShownWindow().Get();
    if (!window || !window->sceneObject()->activeInHierarchy())
        return;
    if (const operate_activity* act = mgr.GetActivityById(window->selected()))
        RaiseFresh(operate_activity(*act));
    // Raised after the refresh, so the page has been told of the new progress before it is told to
    // move on.
    if (gainBack)
        UIEM::instance().OnEvent(UIEventEnum::QuDaoLeiChongGainAwardBack);
    RefreshTabDots(*window);
}

// Routes the answer by the activity's kind. DanChong and XunLong deal with the whole answer in
// their own manager and leave early. ShouChongTuanGou and GoldDraw see it whether granted or
// refused, and then go on to the shared part, which acts on granted claims only.
void HFOperateActivityMgr::RecTakeReward(OperateActivityMgr& mgr,
                                         const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg) {
    const operate_activity* found = mgr.GetActivityById(msg.activity_id());
    if (!found) {
        Log("reward reply for unknown activity " + std::to_string(msg.activity_id()));
        return;
    }
    // Copied so that act stays valid whatever the calls below do to the manager's list.
    const operate_activity act = *found;
    if (Is(act, eOperateActivityType::DanChong)) {
        DanChongMgr::instance().RecSingleReward(msg);
        return;
    }
    // The dragon hunt redraws from fresh hunt info, not from the activity progress.
    if (Is(act, eOperateActivityType::XunLong)) {
        XunLongMgr::instance().RecDargonReward(msg);
        return;
    }
    if (Is(act, eOperateActivityType::ShouChongTuanGou))
        FirstPayGroupBuyMgr::instance().RecTakeReward(msg);
    if (Is(act, eOperateActivityType::GoldDraw))
        GoldDrawClaimAnswered(msg);
    // A refusal ends here: no new progress is requested and GainAwardBack stays as it was.
    if (msg.ret_code() != 0) {
        Log("reward of activity " + std::to_string(msg.activity_id()) + " refused, code " +
            std::to_string(msg.ret_code()));
        return;
    }
    // The taken count comes with the next progress.
    mgr.ReqOperate_activity_data();
    if (Is(act, eOperateActivityType::DaiBiMall)) {
        // The event needs the prize's definition as well as its id, so it is looked up among the
        // activity's prizes. The first match raises the event once; without a match none is
        // raised.
        for (const auto& prize : act.prizes())
            if (prize.prize_id() == msg.prize_id()) {
                UIEM::instance().OnEvent(UIEventEnum::DuiHuan, msg.prize_id(), prize);
                break;
            }
    } else if (Is(act, eOperateActivityType::QuDaoLeiChong)) {
        GainAwardBack() = true;
    }
}

// Puts the shared state back to its start, so the next role inherits neither the tab nor a pending
// claim. The listener is removed by the key it was added with, which does not depend on the window
// still being there.
void HFOperateActivityMgr::OnDestroy() {
    SelectedTab() = 0;
    GainAwardBack() = false;
    UIEM::instance().RemoveEvent(UIEventEnum::GoldDrawEnbale, &ShownWindow(), nullptr);
    ShownWindow() = {};
}

// True at the first tab activity whose own dot is due. It is worked out afresh on each call, and
// activities without a tab do not count, whatever their managers hold.
bool HFOperateActivityMgr::CheckDotState() {
    for (const operate_activity& act : TabActivities())
        if (ActivityDot(act))
            return true;
    return false;
}

// Runs at each showing and again from RecData while the window is up, so each step must bear being
// repeated.
void HFOperateActivityMgr::OnWindowShow(TimeLimitActivityWindow& window) {
    ShownWindow() = Engine::Ref<TimeLimitActivityWindow>(&window);
    UIEventManager& ui = UIEM::instance();
    // Removed before it is added, so that repeated showings leave one listener and not one more
    // each time.
    ui.RemoveEvent(UIEventEnum::GoldDrawEnbale, &ShownWindow(), nullptr);
    ui.AddEvent(UIEventEnum::GoldDrawEnbale, &ShownWindow(), nullptr, [] { OnGoldDrawEnable(); });
    const std::vector<operate_activity> list = TabActivities();
    std::vector<TimeLimitActivityWindow::Tab> tabs;
    // With tabs 11, 12 and 13 and 12 chosen last, select becomes 12. If 12 has left the list,
    // select stays 0 and the fallback below opens 11.
    std::int32_t select = 0;
    for (const operate_activity& act : list) {
        tabs.push_back({act.activity_id(), act.name()});
        if (act.activity_id() == SelectedTab())
            select = act.activity_id();
    }
    window.SetTabs(tabs);
    // Has to follow SetTabs, because it walks the tabs the window holds.
    RefreshTabDots(window);
    if (select == 0 && !list.empty())
        select = list.front().activity_id();
    // Opening goes through the click path, so a fallback tab is also remembered as the chosen one.
    // With no tabs at all, the window is given an empty page name.
    if (select != 0)
        OnTabClick(window, select);
    else
        window.ShowPage({});
}

// An id the manager does not know changes nothing, not even the remembered tab.
void HFOperateActivityMgr::OnTabClick(TimeLimitActivityWindow& window, std::int32_t activityId) {
    const operate_activity* found = OperateActivityMgr::instance().GetActivityById(activityId);
    if (!found)
        return;
    const operate_activity act = *found;
    SelectedTab() = activityId;
    window.SelectTab(activityId);
    if (!window.ShowPage(PageOf(act.activity_type())))
        Log("the time-limited window has no page " + PageOf(act.activity_type()));
    // Comes last, so the page has been asked for before its event arrives. It is raised even when
    // the window has no such page, which is only logged.
    RaiseInit(act);
}

void HFOperateActivityMgr::OnCostRankList(const Engine::Module::Bytes& body) {
    auto message =
        DecodeBody<ProtoNetWorkMessage::gs2c_operate_activity_cost_rank_list>(kCostRankListId, body);
    if (!message)
        return;
    // The message is captured by value and reaches the ranking's manager on the main thread, not
    // on the worker that decoded it.
    ActionList::instance().Add([message] { QuDaoCPMgr::instance().RecQuDaoCPRankData(*message); });
}

void HFOperateActivityMgr::OnRebateReward(const Engine::Module::Bytes& body) {
    auto message = DecodeBody<ProtoNetWorkMessage::gs2c_rebate_reward>(kRebateRewardId, body);
    if (!message)
        return;
    // No page of this client asks for a rebate; the answer is only noted.
    const std::int32_t code = message->ret_code();
    // Only the code is captured, so the decoded message can go when this call ends.
    ActionList::instance().Add([code] { Log("rebate reward answered, code " + std::to_string(code)); });
}

}  // namespace HotFix
