#pragma once

#include "platform/Behaviour.h"
#include "platform/Material.h"

namespace Engine {

template <class T>
class ClassInfo;

// The skinned mesh of a model: nothing is drawn, but its material values and render queue are
// kept so that tints, switches and draw order can be checked.
class SkinnedMeshRenderer : public Behaviour {
public:
    Material& material() noexcept { return m_material; }
    const Material& material() const noexcept { return m_material; }
    int renderQueue() const noexcept { return m_renderQueue; }
    void set_renderQueue(int queue) noexcept { m_renderQueue = queue; }

private:
    static const ClassInfo<SkinnedMeshRenderer> s_class;
    Material m_material;
    int m_renderQueue = 2000;
};

}  // namespace Engine
