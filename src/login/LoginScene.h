#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {
template <class T>
class ClassInfo;
class Renderer;
class SceneObject;
}  // namespace Engine

// The login screen's scene set: shown as soon as it is made.
class LogInScenceBG : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_SceneObj;
    Engine::Ref<Engine::Renderer> SeneMeshRender;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<LogInScenceBG> s_class;
};

// The login screen's background: the channel's own texture when there is a channel SDK, and a
// wider background on screens wider than 2.1 to 1.
class LoginTextureControl : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Renderer> m_meshrender;

    static bool Widens(int width, int height) {
        return height > 0 && static_cast<float>(width) / static_cast<float>(height) > 2.1f;
    }

protected:
    void OnStart() override;

private:
    Engine::Routine LoadTexture(std::string address);
    static const Engine::ClassInfo<LoginTextureControl> s_class;
};
