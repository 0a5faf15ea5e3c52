#pragma once

#include <cstdint>
#include <functional>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

namespace Engine::UI {
class Sprite;
}

// The big-wheel widget: turns its pointer clockwise onto a target angle, through whole extra turns
// that speed up and slow down, or jumps there at once. An angle a is the pointer's scene rotation
// (0, 0, -a). It knows nothing of prizes; callers turn a sector into an angle.
class DaZhuanPan : public Engine::Behaviour {
public:
    // Free for the caller: the landing offset inside a sector, kept for a later jump back.
    std::int32_t m_offest = 0;
    Engine::Ref<Engine::Transform> pointer;
    Engine::Ref<Engine::SceneObject> m_guang;
    std::int32_t NumCycles = 3;
    std::int32_t TotalTime = 2;
    float speedTime = 0.2f;
    float TotalAngle = 10;
    std::int32_t mForceReward = -1;
    // A spin runs; clearing it from outside cancels the spin without its end callback.
    bool mIsPlaying = false;

    void StartSpinning(std::int32_t Cycles, std::int32_t allTimer, float totalAngle,
                       std::function<void()> startfunc, std::function<void()> endfunc);
    void StartRound(std::function<void()> startfunc, std::function<void()> endfunc);
    void JumpAnimSpin(float totalAngle, const std::function<void()>& startfunc,
                      const std::function<void()>& endfunc);
    // Places the pointer for now; true once it has arrived.
    bool UpdateRotation(float initialAngle, float totalRotation, float initialTime, float totalTime,
                        float speedUpTime);
    // The pointer's angle, 0 to 360.
    float PointerAngle() const;

private:
    Engine::Routine DoPlay(float ElementAngle, std::function<void()> endfunc);
    void SetAngle(float angle);
    static const Engine::ClassInfo<DaZhuanPan> s_class;
};

// A sector highlight of a wheel: lit while the pointer's arrow is over its sector. The arrow's
// overlap with the sector's trigger area is read from the pointer's angle: sector k (1 to 10) spans
// the 36 degrees around 36 k - 36.
class zhuanpanTrigger : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> sp;
    Engine::Vector3 _arrowPos{34, 100, 0};
    Engine::Ref<DaZhuanPan> m_wheel;
    Engine::Ref<Engine::Transform> m_arrow;
    std::int32_t m_sector = 0;
    // The trigger area: while off, the arrow neither enters nor leaves it.
    bool m_colliderEnabled = true;

    // Whether the arrow lies over the sector now.
    bool Overlapped() const;
    void set_colliderEnabled(bool enabled);

protected:
    void OnUpdate() override;

private:
    void Touch(float alpha);
    bool m_inside = false;
    static const Engine::ClassInfo<zhuanpanTrigger> s_class;
};
