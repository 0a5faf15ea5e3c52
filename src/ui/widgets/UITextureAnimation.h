#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Texture;
}

// Loops a texture widget through whole textures, `speed` changes a second; what is left above
// one change is dropped, not carried.
class UITextureAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Texture> m_Texture;
    std::vector<std::string> Textures;
    float speed = 0;
    float timer = 0;
    int textureidx = 0;

protected:
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<UITextureAnimation> s_class;
};
