/*
 * Shows the window for a failed floor and takes the player out of the tower when its countdown
 * ends. Showing the panel or finishing its load raises PurgatoryFailInit, and Init then plays the
 * sound, starts the slide and notes the time. OnUpdate derives the seconds left from that time, so
 * the count doesn't depend on the frame rate. A click and the timeout both end in LeaveOnClick.
 */
#include "instance/UIPurgatoryFail.h"

#include <cmath>

#include "config/tables/GlobalTunables.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "instance/EndlessPurgatoryManager.h"
#include "instance/Leave.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"

const Engine::ClassInfo<UIPurgatoryFail> UIPurgatoryFail::s_class =
    Engine::ClassInfo<UIPurgatoryFail>("UIPurgatoryFail");

const Engine::ClassInfo<PurgatoryFail> PurgatoryFail::s_class =
    Engine::ClassInfo<PurgatoryFail>("PurgatoryFail")
        .Field("m_text", &PurgatoryFail::m_text)
        .Field("m_label", &PurgatoryFail::m_label)
        .Field("m_tween1", &PurgatoryFail::m_tween1)
        .Field("m_position1", &PurgatoryFail::m_position1)
        .Field("m_tween2", &PurgatoryFail::m_tween2)
        .Field("m_position2", &PurgatoryFail::m_position2)
        .Field("m_duration", &PurgatoryFail::m_duration)
        .Method("LeaveOnClick", &PurgatoryFail::LeaveOnClick);

namespace {

constexpr int kCaption = 301802007;
constexpr int kFailSound = 3402;

void Raise() {
    UIEM::instance().OnEvent(UIEventEnum::PurgatoryFailInit);
}

// Gives null for an unset reference, which lets the slide run with either element missing.
Engine::Transform* Tf(const Engine::Ref<Engine::SceneObject>& o) {
    Engine::SceneObject* obj = o.Get();
    return obj ? obj->transform() : nullptr;
}

}  // namespace

void UIPurgatoryFail::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            Raise();
    });
}

void UIPurgatoryFail::Show() {
    UIPanelBase::Show();
    Raise();
}

void PurgatoryFail::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::PurgatoryFailInit, this, &PurgatoryFail::Init);
}

void PurgatoryFail::OnStart() {
    if (Engine::UI::Label* label = m_label.Get())
        label->set_text(GameHelpers::Language(kCaption));
}

void PurgatoryFail::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::PurgatoryFailInit, this, &PurgatoryFail::Init);
}

void PurgatoryFail::Init() {
    AudioPlayHelper::PlaySFX(kFailSound);
    RoleAutoAction::AutoRealize::instance().BeginAutoFight(false, 15);
    StartRoutine(ChangePosition());
    // The countdown starts anew with each Init; m_filled lets OnUpdate use m_time, which means
    // nothing before this point.
    m_time = Engine::Time::realTimeAsDouble();
    m_filled = true;
}

void PurgatoryFail::OnUpdate() {
    if (!m_filled)
        return;
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    const double wait = global ? global->m_kilo_tower_fail_wait_time : 0;
    // Rounding up keeps a number on screen for its full second: with a wait of 10, 0.5 seconds in
    // shows 10 and 9.2 shows 1. Leaving waits for -1, so 0 is shown for a second too and the
    // window leaves after 11.
    const double left = std::ceil(wait - (Engine::Time::realTimeAsDouble() - m_time));
    if (left <= -1) {
        // Cleared before leaving, so a further update can't send the leave request again.
        m_filled = false;
        LeaveOnClick();
        return;
    }
    if (Engine::UI::Label* text = m_text.Get())
        text->set_text(std::to_string(static_cast<long long>(left)));
}

void PurgatoryFail::LeaveOnClick() {
    Leave::SendLeave();
    UIManager::instance().CloseUI<UIPurgatoryFail>();
    EndlessPurgatoryManager::instance().SetMapLifecycle(eMapLifecycleType::UnLoading);
}

// Slides both elements from their start offsets to zero. Each step takes off the share d /
// duration of the start offset, so the steps add up to the whole way when elapsed reaches
// duration: with 0.3 and a step of 0.03, a tenth each time.
Engine::Routine PurgatoryFail::ChangePosition() {
    float elapsed = 0;
    if (Engine::Transform* t = Tf(m_tween1))
        t->set_localPosition(m_position1);
    if (Engine::Transform* t = Tf(m_tween2))
        t->set_localPosition(m_position2);
    // Keeps the divisions below valid when the duration is zero or negative; the slide then ends
    // almost at once.
    const float duration = m_duration > 0 ? m_duration : 0.001f;
    while (true) {
        co_await Engine::Seconds{0.025f};
        const float d = Engine::Time::delta();
        elapsed += d;
        if (Engine::Transform* t = Tf(m_tween1))
            t->set_localPosition(t->localPosition() - m_position1 * (d / duration));
        if (Engine::Transform* t = Tf(m_tween2))
            t->set_localPosition(t->localPosition() - m_position2 * (d / duration));
        // The last step usually goes past the end, so both elements are set to exactly zero.
        if (elapsed >= duration) {
            if (Engine::Transform* t = Tf(m_tween1))
                t->set_localPosition(Engine::Vector3::Zero());
            if (Engine::Transform* t = Tf(m_tween2))
                t->set_localPosition(Engine::Vector3::Zero());
            co_return;
        }
    }
}
