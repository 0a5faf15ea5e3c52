#pragma once

#include <functional>
#include <string>

#include "platform/ClassRegistry.h"
#include "world/units/CharacterMeshController.h"

// The model controller on every character model: the weapon, wing and hit bones, and the
// model's animation events handed to its unit.
class PlayerMeshControl : public CharacterMeshController {
public:
    // The unit hears the model's animation events as texts.
    void AddEventListener(std::function<void(const std::string&)> listener);

    Engine::Ref<Engine::SceneObject> m_weaponBone;
    Engine::Ref<Engine::SceneObject> m_wingBone;
    Engine::Ref<Engine::SceneObject> m_heltmetBone;

private:
    static const Engine::ClassInfo<PlayerMeshControl> s_class;
};
