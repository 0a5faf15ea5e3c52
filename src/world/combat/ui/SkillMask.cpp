/*
 * Finds the atlas entry of the sprite on the same object and writes that entry's share of the
 * atlas texture into the atlas material. When the sprite, its entry, the atlas or the material is
 * missing, the material stays as it was.
 */
#include "world/combat/ui/SkillMask.h"

#include "platform/ClassRegistry.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

const Engine::ClassInfo<SkillMask> SkillMask::s_class =
    Engine::ClassInfo<SkillMask>("SkillMask").Field("m_IsRang", &SkillMask::m_IsRang);
ORRIN_BUILDS_ITSELF("SkillMask");

void SkillMask::Set() {
    Engine::UI::Sprite* sprite = sceneObject()->GetComponent<Engine::UI::Sprite>();
    s = sprite;
    if (!sprite)
        return;
    const Engine::UI::AtlasSprite* entry = sprite->GetAtlasSprite();
    std::shared_ptr<const Engine::UI::Atlas> atlas = sprite->atlas();
    if (!entry || !atlas)
        return;
    std::shared_ptr<Engine::Material> material = atlas->spriteMaterial();
    if (!material)
        return;
    if (!m_IsRang) {
        // The plain shader is set without any rates, so wr and hr keep their earlier values.
        material->set_shader("UI/Colored");
        return;
    }
    // An atlas without a texture size has no share to give.
    if (atlas->textureWidth() <= 0 || atlas->textureHeight() <= 0)
        return;
    // The padding counts as part of the icon: a width of 60 with 2 on each side in a texture 1024
    // wide gives 64 / 1024 = 0.0625.
    wr = static_cast<float>(entry->width + entry->paddingLeft + entry->paddingRight) /
         static_cast<float>(atlas->textureWidth());
    hr = static_cast<float>(entry->height + entry->paddingTop + entry->paddingBottom) /
         static_cast<float>(atlas->textureHeight());
    material->SetFloat("_WidthRate", wr);
    material->SetFloat("_HeightRate", hr);
}
