/*
 * Makes a list cell report a tap as two events, first the piece and then the cell's scene object.
 */
#include "equip/baptize/BaptizeItem.h"

#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<BaptizeItem> BaptizeItem::s_class =
    Engine::ClassInfo<BaptizeItem>("BaptizeItem").Base<EquipListCell>();

void BaptizeItem::ItemCallBack(Engine::SceneObject*) {
    // An empty cell sends a null piece, which makes the page clear itself.
    UIEM::instance().OnEvent(UIEventEnum::EquipBaptizeItemChange, m_item);
    UIEM::instance().OnEvent<Engine::SceneObject*>(UIEventEnum::EquipBaptizeChooseChange, sceneObject());
}
