/*
 * Fills the tower floor's panel from the shared CurrentPurgatoryData and keeps it current. Open
 * lays out the target rows and reward cells and fixes the deadline; afterwards progress events
 * rewrite single counts and OnUpdate redraws the time left. Rows and targets are matched by index,
 * so row k shows the target stored under key k. Progress events do nothing until Open has set the
 * data pointer.
 */
#include "instance/Purgatory.h"

#include <cmath>

#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "instance/CurrentPurgatoryData.h"
#include "items/model/Prop.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"

// The registered names bind the fields from outside the code, and endTime (the label) differs from
// endtime (the deadline) only in case.
const Engine::ClassInfo<Purgatory> Purgatory::s_class =
    Engine::ClassInfo<Purgatory>("Purgatory")
        .Base<TargetBase>()
        .Field("m_monsterName", &Purgatory::m_monsterName)
        .Field("m_monsterNumber", &Purgatory::m_monsterNumber)
        .Field("m_grid", &Purgatory::m_grid)
        .Field("m_prop", &Purgatory::m_prop)
        .Field("m_unComplete", &Purgatory::m_unComplete)
        .Field("m_complete", &Purgatory::m_complete)
        .Field("endTime", &Purgatory::endTime);

namespace {

constexpr int kTargetName = 400019;
constexpr int kCount = 70127;
constexpr int kTimeLeft = 30052;
constexpr int kMinutes = 30053;
constexpr int kSeconds = 303503002;

}  // namespace

std::string Purgatory::TimeLeftText(int seconds) {
    // Negative input is shown as zero. For example, 125 gives 2 for the minutes part and 5 for the
    // seconds part.
    const int s = std::max(0, seconds);
    return GameHelpers::Language(kTimeLeft) + Format(GameHelpers::Language(kMinutes), s / 60) +
           Format(GameHelpers::Language(kSeconds), s % 60);
}

void Purgatory::TargetStart() {
    TargetBase::TargetStart();
    // The flag keeps a repeated start from subscribing twice, and OnDestroy uses it to remove only
    // what was added.
    if (!m_subscribed)
        UIEM::instance().AddEvent(UIEventEnum::PurgatoryProgressUpdate, this,
                                  &Purgatory::PurgatoryProgressUpdate);
    m_subscribed = true;
}

void Purgatory::OnDestroy() {
    // The event manager may already be gone at shutdown, so it is checked before use.
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::PurgatoryProgressUpdate, this,
                                     &Purgatory::PurgatoryProgressUpdate);
}

void Purgatory::ShowCount(std::size_t k, const TargetMonster& target) {
    Engine::UI::Label* label = m_monsterNumber[k].Get();
    if (!label)
        return;
    label->set_text(Format(GameHelpers::Language(kCount), target.currentNumber(), target.targetNumber()));
    // Reaching the target number exactly counts as complete: 4 of 5 uses m_unComplete, 5 of 5 and
    // beyond use m_complete.
    label->set_color(target.currentNumber() < target.targetNumber() ? m_unComplete : m_complete);
}

void Purgatory::Open() {
    TargetBase::Open();
    m_data = &CurrentPurgatoryData::instance();
    // The data's endtime is taken as seconds left from this moment and becomes a point on the
    // real-time clock. With 90 left at clock 1000, the deadline is 1090.
    endtime = m_data->endtime + Engine::Time::realTimeAsDouble();
    // Both lists are indexed with the same k, so unequal lengths skip all target rows; rewards are
    // still filled in.
    if (m_monsterName.size() == m_monsterNumber.size()) {
        const auto& targets = m_data->monster();
        for (std::size_t k = 0; k < m_monsterName.size(); ++k) {
            Engine::UI::Label* name = m_monsterName[k].Get();
            Engine::UI::Label* count = m_monsterNumber[k].Get();
            const TargetMonster* target = nullptr;
            if (targets)
                if (const auto it = targets->find(static_cast<std::int32_t>(k)); it != targets->end())
                    target = &it->second;
            const bool has = target != nullptr;
            // Rows without a target are hidden rather than skipped, since an earlier floor may
            // have left them visible with old text.
            if (name)
                name->sceneObject()->set_active(has);
            if (count)
                count->sceneObject()->set_active(has);
            if (!has)
                continue;
            if (name)
                name->set_text(Format(GameHelpers::Language(kTargetName), target->name()));
            if (name && count) {
                // The name's width is read after its text is set, so the count sits directly
                // behind the current name. Moving this above set_text would use the old width.
                const Engine::Vector3 at = name->transform()->localPosition();
                count->transform()->set_localPosition({at.x + name->localSize().x, at.y, at.z});
            }
            ShowCount(k, *target);
        }
    }
    const auto& props = m_data->prop();
    for (std::size_t i = 0; i < m_prop.size(); ++i) {
        Prop* cell = m_prop[i].Get();
        if (!cell)
            continue;
        // Cells beyond the reward list are reset, so they keep no reward from an earlier Open.
        // Rewards beyond the number of cells are not shown.
        if (i < props.size())
            cell->Set(props[i]);
        else
            cell->Reset();
    }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void Purgatory::PurgatoryProgressUpdate(int index) {
    // The index comes from the event, so it is checked for sign and range before it selects a
    // label. The sign test must precede the cast, which would turn -1 into a huge value.
    if (!m_data || m_monsterName.size() != m_monsterNumber.size() || index < 0 ||
        static_cast<std::size_t>(index) >= m_monsterNumber.size())
        return;
    const auto& targets = m_data->monster();
    if (!targets)
        return;
    const auto it = targets->find(index);
    if (it != targets->end())
        ShowCount(static_cast<std::size_t>(index), it->second);
}

void Purgatory::OnUpdate() {
    const double r = endtime - Engine::Time::realTimeAsDouble();
    // Past the deadline the label is left alone and keeps its last text.
    if (r <= 0)
        return;
    // Rounded down to whole seconds, so 90.7 left reads as 1 minute 30 and the last fraction of a
    // second reads as zero.
    if (Engine::UI::Label* label = endTime.Get())
        label->set_text(TimeLeftText(static_cast<int>(std::floor(r))));
}
