#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Material.h"

namespace Engine {

template <class T>
class ClassInfo;

// What draws an object: its materials, in order. Nothing is drawn; the materials' shaders and
// values are what code that fades or tints a model changes.
class Renderer final : public Behaviour {
public:
    std::vector<Material>& materials() noexcept { return m_materials; }
    const std::vector<Material>& materials() const noexcept { return m_materials; }

private:
    static const ClassInfo<Renderer> s_class;
    std::vector<Material> m_materials;
};

}  // namespace Engine
