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

bool Material::HasProperty(std::string_view name) const {
    return m_ints.find(name) != m_ints.end() || m_floats.find(name) != m_floats.end() ||
           m_vectors.find(name) != m_vectors.end();
}

}  // namespace Engine
