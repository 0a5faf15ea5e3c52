/*
 * Pushes one draw queue number onto the materials of an object and its active descendants.
 * OnUpdate notices a changed renderQueue and calls ChangeRenderQueue, which sets the object itself
 * and then walks down through SetBelow.
 */
#include "world/combat/effects/ParticleRenderQueue.h"

#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Transform.h"

const Engine::ClassInfo<ParticleRenderQueue> ParticleRenderQueue::s_class =
    Engine::ClassInfo<ParticleRenderQueue>("ParticleRenderQueue")
        .Field("renderQueue", &ParticleRenderQueue::renderQueue)
        .Field("isInfluenceChildren", &ParticleRenderQueue::isInfluenceChildren)
        .Method("CloseMe", &ParticleRenderQueue::CloseMe);
ORRIN_BUILDS_ITSELF("ParticleRenderQueue");

void ParticleRenderQueue::OnUpdate() {
    // lastRenderQueue starts at 0 and renderQueue at 3015, so the defaults differ on the first
    // update and get applied. Setting isUpdateRenderQueue applies the same number again.
    if (renderQueue != lastRenderQueue) {
        lastRenderQueue = renderQueue;
        isUpdateRenderQueue = true;
    }
    if (isUpdateRenderQueue) {
        isUpdateRenderQueue = false;
        ChangeRenderQueue(renderQueue);
    }
}

void ParticleRenderQueue::SetQueue(const Engine::Transform* t, int queue) {
    if (Engine::Renderer* r = t->sceneObject()->GetComponent<Engine::Renderer>())
        if (const auto material = r->sharedMaterial())
            material->set_renderQueue(queue);
}

void ParticleRenderQueue::SetBelow(const Engine::Transform* t, int queue) {
    for (const Engine::Transform* child : t->children()) {
        if (!child->sceneObject()->active())
            continue;
        // An enabled component here spares only this child: the walk still goes on below it,
        // whereas an inactive child is skipped with its whole subtree.
        const ParticleRenderQueue* own = child->sceneObject()->GetComponent<ParticleRenderQueue>();
        if (!own || !own->enabled())
            SetQueue(child, queue);
        SetBelow(child, queue);
    }
}

void ParticleRenderQueue::ChangeRenderQueue(int queue) {
    if (!isInfluenceChildren)
        return;
    SetQueue(transform(), queue);
    SetBelow(transform(), queue);
}

void ParticleRenderQueue::CloseMe() {
    sceneObject()->set_active(false);
}
