/*
 * Builds a component's names for display and passes changes of its enabled and idle state on to
 * the world.
 */
#include "platform/Component.h"

#include "platform/ClassRegistry.h"
#include "platform/World.h"

namespace Engine {

Component::~Component() = default;

const std::string& Component::name() const {
    // Static, so the returned reference stays valid when there is no object.
    static const std::string kNone;
    return m_object ? m_object->name() : kNone;
}

std::string Component::ClassName() const {
    const ClassDef* def = ClassRegistry::Find(*this);
    return def ? def->name() : ClassRegistry::TypeName(typeid(*this));
}

std::string Component::ToString() const {
    return name() + " (" + ClassName() + ")";
}

void Component::SetEnabledSelf(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Before OnCreate has run only the flag is kept; WantsEnabled is false until then anyway.
    if (m_created)
        detail::World::Get().Sync(this);
}

void Component::SetUpdateIdle(bool idle) noexcept {
    // 1 is the per-frame walk, between fixed and late.
    detail::World::Get().SetWalkIdle(this, 1, idle);
}

bool Component::WantsEnabled() const noexcept {
    return m_created && m_enabled && !m_destroying && m_object && m_object->activeInHierarchy() &&
           !m_object->m_destroying && alive();
}

}  // namespace Engine
