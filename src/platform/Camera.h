#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ray.h"
#include "platform/Vector.h"

namespace Engine {

template <class T>
class ClassInfo;
struct RenderTexture;

// What a camera clears before it draws: the sky, a colour, only the depth (what is under it shows
// through), or nothing.
enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera's projection between the world and the screen. Nothing is drawn; what matters is
// which layers it sees, its draw order and the mapping of points, at the device's screen size.
// The camera looks along its transform's +z; its scale plays no part.
class Camera : public Behaviour {
public:
    bool orthographic() const noexcept { return m_orthographic; }
    void set_orthographic(bool value) noexcept { m_orthographic = value; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const noexcept { return m_orthographicSize; }
    void set_orthographicSize(float value) noexcept { m_orthographicSize = value; }
    // Vertical field of view in degrees (perspective).
    float fieldOfView() const noexcept { return m_fieldOfView; }
    void set_fieldOfView(float value) noexcept { m_fieldOfView = value; }
    float nearClipPlane() const noexcept { return m_nearClipPlane; }
    void set_nearClipPlane(float value) noexcept { m_nearClipPlane = value; }
    float farClipPlane() const noexcept { return m_farClipPlane; }
    void set_farClipPlane(float value) noexcept { m_farClipPlane = value; }
    // Draw order: higher depths draw later, over lower ones, and take input first.
    float depth() const noexcept { return m_depth; }
    void set_depth(float value) noexcept { m_depth = value; }
    // Bit per layer the camera sees.
    int cullingMask() const noexcept { return m_cullingMask; }
    void set_cullingMask(int mask) noexcept { m_cullingMask = mask; }
    bool SeesLayer(int layer) const noexcept {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(m_cullingMask) >> layer & 1u) != 0;
    }
    // Viewport in normalised screen coordinates: x, y, width, height.
    CameraClearFlags clearFlags() const noexcept { return m_clearFlags; }
    void set_clearFlags(CameraClearFlags flags) noexcept { m_clearFlags = flags; }
    Vector4 rect() const noexcept { return m_rect; }
    void set_rect(Vector4 viewport) noexcept { m_rect = viewport; }
    // The viewport in screen pixels: x, y, width, height.
    Vector4 pixelRect() const;
    float aspect() const;

    // Screen pixels (x, y) and the distance in front of the camera (z), and back.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport coordinates (0 to 1 across the camera's rectangle) and the distance, and back.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The scene's main camera: the one that views the world for the player (and carries its
    // listener, unless something else listens). Layouts set it with main="true".
    bool isMain() const noexcept { return m_isMain; }
    void set_isMain(bool value) noexcept { m_isMain = value; }
    // The first enabled camera marked main; null when there is none.
    static Camera* main();

    // Every enabled camera, in creation order.
    static const std::vector<Camera*>& allCameras();
    // The enabled camera with the highest depth that sees the layer; null when none does.
    static Camera* FindCameraForLayer(int layer);

    // Image effects: once the camera has drawn its frame (its late step), each hook gets the
    // camera's image and the image to write in its place, and must fill that one (Graphics::Blit).
    // With no hook the image goes to the screen as it is. Owners remove theirs when destroyed.
    using RenderImageHook = std::function<void(RenderTexture& source, RenderTexture& destination)>;
    void AddRenderImageHook(const void* owner, RenderImageHook hook);
    void RemoveRenderImageHook(const void* owner);
    // Frames drawn so far.
    std::int64_t renderedFrames() const noexcept { return m_renderedFrames; }
    // What the last frame put on the screen, after the hooks (empty before any hook ran).
    const std::string& lastScreenContent() const noexcept { return m_lastScreen; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    static const ClassInfo<Camera> s_class;
    struct Hook {
        const void* owner;
        RenderImageHook call;
    };
    std::vector<Hook> m_renderImageHooks;
    std::int64_t m_renderedFrames = 0;
    std::string m_lastScreen;
    Vector3 ViewToWorld(Vector3 view) const;
    Vector3 WorldToView(Vector3 world) const;

    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000;
    float m_depth = 0;
    int m_cullingMask = -1;
    Vector4 m_rect{0, 0, 1, 1};
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    bool m_isMain = false;
};

}  // namespace Engine
