/*
 * Switches the m_party object on or off with the bool that the EnableSeleteLineButton event
 * carries, listening from OnCreate to OnDestroy.
 */
#include "instance/UICopyMapMode.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UICopyMapMode> UICopyMapMode::s_class =
    Engine::ClassInfo<UICopyMapMode>("UICopyMapMode")
        .Field("m_party", &UICopyMapMode::m_party)
        .Field("m_MinChat", &UICopyMapMode::m_MinChat);

void UICopyMapMode::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::EnableSeleteLineButton, this, &UICopyMapMode::Enable);
}

void UICopyMapMode::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::EnableSeleteLineButton, this, &UICopyMapMode::Enable);
}

// The flag is passed on as it comes; an unset m_party makes the event a no-op.
void UICopyMapMode::Enable(bool b) {
    if (Engine::SceneObject* party = m_party.Get())
        party->set_active(b);
}
