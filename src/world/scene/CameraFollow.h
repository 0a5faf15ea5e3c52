#pragma once

#include "core/TimeTaskManager.h"
#include "core/Timer.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vector.h"

// Keeps the scene's main camera at a fixed slant above and behind the followed unit, looking down
// at it; shakes it for skills, grays the screen while the player is dead and carries a zoom length.
class CameraFollow : public Engine::Behaviour {
public:
    static constexpr float kRestLength = 17;

    // Places the camera for target and follows it at every fixed step; null stops following.
    void SetTag(Engine::Transform* target);
    Engine::Transform* target() const { return m_tag.Get(); }

    // A shake of `time` ms with a jitter of range/100; a time of 0 or less is ignored (it would
    // never end).
    void ShakeStart(int time, int range);
    void ShakeOver(const std::any& o);
    void Shake(const std::any& o);
    void Gray(bool b);
    void Zoom(float length);
    void ResetCamera(Engine::Vector3 v);
    // A child camera that draws layer 5 alone over the scene.
    void CreateCamByNameShowLayer();

    float m_lengthValue() const { return m_length; }
    bool isShake() const { return m_isShake; }
    Engine::Vector3 shakeVec() const { return m_shakeVec; }
    float shakeRange() const { return m_shakeRange; }
    bool resettingCamera() const { return m_resetCamera; }
    Engine::Camera* childCamera() const { return m_cam.Get(); }

    // Slant of the view in radians and its distance parameter; the review mode overwrites both.
    float angle = 0.065f;
    float hypotenuse = 300;
    // From the followed unit's position to the point looked at.
    Engine::Vector3 m_vOff{0, 1, 0};

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    void Place();
    void StepReset();

    Engine::Ref<Engine::Transform> m_tag;
    Engine::Ref<Engine::Camera> m_cam;
    Engine::Ref<Engine::Camera> m_tcam;
    float m_length = kRestLength;
    bool m_isShake = false;
    Engine::Vector3 m_shakeVec{};
    float m_shakeRange = 1;
    TimeTaskManager::TaskPtr m_taskOver;
    TimeTaskManager::TaskPtr m_taskShake;
    bool m_firstShake = false;
    bool m_resetCamera = false;
    TimeCounter m_resetCounter;
    bool m_subscribed = false;

    static const Engine::ClassInfo<CameraFollow> s_class;
};
