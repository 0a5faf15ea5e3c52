/*
 * Shows the brave trial's in-map window: target, rewards, time left, and a ranking of up to three
 * rows plus the player's own. The panel loads the layout and raises SetUpBraveUI; the content,
 * BraveTrailsActivity, answers with SetUI, which fills the rewards, restarts the countdown and
 * refreshes the ranking. UpdateBraveTrailRanking redraws the ranking alone. One timer task lives
 * as long as the content and is stopped and woken as trials end and begin. Leaving the map goes
 * through a confirmation box.
 */
#include "instance/UIBraveTrailActivity.h"

#include <algorithm>

#include "core/Define.h"
#include "core/GameGlobalData.h"
#include "core/TimeTask.h"
#include "core/TimeTaskManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "instance/BraveTrailManager.h"
#include "instance/BraveTrialsActivityData.h"
#include "instance/Leave.h"
#include "instance/UIBraveTrailNPC.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIBraveTrailActivity> UIBraveTrailActivity::s_class =
    Engine::ClassInfo<UIBraveTrailActivity>("UIBraveTrailActivity");

const Engine::ClassInfo<BraveRankItem> BraveRankItem::s_class =
    Engine::ClassInfo<BraveRankItem>("BraveRankItem")
        .Field("m_rank", &BraveRankItem::m_rank)
        .Field("m_name", &BraveRankItem::m_name)
        .Field("m_score", &BraveRankItem::m_score);
ORRIN_BUILDS_ITSELF("BraveRankItem");

using Window = BraveTrailsActivity;
const Engine::ClassInfo<Window> Window::s_class = Engine::ClassInfo<Window>("BraveTrailsActivity")
                                                      .Field("m_target", &Window::m_target)
                                                      .Field("m_rewards", &Window::m_rewards)
                                                      .Field("my_rank", &Window::my_rank)
                                                      .Field("m_countdown", &Window::m_countdown)
                                                      .Field("m_rankingUI", &Window::m_rankingUI)
                                                      .Field("m_ranking", &Window::m_ranking)
                                                      .Field("m_grid", &Window::m_grid)
                                                      .Method("RequestRanking", &Window::RequestRanking)
                                                      .Method("CloseRanking", &Window::CloseRanking)
                                                      .Method("Leave", &Window::Leave);

namespace {

constexpr int kNo = 70002;
constexpr int kYes = 70001;
constexpr int kTrialTimeLeft = 30052;
constexpr int kTrialPlace = 742133;

using WidgetSet::SetText;

using WidgetSet::SetActive;

// Pads to two digits, so 7 becomes 07 and 12 stays 12.
std::string Two(std::int64_t v) {
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

}  // namespace

// --- the window ---

void UIBraveTrailActivity::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject*) {
        if (UIRootInstrance* root = UIRootInstrance::instance())
            root->JoinPanel(sceneObject(), eAnchorType::TopLeft, false);
        // The content subscribes in its OnCreate, so an event raised before the layout has loaded
        // would find no listener.
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::SetUpBraveUI);
    });
}

// Raises the event again so that a window shown a second time takes the current activity's data.
// While the layout is still loading, the callback in OnStart does this work instead.
void UIBraveTrailActivity::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::SetUpBraveUI);
}

// --- a ranking row ---

void BraveRankItem::Find() {
    // Only empty references are searched for, so a label bound by the layout wins over one found
    // by name. Show calls this too, which lets a row be written before its OnCreate has run.
    if (!m_rank)
        m_rank = Engine::Ref<Engine::UI::Label>(
            UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "rank"));
    if (!m_name)
        m_name = Engine::Ref<Engine::UI::Label>(
            UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "name"));
    if (!m_score)
        m_score = Engine::Ref<Engine::UI::Label>(
            UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "Label/score"));
}

// Zero stands for no value in both numbers: place 0 and damage 0 each show as two dashes, while
// the name is written in either case.
void BraveRankItem::Show(int rank, const std::string& name, int damage) {
    Find();
    SetText(m_rank, rank == 0 ? "--" : Format(GameHelpers::Language(kTrialPlace), rank));
    // Another player's name is shown as written, never as mark-up.
    SetText(m_name, Engine::UI::EscapeMarkup(name));
    SetText(m_score, damage == 0 ? "--" : std::to_string(damage));
}

void BraveRankItem::SetInfo(int rank, const ProtoNetWorkMessage::brave_damage& info) {
    Show(rank, info.player_name(), info.damage());
}

// The name comes from the player's own data because a player without damage has no brave_damage
// entry to read it from.
void BraveRankItem::SetMyInfo(int rank, int damage) {
    Show(rank, GameGlobalData::instance().playerData().m_info.m_name, damage);
}

// --- the content ---

void BraveTrailsActivity::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::SetUpBraveUI, this, &Window::SetUI);
    ui.AddEvent(UIEventEnum::UpdateBraveTrailRanking, this, &Window::UpdateRanking);
    // Hidden until UpdateRanking has entries to show.
    SetActive(m_rankingUI, false);
    Engine::Ref<Window> self(this);
    countdownTimetask = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (Window* window = self.Get())
                window->updateCntDown();
        },
        0, 1, {});
    // countdown is still 0 until SetUI has run. A tick before that takes it to -1 and stops the
    // task, and SetUI wakes it again once a trial has time left.
    countdownTimetask->Work();
}

void BraveTrailsActivity::OnDestroy() {
    if (countdownTimetask) {
        // Stopped before it is removed, so the task is halted even when its manager no longer
        // exists.
        countdownTimetask->Stop();
        if (TimeTaskManager::HasInstance())
            TimeTaskManager::instance().RemoveTask(countdownTimetask);
    }
    if (UIEM::HasInstance()) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::SetUpBraveUI, this, &Window::SetUI);
        ui.RemoveEvent(UIEventEnum::UpdateBraveTrailRanking, this, &Window::UpdateRanking);
    }
}

void BraveTrailsActivity::SetUI() {
    // Without an activity the method returns at once, and the window keeps what it showed before.
    const BraveTrialsActivityData* activity = BraveTrailNpc::Activity();
    if (!activity)
        return;
    BraveTrailCells::Fill(m_rewards, activity->props(), m_grid.Get());
    // The reward cells keep a grid of their own beside the ranking rows': a second prize would lie on the
    // first.
    if (Prop* first = m_rewards.empty() ? nullptr : m_rewards.front().Get())
        if (Engine::Transform* cells = first->sceneObject()->transform()->parent())
            if (auto* g = cells->sceneObject()->GetComponent<Engine::UI::Grid>())
                g->Reposition();
    SetText(m_target, activity->name());
    // Measured against the server's time, so a wrong device clock does not shift it. An end at
    // 5000 with the server at 1325 leaves 3675 seconds.
    countdown = static_cast<std::int64_t>(activity->endTime()) - GameHelpers::serverTime();
    showCountdown(countdown);
    // Each trial counts down from its own end: a timer stopped by the last trial runs again.
    if (countdownTimetask && countdown > 0)
        countdownTimetask->Work();
    UpdateRanking();
}

// Minutes are padded only behind an hour: 3675 gives 1:01:15, 75 gives 1:15 and 59 gives 0:59.
// Hours are not split into days, so 90000 seconds read 25:00:00.
std::string BraveTrailsActivity::CountdownText(std::int64_t lefttime) {
    const std::int64_t hours = lefttime / 3600;
    const std::int64_t rest = lefttime % 3600;
    const std::int64_t minutes = rest / 60;
    const std::int64_t seconds = rest % 60;
    if (hours != 0)
        return std::to_string(hours) + ":" + Two(minutes) + ":" + Two(seconds);
    return std::to_string(minutes) + ":" + Two(seconds);
}

void BraveTrailsActivity::showCountdown(std::int64_t lefttime) {
    // The time left with its word, as the player reads it.
    SetText(m_countdown, GameHelpers::Language(kTrialTimeLeft) + CountdownText(lefttime));
}

void BraveTrailsActivity::updateCntDown() {
    --countdown;
    // The task is stopped but kept, because SetUI needs it for the next trial.
    if (countdown <= 0) {
        if (countdownTimetask)
            countdownTimetask->Stop();
        return;
    }
    showCountdown(countdown);
}

void BraveTrailsActivity::UpdateRanking() {
    const BraveTrailManager& manager = BraveTrailManager::instance();
    // All rows are hidden first; otherwise a list shorter than the last one would leave old
    // players standing.
    for (const auto& row : m_ranking)
        if (BraveRankItem* item = row.Get())
            item->sceneObject()->set_active(false);
    const auto& ordered = manager.OrderedList();
    if (!ordered.empty()) {
        // With five entries showNum is 3, and with two it is 2. The loop is also bound by the
        // number of rows in the layout.
        showNum = static_cast<std::int32_t>(std::min<std::size_t>(ordered.size(), 3));
        for (std::size_t i = 0; i < m_ranking.size() && static_cast<std::int32_t>(i) < showNum; ++i)
            if (BraveRankItem* item = m_ranking[i].Get()) {
                // The place is simply the index plus one, so OrderedList has to deliver the best
                // entry first.
                item->SetInfo(static_cast<int>(i + 1), *ordered[i]);
                item->sceneObject()->set_active(true);
            }
    }
    // Comes after the rows were switched on or off, so the layout is made from their final state;
    // an empty list gets it too.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    if (ordered.empty())
        return;
    const std::int32_t place = BraveTrailManager::instance().GetMyRanking();
    const std::int64_t self = GameGlobalData::instance().playerData().m_info.m_ID;
    // Both the pointer to the map's value and the stored entry can be null. A player who is not in
    // the ranking gets damage 0, which the row shows as dashes.
    const auto* mine = manager.Ranking().Find(self);
    if (BraveRankItem* own = my_rank.Get())
        own->SetMyInfo(place, mine && *mine ? (*mine)->damage() : 0);
    // Any refresh with entries shows the ranking, also after CloseRanking has hidden it. An empty
    // list returns earlier and leaves its visibility alone.
    SetActive(m_rankingUI, true);
}

// Sends an empty request and changes nothing on screen; the ranking appears when UpdateRanking
// next runs with entries.
void BraveTrailsActivity::RequestRanking() {
    const ProtoNetWorkMessage::c2gs_brave_damage_infos request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_brave_damage_infos);
}

void BraveTrailsActivity::CloseRanking() {
    SetActive(m_rankingUI, false);
}

void BraveTrailsActivity::Leave() {
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // Neither callback captures this window, so one static copy serves all openings and stays
    // valid if the window is destroyed while the box is open.
    static const std::function<void()> no = [] { UIManager::instance().CloseUI<UICommonHint>(); };
    // Box and window are closed before the leave request goes out. The leading colons on ::Leave
    // are needed because the plain name would mean this method.
    static const std::function<void()> yes = [] {
        UIManager& windows = UIManager::instance();
        windows.CloseUI<UICommonHint>();
        windows.CloseUI<UIBraveTrailActivity>();
        ::Leave::SendLeave();
    };
    hint->SetHint(static_cast<HintType>(static_cast<int>(HintType::Text) | static_cast<int>(HintType::Both)),
                  GameHelpers::Language(Define::ID_Activity_BraveTrialsExit), GameHelpers::Language(kNo), no,
                  GameHelpers::Language(kYes), yes);
}
