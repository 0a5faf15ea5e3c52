#include "platform/Animator.h"

#include <algorithm>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"

namespace Engine {

const ClassInfo<Animator> Animator::s_class = ClassInfo<Animator>("Animator")
                                                  .Field("parameters", &Animator::m_declared)
                                                  .Field("speed", &Animator::m_speed);

namespace {

bool ParseKind(std::string_view kind, Animator::ParameterType& type) {
    if (kind == "float")
        type = Animator::ParameterType::Float;
    else if (kind == "int")
        type = Animator::ParameterType::Int;
    else if (kind == "bool")
        type = Animator::ParameterType::Bool;
    else if (kind == "trigger")
        type = Animator::ParameterType::Trigger;
    else
        return false;
    return true;
}

}  // namespace

void Animator::Sync() const {
    if (m_synced > m_declared.size())
        m_synced = 0;  // the list was set again from a layout
    for (; m_synced < m_declared.size(); ++m_synced) {
        std::string_view item = m_declared[m_synced];
        const auto colon = item.find(':');
        Parameter p;
        p.name = std::string(item.substr(0, colon));
        if (colon != std::string_view::npos && !ParseKind(item.substr(colon + 1), p.type)) {
            Log::Error("Animator: unknown parameter kind in \"" + std::string(item) + "\"");
            continue;
        }
        const bool taken = std::any_of(m_parameters.begin(), m_parameters.end(),
                                       [&](const Parameter& q) { return q.name == p.name; });
        if (!p.name.empty() && !taken)
            m_parameters.push_back(std::move(p));
    }
}

const std::vector<Animator::Parameter>& Animator::parameters() const {
    Sync();
    return m_parameters;
}

bool Animator::AddParameter(std::string name, ParameterType type) {
    Sync();
    if (name.empty() || std::any_of(m_parameters.begin(), m_parameters.end(),
                                    [&](const Parameter& q) { return q.name == name; }))
        return false;
    Parameter p;
    p.name = std::move(name);
    p.type = type;
    m_parameters.push_back(std::move(p));
    return true;
}

Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) {
    Sync();
    for (Parameter& p : m_parameters)
        if (p.name == name)
            return p.type == type ? &p : nullptr;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) const {
    return const_cast<Animator*>(this)->Find(name, type);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, ParameterType::Float))
        p->floatValue = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(name, ParameterType::Int))
        p->intValue = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, ParameterType::Bool))
        p->boolValue = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, ParameterType::Trigger))
        p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, ParameterType::Trigger))
        p->boolValue = false;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Float);
    return p ? p->floatValue : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Int);
    return p ? p->intValue : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, ParameterType::Bool);
    return p ? p->boolValue : false;
}

}  // namespace Engine
