#pragma once

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// A texture-sheet animation on the renderer of its object: tiles left to right, then top to
// bottom, framesPerSecond tiles a second from its start.
class AnimationUV : public Engine::Behaviour {
public:
    int uvAnimationTileX = 24;
    int uvAnimationTileY = 1;
    float framesPerSecond = 10;
    bool loop = false;
    bool play = true;
    int index = 0;
    float offsettime = 0;
    bool Hidewhenstopplaying = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<AnimationUV> s_class;
};

// The same animation as a component of its own, for objects that carry two.
class AnimationUV1 : public AnimationUV {
private:
    static const Engine::ClassInfo<AnimationUV1> s_class;
};
