/*
 * Fills one list cell from an item and turns a click on it into events. SetData stores the item,
 * draws it or blanks the widgets, then handles the marks for worn equipment. The click handler
 * reads the stored item when the click happens, so a refilled cell reports its latest item.
 * EquipUpStartLeft listens to the first of the two events and shows that item.
 */
#include "equip/upstar/EquipUpStartItem.h"

#include <string>

#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<EquipUpStartItem> EquipUpStartItem::s_class =
    Engine::ClassInfo<EquipUpStartItem>("EquipUpStartItem")
        .Field("m_icon", &EquipUpStartItem::m_icon)
        .Field("m_qua", &EquipUpStartItem::m_qua)
        .Field("m_equip", &EquipUpStartItem::m_equip)
        .Field("m_strangLevel", &EquipUpStartItem::m_strangLevel)
        .Field("m_strangLevelBg", &EquipUpStartItem::m_strangLevelBg)
        .Field("m_level", &EquipUpStartItem::m_level)
        .Field("m_levelLabel", &EquipUpStartItem::m_levelLabel)
        .Field("m_bind", &EquipUpStartItem::m_bind)
        .Field("m_canUp", &EquipUpStartItem::m_canUp);

namespace {

using WidgetSet::SetShown;
using WidgetSet::SetSprite;
using WidgetSet::SetText;
// Gives null for an unset widget, so a missing reference is not dereferenced here.
template <class W>
Engine::SceneObject* ObjectOf(const Engine::Ref<W>& w) {
    W* widget = w.Get();
    return widget ? widget->sceneObject() : nullptr;
}

}  // namespace

void EquipUpStartItem::SetData(const std::shared_ptr<Item>& item, bool isEquip) {
    // A cell can be filled many times, but the handler is installed once; it captures the cell
    // rather than the item, so refilling needs no new handler.
    if (!m_listening) {
        Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* sender) {
            ItemCallBack(sender);
        };
        m_listening = true;
    }
    m_item = item;
    if (item) {
        SetSprite(m_icon, item->Icon());
        SetSprite(m_qua, GameHelpers::instance().GetQualityIconName(item->Quality()));
        // At Level() 1 or more the text gets a plus sign, so a StrongLevel() of "7" shows as "+7";
        // below 1 it stays blank.
        SetText(m_strangLevel, item->Level() >= 1 ? "+" + item->StrongLevel() : "");
        SetSprite(m_strangLevelBg, GameHelpers::GetStrengthBgSprite(*item));
        SetShown(ObjectOf(m_level), true);
        SetText(m_levelLabel, std::to_string(item->UseLevel()));
        // Only ever shown here: every build empties the cells first.
        if (item->Bind() == 1)
            SetShown(m_bind.Get(), true);
    } else {
        SetSprite(m_icon, "");
        SetSprite(m_qua, "");
        SetSprite(m_strangLevelBg, "");
        SetText(m_strangLevel, "");
        SetText(m_levelLabel, "");
        SetShown(ObjectOf(m_level), false);
        SetShown(m_bind.Get(), false);
    }
    if (!isEquip) {
        SetShown(ObjectOf(m_equip), false);
        SetShown(m_canUp.Get(), false);
        return;
    }
    SetShown(ObjectOf(m_equip), true);
    if (!item)
        return;
    // Slots are matched by shared pointer identity, not by item id: a second Item object with the
    // same id would not match.
    for (const EquipMent& slot : GameHelpers::playerData().m_equips.m_equips)
        if (slot.m_Item == item) {
            SetShown(m_canUp.Get(), slot.IsCanStartUp());
            return;
        }
}

// An empty cell sends a null item, which makes EquipUpStartLeft clear its page. The sender is
// ignored because the cell reports its own scene object.
void EquipUpStartItem::ItemCallBack(Engine::SceneObject*) {
    UIEventManager& ui = UIEM::instance();
    ui.OnEvent(UIEventEnum::EquipUpStartItemChange, m_item);
    ui.OnEvent<Engine::SceneObject*>(UIEventEnum::EquipUpStartChooseChange, sceneObject());
}
