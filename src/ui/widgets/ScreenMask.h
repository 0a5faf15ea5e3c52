#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
class Material;
}  // namespace Engine

// A full-screen image effect on a camera: the camera's image is drawn through the mask shader
// with "_Alpha" before it reaches the screen.
class ScreenMask : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Material> m_m;
    float m_Alpha = 1.15f;
    std::string m_shader;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static const Engine::ClassInfo<ScreenMask> s_class;
};
