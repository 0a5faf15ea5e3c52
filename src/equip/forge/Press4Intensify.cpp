/*
 * Turns a held button into repeated clicks. OnPress starts or ends the hold, OnUpdate gathers
 * frame time in m_tick and spends it on clicks, and Cancle ends the hold early, on its event or
 * when the component is disabled.
 */
#include "equip/forge/Press4Intensify.h"

#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "tasks/UGuideData.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<Press4Intensify> Press4Intensify::s_class =
    Engine::ClassInfo<Press4Intensify>("Press4Intensify").Field("pressDelay", &Press4Intensify::pressDelay);
ORRIN_BUILDS_ITSELF("Press4Intensify");

void Press4Intensify::OnPress(bool isPressed) {
    m_tick = 0;
    m_pressed = isPressed;
}

void Press4Intensify::OnStart() {
    UIEM::instance().AddEvent(UIEventEnum::CancleTurnToGold, this, &Press4Intensify::Cancle);
    m_subscribed = true;
}

void Press4Intensify::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::CancleTurnToGold, this, &Press4Intensify::Cancle);
    m_subscribed = false;
}

void Press4Intensify::OnUpdate() {
    if (!m_pressed || UGuideData::instance().IsGuideIng || pressDelay <= 0)
        return;
    m_tick += Engine::Time::delta();
    // Rounds half to even, as the clicks counted so far always have.
    const float n = std::nearbyint(m_tick / pressDelay);
    // The remainder can be negative: with a delay of 0.05, a tick of 0.03 gives one click and
    // leaves -0.02, which the next click has to make up.
    m_tick -= n * pressDelay;
    Engine::UI::Button* button = sceneObject()->GetComponent<Engine::UI::Button>();
    // A click may itself cancel the hold, so m_pressed is read again before each one.
    for (int i = 0; i < static_cast<int>(n) && button && m_pressed; ++i)
        button->HandleClick();
}
