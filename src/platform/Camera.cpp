/*
 * Maps points between world, view, viewport and screen space, picks cameras from a shared list of
 * enabled ones, and runs the image hooks at the end of a frame. World to screen goes through
 * WorldToView, WorldToViewportPoint and pixelRect; the way back undoes the same steps in reverse.
 * The pixel rectangle is worked out from the device's current screen size at each call, so a
 * resize needs no notification.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/RenderTexture.h"
#include "platform/Transform.h"

namespace Engine {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

const ClassInfo<Camera> Camera::s_class = ClassInfo<Camera>("Camera")
                                              .Field("orthographic", &Camera::m_orthographic)
                                              .Field("orthographicSize", &Camera::m_orthographicSize)
                                              .Field("fieldOfView", &Camera::m_fieldOfView)
                                              .Field("nearClipPlane", &Camera::m_nearClipPlane)
                                              .Field("farClipPlane", &Camera::m_farClipPlane)
                                              .Field("depth", &Camera::m_depth)
                                              .Field("cullingMask", &Camera::m_cullingMask)
                                              .Field("rect", &Camera::m_rect)
                                              .Field("clearFlags", &Camera::m_clearFlags)
                                              .Field("main", &Camera::m_isMain);

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::AddRenderImageHook(const void* owner, RenderImageHook hook) {
    m_renderImageHooks.push_back({owner, std::move(hook)});
}

void Camera::RemoveRenderImageHook(const void* owner) {
    // Removes every hook the owner added, not just the first.
    std::erase_if(m_renderImageHooks, [owner](const Hook& h) { return h.owner == owner; });
}

void Camera::OnLateUpdate() {
    // Counted before the early return, so frames without hooks count too. Such frames leave
    // m_lastScreen as it was.
    ++m_renderedFrames;
    if (m_renderImageHooks.empty())
        return;
    const Vector4 pixels = pixelRect();
    RenderTexture image{"camera image",
                        static_cast<int>(pixels.z),
                        static_cast<int>(pixels.w),
                        24,
                        RenderTextureFormat::ARGB32,
                        "camera"};
    // A hook may remove itself (its owner destroyed) while the chain runs.
    const std::vector<Hook> hooks = m_renderImageHooks;
    // Each output becomes the next hook's source. With two hooks, the first writes "effect image"
    // and the second writes "screen", whose content is kept below.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        RenderTexture out{i + 1 == hooks.size() ? "screen" : "effect image",
                          image.width,
                          image.height,
                          0,
                          image.format,
                          {}};
        hooks[i].call(image, out);
        image = std::move(out);
    }
    m_lastScreen = std::move(image.content);
}

Camera* Camera::main() {
    // The list is in enabling order, so of several cameras marked main the one enabled earliest
    // wins.
    for (Camera* c : Enabled())
        if (c->m_isMain)
            return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

Camera* Camera::FindCameraForLayer(int layer) {
    Camera* best = nullptr;
    // The comparison is strict: of two cameras at equal depth, the one enabled earlier is kept.
    for (Camera* c : Enabled())
        if (c->SeesLayer(layer) && (!best || c->depth() > best->depth()))
            best = c;
    return best;
}

Vector4 Camera::pixelRect() const {
    auto& device = Device::Instance();
    float w = static_cast<float>(device.ScreenWidth());
    float h = static_cast<float>(device.ScreenHeight());
    // In m_rect, z is the width and w the height. A rect of {0.5, 0, 0.5, 1} on a 1920 by 1080
    // screen gives {960, 0, 960, 1080}.
    return {m_rect.x * w, m_rect.y * h, m_rect.z * w, m_rect.w * h};
}

float Camera::aspect() const {
    Vector4 r = pixelRect();
    // A viewport without height counts as square, which avoids dividing by zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Vector3 Camera::ViewToWorld(Vector3 view) const {
    Transform* t = transform();
    return t->position() + t->rotation() * view;
}

Vector3 Camera::WorldToView(Vector3 world) const {
    Transform* t = transform();
    // The conjugate undoes the rotation only for a unit quaternion. This must stay the exact
    // inverse of ViewToWorld, or points will not survive a round trip.
    return t->rotation().conjugate() * (world - t->position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = WorldToView(world);
    // In perspective the half height grows with distance: at 60 degrees and z = 10 it is tan(30°)
    // * 10, about 5.77. Behind the camera it turns negative and mirrors x and y, so callers need
    // the sign of the returned z.
    float halfH = m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * 0.5f * kDegToRad) * v.z;
    float halfW = halfH * aspect();
    // A perspective point level with the camera has no projection; the centre stands in for it.
    if (halfH == 0 || halfW == 0)
        return {0.5f, 0.5f, v.z};
    return {v.x / halfW * 0.5f + 0.5f, v.y / halfH * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float z = viewport.z;
    float halfH = m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * 0.5f * kDegToRad) * z;
    float halfW = halfH * aspect();
    // Maps 0..1 to -1..1 before scaling. With orthographic size 5 and aspect 2, viewport (1, 0.5)
    // lies 10 to the right and 0 up.
    return ViewToWorld({(viewport.x * 2 - 1) * halfW, (viewport.y * 2 - 1) * halfH, z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 vp = WorldToViewportPoint(world);
    Vector4 r = pixelRect();
    return {r.x + vp.x * r.z, r.y + vp.y * r.w, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector4 r = pixelRect();
    float vx = r.z > 0 ? (screen.x - r.x) / r.z : 0.5f;
    float vy = r.w > 0 ? (screen.y - r.y) / r.w : 0.5f;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    if (m_orthographic) {
        // Orthographic rays are parallel, so the origin moves with the screen point and the
        // direction stays the camera's forward.
        Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, m_nearClipPlane});
        return Ray(origin, transform()->rotation() * Vector3::Forward());
    }
    Vector3 origin = transform()->position();
    // Perspective rays start at the camera itself. Any positive distance would give the same line;
    // 1 is simply convenient.
    Vector3 through = ScreenToWorldPoint({screen.x, screen.y, 1});
    return Ray(origin, through - origin);
}

bool Camera::ContainsScreenPoint(Vector2 screen) const {
    Vector4 r = pixelRect();
    // The edges are inclusive, so two viewports side by side both contain their shared border.
    return screen.x >= r.x && screen.x <= r.x + r.z && screen.y >= r.y && screen.y <= r.y + r.w;
}

}  // namespace Engine
