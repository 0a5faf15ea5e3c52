#pragma once

#include <functional>

#include "core/Hooks.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
class Transform;
}  // namespace Engine

// The spinner of the wait mask: visible after a short delay, turning in steps, and at the end of
// the waiting time it closes the mask and tells the player the connection is lost (or runs the
// time-out action). The payment spinner only hides itself and allows paying again.
class HoldOn : public Engine::Behaviour {
public:
    static void SafeReset();
    static HoldOn* g_this();

    void Reset();
    void SetAction(std::function<void()> action) { m_onTimeAction = std::move(action); }
    // The time-out action of the wait just opened, in place of the lost-connection hint: set on the
    // spinner, or, while the wait's layout has not made one yet, on the one it makes. The next
    // wait opened (a Reset) drops it.
    static void SetOpenedWaitAction(std::function<void()> action);
    void SetTime(float time) { m_waitTime = time; }
    void PayHoldOnReset();
    // What the payment spinner's reset also does: the pay feature lets the player order again.
    static Hooks::Hook<void()>& OnPayReset();

    Engine::Ref<Engine::Transform> m_tf;
    Engine::Ref<Engine::SceneObject> m_tfbg;
    float m_speed = 45;
    float m_intervalTime = 0.1f;
    float m_latestTime = 0;
    float m_time = 0;
    float m_delayTime = 0.1f;
    bool m_isDelayEnd = false;
    bool m_timeout = false;
    std::function<void()> m_onTimeAction;
    float m_waitTime = 8;
    bool m_isSDKPay = false;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    static const Engine::ClassInfo<HoldOn> s_class;
    void ShowParts(bool show);
};
