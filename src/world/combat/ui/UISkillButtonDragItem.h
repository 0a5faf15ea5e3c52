#pragma once

#include <cstdint>

#include "platform/Ref.h"
#include "ui/widgets/DragDropItem.h"

class SkillDef;

// A skill that the slot page lets the player drag: from the list onto a slot, from a slot onto
// another, or off the slots. A drop changes the slots at once and tells the server (one request
// per drop); the dragged copy is deleted on every release.
class UISkillButtonDragItem : public DragDropItem {
public:
    // The skill and slot index of the drag in progress.
    static const SkillDef* s_def;
    static std::int32_t s_index;

    Engine::Ref<Engine::SceneObject> m_root;
    const SkillDef* m_def = nullptr;
    // The slot index of an item on a slot (taken from the slot at start); -1 for the list's.
    std::int32_t m_index = -1;
    bool m_isDrag = false;
    float scaleheight = 1;

    void OnClickItem();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void StartDragging() override;
    void OnDragDropStart() override;
    void OnDragDropMove(Engine::Vector2 delta) override;
    void OnDragDropRelease(Engine::SceneObject* surface) override;

private:
    static const Engine::ClassInfo<UISkillButtonDragItem> s_class;
};
