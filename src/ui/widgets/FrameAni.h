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
class Sprite;
}

// A flipbook that loops at mFPS entries a second; at most one entry a frame, so a slow device
// plays it slower rather than skipping.
class FrameAni : public Engine::Behaviour {
public:
    std::vector<std::string> aniName;
    int FrameCount = 0;
    int frame = 0;
    Engine::Ref<Engine::UI::Sprite> m_Icon;
    int mFPS = 10;
    float mDelta = 0;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    static const Engine::ClassInfo<FrameAni> s_class;
};
