/*
 * Looks up a material's values by property name, each kind in a map of its own, so a number stored
 * with SetFloat is not seen by GetInt. The lookups use find, which leaves the maps unchanged when
 * a name is missing.
 */
#include "platform/Material.h"

namespace Engine {

int Material::GetInt(std::string_view name) const {
    const auto it = m_ints.find(name);
    return it == m_ints.end() ? 0 : it->second;
}

float Material::GetFloat(std::string_view name) const {
    const auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
    const auto it = m_vectors.find(name);
    return it == m_vectors.end() ? Vector4{} : it->second;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const auto it = m_offsets.find(name);
    return it == m_offsets.end() ? Vector2{0, 0} : it->second;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const auto it = m_scales.find(name);
    return it == m_scales.end() ? Vector2{1, 1} : it->second;
}

std::string Material::GetTexture(std::string_view name) const {
    const auto it = m_textures.find(name);
    return it == m_textures.end() ? std::string() : it->second;
}

// Texture offsets and scales do not count: a name given only an offset answers false.
bool Material::HasProperty(std::string_view name) const {
    return m_ints.find(name) != m_ints.end() || m_vectors.find(name) != m_vectors.end() ||
           m_floats.find(name) != m_floats.end() || m_textures.find(name) != m_textures.end();
}

}  // namespace Engine
