/*
 * Registers the renderer's class under its name, with the render queue as a bindable field.
 */
#include "platform/SkinnedMeshRenderer.h"

#include "platform/ClassRegistry.h"

namespace Engine {

const ClassInfo<SkinnedMeshRenderer> SkinnedMeshRenderer::s_class =
    ClassInfo<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Field("renderQueue", &SkinnedMeshRenderer::m_renderQueue);

}  // namespace Engine
