/*
 * Carries a skill drag from its start to its drop. The start stores the skill and slot index in
 * two statics, the drag hooks re-parent, raise and move the object, and the release looks for a
 * slot under the drop point. A resulting change goes to the skills model first, then to the
 * server, and is then announced on the UI hub. Starting a new drag overwrites the statics, so they
 * describe one drag at a time.
 */
#include "world/combat/ui/UISkillButtonDragItem.h"

#include "config/tables/CharacterCombat.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/combat/ui/UISkillSlot.h"

const SkillDef* UISkillButtonDragItem::s_def = nullptr;
std::int32_t UISkillButtonDragItem::s_index = -1;

const Engine::ClassInfo<UISkillButtonDragItem> UISkillButtonDragItem::s_class =
    Engine::ClassInfo<UISkillButtonDragItem>("UISkillButtonDragItem")
        .Base<DragDropItem>()
        .Field("m_root", &UISkillButtonDragItem::m_root)
        .Field("m_index", &UISkillButtonDragItem::m_index);

namespace {

constexpr float kReferenceRatio = 1.7777778f;
constexpr int kDraggedDepth = 100;

void SendSetSkill(std::int32_t skillId, std::int32_t position) {
    ProtoNetWorkMessage::c2gs_set_skill request;
    request.set_skill_id(skillId);
    request.set_position(position);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_set_skill);
}

}  // namespace

void UISkillButtonDragItem::OnCreate() {
    const Engine::Device& device = Engine::Device::Instance();
    const float ratio = device.ScreenHeight() > 0 ? static_cast<float>(device.ScreenWidth()) /
                                                        static_cast<float>(device.ScreenHeight())
                                                  : kReferenceRatio;
    // Corrects drag deltas for the screen's shape, relative to 16:9. A 2400x1080 screen has ratio
    // 2.22 and gets 0.8; a 4:3 one gets about 1.33. A height of zero falls back to the reference
    // ratio, so the scale is 1.
    scaleheight = ratio > 0 ? kReferenceRatio / ratio : 1.0f;
}

void UISkillButtonDragItem::OnStart() {
    // Without a slot on the same object the index keeps its -1, which the release reads as "came
    // from the list".
    if (UISkillSlot* slot = sceneObject()->GetComponent<UISkillSlot>())
        m_index = slot->m_index;
    Engine::Ref<UISkillButtonDragItem> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (UISkillButtonDragItem* item = self.Get())
            item->OnClickItem();
    };
}

void UISkillButtonDragItem::OnClickItem() {
    UIEM::instance().OnEvent<const SkillDef*>(UIEventEnum::SkillSlot_Select, m_def);
}

void UISkillButtonDragItem::OnEnable() {
    // A copy whose release never came (its object was hidden mid-drag) is dropped.
    if (m_isDrag)
        Engine::Destroy(sceneObject());
}

void UISkillButtonDragItem::StartDragging() {
    DragDropItem::StartDragging();
    s_def = m_def;
    s_index = m_index;
}

void UISkillButtonDragItem::OnDragDropStart() {
    DragDropItem::OnDragDropStart();
    if (Engine::SceneObject* root = m_root.Get())
        transform()->SetParent(root->transform(), true);
    // Raising each widget by the same amount keeps their order among themselves: depths 3 and 5
    // become 103 and 105.
    for (Engine::UI::Widget* w : sceneObject()->GetComponentsInChildren<Engine::UI::Widget>(true))
        w->set_depth(w->depth() + kDraggedDepth);
    if (Engine::Transform* index = transform()->Find("index"))
        index->sceneObject()->set_active(false);
    m_isDrag = true;
}

void UISkillButtonDragItem::OnDragDropMove(Engine::Vector2 delta) {
    Engine::Vector3 p = transform()->localPosition();
    p.x += delta.x * scaleheight;
    p.y += delta.y * scaleheight;
    transform()->set_localPosition(p);
}

// On a slot, the skill is assigned there. Off the slots, an item dragged from slot 2 empties slot
// 2, while a list item, whose index is -1, changes nothing. A null surface counts as off the
// slots.
void UISkillButtonDragItem::OnDragDropRelease(Engine::SceneObject* surface) {
    m_isDrag = false;
    m_isDragged = false;
    // The search goes up through the parents, so a drop on a child of a slot finds that slot.
    UISkillSlot* slot = surface ? surface->GetComponentInParent<UISkillSlot>() : nullptr;
    bool changed = false;
    if (s_def) {
        if (slot) {
            MainCharacterSkills::instance().SetSlot(slot->m_index, s_def->m_id);
            SendSetSkill(s_def->m_id, slot->m_index);
            changed = true;
        } else if (m_index != -1) {
            // The model is told which slot to empty; the server gets the skill with position -1
            // instead.
            MainCharacterSkills::instance().SetSlot(s_index, -1);
            SendSetSkill(s_def->m_id, -1);
            changed = true;
        }
    }
    Engine::SceneObject* dragged = sceneObject();
    if (changed) {
        // Set before the event, so its handlers already find the slot page selected.
        UISkillMeshControl::m_currentSelect = SkillType::Set;
        UIEM::instance().OnEvent<SkillType>(UIEventEnum::SkillType_Click, SkillType::Set);
        UIEM::instance().OnEvent<bool>(UIEventEnum::GuideSkillSlot, true);
    }
    Engine::Destroy(dragged);
}
