/*
 * Defines the static ClassInfo that ties Light to the name "Light".
 */
#include "platform/Light.h"

#include "platform/ClassRegistry.h"

namespace Engine {

const ClassInfo<Light> Light::s_class = ClassInfo<Light>("Light");

}  // namespace Engine
