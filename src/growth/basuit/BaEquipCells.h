#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI
class BaEquipComposeDef;
class BaEquipmentDef;
class Item;
class ItemDef;
class Prop;

// One compose recipe: the product, the costs with have/need counts, the compose button.
class BaEquipCompouseItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_title;
    std::vector<Engine::Ref<Engine::UI::Label>> m_lbls;
    std::vector<Engine::Ref<Prop>> m_costList;
    Engine::Ref<Prop> m_award;
    const BaEquipComposeDef* _curDef = nullptr;
    const ItemDef* _itemDef = nullptr;
    // Every cost covered, as counted when the cell was filled.
    bool canCompouse = false;

    void InitData(const BaEquipComposeDef* def);
    void OnClickHeCheng();

private:
    static const Engine::ClassInfo<BaEquipCompouseItem> s_class;
};

// One item cell of the decompose panel: a bag piece or a chosen one.
class BaEquipDeCompouseItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_num;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::SceneObject> m_mark;
    Engine::Ref<Engine::SceneObject> m_mask;
    std::shared_ptr<Item> m_CurrentItem;
    const BaEquipmentDef* _baDef = nullptr;
    // False for the cells of the selection.
    bool isInbag = true;

    void SetData(const std::shared_ptr<Item>& item);
    void RemoveData();
    void Hide();
    void ItemCallBackHandler();
    BaEquipDeCompouseItem* CreateEquipItem();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<BaEquipDeCompouseItem> s_class;
};
