/*
 * Fills one grid cell from an item and turns a click on its icon into tips or an event. SetData
 * keeps the item and the tips type, paints the widgets and sets the click handler, which later
 * reads both kept values. RemoveData empties the cell, and CreateEgghouseItem makes a further cell
 * by copying this one. Widget references are tested before use, so a layout may lack some of them.
 */
#include "items/windows/characterGoldEggHouseItem.h"

#include <string>

#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/tips/UIWingGoodsTips.h"
#include "items/windows/ItemCellRules.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

// m_box is left out of the table because SetData finds or adds the collider itself.
const Engine::ClassInfo<characterGoldEggHouseItem> characterGoldEggHouseItem::s_class =
    Engine::ClassInfo<characterGoldEggHouseItem>("characterGoldEggHouseItem")
        .Field("m_icon", &characterGoldEggHouseItem::m_icon)
        .Field("m_num", &characterGoldEggHouseItem::m_num)
        .Field("m_qua", &characterGoldEggHouseItem::m_qua)
        .Field("m_mark", &characterGoldEggHouseItem::m_mark)
        .Field("m_markLab", &characterGoldEggHouseItem::m_markLab)
        .Field("m_bind", &characterGoldEggHouseItem::m_bind)
        .Field("m_mask", &characterGoldEggHouseItem::m_mask)
        .Field("m_levelBg", &characterGoldEggHouseItem::m_levelBg)
        .Method("ItemCallBackHandler", &characterGoldEggHouseItem::ItemCallBackHandler)
        .Method("UnLock", &characterGoldEggHouseItem::UnLock);

namespace {

constexpr int kEquipItem = 3;

template <class W>
void ShowWidget(const Engine::Ref<W>& w, bool on) {
    if (W* widget = w.Get())
        widget->sceneObject()->set_active(on);
}

using WidgetSet::Show;

}  // namespace

// A null item returns early with the new type already stored and the old item and picture kept;
// RemoveData is the way to empty a cell.
void characterGoldEggHouseItem::SetData(std::shared_ptr<Item> item, eShowGoodTipsType type) {
    mEquipType = type;
    if (!item)
        return;
    if (Engine::UI::Sprite* bg = m_levelBg.Get())
        bg->set_spriteName(GameHelpers::GetStrengthBgSprite(*item));
    m_CurrentItem = item;
    if (Engine::UI::Sprite* icon = m_icon.Get()) {
        icon->set_spriteName(item->Icon());
        icon->MakePixelPerfect();
    }
    // Both marks go off first because a cell can be refilled: only equipment and wing suits set
    // them again, so another item would keep the previous one's marks.
    ShowWidget(m_markLab, false);
    ShowWidget(m_mark, false);
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text(ItemCellRules::CountText(item->number()));
    if (Engine::UI::Sprite* qua = m_qua.Get()) {
        qua->sceneObject()->set_active(true);
        qua->set_spriteName(GameHelpers::instance().GetQualityIconName(item->Quality()));
    }
    if (item->GetItemType() == kEquipItem)
        SetEquipMark(*item);
    Show(m_bind, item->Bind() == 1);
    if (Engine::UI::Sprite* icon = m_icon.Get()) {
        // The collider comes from m_box, then from the icon, and is added only when neither has
        // one, so refills don't pile up colliders.
        Engine::BoxCollider* box = m_box.Get();
        if (!box)
            box = icon->sceneObject()->GetComponent<Engine::BoxCollider>();
        if (!box)
            box = icon->sceneObject()->AddComponent<Engine::BoxCollider>();
        m_box = box;
        box->set_enabled(true);
        box->set_size({100, 100, 0});
        box->set_center({0, 0, 0});
        // The handler holds a Ref and resolves it at click time, so a click does nothing once the
        // cell is gone.
        Engine::Ref<characterGoldEggHouseItem> self(this);
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [self](Engine::SceneObject*) {
            if (characterGoldEggHouseItem* cell = self.Get())
                cell->ItemCallBackHandler();
        };
    }
    Show(m_mask, ItemCellRules::CannotUse(*item));
    // Must follow the general marks and mask, since for a wing suit the answers of UIWingMgr
    // replace them.
    if (item->ItemType() == eItemType::WING_SUIT) {
        ShowWidget(m_markLab, false);
        ShowWidget(m_mark, UIWingMgr::instance().isShowMark(item->ItemID()));
        Show(m_mask, UIWingMgr::instance().isShowMask(item->ItemID()));
    }
}

// A strengthen level of 0 empties and hides the label; from 1 up it shows a plus sign before
// StrongLevel().
void characterGoldEggHouseItem::SetEquipMark(const Item& item) {
    if (Engine::UI::Label* lab = m_markLab.Get()) {
        const bool strong = item.iStrongLevel() >= 1;
        lab->set_text(strong ? "+" + item.StrongLevel() : std::string());
        lab->sceneObject()->set_active(strong);
    }
    ItemCellRules::MarkUpgradeOnly(m_mark.Get(), item);
}

void characterGoldEggHouseItem::RemoveData() {
    // The list is positional and some entries share a type, so swapping mask and bind, for
    // example, would still compile.
    ItemCellRules::ClearHouseCell(
        {m_icon.Get(), m_num.Get(), m_qua.Get(), m_mark.Get(), m_markLab.Get(), m_mask.Get(), m_bind.Get()});
    m_CurrentItem.reset();
}

// The copy gets the same parent, layer, scale and position, so it lies exactly over this cell
// until the caller moves it.
characterGoldEggHouseItem* characterGoldEggHouseItem::CreateEgghouseItem() {
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*sceneObject(), transform()->parent());
    copy->set_layer(sceneObject()->layer());
    copy->transform()->set_localScale(transform()->localScale());
    copy->transform()->set_localPosition(transform()->localPosition());
    return copy->GetComponent<characterGoldEggHouseItem>();
}

void characterGoldEggHouseItem::ItemCallBackHandler() {
    // The local pointer keeps the item alive even if the cell is emptied while the event or tips
    // code runs.
    const std::shared_ptr<Item> item = m_CurrentItem;
    if (!item)
        return;
    // Tested before the item type, so in this mode even a wing suit goes out as an event and opens
    // no tips.
    if (mEquipType == eShowGoodTipsType::SHOW_SHENQIPUT) {
        UIEM::instance().OnEvent(UIEventEnum::Artifact_EquipPut, item);
        return;
    }
    if (item->ItemType() == eItemType::WING_SUIT) {
        UIWingGoodsTips::ShowPiece(item, mEquipType == eShowGoodTipsType::SHOW_LOTTERYWHGET ? "7" : "6");
        return;
    }
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(mEquipType, item, false);
}

void characterGoldEggHouseItem::UnLock() {
    ItemCellRules::OfferBagUnlock(800020);
}
