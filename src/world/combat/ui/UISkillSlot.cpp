/*
 * Shows the quick-cast slots and reports taps on them. A SetSkillSlot event brings an array of
 * skill ids; UISkillSlotButton looks up the table row for each and hands it to the slot at the
 * same position. A tapped slot raises SkillSlot_Select with its row, or null when it is empty, and
 * the window writes its texts from that. The clean button changes no slot itself; it only raises
 * an event.
 */
#include "world/combat/ui/UISkillSlot.h"

#include "config/SkillDefManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UISpriteEx.h"
#include "world/combat/ui/SkillMask.h"
#include "world/combat/ui/UISkillButtonDragItem.h"

const Engine::ClassInfo<UISkillSlot> UISkillSlot::s_class = Engine::ClassInfo<UISkillSlot>("UISkillSlot")
                                                                .Field("m_index", &UISkillSlot::m_index)
                                                                .Field("m_icon", &UISkillSlot::m_icon)
                                                                .Field("m_sm", &UISkillSlot::m_sm)
                                                                .Field("m_level", &UISkillSlot::m_level)
                                                                .Field("m_item", &UISkillSlot::m_item);
const Engine::ClassInfo<UISkillSlotButton> UISkillSlotButton::s_class =
    Engine::ClassInfo<UISkillSlotButton>("UISkillSlotButton")
        .Field("m_slots", &UISkillSlotButton::m_slots)
        .Method("Click", &UISkillSlotButton::Click);
const Engine::ClassInfo<SkillSlotCleanButton> SkillSlotCleanButton::s_class =
    Engine::ClassInfo<SkillSlotCleanButton>("SkillSlotCleanButton")
        .Method("Clean", &SkillSlotCleanButton::Clean);

void UISkillSlot::OnCreate() {
    // This label is found by its child's name, not through the field table, so renaming the child
    // in the layout leaves the slot without a name text.
    if (Engine::Transform* name = transform()->Find("Name"))
        m_Name = name->sceneObject()->GetComponent<Engine::UI::Label>();
    Engine::Ref<UISkillSlot> self(this);
    // The handler goes through a Ref and tests it at each click, so a click that finds no slot
    // behind it does nothing.
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (UISkillSlot* slot = self.Get())
            slot->OnClickSlot();
    };
}

void UISkillSlot::OnClickSlot() {
    UIEM::instance().OnEvent<const SkillDef*>(UIEventEnum::SkillSlot_Select, m_def);
}

void UISkillSlot::SetSkill(const SkillDef* def) {
    m_def = def;
    // The drag item carries the same row as the slot and is disabled while the slot is empty, so
    // there is no null skill to drag.
    if (UISkillButtonDragItem* item = m_item.Get()) {
        item->m_def = def;
        item->set_enabled(def != nullptr);
    }
    if (SkillMask* mask = m_sm.Get())
        mask->Set();
    if (UISpriteEx* icon = m_icon.Get()) {
        // An empty slot hides the icon's object and leaves its old sprite name, which is replaced
        // before long only when a skill is set again.
        icon->sceneObject()->set_active(def != nullptr);
        if (def)
            icon->set_spriteName(def->m_icon);
    }
    if (Engine::UI::Label* name = m_Name.Get())
        name->set_text(def ? def->m_name : std::string());
}

void UISkillSlotButton::OnCreate() {
    // Taken once at creation; slots added to m_slots later lie beyond this count and are not
    // filled.
    m_length = static_cast<std::int32_t>(m_slots.size());
    UIEM::instance().AddEvent(UIEventEnum::SetSkillSlot, this, &UISkillSlotButton::SetSkillButton);
}

void UISkillSlotButton::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::SetSkillSlot, this, &UISkillSlotButton::SetSkillButton);
}

void UISkillSlotButton::SetSkillButton(const std::vector<std::int32_t>& slots) {
    // The shorter side wins: with 4 slots and 6 ids the last 2 ids are ignored, with 4 slots and 3
    // ids the last slot keeps what it showed.
    const std::size_t n = std::min(static_cast<std::size_t>(m_length), slots.size());
    for (std::size_t i = 0; i < n && i < m_slots.size(); ++i) {
        UISkillSlot* slot = m_slots[i].Get();
        if (!slot)
            continue;
        // Id 0 means an empty slot and never reaches the table lookup.
        if (slots[i] == 0) {
            slot->SetSkill(nullptr);
            continue;
        }
        const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(slots[i]);
        slot->SetSkill(row);
        // Announcing the first slot's skill fills the name and description before the player has
        // tapped anything.
        if (i == 0)
            UIEM::instance().OnEvent<const SkillDef*>(UIEventEnum::SkillSlot_Select, row);
    }
}

void SkillSlotCleanButton::Clean() {
    UIEM::instance().OnEvent(UIEventEnum::Skill_Clean_Button);
}
