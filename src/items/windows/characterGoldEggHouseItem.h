#pragma once

#include <memory>

#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/Behaviour.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// One cell of the gold-egg house: icon, count, quality and strengthen frames, bound mark,
// cannot-use mask and, for equipment, an up arrow only when it beats the worn piece. A click opens
// the item's tips with the tips type the house window gave the cell.
class characterGoldEggHouseItem : public Engine::Behaviour {
public:
    // The item must not be none.
    void SetData(std::shared_ptr<Item> item, eShowGoodTipsType type);
    void RemoveData();
    characterGoldEggHouseItem* CreateEgghouseItem();
    void ItemCallBackHandler();
    // Bound only in layouts that lock a cell.
    void UnLock();

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_num;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::UI::Sprite> m_mark;
    Engine::Ref<Engine::UI::Label> m_markLab;
    Engine::Ref<Engine::SceneObject> m_bind;
    Engine::Ref<Engine::SceneObject> m_mask;
    Engine::Ref<Engine::BoxCollider> m_box;
    std::shared_ptr<Item> m_CurrentItem;
    eShowGoodTipsType mEquipType = eShowGoodTipsType::SHOW_COMPER;
    Engine::Ref<Engine::UI::Sprite> m_levelBg;

private:
    void SetEquipMark(const Item& item);
    static const Engine::ClassInfo<characterGoldEggHouseItem> s_class;
};
