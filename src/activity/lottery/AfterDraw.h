#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Material.h"

// The full-screen gray effect of a camera: each rendered image goes through the "Gray" shader,
// whose blend "_per" rises from 0 to 1 over the first second after the effect was enabled.
class AfterDraw : public Engine::Behaviour {
public:
    static constexpr const char* kShader = "Gray";

    // The blend the next image is drawn with.
    float per() const;
    // Feeds the material for one rendered image.
    void RenderImage();
    const Engine::Material& material() const { return m_material; }
    const std::string& shaderName() const { return m_shaderName; }

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Engine::Material m_material;
    std::string m_shaderName;
    float m_enabledAt = 0;
};
