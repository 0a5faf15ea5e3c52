#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Engine {

template <class T>
class ClassInfo;
class Material;

// What draws a mesh or a particle system: an enabled flag and its materials. Nothing is drawn;
// the materials keep the values that code feeds their shaders. The shared material is made from
// the layout's "shader" and "mainTexture"; material() is the renderer's own copy of it, made on
// first use, so that changing it touches no other renderer. A mesh of several parts has one own
// material per part in materials(), the first being material(). Within a sorting layer, a higher
// sorting order draws later (above).
class Renderer : public Component {
public:
    bool enabled() const noexcept { return enabledSelf(); }
    void set_enabled(bool value) { SetEnabledSelf(value); }

    int sortingOrder() const noexcept { return m_sortingOrder; }
    void set_sortingOrder(int value) noexcept { m_sortingOrder = value; }

    std::shared_ptr<Material> sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> material);
    std::shared_ptr<Material> material();
    // The own materials of every part; holds material() once that is made.
    std::vector<std::shared_ptr<Material>>& materials();
    bool hasMaterialInstance() const noexcept { return m_instanced; }
    // Drops the own copy; the shared material is drawn again.
    void DestroyMaterialInstance();

private:
    static const ClassInfo<Renderer> s_class;
    std::string m_shader;
    std::string m_mainTexture;
    mutable std::shared_ptr<Material> m_shared;
    std::vector<std::shared_ptr<Material>> m_instances;
    bool m_instanced = false;
    int m_sortingOrder = 0;
};

// What draws the particles of the particle system on its object.
class ParticleRenderer : public Renderer {
private:
    static const ClassInfo<ParticleRenderer> s_class;
};

}  // namespace Engine
