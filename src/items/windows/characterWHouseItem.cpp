/*
 * Fills one warehouse cell from an item, or empties it when there is none, and answers clicks on
 * its icon. SetData paints the general look first and then lets wing and LunHui equipment replace
 * the mark and mask with their own managers' answers. The click reads the item and tips type that
 * SetData kept, and in one mode also records this cell in InventoryPanel as the selected one.
 */
#include "items/windows/characterWHouseItem.h"

#include <string>

#include "growth/samsara/SamsaraMgr.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/tips/UIWingGoodsTips.h"
#include "items/windows/InventoryPanel.h"
#include "items/windows/ItemCellRules.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

// ItemCallBackHandler is not listed because the click reaches it through the handler set in
// SetData, not by name.
const Engine::ClassInfo<characterWHouseItem> characterWHouseItem::s_class =
    Engine::ClassInfo<characterWHouseItem>("characterWHouseItem")
        .Field("m_icon", &characterWHouseItem::m_icon)
        .Field("m_num", &characterWHouseItem::m_num)
        .Field("m_qua", &characterWHouseItem::m_qua)
        .Field("m_mark", &characterWHouseItem::m_mark)
        .Field("m_markLab", &characterWHouseItem::m_markLab)
        .Field("m_bind", &characterWHouseItem::m_bind)
        .Field("m_mask", &characterWHouseItem::m_mask)
        .Field("m_levelBg", &characterWHouseItem::m_levelBg)
        .Method("UnLock", &characterWHouseItem::UnLock);

namespace {

constexpr int kEquipItem = 3;

// Serves only the level label here; the mark sprite goes through ItemCellRules::ShowMark instead.
template <class W>
void ShowWidget(const Engine::Ref<W>& w, bool on) {
    if (W* widget = w.Get())
        widget->sceneObject()->set_active(on);
}

using WidgetSet::Show;

}  // namespace

// Blanks the count so that a cell not yet filled doesn't show whatever text its layout carries.
void characterWHouseItem::OnCreate() {
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text("");
}

// The object is switched on before the null test, so an empty slot still appears as an empty cell.
// The type is stored in both cases.
void characterWHouseItem::SetData(std::shared_ptr<Item> item, eShowGoodTipsType type) {
    sceneObject()->set_active(true);
    mEquipType = type;
    if (!item) {
        RemoveData();
        return;
    }
    if (Engine::UI::Sprite* bg = m_levelBg.Get())
        bg->set_spriteName(GameHelpers::GetStrengthBgSprite(*item));
    m_CurrentItem = item;
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(item->Icon());
    // Label and mark are reset on each fill, since an item that is neither equipment, wing nor
    // LunHui never sets them and would keep those of the previous item.
    ShowWidget(m_markLab, false);
    ItemCellRules::ShowMark(m_mark.Get(), false);
    SetNum(item->number());
    SetQuality(item->Quality());
    if (item->GetItemType() == kEquipItem)
        SetEquipMark(*item);
    Show(m_bind, item->Bind() == 1);
    CreateBox();
    if (Engine::UI::Sprite* icon = m_icon.Get()) {
        // A Ref is captured instead of this, so a click that arrives after the cell is destroyed
        // is ignored. The item is not captured: the handler reads the one held at click time.
        Engine::Ref<characterWHouseItem> self(this);
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [self](Engine::SceneObject*) {
            if (characterWHouseItem* cell = self.Get())
                cell->ItemCallBackHandler();
        };
    }
    Show(m_mask, ItemCellRules::CannotUse(*item));
    // Has to come after SetEquipMark and the CannotUse mask, because the last call decides what is
    // seen.
    if (item->ItemType() == eItemType::WING_SUIT)
        SetWingEquipState(*item);
    else if (item->ItemType() == eItemType::LunHui_EQUIP)
        SetLunHuiEquipState(*item);
}

void characterWHouseItem::SetWingEquipState(const Item& item) {
    ShowWidget(m_markLab, false);
    ItemCellRules::ShowMark(m_mark.Get(), UIWingMgr::instance().isShowMark(item.ItemID()));
    Show(m_mask, UIWingMgr::instance().isShowMask(item.ItemID()));
}

// Works like the wing case, except that the mask also depends on the item's use level.
void characterWHouseItem::SetLunHuiEquipState(const Item& item) {
    ShowWidget(m_markLab, false);
    ItemCellRules::ShowMark(m_mark.Get(), SamsaraMgr::instance().isShowMark(item.ItemID()));
    Show(m_mask, SamsaraMgr::instance().isShowMask(item.ItemID(), item.UseLevel()));
}

// The label is built from Level(): 5 gives "+5", while 0 gives an empty text and a hidden label.
void characterWHouseItem::SetEquipMark(const Item& item) {
    if (Engine::UI::Label* lab = m_markLab.Get()) {
        const bool strong = item.Level() >= 1;
        lab->set_text(strong ? "+" + std::to_string(item.Level()) : std::string());
        lab->sceneObject()->set_active(strong);
    }
    ItemCellRules::MarkUpgradeOnly(m_mark.Get(), item);
}

// The click handler stays on the icon, but with no item held ItemCallBackHandler returns at once.
void characterWHouseItem::RemoveData() {
    ItemCellRules::ClearHouseCell(
        {m_icon.Get(), m_num.Get(), m_qua.Get(), m_mark.Get(), m_markLab.Get(), m_mask.Get(), m_bind.Get()});
    m_CurrentItem.reset();
}

void characterWHouseItem::SetNum(int number) {
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text(ItemCellRules::CountText(number));
}

// Switches the frame on as well as naming its sprite, so a frame hidden earlier shows again.
void characterWHouseItem::SetQuality(int quality) {
    if (Engine::UI::Sprite* qua = m_qua.Get()) {
        qua->sceneObject()->set_active(true);
        qua->set_spriteName(GameHelpers::instance().GetQualityIconName(quality));
    }
}

// Reuses the remembered collider or one already on the icon before adding a new one, so repeated
// fills leave one in use. Its size is a fixed 100 by 100, whatever the sprite measures.
void characterWHouseItem::CreateBox() {
    Engine::UI::Sprite* icon = m_icon.Get();
    if (!icon)
        return;
    Engine::BoxCollider* box = m_box.Get();
    if (!box)
        box = icon->sceneObject()->GetComponent<Engine::BoxCollider>();
    if (!box)
        box = icon->sceneObject()->AddComponent<Engine::BoxCollider>();
    m_box = box;
    box->set_enabled(true);
    box->set_size({100, 100, 0});
    box->set_center({0, 0, 0});
}

void characterWHouseItem::ItemCallBackHandler() {
    const std::shared_ptr<Item> item = m_CurrentItem;
    if (!item)
        return;
    // This mode wins over the item type, so a wing suit here raises the event and shows no tips.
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
    // Reached only by items that are not wing suits, since those return above. The cell is
    // recorded even if the tips window could not be opened.
    if (mEquipType == eShowGoodTipsType::SHOW_LOTTERYWHGET)
        InventoryPanel::selectWhouseItem = this;
}

void characterWHouseItem::UnLock() {
    ItemCellRules::OfferBagUnlock(800020);
}

// Duplicates the whole scene object beside this one, with equal layer, scale and position; the
// caller has to place the copy elsewhere for both to be seen.
characterWHouseItem* characterWHouseItem::CreateWhouseItem() {
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*sceneObject(), transform()->parent());
    copy->set_layer(sceneObject()->layer());
    copy->transform()->set_localScale(transform()->localScale());
    copy->transform()->set_localPosition(transform()->localPosition());
    return copy->GetComponent<characterWHouseItem>();
}
