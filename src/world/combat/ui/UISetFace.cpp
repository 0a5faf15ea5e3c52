/*
 * Shows and hides two small faces by events and fills a node with one skill's data. UISetFace
 * draws the player's slots when it is opened and closes itself when a skill is picked or a slot is
 * clicked. LearnFace waits for its own event to appear and is hidden through Close. Both faces
 * listen on the shared event manager and must take their handlers off when destroyed, or it would
 * go on calling objects that are gone.
 */
#include "world/combat/ui/UISetFace.h"

#include <string>

#include "config/SkillDefManager.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/NeedItemSlot.h"

const Engine::ClassInfo<UISetFace> UISetFace::s_class = Engine::ClassInfo<UISetFace>("UISetFace")
                                                            .Field("m_face", &UISetFace::m_face)
                                                            .Field("m_icons", &UISetFace::m_icons)
                                                            .Method("Open", &UISetFace::Open)
                                                            .Method("Close", &UISetFace::Close);
const Engine::ClassInfo<UISeleteSkillNode> UISeleteSkillNode::s_class =
    Engine::ClassInfo<UISeleteSkillNode>("UISeleteSkillNode")
        .Field("m_icon", &UISeleteSkillNode::m_icon)
        .Field("m_name", &UISeleteSkillNode::m_name)
        .Field("m_lv", &UISeleteSkillNode::m_lv)
        .Field("m_message", &UISeleteSkillNode::m_message);
const Engine::ClassInfo<LearnFace> LearnFace::s_class = Engine::ClassInfo<LearnFace>("LearnFace")
                                                            .Field("m_face", &LearnFace::m_face)
                                                            .Field("m_slot1", &LearnFace::m_slot1)
                                                            .Field("m_slot2", &LearnFace::m_slot2)
                                                            .Field("m_learnBtn", &LearnFace::m_learnBtn)
                                                            .Method("Close", &LearnFace::Close);

void UISetFace::OnStart() {
    UIEM::instance().AddEvent(UIEventEnum::Skill_Selete, this, &UISetFace::OnPicked);
    UIEM::instance().AddEvent(UIEventEnum::SkillSlot_OnClick, this, &UISetFace::OnSlotClick);
    // Remembered because the object may be destroyed before OnStart has run, and then there is
    // nothing to remove.
    m_subscribed = true;
}

void UISetFace::OnDestroy() {
    // HasInstance is asked first because the event manager may already be gone at shutdown.
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::Skill_Selete, this, &UISetFace::OnPicked);
    UIEM::instance().RemoveEvent(UIEventEnum::SkillSlot_OnClick, this, &UISetFace::OnSlotClick);
}

void UISetFace::Open() {
    if (Engine::SceneObject* face = m_face.Get())
        face->set_active(true);
    // The slots are read at each opening, and the icons are not updated while the face stays open.
    const auto& slots = MainCharacterSkills::instance().slot();
    // Stops at the shorter of the two lists, so a layout with fewer icons than slots, or more,
    // stays in range.
    for (std::size_t i = 0; i < m_icons.size() && i < slots.size(); ++i) {
        Engine::UI::Sprite* icon = m_icons[i].Get();
        if (!icon)
            continue;
        const SkillDef* row =
            slots[i] != 0 ? SkillDefManagerInstance::instance().GetDataByID(slots[i]) : nullptr;
        // A slot id of 0 is an empty slot: its icon is hidden and no row is looked up.
        icon->sceneObject()->set_active(slots[i] != 0);
        if (row)
            icon->set_spriteName(row->m_icon);
    }
}

void UISetFace::Close() {
    if (Engine::SceneObject* face = m_face.Get())
        face->set_active(false);
}

// The event carries the picked skill, but the pick itself is enough to close the face.
void UISetFace::OnPicked(Skill* skill) {
    (void)skill;
    Close();
}

void UISetFace::OnSlotClick(std::int32_t index) {
    (void)index;
    Close();
}

void UISeleteSkillNode::SetNode(const Skill& skill) {
    const SkillDef& row = skill.GetInfo();
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(row.m_icon);
    if (Engine::UI::Label* name = m_name.Get())
        name->set_text(row.m_name);
    if (Engine::UI::Label* message = m_message.Get())
        message->set_text(row.m_explain);
    // Each part of the node may be absent from the layout and is then passed over. A level of 3
    // reads "LV.3".
    if (Engine::UI::Label* lv = m_lv.Get())
        lv->set_text("LV." + std::to_string(row.m_level));
}

void LearnFace::OnCreate() {
    // Subscribed at creation rather than at start, so OnDestroy needs no flag like the one in
    // UISetFace.
    UIEM::instance().AddEvent(UIEventEnum::Open_LearnFace, this, &LearnFace::OnOpen);
}

void LearnFace::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Open_LearnFace, this, &LearnFace::OnOpen);
}

void LearnFace::OnOpen(Skill* skill) {
    (void)skill;
    if (Engine::SceneObject* face = m_face.Get())
        face->set_active(true);
}

void LearnFace::Close() {
    if (Engine::SceneObject* face = m_face.Get())
        face->set_active(false);
}
