#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "world/combat/MainCharacterSkills.h"

class SkillDef;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

// The page switch of the skill window (its own window and the character window's skill page),
// and the slot page's caption.
class UISkillMeshControl : public Engine::Behaviour {
public:
    // The page in effect, shared by every widget of the window and by the skills model.
    static SkillType m_currentSelect;

    void OpenInterface(SkillType type);
    void DisplaySelectSkill(const SkillDef* def);

    Engine::Ref<Engine::SceneObject> m_skillList;
    Engine::Ref<Engine::SceneObject> m_skillInfo;
    Engine::Ref<Engine::SceneObject> m_skillSlots;
    Engine::Ref<Engine::SceneObject> m_skillButtons;
    Engine::Ref<Engine::SceneObject> m_line;
    Engine::Ref<Engine::SceneObject> m_tabBrith;
    Engine::Ref<Engine::SceneObject> m_tabTitle;
    Engine::Ref<Engine::SceneObject> m_tianFuBtn;
    Engine::Ref<Engine::SceneObject> m_fashionBtn;
    Engine::Ref<Engine::UI::Label> m_skillNamLabel;
    Engine::Ref<Engine::UI::Label> m_skillDesLabel;
    Engine::Ref<Engine::SceneObject> activeBtn;
    Engine::Ref<Engine::SceneObject> passiveBtn;
    Engine::Ref<Engine::SceneObject> setBtn;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UISkillMeshControl> s_class;
    void ShiftTabs(float dy);
};
