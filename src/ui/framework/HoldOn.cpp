/*
 * Runs the wait spinner from the fixed update: a Reset starts a short hidden delay, then the parts
 * show and turn in steps until the waiting time runs out. The newest spinner made is kept in
 * Latest(), which the static calls go through. A time-out action set before any spinner exists
 * waits in PendingAction() until OnCreate takes it.
 */
#include "ui/framework/HoldOn.h"

#include <utility>

#include "helpers/GameHelpers.h"
#include "net/AnswerWatch.h"
#include "net/NetworkHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/Transform.h"

const Engine::ClassInfo<HoldOn> HoldOn::s_class = Engine::ClassInfo<HoldOn>("HoldOn")
                                                      .Field("m_tf", &HoldOn::m_tf)
                                                      .Field("m_tfbg", &HoldOn::m_tfbg)
                                                      .Field("m_speed", &HoldOn::m_speed)
                                                      .Field("m_intervalTime", &HoldOn::m_intervalTime)
                                                      .Field("m_waitTime", &HoldOn::m_waitTime)
                                                      .Field("m_isSDKPay", &HoldOn::m_isSDKPay);

namespace {

Engine::Ref<HoldOn>& Latest() {
    static Engine::Ref<HoldOn> latest;
    // A static's initializer runs once, so the reset is registered a single time however often
    // this is called.
    static const int reset = Engine::Singletons::AddReset([] { latest.Reset(); });
    (void)reset;
    return latest;
}

// The action for a spinner not made yet.
std::function<void()>& PendingAction() {
    static std::function<void()> pending;
    static const int reset = Engine::Singletons::AddReset([] { pending = nullptr; });
    (void)reset;
    return pending;
}

}  // namespace

void HoldOn::SetOpenedWaitAction(std::function<void()> action) {
    if (HoldOn* h = g_this()) {
        h->SetAction(std::move(action));
        return;
    }
    PendingAction() = std::move(action);
}

HoldOn* HoldOn::g_this() {
    return Latest().Get();
}

void HoldOn::SafeReset() {
    if (HoldOn* h = g_this())
        h->Reset();
}

void HoldOn::OnCreate() {
    Latest() = this;
    // The exchange empties the slot, so a spinner made later does not inherit this one's action.
    if (PendingAction())
        m_onTimeAction = std::exchange(PendingAction(), nullptr);
}

void HoldOn::ShowParts(bool show) {
    if (Engine::Transform* t = m_tf.Get())
        t->sceneObject()->set_active(show);
    if (Engine::SceneObject* bg = m_tfbg.Get())
        bg->set_active(show);
}

// Starts a new wait: the delay counts from now, the parts are hidden, and both the spinner's
// action and the pending one are dropped. An action for the new wait must therefore be set after
// this call.
void HoldOn::Reset() {
    m_delayTime = GameHelpers::time();
    m_isDelayEnd = false;
    m_timeout = false;
    ShowParts(false);
    m_onTimeAction = nullptr;
    PendingAction() = nullptr;
    m_waitTime = AnswerWatch::kWaitSeconds;
}

Hooks::Hook<void()>& HoldOn::OnPayReset() {
    static Hooks::Hook<void()> hook;
    return hook;
}

void HoldOn::PayHoldOnReset() {
    Reset();
    sceneObject()->set_active(false);
    // Must follow Reset, which has just put the general waiting time into m_waitTime.
    m_waitTime = 8;
    OnPayReset()();
}

void HoldOn::OnFixedUpdate() {
    const float now = GameHelpers::time();
    // The wait is timed from the moment the spinner shows, not from Reset. With a Reset at 10.0
    // and a waiting time of 8, it shows on the first update past 10.3 and times out after about
    // 18.3.
    if (!m_isDelayEnd) {
        if (now - m_delayTime <= 0.3f)
            return;
        if (Engine::Transform* t = m_tf.Get())
            t->set_localRotation(Engine::Quaternion::Identity());
        m_latestTime = now;
        m_time = now;
        m_timeout = true;
        ShowParts(true);
        m_isDelayEnd = true;
    }
    if (now - m_latestTime < m_intervalTime)
        return;
    if (Engine::Transform* t = m_tf.Get())
        t->set_localRotation(t->localRotation() * Engine::Quaternion::Euler({0, 0, m_speed}));
    // Advances by one interval rather than to now, so a late update is caught up by the following
    // ones. With an interval of 0.1 and the last step at 10.0, an update at 10.25 turns once and
    // sets 10.1, and the next update turns again. The time-out below is tested only on updates
    // that turn the spinner.
    m_latestTime += m_intervalTime;
    if (now - m_time > m_waitTime && m_timeout) {
        if (m_isSDKPay) {
            PayHoldOnReset();
            return;
        }
        // Copied before the mask closes, because a Reset during the closing would clear
        // m_onTimeAction.
        std::function<void()> action = m_onTimeAction;
        NetworkHelper::CloseHoldOn();
        if (action)
            action();
        else
            NetworkHelper::OpenCommonHint(GameHelpers::Language(404023), false);
        m_isDelayEnd = false;
        m_timeout = false;
    }
}
