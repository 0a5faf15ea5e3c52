#pragma once

#include <optional>
#include <string>

#include "core/Timer.h"
#include "platform/Behaviour.h"
#include "platform/Material.h"
#include "platform/RenderTexture.h"

// The full-screen grey effect of a camera: while enabled, each rendered picture goes through the
// "Gray" shader, whose blend "_per" rises from 0 to 1 over the first second of game time after the
// effect was enabled.
class AfterDraw : public Engine::Behaviour {
public:
    static constexpr const char* kShader = "Gray";

    // The blend the next picture is drawn with; 0 before the component has started.
    float per() const;
    // One rendered picture through the material into `destination`.
    void RenderImage(const Engine::RenderTexture& source, Engine::RenderTexture& destination);
    const Engine::Material& material() const { return m_mat; }
    const std::string& shaderName() const { return m_mat.shaderName(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Hook();
    Engine::Material m_mat;
    std::optional<TimeCounter> m_count;
    bool m_hooked = false;
};
