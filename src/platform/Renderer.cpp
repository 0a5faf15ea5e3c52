#include "platform/Renderer.h"

#include "platform/ClassRegistry.h"

namespace Engine {

const ClassInfo<Renderer> Renderer::s_class = ClassInfo<Renderer>("Renderer");

}  // namespace Engine
