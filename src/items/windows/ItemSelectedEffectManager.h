#pragma once

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class characterEquipItem;

// The one highlight that marks the bag cell clicked last; the grid that shows it owns it.
class ItemSelectedEffectManager : public SingleInstance::SingleInstance<ItemSelectedEffectManager> {
public:
    // Nothing for none; otherwise it becomes the highlight, hidden.
    void BindUI(Engine::SceneObject* tf);
    void HideUI();
    // Moves the highlight onto the cell and shows it.
    void ShowItemEffect(characterEquipItem* cell);

private:
    Engine::Ref<Engine::SceneObject> itemSelectEffect;
};
