#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
}

// Scene decoration effects shown only near the player: every UpdateFrameCount-th frame, each
// child that was active at start is shown when the player is nearer than DES on the ground plane
// and hidden otherwise. Children that were hidden at start are never touched.
class UpdateParticleActive : public Engine::Behaviour {
public:
    int UpdateFrameCount = 20;
    float DES = 25;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Childs;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<UpdateParticleActive> s_class;
};
