/*
 * Drives the look of a weapon model hung on a character: strengthen glow, alternative texture,
 * render queue, layer and transparency. Weapon asks for its model in OnStart, and MeshSetOver
 * applies the stored level and star value to that model. WeaponControll sits on the model and
 * works out both texture paths in its own OnStart, so a texture switch asked for earlier is
 * remembered and carried out then. Later changes come through CheckStrong and the
 * WeaponChangeTexture event, which Weapon listens to from OnStart until OnDestroy.
 */
#include "world/units/Weapon.h"

#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/store/EquipMents.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/TextureAsset.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/units/CharacterBase.h"

namespace {

// A texture's own name, without the folder it was loaded from.
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

const Engine::ClassInfo<WeaponControll> WeaponControll::s_class =
    Engine::ClassInfo<WeaponControll>("WeaponControll").Field("m_effect", &WeaponControll::m_effect);

// Registered so that a copy of a body (the character window's model) keeps its weapon piece with
// the copied model; the model name is left behind, so the copy loads nothing again.
const Engine::ClassInfo<Weapon> Weapon::s_class = Engine::ClassInfo<Weapon>("Weapon")
                                                      .Field("m_meshController", &Weapon::m_meshController)
                                                      .Field("m_level", &Weapon::m_level)
                                                      .Field("m_start", &Weapon::m_start)
                                                      .Field("IsMainPlayer", &Weapon::IsMainPlayer);

void WeaponControll::OnStart() {
    Engine::Renderer* render = sceneObject()->GetComponentInChildren<Engine::Renderer>(true);
    if (Engine::SceneObject* effect = m_effect.Get())
        isEffect = effect->active();
    if (render) {
        m_material = render->material();
        if (!m_material->mainTexture().empty()) {
            m_oldMaterial = m_material->mainTexture();
            // A main texture "a/b/sword" leads to "Texture/Weapon/sword01".
            const std::string path = "Texture/Weapon/" + BaseName(m_oldMaterial) + "01";
            try {
                // Checking for existence first lets a weapon without an alternative texture pass
                // quietly; canChangeMaterial then stays false and later switches do nothing.
                if (Engine::Resources::Exists(path) && Engine::Resources::Load<Engine::TextureAsset>(path)) {
                    m_newMaterial = path;
                    canChangeMaterial = true;
                }
            } catch (const std::exception& e) {
                DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                      std::string("weapon texture load error: ") + e.what());
            }
        }
    }
    // Carries out a switch asked for before the material was known. The flag is cleared after the
    // call because ChangeWeaponTexture sets it again.
    if (isChange) {
        ChangeWeaponTexture(false);
        isChange = false;
    }
}

void WeaponControll::ChangeWeaponTexture(bool isSelf) {
    // Recorded ahead of the guard, so a call that comes before OnStart is not lost.
    isChange = true;
    if (!canChangeMaterial || !m_material)
        return;
    const std::string& wanted = isSelf ? m_oldMaterial : m_newMaterial;
    if (m_material->mainTexture() != wanted)
        m_material->set_mainTexture(wanted);
}

void Weapon::OnStart() {
    if (!m_resourceName.empty())
        InitResource(m_resourceName, [](bool, Engine::SceneObject*) {});
    UIEM::instance().AddEvent(UIEventEnum::WeaponChangeTexture, this, &Weapon::ChangeTexture);
    m_listening = true;
}

void Weapon::OnDestroy() {
    // The flag covers a weapon destroyed before it started, and HasInstance avoids reaching for an
    // event manager that is already gone at shutdown.
    if (m_listening && UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::WeaponChangeTexture, this, &Weapon::ChangeTexture);
    m_listening = false;
    GameUnitBase<WeaponControll>::OnDestroy();
}

void Weapon::MeshSetOver() {
    WeaponControll* mesh = MeshController();
    if (!mesh)
        return;
    Engine::Transform* model = mesh->transform();
    model->set_localRotation(Engine::Quaternion::Identity());
    model->set_localScale(Engine::Vector3::One());
    // Raised once per weapon change: the flag is cleared here, so the next model load does not
    // announce itself again.
    if (GameHelpers::HasInstance() && GameHelpers::instance().IsChangeWeapon) {
        UIEM::instance().OnEvent(UIEventEnum::MainPlayerPanelModelChange);
        GameHelpers::instance().IsChangeWeapon = false;
    }
    // OpenEffect and CloseEffect do nothing without a model, so a level set by CheckStrong before
    // the load takes effect here. The threshold must match the one in CheckStrong.
    if (m_level > 7)
        OpenEffect();
    else
        CloseEffect();
    // The weapon's own star value decides at load; only the own worn weapon's later changes
    // come through the event.
    if (m_start > 9)
        mesh->ChangeWeaponTexture(false);
    if (Engine::Renderer* render = mesh->sceneObject()->GetComponentInChildren<Engine::Renderer>(true))
        render->material()->set_renderQueue(IsMainPlayer ? 3015 : 3014);
    // The model takes the layer of the object the weapon hangs on, children included; without a
    // parent the layers stay as they are.
    if (Engine::Transform* parent = transform()->parent())
        SetLayer(parent->sceneObject()->layer(), true);
}

void Weapon::CheckStrong(const std::string& lv) {
    m_level = 0;
    try {
        // stoi reads leading digits, so "12a" gives 12. Empty, non-numeric or out-of-range text
        // throws, which leaves level 0 and the glow off.
        m_level = std::stoi(lv);
    } catch (const std::exception&) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "weapon strengthen level is not a number: " + lv);
    }
    if (m_level < 8) {
        CloseEffect();
        return;
    }
    OpenEffect();
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerPanelModelChange);
}

void Weapon::OpenEffect() {
    if (WeaponControll* mesh = MeshController())
        if (Engine::SceneObject* effect = mesh->m_effect.Get())
            effect->set_active(true);
}

void Weapon::CloseEffect() {
    if (WeaponControll* mesh = MeshController())
        if (Engine::SceneObject* effect = mesh->m_effect.Get())
            effect->set_active(false);
}

bool Weapon::IsOwnCharacters() const {
    const CharacterBase* carrier = sceneObject()->GetComponentInParent<CharacterBase>(true);
    const MainCharacter* own = MainCharacter::instance();
    // Compares object identity; with no carrier or no main character yet, the weapon counts as not
    // the own one.
    return carrier && own && own->m_control.Get() == carrier;
}

void Weapon::ChangeTexture() {
    // The event speaks of the own worn weapon; other players' weapons keep their own look.
    if (!IsOwnCharacters() || !GameGlobalData::HasInstance())
        return;
    EquipMent* slot = GameGlobalData::instance().playerData().m_equips.GetEquipMent(EquipPart::Weapon);
    if (!slot || !slot->m_Item)
        return;
    // Quality weighs ten stars: 4 stars at quality 1 give 14, above the limit of 9 that
    // MeshSetOver tests.
    m_start = slot->m_Item->EquipStart() + 10 * slot->m_Item->EquipQuality();
    if (WeaponControll* mesh = MeshController())
        mesh->ChangeWeaponTexture(false);
}

void Weapon::SetLayer(int layer, bool isIncludeChild) {
    GameHelpers::SetLayer(sceneObject(), layer, isIncludeChild);
}

void Weapon::Invisible(bool b) {
    WeaponControll* mesh = MeshController();
    Engine::Renderer* render =
        mesh ? mesh->sceneObject()->GetComponentInChildren<Engine::Renderer>(true) : nullptr;
    if (!render)
        return;
    // The colour is read back first so that only its alpha changes and the tint is kept.
    Engine::Vector4 color = render->material()->GetVector("_Color");
    color.w = b ? 0.2f : 1.0f;
    render->material()->SetVector("_Color", color);
}
