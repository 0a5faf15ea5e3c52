/*
 * Registers SpriteArray so that layouts can fill its name list.
 */
#include "ui/widgets/SpriteArray.h"

#include "platform/ClassRegistry.h"

const Engine::ClassInfo<SpriteArray> SpriteArray::s_class =
    Engine::ClassInfo<SpriteArray>("SpriteArray").Field("m_array", &SpriteArray::m_array);
