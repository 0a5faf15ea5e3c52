#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/widgets/UINodeList.h"

class Skill;
class SkillDef;
class UISkillButtonDragItem;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI

// One learned active skill that sits in no slot, ready to be dragged onto one.
class UISkillButton : public Engine::Behaviour {
public:
    void SetIcon(const SkillDef* def);

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<UISkillButtonDragItem> m_item;

private:
    static const Engine::ClassInfo<UISkillButton> s_class;
};

// The slot page's list of the skills that are in no slot.
class UISkillButtonList : public UINodeList<UISkillButton> {
public:
    void SetList(const std::vector<Skill*>& list);
    // Node i of the list: the template for 0, else clone i - 1.
    UISkillButton* Node(std::size_t i) const;

    Engine::Ref<Engine::UI::Grid> m_gird;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UISkillButtonList> s_class;
};
