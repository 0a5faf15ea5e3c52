/*
 * Fills the slot page's list when the hub raises SetSkillButton. SetList has the base class
 * provide the nodes, looks up each skill's definition and hands it to the node, which passes it on
 * to its drag item, so the drag knows its skill. The grid is laid out last, once the nodes exist.
 */
#include "world/combat/ui/UISkillButtonList.h"

#include "config/SkillDefManager.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/UISkillButtonDragItem.h"

const Engine::ClassInfo<UISkillButton> UISkillButton::s_class =
    Engine::ClassInfo<UISkillButton>("UISkillButton")
        .Field("m_name", &UISkillButton::m_name)
        .Field("m_icon", &UISkillButton::m_icon)
        .Field("m_item", &UISkillButton::m_item);

namespace {

// A function is needed because the base binds its own fields into an existing info object before
// m_gird is added.
Engine::ClassInfo<UISkillButtonList> Describe() {
    Engine::ClassInfo<UISkillButtonList> info("UISkillButtonList");
    UINodeList<UISkillButton>::Bind(info);
    info.Field("m_gird", &UISkillButtonList::m_gird);
    return info;
}

}  // namespace

const Engine::ClassInfo<UISkillButtonList> UISkillButtonList::s_class = Describe();

// A null definition blanks the name and icon and clears the drag item's skill, so a reused node
// keeps nothing from its former skill.
void UISkillButton::SetIcon(const SkillDef* def) {
    if (Engine::UI::Label* name = m_name.Get())
        name->set_text(def ? def->m_name : std::string());
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(def ? def->m_icon : std::string());
    if (UISkillButtonDragItem* item = m_item.Get())
        item->m_def = def;
}

void UISkillButtonList::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SetSkillButton, this, &UISkillButtonList::SetList);
}

void UISkillButtonList::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::SetSkillButton, this, &UISkillButtonList::SetList);
}

UISkillButton* UISkillButtonList::Node(std::size_t i) const {
    if (i == 0)
        return m_node.Get();
    // Clones start at index 1 of the list: i = 3 reads m_createNode[2]. Past the end the result is
    // null, which SetList skips.
    return i - 1 < m_createNode.size() ? m_createNode[i - 1].Get() : nullptr;
}

void UISkillButtonList::SetList(const std::vector<Skill*>& list) {
    CreateNode(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        if (UISkillButton* node = Node(i))
            node->SetIcon(list[i] ? SkillDefManagerInstance::instance().GetDataByID(list[i]->GetInfo().m_id)
                                  : nullptr);
    if (Engine::UI::Grid* grid = m_gird.Get())
        grid->Reposition();
}
