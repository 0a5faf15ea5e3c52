/*
 * Runs the objective panel of a transmigration copy on one repeating timer task. Enabling the
 * panel starts a 10 second countdown; when that runs out, UpdateCountdown sends the start request
 * and reuses leftTime for the challenge's own limit, with startflg telling the two phases apart.
 * Ticks also redraw the guarded monster's health, while the round label is drawn at the start and
 * on its event. Stop ends the task and clears TransManager; the stop event and destruction both
 * lead to it.
 */
#include "instance/Transmigration.h"

#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "core/TimeTaskManager.h"
#include "growth/character/ShouWeiWuShengMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "instance/TransManager.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/FocusManager.h"
#include "world/units/MonsterBase.h"
#include "world/units/MonsterManager.h"

const Engine::ClassInfo<Transmigration> Transmigration::s_class =
    Engine::ClassInfo<Transmigration>("Transmigration")
        .Base<TargetBase>()
        .Field("m_roundLabel", &Transmigration::m_roundLabel)
        .Field("m_leftTimeLabel", &Transmigration::m_leftTimeLabel)
        .Field("processSlider", &Transmigration::processSlider)
        .Field("processLabel", &Transmigration::processLabel);

namespace {

constexpr int kRound = 303503001;
constexpr int kSecondsText = 303503002;
constexpr int kStartsIn = 304505035;
constexpr int kTimeLeft = 30052;

using WidgetSet::SetText;

}  // namespace

void Transmigration::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::Transmigrate_Refresh_MissionUI, this, &Transmigration::ProgressUpdate);
    ui.AddEvent(UIEventEnum::Transmigrate_Stop, this, &Transmigration::Stop);
}

void Transmigration::OnDestroy() {
    Stop();
    // At shutdown the event manager may be gone before the panel, and then there is nothing left
    // to unsubscribe from.
    if (UIEM::HasInstance()) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::Transmigrate_Refresh_MissionUI, this, &Transmigration::ProgressUpdate);
        ui.RemoveEvent(UIEventEnum::Transmigrate_Stop, this, &Transmigration::Stop);
    }
}

void Transmigration::OnEnable() {
    StartUp();
}

void Transmigration::StartUp() {
    // A task that still exists, even one that has run out, blocks a second start. Stop resets
    // m_countdown and so makes a new start possible.
    if (m_countdown)
        return;
    startflg = false;
    leftTime = kStartSeconds;
    // The task holds a Ref and tests it on each tick, so a tick that comes after the panel is gone
    // does nothing.
    Engine::Ref<Transmigration> self(this);
    m_countdown = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (Transmigration* panel = self.Get())
                panel->UpdateCountdown();
        },
        0, 1, {});
    ProgressUpdate();
    SetText(m_leftTimeLabel, Format(GameHelpers::Language(kSecondsText), leftTime));
    // Read once per start and kept, so processLabel uses the same factor for the whole run.
    GuardExpExchange = ShouWeiWuShengMgr::instance().GetRewardExpByCurrentLv();
}

void Transmigration::UpdateCountdown() {
    // Decrementing comes first: from 10, ten ticks show 9 down to 0 and the eleventh, at -1, sends
    // the request.
    --leftTime;
    if (leftTime >= 0) {
        SetText(m_leftTimeLabel, startflg ? GameHelpers::Language(kTimeLeft) +
                                                Format(GameHelpers::Language(kSecondsText), leftTime)
                                          : std::to_string(leftTime) + GameHelpers::Language(kStartsIn));
    } else if (startflg) {
        if (m_countdown)
            m_countdown->Stop();
    } else {
        // Without row 1 the limit is 0, and the next tick takes the stopping branch. Setting
        // startflg here keeps the request to one per StartUp.
        const TransmigrateDef* first = TransmigrateDefManagerInstance::instance().GetDataByID(1);
        leftTime = first ? first->m_endtime : 0;
        startflg = true;
        const ProtoNetWorkMessage::c2gs_start_to_transmigrate request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_start_to_transmigrate);
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::OtherLog, "开始请求服务器刷怪 ");
    }
    if (MonsterBase* monster = Mb()) {
        // With a factor of 2, 300 of 1000 health gives a bar of 0.3 and the text 600/2000. A
        // maximum of 0 empties the bar instead of dividing by zero.
        const std::int64_t hp = monster->Info().m_HP;
        const std::int64_t max = monster->Info().m_maxHP;
        if (Engine::UI::ProgressBar* bar = processSlider.Get())
            bar->set_value(max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f);
        SetText(processLabel,
                std::to_string(GuardExpExchange * hp) + "/" + std::to_string(GuardExpExchange * max));
    }
}

void Transmigration::ProgressUpdate() {
    SetText(m_roundLabel, GameHelpers::Language(kRound) +
                              std::to_string(TransManager::instance().CurrentRound) + "/" +
                              std::to_string(TransManager::totalRound));
}

void Transmigration::Stop() {
    // May run twice, by the event and then by OnDestroy; the second run finds no task and just
    // clears TransManager again.
    if (m_countdown) {
        m_countdown->Stop();
        if (TimeTaskManager::HasInstance())
            TimeTaskManager::instance().RemoveTask(m_countdown);
        m_countdown.reset();
    }
    if (TransManager::HasInstance())
        TransManager::instance().Clear();
}

MonsterBase* Transmigration::Mb() {
    // The search is repeated on each call while the Ref is empty, so a monster that appears late
    // is still picked up.
    if (MonsterBase* cached = mb.Get())
        return cached;
    if (!MonsterManager::HasInstance())
        return nullptr;
    const std::int64_t id = FocusManager::FindMonsterID(kGuardedMonster);
    mb = Engine::Ref<MonsterBase>(MonsterManager::instance().Find(id));
    return mb.Get();
}
