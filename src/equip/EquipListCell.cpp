/*
 * Fills one equipment cell and turns a tap on it into the virtual ItemCallBack, which derived
 * cells override. SetData can run again on the same cell with another piece or with none, so both
 * of its branches set the same widgets. The tap listener is attached by OnStart or by the first
 * SetData, whichever comes first.
 */
#include "equip/EquipListCell.h"

#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<EquipListCell> EquipListCell::s_class =
    Engine::ClassInfo<EquipListCell>("EquipListCell")
        .Field("m_icon", &EquipListCell::m_icon)
        .Field("m_qua", &EquipListCell::m_qua)
        .Field("m_strengLevelBg", &EquipListCell::m_strengLevelBg)
        .Field("m_strengLevel", &EquipListCell::m_strengLevel)
        .Field("m_level", &EquipListCell::m_level)
        .Field("m_equip", &EquipListCell::m_equip)
        .Field("m_levelCaption", &EquipListCell::m_levelCaption)
        .Field("m_bind", &EquipListCell::m_bind);

namespace {

using WidgetSet::SetSprite;
using WidgetSet::SetText;
// Switches the object only when its state differs; an empty reference is ignored.
void SetShown(const Engine::Ref<Engine::SceneObject>& obj, bool show) {
    if (Engine::SceneObject* o = obj.Get(); o && o->active() != show)
        o->set_active(show);
}

}  // namespace

void EquipListCell::Listen() {
    if (m_listening)
        return;
    // Set once, so repeated SetData calls do not attach the listener again.
    m_listening = true;
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* sender) {
        ItemCallBack(sender);
    };
}

void EquipListCell::SetData(const std::shared_ptr<Item>& item, bool isEquip) {
    Listen();
    m_item = item;
    if (item) {
        SetSprite(m_icon, item->Icon());
        SetSprite(m_qua, GameHelpers::instance().GetQualityIconName(item->Quality()));
        // Level 0 shows no text; from level 1 on, a plus sign goes before StrongLevel().
        SetText(m_strengLevel, item->Level() >= 1 ? "+" + item->StrongLevel() : "");
        SetSprite(m_strengLevelBg, GameHelpers::GetStrengthBgSprite(*item));
        SetShown(m_levelCaption, true);
        SetText(m_level, std::to_string(item->UseLevel()));
        // A bound piece shows the mark in every cell. For an unbound one the mark is hidden only
        // if HidesBindOfUnbound() is true; otherwise it keeps the state the previous piece left.
        if (item->Bind() == 1 || HidesBindOfUnbound())
            SetShown(m_bind, item->Bind() == 1);
    } else {
        SetSprite(m_icon, "");
        SetSprite(m_qua, "");
        SetText(m_strengLevel, "");
        SetSprite(m_strengLevelBg, "");
        SetShown(m_levelCaption, false);
        SetText(m_level, "");
        SetShown(m_bind, false);
    }
    SetShown(m_equip, isEquip);
}
