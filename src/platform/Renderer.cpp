#include "platform/Renderer.h"

#include "platform/ClassRegistry.h"
#include "platform/Material.h"

namespace Engine {

const ClassInfo<Renderer> Renderer::s_class = ClassInfo<Renderer>("Renderer")
                                                  .Field("shader", &Renderer::m_shader)
                                                  .Field("mainTexture", &Renderer::m_mainTexture);

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    if (!m_shared)
        m_shared = std::make_shared<Material>(m_shader, m_mainTexture);
    return m_shared;
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    m_shared = std::move(material);
    m_instance.reset();
    m_instanced = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (!m_instanced) {
        m_instance = std::make_shared<Material>(*sharedMaterial());
        m_instanced = true;
    }
    return m_instance;
}

void Renderer::DestroyMaterialInstance() {
    m_instance.reset();
    m_instanced = false;
}

}  // namespace Engine
