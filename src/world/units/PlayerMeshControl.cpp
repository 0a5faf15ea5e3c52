/*
 * Hangs a weapon and a helmet on the bones of a character model and passes the model's animation
 * events to one listener. Setting a sub-model creates a new unit under its bone and keeps a
 * reference to it, after the held one is removed. The Change methods add removal by empty name and
 * the refresh event for the model windows. The remaining weapon methods act on the weapon held at
 * that moment and do nothing without one.
 */
#include "world/units/PlayerMeshControl.h"

#include "core/resources/GameUnitCreater.h"
#include "platform/Animator.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "world/units/Heltmet.h"
#include "world/units/Weapon.h"

// Just the four bones are registered by name; the weapon and helmet references are set at run
// time.
const Engine::ClassInfo<PlayerMeshControl> PlayerMeshControl::s_class =
    Engine::ClassInfo<PlayerMeshControl>("PlayerMeshControl")
        .Field("m_hitBone", &PlayerMeshControl::m_hitBone)
        .Field("m_weaponBone", &PlayerMeshControl::m_weaponBone)
        .Field("m_wingBone", &PlayerMeshControl::m_wingBone)
        .Field("m_heltmetBone", &PlayerMeshControl::m_heltmetBone);

void PlayerMeshControl::AddEventListener(std::function<void(const std::string&)> listener) {
    // There is one listener: a second call replaces the first. It is stored even without an
    // animator, so OnEvent still reaches it when called directly.
    m_eventListen = std::move(listener);
    // The callback holds a checked reference instead of a bare pointer, so an event that comes
    // after this controller is destroyed is dropped.
    if (Engine::Animator* a = animator.Get())
        a->set_onEvent([self = Engine::Ref<PlayerMeshControl>(this)](const std::string& text) {
            if (PlayerMeshControl* mesh = self.Get())
                mesh->OnEvent(text);
        });
}

void PlayerMeshControl::OnEvent(const std::string& eventString) {
    if (m_eventListen)
        m_eventListen(eventString);
}

Weapon* PlayerMeshControl::weapon() const {
    return m_weapon.Get();
}

Heltmet* PlayerMeshControl::heltmet() const {
    return m_heltmet.Get();
}

void PlayerMeshControl::RemoveWeapon() {
    // Destroyed at once, not at the end of the frame, so the old weapon is gone before its
    // successor is hung.
    if (Weapon* old = m_weapon.Get())
        Engine::DestroyNow(old->sceneObject());
    m_weapon.Reset();
}

void PlayerMeshControl::RemoveHeltmet() {
    if (Heltmet* old = m_heltmet.Get())
        old->Destroy();
    m_heltmet.Reset();
}

void PlayerMeshControl::SetWeapon(const std::string& name, int strongLevel, int start, bool IsMainPlayer) {
    Engine::SceneObject* bone = m_weaponBone.Get();
    // Tested before the removal, so a model without this bone keeps what it holds.
    if (!bone)
        return;
    RemoveWeapon();
    Weapon* weapon = OrrinCommon::GameUnitCreater::CreateGameUnit<Weapon>();
    // Parented without keeping the world pose and then zeroed, which puts the weapon exactly at
    // the bone.
    weapon->transform()->SetParent(bone->transform(), false);
    weapon->transform()->set_localPosition(Engine::Vector3::Zero());
    weapon->transform()->set_localRotation(Engine::Quaternion::Identity());
    weapon->m_level = strongLevel;
    weapon->m_start = start;
    weapon->m_resourceName = name;
    weapon->IsMainPlayer = IsMainPlayer;
    m_weapon = weapon;
}

void PlayerMeshControl::SetHeltMet(const std::string& name, bool IsMainPlayer) {
    Engine::SceneObject* bone = m_heltmetBone.Get();
    if (!bone)
        return;
    RemoveHeltmet();
    Heltmet* helmet = OrrinCommon::GameUnitCreater::CreateGameUnit<Heltmet>();
    helmet->transform()->SetParent(bone->transform(), false);
    helmet->transform()->set_localPosition(Engine::Vector3::Zero());
    helmet->transform()->set_localRotation(Engine::Quaternion::Identity());
    helmet->m_resourceName = name;
    helmet->IsMainPlayer = IsMainPlayer;
    m_heltmet = helmet;
}

void PlayerMeshControl::ChangeWeaponMesh(const std::string& name, int type, int weaponStrong, int weaponStart,
                                         bool IsMainPlayer) {
    // Removal comes before SetWeapon tests the bone. Here a missing bone therefore does cost the
    // old weapon, unlike in a direct call of SetWeapon.
    RemoveWeapon();
    if (!name.empty())
        SetWeapon(name, weaponStrong, weaponStart, IsMainPlayer);
    if (type == 1)
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerPanelModelChange);
}

void PlayerMeshControl::ChangeHeltMesh(const std::string& name, bool IsMainPlayer) {
    RemoveHeltmet();
    if (!name.empty())
        SetHeltMet(name, IsMainPlayer);
    // Sent on every call, also when an empty name merely took the helmet off; the weapon's
    // counterpart does so for type 1 alone.
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerPanelModelChange);
}

void PlayerMeshControl::CheckWeaponStrong(const std::string& strongLv) {
    if (Weapon* w = m_weapon.Get())
        w->CheckStrong(strongLv);
}

void PlayerMeshControl::SetWeaponRotation(float x, float y, float z) {
    // The rotation belongs to this one weapon. The next SetWeapon starts again from identity, so
    // it has to be applied anew.
    if (Weapon* w = m_weapon.Get())
        w->transform()->set_localEulerAngles({x, y, z});
}

void PlayerMeshControl::ChangeWeaponMeshInvisible(bool b) {
    if (Weapon* w = m_weapon.Get())
        w->Invisible(b);
}

void PlayerMeshControl::ChangeWeaponTexture() {
    // The weapon can exist before its own model does, hence the second test.
    if (Weapon* w = m_weapon.Get())
        if (WeaponControll* mesh = w->MeshController())
            mesh->ChangeWeaponTexture(false);
}
