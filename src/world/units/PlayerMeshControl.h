#pragma once

#include <functional>
#include <string>

#include "platform/ClassRegistry.h"
#include "world/units/CharacterMeshController.h"

class Weapon;
class Heltmet;

// The model controller on every character model: the weapon, wing, helmet and hit bones, the
// weapon and helmet sub-models hung on them, and the model's animation events handed to its unit.
class PlayerMeshControl : public CharacterMeshController {
public:
    // The unit hears the model's animation events as texts.
    void AddEventListener(std::function<void(const std::string&)> listener);
    void OnEvent(const std::string& eventString);

    // A missing bone changes nothing; hanging a new sub-model removes the one held.
    void SetWeapon(const std::string& name, int strongLevel, int start, bool IsMainPlayer);
    void SetHeltMet(const std::string& name, bool IsMainPlayer);
    // An empty name only removes; type 1 tells the model windows to refresh.
    void ChangeWeaponMesh(const std::string& name, int type, int weaponStrong, int weaponStart,
                          bool IsMainPlayer);
    void ChangeHeltMesh(const std::string& name, bool IsMainPlayer);
    void CheckWeaponStrong(const std::string& strongLv);
    void SetWeaponRotation(float x, float y, float z);
    void ChangeWeaponMeshInvisible(bool b);
    void ChangeWeaponTexture();

    Weapon* weapon() const;
    Heltmet* heltmet() const;

    Engine::Ref<Engine::SceneObject> m_weaponBone;
    Engine::Ref<Engine::SceneObject> m_wingBone;
    Engine::Ref<Engine::SceneObject> m_heltmetBone;
    Engine::Ref<Weapon> m_weapon;
    Engine::Ref<Heltmet> m_heltmet;
    std::function<void(const std::string&)> m_eventListen;

private:
    void RemoveWeapon();
    void RemoveHeltmet();

    static const Engine::ClassInfo<PlayerMeshControl> s_class;
};
