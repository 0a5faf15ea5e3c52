/*
 * Drives the trial panel from two UI events and a per-frame update. Both events end in
 * BraveTrialsUpdate, which remembers the activity weakly and redraws the reward, while OnUpdate
 * recomputes the countdown from server time. Once the activity is dropped, both paths return early
 * and leave the widgets as they were.
 */
#include "instance/BraveTrials.h"

#include "core/Define.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "instance/BraveTrialsActivityData.h"
#include "items/model/Prop.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<BraveTrials> BraveTrials::s_class =
    Engine::ClassInfo<BraveTrials>("BraveTrials")
        .Base<TargetBase>()
        .Field("m_title", &BraveTrials::m_title)
        .Field("m_prop", &BraveTrials::m_prop)
        .Field("m_countdown", &BraveTrials::m_countdown);

namespace {

constexpr int kTimeLeft = 400035;

// Turns the two characters "/n" in a text into a real line break. The search resumes one past the
// match because the replacement is one character long.
std::string Lines(std::string text) {
    for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

// Negative time is held at zero: 125 gives 2 and 5, while -3 gives 0 and 0.
std::string BraveTrials::TimeLeftText(int left) {
    const int s = left < 1 ? 0 : left;
    return Format(Lines(GameHelpers::Language(kTimeLeft)), s / 60, s % 60);
}

void BraveTrials::TargetStart() {
    TargetBase::TargetStart();
    // The flag keeps a repeated start from subscribing twice, and tells OnDestroy whether there is
    // anything to remove.
    if (!m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.AddEvent(UIEventEnum::BraveTrialsOpen, this, &BraveTrials::BraveTrialsUpdate);
        ui.AddEvent(UIEventEnum::BraveTrialsUpdate, this, &BraveTrials::BraveTrialsUpdate);
        m_subscribed = true;
    }
    if (Engine::UI::Label* title = m_title.Get())
        title->set_text(GameHelpers::Language(Define::ID_Activity_BraveTrialsTitle));
}

// The HasInstance test skips the removal when the event manager is already gone.
void BraveTrials::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::BraveTrialsOpen, this, &BraveTrials::BraveTrialsUpdate);
    ui.RemoveEvent(UIEventEnum::BraveTrialsUpdate, this, &BraveTrials::BraveTrialsUpdate);
}

// shared_from_this needs an activity already owned by a shared_ptr. A null argument forgets the
// current one.
void BraveTrials::BraveTrialsUpdate(BraveTrialsActivityData* data) {
    if (data)
        m_data = std::static_pointer_cast<BraveTrialsActivityData>(data->shared_from_this());
    else
        m_data.reset();
    UpdateInfo();
}

void BraveTrials::UpdateInfo() {
    const auto data = m_data.lock();
    if (!data || data->props().empty())
        return;
    // The count goes on a copy: the activity's reward list is the table's, shown by every window.
    PropData first = data->props().front();
    first.UpdateNumber(data->number());
    if (Prop* prop = m_prop.Get())
        prop->Set(first);
}

void BraveTrials::OnUpdate() {
    const auto data = m_data.lock();
    if (!data)
        return;
    // With an end time of 1000 and a server time of 940, 60 seconds remain, shown as 1 and 0.
    const int left = data->endTime() - static_cast<int>(GameHelpers::serverTime());
    if (Engine::UI::Label* label = m_countdown.Get())
        label->set_text(TimeLeftText(left));
}
