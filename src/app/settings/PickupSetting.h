/*
 * Holds references to nine scene objects: drugs, materials, money, five equipment colours and one
 * for the rest. They are scene objects, not Toggle components, so code that needs the toggle
 * itself must look the component up on the object first.
 */
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

// The auto pick-up switches.
class PickupSetting : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> drugToggle;
    Engine::Ref<Engine::SceneObject> matToggle;
    Engine::Ref<Engine::SceneObject> moneyToggle;
    Engine::Ref<Engine::SceneObject> equWhiteToggle;
    Engine::Ref<Engine::SceneObject> equGreenToggle;
    Engine::Ref<Engine::SceneObject> equBlueToggle;
    Engine::Ref<Engine::SceneObject> equPurpleToggle;
    Engine::Ref<Engine::SceneObject> equGoldToggle;
    Engine::Ref<Engine::SceneObject> otherToggle;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<PickupSetting> s_class;
};
