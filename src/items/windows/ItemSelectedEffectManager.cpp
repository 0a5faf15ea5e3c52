/*
 * Moves a single highlight object from cell to cell by reparenting it, so that showing it on one
 * cell takes it off the last.
 */
#include "items/windows/ItemSelectedEffectManager.h"

#include "items/windows/characterEquipItem.h"
#include "platform/Transform.h"

void ItemSelectedEffectManager::BindUI(Engine::SceneObject* tf) {
    if (!tf)
        return;
    itemSelectEffect = tf;
    tf->set_active(false);
}

void ItemSelectedEffectManager::HideUI() {
    if (Engine::SceneObject* effect = itemSelectEffect.Get())
        effect->set_active(false);
}

void ItemSelectedEffectManager::ShowItemEffect(characterEquipItem* cell) {
    Engine::SceneObject* effect = itemSelectEffect.Get();
    if (!effect || !cell)
        return;
    // The parent is set first because scale, position and rotation below are relative to it; they
    // centre the highlight at normal size.
    effect->transform()->SetParent(cell->transform());
    effect->transform()->set_localScale({1, 1, 1});
    effect->transform()->set_localPosition({0, 0, 0});
    effect->transform()->set_localRotation(Engine::Quaternion::Identity());
    effect->set_active(true);
}
