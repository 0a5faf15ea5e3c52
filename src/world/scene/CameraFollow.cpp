/*
 * Holds a camera at a slanted offset from a followed transform and turns it toward a point near
 * that transform. Scene events start a shake, change the length or switch the gray effect, and a
 * move event starts easing the length back to rest. A shake runs on two timer tasks, one replacing
 * the jitter vector and one ending the shake; Place adds the vector only while the shake flag is
 * set. OnDestroy undoes the subscriptions and the tasks.
 */
#include "world/scene/CameraFollow.h"

#include <cmath>
#include <random>

#include "platform/Camera.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/AfterDraw.h"
#include "world/scene/SceneEventManager.h"

const Engine::ClassInfo<CameraFollow> CameraFollow::s_class =
    Engine::ClassInfo<CameraFollow>("CameraFollow")
        .Field("angle", &CameraFollow::angle)
        .Field("hypotenuse", &CameraFollow::hypotenuse)
        .Field("m_vOff", &CameraFollow::m_vOff);

namespace {

constexpr float kShakeTick = 0.03f;
constexpr float kShakeStep = 0.02f;
constexpr float kMinLength = 8;
constexpr float kMaxLength = 24;
// Above the maximum the length drops back to 22, not to the maximum itself.
constexpr float kOverMaxLength = 22;
constexpr int kChildCameraMask = 1 << 5;

std::mt19937& Random() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

}  // namespace

void CameraFollow::SetTag(Engine::Transform* target) {
    m_tag = target;
    // At its place at once, so nothing sees the camera where it was before the new unit.
    Place();
}

void CameraFollow::OnStart() {
    Scene::SceneEventManager& scene = SEM::instance();
    scene.AddEvent(Scene::SceneEventEnum::Camera_Shake, this, &CameraFollow::ShakeStart);
    scene.AddEvent(Scene::SceneEventEnum::Camera_Zoom, this, &CameraFollow::Zoom);
    scene.AddEvent(Scene::SceneEventEnum::Camera_Gray, this, &CameraFollow::Gray);
    UIEM::instance().AddEvent(UIEventEnum::ControlKey_Move, this, &CameraFollow::ResetCamera);
    m_subscribed = true;
    m_isShake = false;
    m_resetCounter = TimeCounter();
}

// The flag covers an object destroyed before OnStart ran, which has nothing to remove. The
// removals mirror the subscriptions in OnStart, so the two lists must change together.
void CameraFollow::OnDestroy() {
    if (m_subscribed) {
        Scene::SceneEventManager& scene = SEM::instance();
        scene.RemoveEvent(Scene::SceneEventEnum::Camera_Shake, this, &CameraFollow::ShakeStart);
        scene.RemoveEvent(Scene::SceneEventEnum::Camera_Zoom, this, &CameraFollow::Zoom);
        scene.RemoveEvent(Scene::SceneEventEnum::Camera_Gray, this, &CameraFollow::Gray);
        UIEM::instance().RemoveEvent(UIEventEnum::ControlKey_Move, this, &CameraFollow::ResetCamera);
        m_subscribed = false;
    }
    TimeTaskManager& timers = TimeTaskManager::instance();
    timers.RemoveTask(m_taskOver);
    timers.RemoveTask(m_taskShake);
    m_taskOver.reset();
    m_taskShake.reset();
}

void CameraFollow::OnFixedUpdate() {
    Place();
    StepReset();
}

// With the default angle 0.065 and hypotenuse 300, d is about 17.3 and the height about 19.5, so a
// unit at (0, 0, 0) puts the camera near (17.3, 19.5, -17.3). The product under the root must not
// be negative, or d is not a number.
void CameraFollow::Place() {
    Engine::Transform* tag = m_tag.Get();
    if (!tag)
        return;
    // The square root of the product, as the view was tuned with it.
    const float d = std::sqrt(std::cos(angle) * hypotenuse);
    const Engine::Vector3 p = tag->position();
    Engine::Transform* self = transform();
    const Engine::Vector3 at{p.x + d, p.y + std::sin(angle) * hypotenuse, p.z - d};
    self->set_position(at);
    const Engine::Vector3 look = p + m_vOff - at;
    if (look.magnitude() > 0)
        self->set_rotation(Engine::Quaternion::LookRotation(look));
    // The jitter moves the view without re-aiming it.
    if (m_isShake)
        self->set_position(at + m_shakeVec);
}

// Past a counter reading of 2 the length becomes exactly the rest value, which ResetCamera
// compares with ==. Until then each step starts from the current length, not the one at the start
// of the reset: length 21 at t 0.25 becomes 20, and the next step goes on from 20.
void CameraFollow::StepReset() {
    if (!m_resetCamera)
        return;
    const float t = m_resetCounter.GetPassTime() * 0.5f;
    if (t > 1) {
        m_length = kRestLength;
        m_resetCamera = false;
        return;
    }
    m_length = m_length + (kRestLength - m_length) * t;
}

// Time is in milliseconds and range in hundredths: (500, 200) gives 0.5 seconds and a factor of 2,
// so each axis shifts by 0 to 0.04.
void CameraFollow::ShakeStart(int time, int range) {
    if (time <= 0)
        return;
    m_isShake = true;
    m_shakeRange = range * 0.01f;
    const float seconds = time * 0.001f;
    TimeTaskManager& timers = TimeTaskManager::instance();
    Engine::Ref<CameraFollow> self(this);
    m_taskOver = timers.AddTask(
        [self](const std::any& o) {
            if (CameraFollow* follow = self.Get())
                follow->ShakeOver(o);
        },
        seconds);
    m_taskShake = timers.AddTask(
        [self](const std::any& o) {
            if (CameraFollow* follow = self.Get())
                follow->Shake(o);
        },
        seconds, kShakeTick, std::any{});
    m_shakeVec = Engine::Vector3{};
    m_firstShake = false;
}

void CameraFollow::ShakeOver(const std::any&) {
    m_isShake = false;
}

// The first tick after a start only sets the flag, so the zero vector from ShakeStart stays in
// place until the second.
void CameraFollow::Shake(const std::any&) {
    if (!m_firstShake) {
        m_firstShake = true;
        return;
    }
    std::uniform_real_distribution<float> draw(0.0f, kShakeStep);
    const float x = draw(Random());
    const float y = draw(Random());
    const float z = draw(Random());
    m_shakeVec = Engine::Vector3{x, y, z} * m_shakeRange;
}

void CameraFollow::Gray(bool b) {
    Engine::SceneObject* self = sceneObject();
    AfterDraw* effect = self->GetComponent<AfterDraw>();
    if (b) {
        if (!effect)
            effect = self->AddComponent<AfterDraw>();
        effect->set_enabled(true);
    } else if (effect) {
        effect->set_enabled(false);
    }
}

// A positive value shortens the length: 17 less 10 is 7, raised to 8. Zooming by -8 gives 25,
// which drops to 22, while exactly 24 stays. A running reset is cancelled, or it would pull
// against the zoom.
void CameraFollow::Zoom(float length) {
    m_resetCamera = false;
    m_length -= length;
    if (m_length < kMinLength)
        m_length = kMinLength;
    else if (m_length > kMaxLength)
        m_length = kOverMaxLength;
}

// Further moves during a reset are ignored; restarting the counter for them would hold t near zero
// and stall the return.
void CameraFollow::ResetCamera(Engine::Vector3) {
    if (m_length == kRestLength || m_resetCamera)
        return;
    m_resetCamera = true;
    m_resetCounter.ResetCounter();
}

// The identity local pose makes the child share this camera's view and move with it. Clearing
// depth only keeps the picture already drawn. The field of view is copied once, here.
void CameraFollow::CreateCamByNameShowLayer() {
    m_tcam = sceneObject()->GetComponent<Engine::Camera>();
    Engine::SceneObject* child = Engine::SceneObject::Create("LayerCamera");
    Engine::Camera* camera = child->AddComponent<Engine::Camera>();
    m_cam = camera;
    child->transform()->SetParent(transform(), false);
    camera->set_clearFlags(Engine::CameraClearFlags::Depth);
    camera->set_cullingMask(kChildCameraMask);
    if (Engine::Camera* main = m_tcam.Get())
        camera->set_fieldOfView(main->fieldOfView());
    camera->set_depth(-0.5f);
    child->transform()->set_localPosition(Engine::Vector3{});
    child->transform()->set_localRotation(Engine::Quaternion::Identity());
    child->transform()->set_localScale(Engine::Vector3::One());
}
