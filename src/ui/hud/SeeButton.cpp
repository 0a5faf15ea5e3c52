/*
 * Shows the m_spr marker while the ShowPlayerMesh value is false, taking its first state from
 * GameGlobalData and later ones from the scene event.
 */
#include "ui/hud/SeeButton.h"

#include "core/GameGlobalData.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "world/scene/SceneEventManager.h"

const Engine::ClassInfo<SeeButton> SeeButton::s_class =
    Engine::ClassInfo<SeeButton>("SeeButton").Field("m_spr", &SeeButton::m_spr);

void SeeButton::OnStart() {
    SEM::instance().AddEvent(Scene::SceneEventEnum::ShowPlayerMesh, this, &SeeButton::See);
    // The stored flag sets the marker at start, without waiting for an event.
    See(GameGlobalData::instance().m_isShowPlayerMesh);
}

void SeeButton::OnDestroy() {
    SEM::instance().RemoveEvent(Scene::SceneEventEnum::ShowPlayerMesh, this, &SeeButton::See);
}

void SeeButton::See(bool b) {
    // Raised before the sprite check, so it goes out without a sprite too.
    SEM::instance().OnEvent(Scene::SceneEventEnum::ShowPlayerTypeChange);
    if (Engine::UI::Sprite* sprite = m_spr.Get())
        sprite->sceneObject()->set_active(!b);
}
