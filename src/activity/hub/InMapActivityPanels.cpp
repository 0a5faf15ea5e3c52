/*
 * Drives three info panels that run inside an activity's map and share one pattern. TargetStart
 * subscribes to UI events once, the event handler stores a raw pointer to the activity's data and
 * redraws the labels and items, and OnUpdate rewrites the countdown from that same pointer. Until
 * an event has delivered data the pointer is null, and both the redraw and the countdown do
 * nothing. OnDestroy takes back the subscriptions, so the event manager keeps no handler for a
 * destroyed panel.
 */
#include "activity/hub/InMapActivityPanels.h"

#include "activity/hub/ActivityText.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/Feast.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<KungFu> KungFu::s_class = Engine::ClassInfo<KungFu>("KungFu")
                                                      .Base<TargetBase>()
                                                      .Field("m_score", &KungFu::m_score)
                                                      .Field("m_killNumber", &KungFu::m_killNumber)
                                                      .Field("m_ranking", &KungFu::m_ranking)
                                                      .Field("m_rewardTips", &KungFu::m_rewardTips)
                                                      .Field("m_grid", &KungFu::m_grid)
                                                      .Field("m_prop", &KungFu::m_prop)
                                                      .Field("m_countdown", &KungFu::m_countdown);
const Engine::ClassInfo<ExorciseDemons> ExorciseDemons::s_class =
    Engine::ClassInfo<ExorciseDemons>("ExorciseDemons")
        .Base<TargetBase>()
        .Field("m_title", &ExorciseDemons::m_title)
        .Field("m_prop", &ExorciseDemons::m_prop)
        .Field("m_countdown", &ExorciseDemons::m_countdown);
const Engine::ClassInfo<FamTreasure> FamTreasure::s_class =
    Engine::ClassInfo<FamTreasure>("FamTreasure")
        .Base<TargetBase>()
        .Field("m_title", &FamTreasure::m_title)
        .Field("m_grid", &FamTreasure::m_grid)
        .Field("m_prop", &FamTreasure::m_prop)
        .Field("m_countdown", &FamTreasure::m_countdown);

namespace {

// Seconds to the activity's end by the server clock; it stops at 0.
std::int64_t LeftOf(const DailyActivityDataBase& data) {
    // With an end at 1000 and a server time of 940 this gives 60. At 1000 or later it gives 0, so
    // the countdown texts never see a negative number.
    const std::int64_t left = data.m_endTime - GameHelpers::serverTime();
    return left < 1 ? 0 : left;
}

}  // namespace

// --- contest field ---

void KungFu::TargetStart() {
    TargetBase::TargetStart();
    // The flag keeps a repeated TargetStart from adding the handler again. OnDestroy also reads
    // it, so a panel that never started removes nothing.
    if (!m_subscribed) {
        m_subscribed = true;
        UIEM::instance().AddEvent(UIEventEnum::KungFuOpen, this, &KungFu::KungFuOpen);
    }
}

void KungFu::OnDestroy() {
    // The event manager may already be gone at shutdown, so it is asked for before it is used.
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::KungFuOpen, this, &KungFu::KungFuOpen);
}

void KungFu::KungFuOpen(KungFuActivityData* data) {
    // The panel does not own the activity. A null here stops the countdown and leaves the labels
    // with their last values.
    m_data = data;
    UpdateInfo();
}

void KungFu::UpdateInfo() {
    if (!m_data)
        return;
    UICommonMethod::SetLabel(m_score.Get(), std::to_string(m_data->m_score));
    UICommonMethod::SetLabel(m_killNumber.Get(), std::to_string(m_data->m_killNumber));
    // Emptied on every refresh, so a tip set for activity 22 does not stay when another activity's
    // data arrives.
    UICommonMethod::SetLabel(m_rewardTips.Get(), std::string());
    // A ranking of 0 or less means there is no place to print, so a text stands in for it; 1 and
    // above are printed as numbers.
    UICommonMethod::SetLabel(m_ranking.Get(), m_data->m_ranking < 1 ? GameHelpers::Language(1010994)
                                                                    : std::to_string(m_data->m_ranking));
    if (m_data->id() == 22)
        UICommonMethod::SetLabel(m_rewardTips.Get(), GameHelpers::Language(8807029));
}

void KungFu::OnUpdate() {
    if (m_data)
        UICommonMethod::SetLabel(m_countdown.Get(), MinuteSecondText(LeftOf(*m_data)));
}

// --- exorcism ---

void ExorciseDemons::TargetStart() {
    TargetBase::TargetStart();
    if (!m_subscribed) {
        m_subscribed = true;
        auto& ui = UIEM::instance();
        // Opening and later changes share one handler, because both deliver the whole activity and
        // call for the same redraw.
        ui.AddEvent(UIEventEnum::ExorciseDemonsOpen, this, &ExorciseDemons::ExorciseDemonsUpdate);
        ui.AddEvent(UIEventEnum::ExorciseDemonsUpdate, this, &ExorciseDemons::ExorciseDemonsUpdate);
    }
    UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(901401));
}

void ExorciseDemons::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::ExorciseDemonsOpen, this, &ExorciseDemons::ExorciseDemonsUpdate);
    ui.RemoveEvent(UIEventEnum::ExorciseDemonsUpdate, this, &ExorciseDemons::ExorciseDemonsUpdate);
}

void ExorciseDemons::ExorciseDemonsUpdate(ExorciseDemonsActivityData* data) {
    m_data = data;
    UpdateInfo();
}

void ExorciseDemons::UpdateInfo() {
    // The emptiness check has to come before front(), which is undefined on an empty list.
    if (!m_data || m_data->m_props.empty())
        return;
    PropData& first = m_data->m_props.front();
    // The reference makes the new count land in the activity's own reward entry, and the item
    // widget is then set from that entry.
    first.UpdateNumber(m_data->number());
    if (Prop* prop = m_prop.Get())
        prop->Set(first);
}

void ExorciseDemons::OnUpdate() {
    if (m_data)
        UICommonMethod::SetLabel(m_countdown.Get(), MinuteSecondText(LeftOf(*m_data)));
}

// --- family treasure ---

void FamTreasure::TargetStart() {
    TargetBase::TargetStart();
    if (!m_subscribed) {
        m_subscribed = true;
        auto& ui = UIEM::instance();
        ui.AddEvent(UIEventEnum::ActivityAwardOpen, this, &FamTreasure::FamTreasureUpdate);
        ui.AddEvent(UIEventEnum::ActivityAwardUpdate, this, &FamTreasure::FamTreasureUpdate);
    }
    UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(901450));
}

void FamTreasure::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::ActivityAwardOpen, this, &FamTreasure::FamTreasureUpdate);
    ui.RemoveEvent(UIEventEnum::ActivityAwardUpdate, this, &FamTreasure::FamTreasureUpdate);
}

// An activity of another type fails the cast and leaves m_data null, so the redraw and the
// countdown stop until a matching one arrives.
void FamTreasure::FamTreasureUpdate(DailyActivityDataBase* data) {
    // The corner's lottery dot raises the event with no activity: a refresh of what is shown.
    if (data)
        m_data = dynamic_cast<FamTreasureActivityData*>(data);
    UpdateInfo();
}

void FamTreasure::UpdateInfo() {
    if (!m_data)
        return;
    const std::vector<PropData>& rewards = m_data->props();
    // The number of item widgets is fixed by the panel. With 5 widgets and 3 rewards, the first
    // three are set and the last two reset; rewards beyond the last widget are not shown.
    for (std::size_t k = 0; k < m_prop.size(); ++k)
        if (Prop* prop = m_prop[k].Get()) {
            if (k < rewards.size())
                prop->Set(rewards[k]);
            else
                prop->Reset();
        }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void FamTreasure::OnUpdate() {
    if (!m_data)
        return;
    // Minutes and seconds are filled into one text: 125 seconds left gives 2 and 5. Minutes are
    // not wrapped into hours, so 3700 seconds gives 61 and 40.
    const std::int64_t left = LeftOf(*m_data);
    UICommonMethod::SetLabel(m_countdown.Get(),
                             Format(LineBreaks(GameHelpers::Language(400035)), left / 60, left % 60));
}
