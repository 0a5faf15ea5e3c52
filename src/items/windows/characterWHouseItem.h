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

// One cell of the warehouse lists: a tap opens the item's tips with the list's own tips type.
class characterWHouseItem : public Engine::Behaviour {
public:
    void SetData(std::shared_ptr<Item> item, eShowGoodTipsType type);
    void RemoveData();
    void SetNum(int number);
    void SetQuality(int quality);
    void CreateBox();
    void ItemCallBackHandler();
    void UnLock();
    characterWHouseItem* CreateWhouseItem();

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

protected:
    void OnCreate() override;

private:
    void SetEquipMark(const Item& item);
    // The ready mark and the mask of a wing or samsara piece.
    void SetWingEquipState(const Item& item);
    void SetLunHuiEquipState(const Item& item);
    static const Engine::ClassInfo<characterWHouseItem> s_class;
};
