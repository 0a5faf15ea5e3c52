#include "world/units/CharacterBase.h"

#include "platform/SceneObject.h"

void CharacterBase::ShowHideWing(bool show) {
    if (Engine::SceneObject* wing = m_wing.Get())
        wing->set_active(show);
}
