#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

class SkillDef;
class SkillMask;
class UISkillButtonDragItem;
class UISpriteEx;
namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Label;
}

// One quick-cast slot of the skill window's slot page.
class UISkillSlot : public Engine::Behaviour {
public:
    void SetSkill(const SkillDef* def);
    void OnClickSlot();

    std::int32_t m_index = 0;
    Engine::Ref<UISpriteEx> m_icon;
    Engine::Ref<SkillMask> m_sm;
    Engine::Ref<Engine::UI::Label> m_Name;
    Engine::Ref<Engine::UI::Label> m_level;
    const SkillDef* m_def = nullptr;
    Engine::Ref<UISkillButtonDragItem> m_item;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<UISkillSlot> s_class;
};

// The row of slots: filled from the skills model's slot array.
class UISkillSlotButton : public Engine::Behaviour {
public:
    void SetSkillButton(const std::vector<std::int32_t>& slots);
    void Click() {}

    std::vector<Engine::Ref<UISkillSlot>> m_slots;
    std::int32_t m_length = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UISkillSlotButton> s_class;
};

// Empties every slot (the skills model does it and tells the server).
class SkillSlotCleanButton : public Engine::Behaviour {
public:
    void Clean();

private:
    static const Engine::ClassInfo<SkillSlotCleanButton> s_class;
};
