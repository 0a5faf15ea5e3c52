/*
 * Draws a camera's picture through a material whose blend follows a timer. Enabling restarts the
 * timer and hooks the camera's render callback, disabling unhooks it, and each hooked picture
 * takes the blend of that moment.
 */
#include "world/scene/AfterDraw.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/ClassRegistry.h"

ORRIN_CLASS(AfterDraw, "AfterDraw");

void AfterDraw::OnStart() {
    m_mat = Engine::Material(kShader, "");
    m_count.emplace();
}

void AfterDraw::OnEnable() {
    // Before the start there is nothing to restart: the fade counts from the start.
    if (m_count)
        m_count->ResetCounter();
    Hook();
}

void AfterDraw::OnDisable() {
    if (m_hooked)
        if (Engine::Camera* camera = GetComponent<Engine::Camera>())
            camera->RemoveRenderImageHook(this);
    m_hooked = false;
}

void AfterDraw::OnDestroy() {
    // The callback captures this, so it must not outlive the component; m_hooked makes this skip a
    // hook already removed.
    OnDisable();
}

void AfterDraw::Hook() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera || m_hooked)
        return;
    m_hooked = true;
    camera->AddRenderImageHook(this,
                               [this](Engine::RenderTexture& source, Engine::RenderTexture& destination) {
                                   RenderImage(source, destination);
                               });
}

float AfterDraw::per() const {
    // Held to the range 0 to 1: 0.4 s gives 0.4, 3 s gives 1.
    return m_count ? std::clamp(m_count->GetPassTime(), 0.0f, 1.0f) : 0.0f;
}

void AfterDraw::RenderImage(const Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    m_mat.SetTexture("_MainTex", source.name);
    m_mat.SetFloat("_per", per());
    Engine::Graphics::Blit(source, destination, &m_mat);
}
