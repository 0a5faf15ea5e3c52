#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Vector.h"

namespace Engine {

// The shader values of a material, by property name. Nothing is drawn; the values are kept so
// that code that feeds a shader (clip rectangles, switches) can be checked.
class Material {
public:
    void SetInt(std::string_view name, int value) { m_ints[std::string(name)] = value; }
    // 0 for a property never set.
    int GetInt(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }
    // 0 for a property never set.
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { m_vectors[std::string(name)] = value; }
    // Zero for a property never set.
    Vector4 GetVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> m_ints;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Vector4, std::less<>> m_vectors;
};

}  // namespace Engine
