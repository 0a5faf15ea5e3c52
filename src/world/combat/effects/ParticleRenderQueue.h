#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

namespace Engine {
class Transform;
}

// Keeps the draw queue of a particle effect shown inside a window, so that it draws over the
// window's widgets. The queue is applied on the first frame and after every change, never
// otherwise.
class ParticleRenderQueue : public Engine::Behaviour {
public:
    // Sets the queue on the shared materials of this object and of its active descendants, except
    // those governed by an enabled queue component of their own. The change reaches every user of
    // those materials.
    void ChangeRenderQueue(int queue);
    // Hides its own object (bound to animation and control events).
    void CloseMe();

    int renderQueue = 3015;
    int lastRenderQueue = 0;
    bool isUpdateRenderQueue = false;
    bool isInfluenceChildren = true;

protected:
    void OnUpdate() override;

private:
    static void SetQueue(const Engine::Transform* t, int queue);
    static void SetBelow(const Engine::Transform* t, int queue);

    static const Engine::ClassInfo<ParticleRenderQueue> s_class;
};
