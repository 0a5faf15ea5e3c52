/*
 * Reports a click on a recast list cell as two events in a fixed order: first the cell's scene
 * object, then the item it holds.
 */
#include "equip/recast/RecostItem.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<RecostItem> RecostItem::s_class =
    Engine::ClassInfo<RecostItem>("RecostItem").Base<EquipListCell>();

void RecostItem::ItemCallBack(Engine::SceneObject*) {
    UIEM::instance().OnEvent<Engine::SceneObject*>(UIEventEnum::EquipRecostChooseChange, sceneObject());
    UIEM::instance().OnEvent(UIEventEnum::EquipRecostItemChange, m_item);
}
