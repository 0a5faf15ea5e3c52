/*
 * Fills the panel of a prize-list activity from its RewardUsualActivityDataBase and keeps the
 * countdown text ticking. Init() is the main path: it binds m_data, sets the labels, starts or
 * stops the timer task and ends in Refresh(), which hands the prizes to the rows by position.
 * Opening and closing run Init() again with the same data, so it has to stand being repeated. With
 * m_data null, Refresh() and PrizeRefresh() do nothing. The timer task reads showDay from the
 * panel, and it is removed when a counted activity closes or the panel is destroyed.
 */
#include "activity/hub/RewardUsualActivityPanel.h"

#include "activity/hub/ActivityManager.h"
#include "activity/hub/ActivityPanelParts.h"
#include "activity/hub/RewardActivityTypes.h"
#include "config/TableHelper.h"
#include "config/tables/Activities.h"
#include "core/TimeTaskManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<RewardUsualActivityPanel> RewardUsualActivityPanel::s_class =
    Engine::ClassInfo<RewardUsualActivityPanel>("RewardUsualActivityPanel").Base<ActivityPanelBase>();

void RewardUsualActivityPanel::OnCreate() {
    ActivityPanelParts::CollectRows(
        ActivityPanelParts::FindPanelParts(this, {.notOpen = &m_noOpent,
                                                  .countdown = &m_countdownObj,
                                                  .countdownTitle = &m_countdownTitle,
                                                  .countdownTime = &m_countdownContent,
                                                  .prizeView = &m_ScrollView,
                                                  .grid = &m_grid}),
        m_prizes);
    m_controlText = ActivityPanelParts::Part<Engine::UI::Label>(this, "ControlText");
    m_controlContent = ActivityPanelParts::Part<Engine::UI::Label>(this, "Control");
}

// These two texts are set once here because Init() switches the labels on and off but leaves their
// words alone.
void RewardUsualActivityPanel::OnStart() {
    ActivityPanelBase::OnStart();
    UICommonMethod::SetLabel(m_noOpent.Get(), GameHelpers::Language(900201));
    UICommonMethod::SetLabel(m_countdownTitle.Get(), GameHelpers::Language(1011508));
}

void RewardUsualActivityPanel::OnDestroy() {
    // HasInstance() is asked first so that a teardown in which the manager is already gone does
    // not reach for it through instance().
    if (countDownTimer && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(countDownTimer);
    countDownTimer.reset();
}

// 0 means that no data is bound: before Init(), or after an Init() with data of another type.
std::int32_t RewardUsualActivityPanel::activityId() const {
    return m_data ? m_data->m_id : 0;
}

std::string RewardUsualActivityPanel::countdownStr(std::int32_t needDay) {
    const DateTime now = GameHelpers::DTServerTime();
    // The whole days are counted from today's midnight, so the time already spent today is taken
    // off. With needDay 2 at 18:30:00 this is 172800 - 66600 = 106200 seconds, shown as 1 day, 5
    // hours, 30 minutes, 0 seconds. The cast comes before the multiplication so that a large
    // needDay does not overflow 32 bits.
    const std::int64_t seconds =
        static_cast<std::int64_t>(needDay) * 86400 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
    // needDay 0 gives a negative value at any time after midnight, and the text is then empty.
    if (seconds < 0)
        return std::string();
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds % 86400 / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t secs = seconds % 60;
    if (days != 0)
        return Format(GameHelpers::Language(730005), days, hours, minutes, secs);
    return Format(GameHelpers::Language(730006), hours, minutes, secs);
}

void RewardUsualActivityPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    // The cast gives null for data of another type, which also drops the earlier binding. The
    // later methods test m_data for this reason.
    m_data = dynamic_cast<RewardUsualActivityDataBase*>(data);
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_activityTimeContent.Get(), m_data->activityTime());
    // All three start hidden because Init() may run on a panel that showed another state before;
    // the branches further down only switch labels on.
    UICommonMethod::SetActive(m_countdownTitle.Get(), false);
    UICommonMethod::SetActive(m_countdownContent.Get(), false);
    UICommonMethod::SetActive(m_noOpent.Get(), false);
    // Only these two ids use the repeating period, the timer task and the texts for open and
    // closed.
    const bool counted = m_data->m_id == 15 || m_data->m_id == 16;
    if (counted) {
        // Whole days of 86400 seconds since openServerTime; the rest of the division is dropped.
        const std::int64_t days =
            (GameHelpers::serverTime() - ActivityManager::instance().openServerTime) / 86400;
        // The period is read from the activity row's m_args. A missing row or a text that does not
        // parse gives 0, which turns the day count off. Otherwise showDay is the number of days to
        // the end of the running period: with period 7 and 10 days passed, 10 % 7 = 3 and showDay
        // is 4. On day 14 a new period starts and it is 7 again.
        std::int32_t period = 0;
        if (const ActivityDef* row = m_data->activityDef();
            !row || !TableHelper::TryParseInt32(row->m_args.view(), period))
            period = 0;
        // A period of 0 would divide by zero.
        showDay = period > 0 ? static_cast<std::int32_t>(period - days % period) : 0;
        UICommonMethod::SetLabel(m_activityExplainContent.Get(), Format(m_data->content()));
        auto& timers = TimeTaskManager::instance();
        // The test for an existing timer keeps a repeated Init() from adding a second task. States
        // other than Open and Close leave the timer as it is.
        if (!countDownTimer && m_data->state == eActivityStateType::Open) {
            countDownTimer = timers.AddTask(
                [ref = Engine::Ref<RewardUsualActivityPanel>(this)](const std::any&) {
                    // The panel is looked up through the Ref at each tick and skipped if it is
                    // gone. showDay is read here and not captured, so a later Init() changes the
                    // running countdown without a new task.
                    if (RewardUsualActivityPanel* panel = ref.Get())
                        UICommonMethod::SetLabel(panel->m_countdownContent.Get(),
                                                 countdownStr(panel->showDay));
                },
                0, 1, std::any());
        } else if (countDownTimer && m_data->state == eActivityStateType::Close) {
            timers.RemoveTask(countDownTimer);
            // Clearing the pointer lets a later Init() in the Open state start a task again.
            countDownTimer.reset();
        }
    } else {
        UICommonMethod::SetLabel(m_activityExplainContent.Get(), m_data->content());
    }
    UICommonMethod::SetActive(m_countdownObj.Get(), m_data->isHaveCountdown());
    // A counted activity shows m_noOpent when closed, and the countdown title and time when open.
    // In other states, and for other ids, the three labels stay hidden as set above.
    if (m_data->state == eActivityStateType::Close) {
        if (counted)
            UICommonMethod::SetActive(m_noOpent.Get(), true);
    } else if (m_data->state == eActivityStateType::Open && counted) {
        UICommonMethod::SetActive(m_countdownTitle.Get(), true);
        UICommonMethod::SetActive(m_countdownContent.Get(), true);
    }
    if (m_data->tips()) {
        UICommonMethod::SetLabel(m_controlText.Get(), GameHelpers::Language(80021));
        std::int32_t value = 0;
        bool shown = true;
        bool reset = false;
        // The type decides which data class the static_cast names, so a type must match the class
        // of its object; nothing checks it at run time. A type not listed here leaves
        // m_controlContent as it was.
        switch (m_data->type) {
            case eActivityType::TotalPaycheck:
                value = static_cast<TotalPaycheckActivityData*>(m_data)->totalPaycheckNum();
                // For this type and TotalExpend a total of 0 also triggers the reset below; the
                // two period types just show their number.
                reset = value == 0;
                break;
            case eActivityType::TotalExpend:
                value = static_cast<TotalExpendActivityData*>(m_data)->totalExpendNum();
                reset = value == 0;
                break;
            case eActivityType::PeriodTotalPay:
                value = static_cast<ActivityPaycheckData*>(m_data)->totalPaycheckNum();
                break;
            case eActivityType::PeriodSpend:
                value = static_cast<ActivityExpendData*>(m_data)->totalExpendNum();
                break;
            default:
                shown = false;
                break;
        }
        // This runs before the Refresh() at the end, so the rows are filled from the renewed
        // reward data. The reminder flag is cleared before the event goes out, so listeners that
        // read it find the new value.
        if (reset) {
            m_data->FreshRewardData();
            m_data->RefreshStateChange();
            m_data->reminder = false;
            UIEM::instance().OnEvent(UIEventEnum::OpenServerAllActivityReminder);
        }
        if (shown)
            UICommonMethod::SetLabel(m_controlContent.Get(), Format(m_data->details(), value));
    }
    Refresh();
    // Refresh() resets the scroll view before it repositions the grid; this second reset comes
    // after the grid has been told to lay out.
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->ResetPosition();
}

// Keeps the order of m_data->prize(), on which the pairing of prize and row by index rests. The
// pointers do not own the prizes and must not be kept beyond the call that asked for them. Without
// data the list is empty.
std::vector<PrizeData*> RewardUsualActivityPanel::ShownPrizes() const {
    std::vector<PrizeData*> list;
    if (m_data)
        for (const auto& prize : m_data->prize())
            list.push_back(prize.get());
    return list;
}

void RewardUsualActivityPanel::Refresh() {
    if (!m_data)
        return;
    const std::vector<PrizeData*> prizes = ShownPrizes();
    GameHelpers::Constitute(m_prizes, static_cast<int>(prizes.size()), false);
    // There can be more rows than prizes: with 3 prizes and 5 rows, rows 0 to 2 are filled and
    // rows 3 and 4 are released through UnInit().
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (ActivityPrizeItem* row = m_prizes[i].Get()) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i]);
            else
                row->UnInit();
        }
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

// There is no early exit, so every row that carries this prizeIndex is told of the failure.
void RewardUsualActivityPanel::ReceivePrizeFail(std::int32_t prizeIndex) {
    for (const auto& ref : m_prizes)
        if (ActivityPrizeItem* row = ref.Get(); row && row->prizeIndex() == prizeIndex)
            row->ReceivePrizeFail();
}

// The row is found by its prizeIndex, but its data is taken by position, which holds because
// Refresh() put prize i into row i. The search ends at the first match. A hidden panel is skipped;
// Open() runs Init(), which fills the rows again.
void RewardUsualActivityPanel::PrizeRefresh(std::int32_t prizeIndex) {
    if (!m_data || !sceneObject()->activeInHierarchy())
        return;
    const std::vector<PrizeData*> prizes = ShownPrizes();
    for (std::size_t i = 0; i < m_prizes.size(); ++i)
        if (ActivityPrizeItem* row = m_prizes[i].Get(); row && row->prizeIndex() == prizeIndex) {
            if (i < prizes.size())
                row->Init(m_data, prizes[i]);
            return;
        }
}
