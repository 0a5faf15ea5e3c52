/*
 * Spins a wheel's pointer to a target angle and lights the sector highlight the pointer is over. A
 * spin is a routine that fixes its start and whole turn once, then places the pointer anew each
 * frame until it arrives. mIsPlaying is the shared switch: it keeps a second spin out and, when
 * cleared from outside, ends the running one. The highlights take no part in the spin; they read
 * the pointer's angle on their own updates.
 */
#include "activity/lottery/DaZhuanPan.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<DaZhuanPan> DaZhuanPan::s_class = Engine::ClassInfo<DaZhuanPan>("DaZhuanPan")
                                                              .Field("pointer", &DaZhuanPan::pointer)
                                                              .Field("m_guang", &DaZhuanPan::m_guang)
                                                              .Field("m_offest", &DaZhuanPan::m_offest);
const Engine::ClassInfo<zhuanpanTrigger> zhuanpanTrigger::s_class =
    Engine::ClassInfo<zhuanpanTrigger>("zhuanpanTrigger")
        .Field("sp", &zhuanpanTrigger::sp)
        .Field("m_wheel", &zhuanpanTrigger::m_wheel)
        .Field("m_arrow", &zhuanpanTrigger::m_arrow)
        .Field("m_sector", &zhuanpanTrigger::m_sector);

void DaZhuanPan::StartSpinning(std::int32_t Cycles, std::int32_t allTimer, float totalAngle,
                               std::function<void()> startfunc, std::function<void()> endfunc) {
    NumCycles = Cycles;
    TotalTime = allTimer;
    TotalAngle = totalAngle;
    mForceReward = -1;
    StartRound(std::move(startfunc), std::move(endfunc));
}

void DaZhuanPan::StartRound(std::function<void()> startfunc, std::function<void()> endfunc) {
    if (startfunc)
        startfunc();
    (void)StartRoutine(DoPlay(TotalAngle, std::move(endfunc)));
    mForceReward = -1;
}

void DaZhuanPan::JumpAnimSpin(float totalAngle, const std::function<void()>& startfunc,
                              const std::function<void()>& endfunc) {
    if (startfunc)
        startfunc();
    SetAngle(totalAngle);
    if (endfunc)
        endfunc();
}

// Undoes the sign of SetAngle: a scene rotation z of 350 gives 10, and -90 becomes 270 and gives
// 90. The outer fmod turns 360 into 0, so the result stays below 360.
float DaZhuanPan::PointerAngle() const {
    const Engine::Transform* p = pointer.Get();
    if (!p)
        return 0;
    const float z = std::fmod(p->eulerAngles().z, 360.0f);
    const float a = std::fmod(360.0f - (z < 0 ? z + 360.0f : z), 360.0f);
    return a;
}

void DaZhuanPan::SetAngle(float angle) {
    if (Engine::Transform* p = pointer.Get())
        p->set_eulerAngles({0, 0, -angle});
}

Engine::Routine DaZhuanPan::DoPlay(float ElementAngle, std::function<void()> endfunc) {
    if (mIsPlaying)
        co_return;
    mIsPlaying = true;
    float z = 0;
    if (const Engine::Transform* p = pointer.Get()) {
        z = std::fmod(p->eulerAngles().z, 360.0f);
        if (z < 0)
            z += 360.0f;
    }
    const float a0 = -z;
    // The way left is brought into 0 to 360, so the pointer only turns clockwise. With z = 350, a
    // target of 36 and 3 cycles, a0 is -350, d is 26 and total is 1106; the pointer ends at 756,
    // which is 36 after two turns.
    float d = std::remainder(ElementAngle - a0, 360.0f);
    if (d <= -180.0f)
        d += 360.0f;
    if (d < 0)
        d += 360.0f;
    const float total = d + 360.0f * static_cast<float>(NumCycles);
    const float t0 = Engine::Time::time();
    // Runs once before the first wait, so a total time of 0 lands the pointer at once.
    while (!UpdateRotation(a0, total, t0, static_cast<float>(TotalTime), speedTime)) {
        co_await Engine::NextFrame{};
        if (!mIsPlaying)
            co_return;
    }
    if (pointer.Get()) {
        TotalTime = 2;
        speedTime = static_cast<float>(TotalTime) * 0.5f;
    }
    // Cleared before the callback, so that endfunc may start the next spin.
    mIsPlaying = false;
    if (endfunc)
        endfunc();
}

bool DaZhuanPan::UpdateRotation(float initialAngle, float totalRotation, float initialTime, float totalTime,
                                float speedUpTime) {
    const float t =
        totalTime > 0 ? std::clamp((Engine::Time::time() - initialTime) / totalTime, 0.0f, 1.0f) : 1.0f;
    const float s = totalTime > 0 ? std::clamp(speedUpTime / totalTime, 0.0f, 1.0f) : 0.0f;
    float f = 1.0f;
    // Both curves meet at f = s when t = s. With 2 seconds in all and 1 of speeding up, s is 0.5:
    // f is about 0.016 after half a second and 0.984 after one and a half.
    if (t < s)
        f = s * std::pow(t / s, 5.0f);
    else if (s < 1.0f)
        f = s + (1.0f - s) * (1.0f - std::pow(1.0f - (t - s) / (1.0f - s), 5.0f));
    float a = initialAngle + f * totalRotation;
    // The slow end is cut short: within half a degree the pointer snaps to the exact target and
    // counts as arrived.
    if (std::fabs(a - (initialAngle + totalRotation)) < 0.5f) {
        a = initialAngle + totalRotation;
        f = 1.0f;
    }
    SetAngle(a);
    return f >= 1.0f;
}

bool zhuanpanTrigger::Overlapped() const {
    const DaZhuanPan* wheel = m_wheel.Get();
    if (!wheel || m_sector < 1)
        return false;
    const float centre = 36.0f * static_cast<float>(m_sector) - 36.0f;
    const float d = std::remainder(wheel->PointerAngle() - centre, 360.0f);
    // The range is half open, so a border belongs to one sector: at 18 degrees sector 1 is off and
    // sector 2, centred on 36, is lit.
    return d >= -18.0f && d < 18.0f;
}

void zhuanpanTrigger::set_colliderEnabled(bool enabled) {
    m_colliderEnabled = enabled;
    // A disabled area holds nothing: the arrow enters anew once it is back.
    if (!enabled)
        m_inside = false;
}

void zhuanpanTrigger::OnUpdate() {
    if (!m_colliderEnabled)
        return;
    const bool inside = Overlapped();
    // Only a change of state touches the sprite and arrow.
    if (inside == m_inside)
        return;
    m_inside = inside;
    Touch(inside ? 1.0f : 0.0f);
}

void zhuanpanTrigger::Touch(float alpha) {
    if (Engine::UI::Sprite* sprite = sp.Get())
        sprite->set_alpha(alpha);
    if (Engine::Transform* arrow = m_arrow.Get())
        arrow->set_localPosition(_arrowPos);
}
