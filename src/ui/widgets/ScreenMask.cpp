/*
 * Draws a camera's image through a material while the component is enabled. OnCreate makes the
 * material that the hook uses, OnEnable adds the hook and OnDisable removes it.
 */
#include "ui/widgets/ScreenMask.h"

#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Material.h"
#include "platform/RenderTexture.h"

const Engine::ClassInfo<ScreenMask> ScreenMask::s_class = Engine::ClassInfo<ScreenMask>("ScreenMask")
                                                              .Field("m_Alpha", &ScreenMask::m_Alpha)
                                                              .Field("m_shader", &ScreenMask::m_shader);

void ScreenMask::OnCreate() {
    m_m = std::make_shared<Engine::Material>(m_shader, "");
}

void ScreenMask::OnEnable() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera)
        return;
    // The hook captures a bare this and is registered under the same pointer, so it must be
    // removed before the component goes away.
    camera->AddRenderImageHook(this,
                               [this](Engine::RenderTexture& source, Engine::RenderTexture& destination) {
                                   // Set for each image, so a change to m_Alpha shows in the next
                                   // one.
                                   m_m->SetFloat("_Alpha", m_Alpha);
                                   const Engine::Device& device = Engine::Device::Instance();
                                   // The shader draws into this buffer and a plain copy fills the
                                   // destination; the buffer is released on each call so that none
                                   // pile up.
                                   Engine::RenderTexture* buffer = Engine::RenderTexture::GetTemporary(
                                       device.ScreenWidth(), device.ScreenHeight(), 0, source.format);
                                   Engine::Graphics::Blit(source, *buffer, m_m.get());
                                   Engine::Graphics::Blit(*buffer, destination);
                                   Engine::RenderTexture::ReleaseTemporary(buffer);
                               });
}

void ScreenMask::OnDisable() {
    if (Engine::Camera* camera = GetComponent<Engine::Camera>())
        camera->RemoveRenderImageHook(this);
}
