// Effects, cloned item lists, models, layers and sounds shared by windows and units.
#include <algorithm>
#include <cstdint>
#include <string>

#include "config/SkillDefManager.h"
#include "config/TitleDefManager.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Layers.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

// A new clone of the UI effect template, or none when it cannot be had.
Engine::SceneObject* CloneUIEffect(const std::string& name) {
    // A failed load comes back as null, which SetEffect accepts and ignores, so callers pass the
    // result on unchecked.
    auto prefab = Engine::Resources::Load<Engine::Prefab>("Effect/fx_ui/" + name);
    return prefab ? prefab->Instantiate() : nullptr;
}

// The result is an index into particleName, and -1 means no effect. Levels 3 and 4 give 0, 5 and 6
// give 1, and 7 upwards gives 2.
int StrengthEffectIndex(int strengLevel) {
    if (strengLevel < 3)
        return -1;
    if (strengLevel <= 4)
        return 0;
    if (strengLevel <= 6)
        return 1;
    return 2;
}

}  // namespace

// Position and scale are reset after parenting, so a clone does not keep the offset or size of its
// template. Each clone is handed to added once it is in place, and recording it is left to that
// callback. A count of 0 or less makes nothing.
void GameHelpers::MakeClones(const Engine::SceneObject& objT, Engine::Transform* parent, int count,
                             const std::function<void(Engine::SceneObject*)>& added) {
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* clone = Engine::SceneObject::Instantiate(objT, parent);
        clone->transform()->set_localPosition(Engine::Vector3::Zero());
        clone->transform()->set_localScale(Engine::Vector3::One());
        added(clone);
    }
}

void GameHelpers::LogConstituteWithoutTemplate() {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              "if list.Count == 0, objT or partetObj cannot null!!!");
}

// Brings the list to needCount visible items by cloning what is missing or hiding what is too
// many. Hidden items stay in the list for the next call, and falseExcess has no influence.
void GameHelpers::Constitute(std::vector<Engine::Ref<Engine::SceneObject>>& list, int needCount,
                             Engine::SceneObject* objT, Engine::Transform* partetObj, bool falseExcess) {
    (void)falseExcess;
    Engine::SceneObject* first = list.empty() ? nullptr : list.front().Get();
    Engine::SceneObject* templ = nullptr;
    Engine::Transform* parent = nullptr;
    int missing = 0;
    // A live first item serves as template and gives the parent, so objT and partetObj matter only
    // without one. With 3 items and a needCount of 5, 2 are missing.
    if (first) {
        templ = first;
        parent = first->transform()->parent();
        missing = needCount - static_cast<int>(list.size());
    } else {
        // With nothing to copy from, both the template and the parent must come from the caller;
        // if either is null the list is left as it was.
        if (!objT || !partetObj) {
            LogConstituteWithoutTemplate();
            return;
        }
        templ = objT;
        parent = partetObj;
        missing = needCount;
    }
    if (missing >= 1) {
        // Every item it had is among the needed ones: one hidden while the list was shorter is
        // shown again, or the list would show fewer than it was asked for.
        for (const auto& item : list)
            if (Engine::SceneObject* o = item.Get(); o && !o->active())
                o->set_active(true);
        // The template is passed as the scene object itself, not as an element of the list, so it
        // stays valid while the callback makes the list grow.
        MakeClones(*templ, parent, missing, [&](Engine::SceneObject* clone) {
            // A clone takes over the active state of its template, and a template given by the
            // caller may well be hidden.
            if (!clone->active())
                clone->set_active(true);
            list.emplace_back(clone);
        });
        return;
    }
    // Enough items exist, so the first needCount are shown and the rest hidden: 5 items and a
    // needCount of 3 leave indexes 0 to 2 visible. The state is set only where it differs, and a
    // needCount of 0 hides them all.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Engine::SceneObject* o = list[i].Get())
            if (o->active() != (static_cast<int>(i) < needCount))
                o->set_active(static_cast<int>(i) < needCount);
}

// The entry is simply overwritten, which would leave an earlier effect in the scene without an
// owner. Callers therefore run RemoveEffect for the same key first. A null effect makes no entry
// at all.
void GameHelpers::SetEffect(std::map<std::string, Engine::Ref<Engine::SceneObject>>& effects,
                            const std::string& key, Engine::SceneObject* effect, Engine::Transform* parent,
                            float scale) {
    if (!effect)
        return;
    effect->transform()->SetParent(parent, false);
    effect->transform()->set_localPosition(Engine::Vector3::Zero());
    effect->transform()->set_localScale(Engine::Vector3(scale, scale, scale));
    // Inactive children get the UI layer too, so parts of the effect that are switched on later
    // are already on it.
    SetLayer(effect, Engine::Layers::FromName("UI"), true, true);
    effects[key] = Engine::Ref<Engine::SceneObject>(effect);
}

void GameHelpers::RemoveEffect(std::map<std::string, Engine::Ref<Engine::SceneObject>>& effects,
                               const std::string& key, bool destroyAtOnce) {
    const auto it = effects.find(key);
    if (it == effects.end())
        return;
    // The object may have been destroyed along with its parent; the reference then gives null and
    // only the entry has to go.
    if (Engine::SceneObject* old = it->second.Get()) {
        // DestroyNow removes the old object before the new effect is made, while Destroy lets it
        // go later, so old and new can exist together for a moment.
        if (destroyAtOnce)
            Engine::DestroyNow(old);
        else
            Engine::Destroy(old);
    }
    effects.erase(it);
}

void GameHelpers::LoadEffectByName(const std::string& effectName, Engine::SceneObject* parentObj) {
    if (!parentObj)
        return;
    // The parent's name is the key, so parents that show effects at the same time need different
    // names; with the same name the second call removes the effect of the first.
    const std::string key = parentObj->name();
    RemoveEffect(m_effectObjDic, key, false);
    // An empty name is the way to clear an effect, since the old one is already gone at this
    // point.
    if (effectName.empty())
        return;
    SetEffect(m_effectObjDic, key, CloneUIEffect(effectName), parentObj->transform(), 1);
}

void GameHelpers::StrengLevelShowFrameAni(int strengLevel, Engine::SceneObject* parent, std::int64_t uuid) {
    (void)uuid;
    if (!parent)
        return;
    const std::string key = parent->name();
    // The old frame goes before the level is looked at, so an item falling from level 5 to 2 loses
    // its effect instead of keeping it. The uuid plays no part in the key.
    RemoveEffect(StrengFrameAni, key, false);
    const int index = StrengthEffectIndex(strengLevel);
    if (index < 0)
        return;
    SetEffect(StrengFrameAni, key, CloneUIEffect(particleName[index]), parent->transform(), 1);
}

// Differs from the frame effects in its source: the object comes from the PlayUIParticle hook
// rather than from a cloned prefab. As with SetEffect, the caller clears the key first.
void GameHelpers::SetParticleEffect(std::map<std::string, Engine::Ref<Engine::SceneObject>>& effects,
                                    const std::string& key, const std::string& name,
                                    Engine::Transform* parent, float scale) {
    Engine::SceneObject* obj = HelperHooks::PlayUIParticle()(name);
    if (!obj)
        return;
    SetEffect(effects, key, obj, parent, scale);
}

void GameHelpers::StrengLevelShowParticle(int strengLevel, Engine::SceneObject* parent, std::int64_t uuid) {
    (void)uuid;
    if (!parent)
        return;
    const std::string key = parent->name();
    // This map is separate from StrengFrameAni, so one parent can carry a frame and a particle
    // under the same name. Both take their effect names from particleName through the same level
    // bands.
    RemoveEffect(StrengParticle, key, true);
    const int index = StrengthEffectIndex(strengLevel);
    if (index < 0)
        return;
    SetParticleEffect(StrengParticle, key, particleName[index], parent->transform(), 500);
}

void GameHelpers::FullLvRuneParticle(int strengLevel, Engine::SceneObject* parent, int position) {
    if (!parent)
        return;
    // The slot number is the key here, not the parent's name, so a slot holds one effect even when
    // it is drawn under another parent.
    const std::string key = std::to_string(position);
    RemoveEffect(FullLvParticle, key, true);
    int index = -1;
    // Levels 5 to 9 use entry 0 and level 10 exactly uses entry 2. Other levels, below 5 or above
    // 10, only clear the slot.
    if (strengLevel >= 5 && strengLevel <= 9)
        index = 0;
    else if (strengLevel == 10)
        index = 2;
    if (index < 0)
        return;
    SetParticleEffect(FullLvParticle, key, EffectName[index], parent->transform(), 0.5f);
}

// Gives the time until the last particle system under trans has run out, inactive children
// included. Null, or no system that emits, gives 0, and -1 marks an effect that never ends, so
// callers must test for it before using the result as a delay.
float GameHelpers::ParticleSystemLength(Engine::Transform* trans) {
    if (!trans)
        return 0;
    float longest = 0;
    for (const Engine::ParticleSystem* ps :
         trans->sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (!ps->emissionEnabled)
            continue;
        if (ps->loop)
            return -1;
        // Without a rate over time the length is the delay plus one particle lifetime, and the
        // duration is ignored. With a delay of 0.5, a duration of 2 and a lifetime of 1, a rate of
        // 0 gives 1.5 and a rate of 10 gives 2.5.
        const float length = ps->rateOverTime <= 0
                                 ? ps->startDelay + ps->startLifetime
                                 : ps->startDelay + std::max(ps->duration, ps->startLifetime);
        longest = std::max(longest, length);
    }
    return longest;
}

std::string GameHelpers::SelectModels(int career, int sex, std::string_view level) {
    // Any level text other than Base or Max falls to 100. The cases below give 100 and 200 the
    // same models, and only 300 has its own.
    const int stage = level == "Base" ? 200 : level == "Max" ? 300 : 100;
    // Career and sex come from the server: any number, in a wider type than the sum needs.
    switch (static_cast<std::int64_t>(stage) + 2 * static_cast<std::int64_t>(career) + sex) {
        case 102:
        case 202:
            return "L01_ZS_F_neiyi";
        case 103:
        case 203:
            return "L01_ZS_M_neiyi";
        case 104:
        case 204:
            return "L01_FS_F_neiyi";
        case 105:
        case 205:
            return "L01_FS_M_neiyi";
        case 106:
        case 206:
            return "L01_DS_F_neiyi";
        case 107:
        case 207:
            return "L01_DS_M_neiyi";
        case 302:
            return "ZS01_Display_Female";
        case 303:
            return "ZS01_Display_Male";
        case 304:
            return "FS01_Display_Female";
        case 305:
            return "FS01_Display_Male";
        case 306:
            return "DS01_Display_Female";
        case 307:
            return "DS01_Display_Male";
        default:
            return {};
    }
}

void GameHelpers::SetTitleSprite(const TitleDef& def, Engine::UI::Sprite* m_title,
                                 Engine::Behaviour* m_titleAnim, bool isNeedSnap) {
    if (!m_title)
        return;
    const TitleDefExtra* extra = TitleDefManagerInstance::instance().GetExtraDataByID(def.m_id);
    if (extra) {
        // A still picture in slot 0 wins over an animated atlas in slot 1. If neither is there,
        // the sprite keeps what it showed before.
        if (const auto still = extra->Sprite(0)) {
            // The animation is switched off first, as it would otherwise go on changing the sprite
            // name set below.
            if (m_titleAnim)
                m_titleAnim->set_enabled(false);
            m_title->set_atlas("UIAtlas/ui_title");
            m_title->set_spriteName(std::string(*still));
        } else if (const auto animated = extra->Sprite(1)) {
            if (m_titleAnim)
                m_titleAnim->set_enabled(true);
            m_title->set_atlas("UIAtlas/" + std::string(*animated));
            // The animated atlas starts from its first frame, and the enabled animation takes over
            // from there.
            m_title->set_spriteName("ui_title_frame_01");
        }
    }
    // The snap happens even when the title has no extra row, so it then applies to the picture
    // already in place.
    if (isNeedSnap)
        m_title->MakePixelPerfect();
}

// This short form leaves inactive children, and all that hangs below them, on their old layer.
void GameHelpers::SetLayer(Engine::SceneObject* go, int layer, bool isIncludeChild) {
    SetLayer(go, layer, isIncludeChild, false);
}

void GameHelpers::SetLayer(Engine::SceneObject* go, int layer, bool isIncludeChild, bool includeInactive) {
    if (!go)
        return;
    go->set_layer(layer);
    if (!isIncludeChild)
        return;
    for (Engine::Transform* child : go->transform()->children()) {
        Engine::SceneObject* o = child->sceneObject();
        // The object passed in gets the layer whether active or not; the test applies to its
        // children. A skipped child ends the walk for its whole branch.
        if (includeInactive || o->activeInHierarchy())
            SetLayer(o, layer, true, includeInactive);
    }
}

// Panels without soft clipping leave the material as it is, including any clip set earlier;
// DisableMaterialClip is the way to switch that off.
void GameHelpers::SetMaterialClip(Engine::UI::Panel* panel, Engine::Material* mat) {
    if (!panel || !mat || panel->clipping() != Engine::UI::Clipping::SoftClip)
        return;
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = panel->worldCorners();
    const float left = corners[1].x;
    const float right = corners[2].x;
    const float top = corners[1].y;
    const float bottom = corners[0].y;
    mat->SetInt("_NeedClip", 1);
    // The shader gets the centre and half the size, not the edges: left 100, right 300, bottom 50
    // and top 150 become (200, 100, 100, 50).
    mat->SetVector("_ClipArgs", Engine::Vector4((left + right) / 2, (top + bottom) / 2, (right - left) / 2,
                                                (top - bottom) / 2));
}

// Only the switch is changed, so the rectangle last stored in _ClipArgs applies again.
// SetMaterialClip must have filled it before.
void GameHelpers::EnableMaterialClip(Engine::Material* mat) {
    if (mat)
        mat->SetInt("_NeedClip", 1);
}

void GameHelpers::DisableMaterialClip(Engine::Material* mat) {
    if (mat)
        mat->SetInt("_NeedClip", 0);
}

std::string GameHelpers::DeleteClone(std::string_view s) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // Each occurrence is cut out, not just one at the end, so "Item(Clone)(Clone)" becomes
        // "Item". Near the end substr returns a shorter piece, which cannot match, and those
        // characters are copied.
        if (s.substr(i, kClone.size()) == kClone) {
            i += kClone.size();
            continue;
        }
        out += s[i++];
    }
    return out;
}

std::int32_t GameHelpers::GetSkillSoundID(std::int32_t skillID, std::int32_t sex) {
    const SkillDefExtra* extra = SkillDefManagerInstance::instance().GetExtraDataByID(skillID);
    if (!extra)
        return 0;
    // Slot 2 holds a sound for both sexes and wins when present; otherwise the slot numbered by
    // sex is read. A result of 0 means no sound.
    if (const std::int32_t* either = extra->Sound(2))
        return *either;
    if (const std::int32_t* own = extra->Sound(sex))
        return *own;
    return 0;
}

std::int32_t GameHelpers::GetStateSoundID(std::int32_t m_state, std::int32_t sex) {
    // State and sex are packed into one number: state 2 with sex 1 is 102 and gives 2004. A state
    // that is not listed gives 0.
    switch (m_state + 100 * sex) {
        case 2:
            return 2003;
        case 102:
            return 2004;
        case 6:
            return 2007;
        case 106:
            return 2006;
        default:
            return 0;
    }
}

void GameHelpers::SetPanelBeforeSee() {
    HelperHooks::SeePlayerInfo()();
}

void GameHelpers::SetVol() {
    const LocallySaveFile& save = LocallySaveFile::instance();
    AudioPlayHelper::SetIsPlayMusic(save.PlayMusic());
    AudioPlayHelper::SetIsPlaySFX(save.PlayMusicFX());
}
