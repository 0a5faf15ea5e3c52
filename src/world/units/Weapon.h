#pragma once

#include <memory>
#include <string>

#include "core/resources/GameUnitBase.h"
#include "core/resources/MeshControllerBase.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine {
class Material;
}

// The component on a loaded weapon model: the strengthen glow and the switch to the weapon's
// alternative texture ("Texture/Weapon/<texture>01").
class WeaponControll : public MeshControllerBase {
public:
    // isSelf: back to the model's own texture; else the alternative one. Asked before the model
    // has started, the switch waits for the start.
    void ChangeWeaponTexture(bool isSelf);

    Engine::Ref<Engine::SceneObject> m_effect;
    bool isEffect = false;
    std::shared_ptr<Engine::Material> m_material;
    std::string m_oldMaterial;
    std::string m_newMaterial;
    bool canChangeMaterial = false;
    bool isChange = false;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<WeaponControll> s_class;
};

// A weapon sub-model hung on a body's weapon bone; its model name is m_resourceName.
class Weapon : public GameUnitBase<WeaponControll> {
public:
    // `lv` is the strengthen level as text; from 8 the glow shows.
    void CheckStrong(const std::string& lv);
    void OpenEffect();
    void CloseEffect();
    // The own worn weapon's star data changed: only the own character's weapon takes its texture.
    void ChangeTexture();
    void SetLayer(int layer, bool isIncludeChild);
    // Fades the weapon (alpha 0.2) or restores it.
    void Invisible(bool b);

    int m_level = 0;
    int m_start = 0;
    bool IsMainPlayer = false;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void MeshSetOver() override;

private:
    bool IsOwnCharacters() const;
    bool m_listening = false;
    static const Engine::ClassInfo<Weapon> s_class;
};
