#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/TimeTaskManager.h"
#include "helpers/CoolLocal.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Skill;
class SkillButton;
class SkillDef;
class UISpriteEx;
namespace Engine {
template <class T>
class ClassInfo;
class BoxCollider;
class ParticleSystem;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Sprite;
}

// One slot button of the skill bar: the skill's icon and name, its own cooldown measured on the
// skill's record, the public cooldown the other slots' casts impose, and the long press that
// opens the skill window.
class SkillItem : public Engine::Behaviour {
public:
    static constexpr float DELAY_SPACE = 0.02f;
    static constexpr float kLongPressSeconds = 1.0f;

    const std::optional<CoolLocal>& LocalCool() const { return currentCoolLocal; }
    bool IsHave() const { return currentCoolLocal.has_value(); }
    bool CoolDown() const { return bCoolDown; }
    void set_CoolDown(bool value) { bCoolDown = value; }
    const SkillDef* skillDef() const { return m_skillDef; }
    void set_SkillDef(const SkillDef* value) { m_skillDef = value; }

    // Shows a skill's record, or an empty slot (nullopt).
    void SetData(const std::optional<CoolLocal>& record);
    // The skill's own cooldown of `usetime` milliseconds starts now.
    void BeginUseCoolDown(float usetime);
    // Another slot's cast blocks this one for `publicCD` seconds.
    void BeginPublicCoolDown(float publicCD);
    void SetCDToOver();
    // Shows a skill that cannot be used: its icon in grey.
    void SetNotHaveSkillInfo(const Skill& skill);
    void SetSkillButtn(SkillButton* bar);
    void OpenSkill();
    // Writes this item's record back into the shared list.
    void UpdateLocal();
    void Press(Engine::SceneObject* object, bool pressed);
    void DragOut(Engine::SceneObject* object) { (void)object; }

    float publicRemaining() const;
    bool publicRunning() const { return onlyTimeTask != nullptr; }
    float fillAmount() const;
    bool blocked() const;

    Engine::Ref<SkillButton> m_skillbtn;
    Engine::Ref<UISpriteEx> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_cd;
    Engine::Ref<Engine::BoxCollider> m_Box;
    TimeTaskManager::TaskPtr m_time;
    bool bCoolDown = true;
    float useTime = 0;
    TimeTaskManager::TaskPtr onlyTimeTask;
    std::optional<CoolLocal> currentCoolLocal;
    const SkillDef* m_skillDef = nullptr;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_particArr;
    Engine::Ref<Engine::SceneObject> m_jnlq;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SkillItem> s_class;

    void SetFill(float value);
    void SetBlocker(bool enabled);
    void SetName(const std::string& text);
    void EndPublicCoolDown();
    // Milliseconds since the shown skill's last use (or since its record was made).
    float ElapsedMs() const;
};
