/*
 * Registers the renderers' layout fields by name and makes materials only when asked for. The
 * shared material comes from the shader and texture names, and the own materials start as a copy
 * of it.
 */
#include "platform/Renderer.h"

#include "platform/ClassRegistry.h"
#include "platform/Material.h"

namespace Engine {

const ClassInfo<Renderer> Renderer::s_class = ClassInfo<Renderer>("Renderer")
                                                  .Field("shader", &Renderer::m_shader)
                                                  .Field("mainTexture", &Renderer::m_mainTexture)
                                                  .Field("sortingOrder", &Renderer::m_sortingOrder);
const ClassInfo<ParticleRenderer> ParticleRenderer::s_class =
    ClassInfo<ParticleRenderer>("ParticleRenderer").Base<Renderer>();

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    if (!m_shared)
        m_shared = std::make_shared<Material>(m_shader, m_mainTexture);
    return m_shared;
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    m_shared = std::move(material);
    // The own copies were made from the former material, so they go with it. After a null
    // material, sharedMaterial() builds one from the layout values again.
    m_instances.clear();
    m_instanced = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (m_instances.empty())
        m_instances.push_back(std::make_shared<Material>(*sharedMaterial()));
    m_instanced = true;
    return m_instances.front();
}

std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    // Called so that the list has its first entry before the caller sees it.
    material();
    return m_instances;
}

void Renderer::DestroyMaterialInstance() {
    m_instances.clear();
    m_instanced = false;
}

}  // namespace Engine
