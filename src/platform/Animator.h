#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"

namespace Engine {

template <class T>
class ClassInfo;

// Drives a model's animations by named parameters. The parameters are declared in the layout
// ("parameters": items "name" or "name:kind", kind float (the default), int, bool or trigger);
// code reads and writes them by name. Setting an unknown name or one of another kind does nothing.
class Animator final : public Behaviour {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;  // also a trigger that is set
    };

    // The declared parameters, in declaration order.
    const std::vector<Parameter>& parameters() const;
    // Declares one more parameter; false when the name is taken.
    bool AddParameter(std::string name, ParameterType type);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    float speed() const noexcept { return m_speed; }
    void set_speed(float value) noexcept { m_speed = value; }

private:
    static const ClassInfo<Animator> s_class;
    // Brings the declarations set by a layout into the parameter list.
    void Sync() const;
    Parameter* Find(std::string_view name, ParameterType type);
    const Parameter* Find(std::string_view name, ParameterType type) const;

    std::vector<std::string> m_declared;
    mutable std::size_t m_synced = 0;
    mutable std::vector<Parameter> m_parameters;
    float m_speed = 1;
};

}  // namespace Engine
