#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Vector.h"

namespace Engine {

// The shader values of a material, by property name. Nothing is drawn; the values are kept so
// that code that feeds a shader (clip rectangles, switches) can be checked.
class Material {
public:
    Material() = default;
    Material(std::string shader, std::string mainTexture)
        : m_shader(std::move(shader)), m_mainTexture(std::move(mainTexture)) {}

    const std::string& shaderName() const noexcept { return m_shader; }
    // The name of the texture of "_MainTex"; empty when none.
    const std::string& mainTexture() const noexcept { return m_mainTexture; }
    void set_mainTexture(std::string name) { m_mainTexture = std::move(name); }

    void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }
    // 0 for a property never set.
    float GetFloat(std::string_view name) const;
    // Offset and scale of a texture property's coordinates; (0, 0) and (1, 1) until set.
    void SetTextureOffset(std::string_view name, Vector2 offset) { m_offsets[std::string(name)] = offset; }
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale) { m_scales[std::string(name)] = scale; }
    Vector2 GetTextureScale(std::string_view name) const;

    void SetInt(std::string_view name, int value) { m_ints[std::string(name)] = value; }
    // 0 for a property never set.
    int GetInt(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { m_vectors[std::string(name)] = value; }
    // Zero for a property never set.
    Vector4 GetVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    // Texture properties hold the texture's resource name; empty for one never set.
    void SetTexture(std::string_view name, std::string texture) {
        m_textures[std::string(name)] = std::move(texture);
    }
    std::string GetTexture(std::string_view name) const;
    void set_shader(std::string name) { m_shader = std::move(name); }
    // The draw queue: lower queues draw first. Until set, the shader's own (2000, opaque geometry).
    int renderQueue() const noexcept { return m_renderQueue; }
    void set_renderQueue(int queue) noexcept { m_renderQueue = queue; }

private:
    std::string m_shader;
    std::string m_mainTexture;
    int m_renderQueue = 2000;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Vector2, std::less<>> m_offsets;
    std::map<std::string, Vector2, std::less<>> m_scales;
    std::map<std::string, int, std::less<>> m_ints;
    std::map<std::string, Vector4, std::less<>> m_vectors;
    std::map<std::string, std::string, std::less<>> m_textures;
};

}  // namespace Engine
