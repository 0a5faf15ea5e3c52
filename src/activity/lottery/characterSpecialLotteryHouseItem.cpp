/*
 * Fills a lottery cell through its gold-egg base, then adjusts it for wing suits. SetData must let
 * the base fill first, because the wing steps override the label, mark and mask afterwards. A
 * click on the icon ends in OnClick, which reads the inherited m_CurrentItem and mEquipType and
 * picks either the wing tips or the inherited handler.
 */
#include "activity/lottery/characterSpecialLotteryHouseItem.h"

#include "growth/wings/UIWingMgr.h"
#include "items/model/eItemType.h"
#include "items/tips/UIWingGoodsTips.h"
#include "items/windows/ItemCellRules.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<characterSpecialLotteryHouseItem> characterSpecialLotteryHouseItem::s_class =
    Engine::ClassInfo<characterSpecialLotteryHouseItem>("characterSpecialLotteryHouseItem")
        .Base<characterGoldEggHouseItem>()
        .Method("OnClick", &characterSpecialLotteryHouseItem::OnClick);

void characterSpecialLotteryHouseItem::SetData(std::shared_ptr<Item> item, eShowGoodTipsType type) {
    characterGoldEggHouseItem::SetData(item, type);
    if (!item)
        return;
    if (Engine::UI::Sprite* icon = m_icon.Get()) {
        Engine::Ref<characterSpecialLotteryHouseItem> self(this);
        // The handler is assigned, not added, so refilling a reused cell still leaves one call per
        // click.
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [self](Engine::SceneObject*) {
            if (characterSpecialLotteryHouseItem* cell = self.Get())
                cell->OnClick();
        };
    }
    // Other items keep whatever mark and mask the base gave them.
    if (item->ItemType() != eItemType::WING_SUIT)
        return;
    const UIWingMgr& wings = UIWingMgr::instance();
    if (Engine::UI::Label* lab = m_markLab.Get())
        lab->sceneObject()->set_active(false);
    if (Engine::UI::Sprite* mark = m_mark.Get()) {
        if (wings.isShowMark(item->ItemID()))
            ItemCellRules::OpenUpArrow(*mark);
        else
            mark->sceneObject()->set_active(false);
    }
    if (Engine::SceneObject* mask = m_mask.Get())
        mask->set_active(wings.isShowMask(item->ItemID()));
}

characterSpecialLotteryHouseItem* characterSpecialLotteryHouseItem::CreateSpecialLotteryItem() {
    // Layer, scale and position are taken over one by one, so the copy lies exactly on its source
    // until something moves it.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*sceneObject(), transform()->parent());
    copy->set_layer(sceneObject()->layer());
    copy->transform()->set_localScale(transform()->localScale());
    copy->transform()->set_localPosition(transform()->localPosition());
    return copy->GetComponent<characterSpecialLotteryHouseItem>();
}

void characterSpecialLotteryHouseItem::OnClick() {
    const std::shared_ptr<Item> item = m_CurrentItem;
    if (!item || item->ItemType() != eItemType::WING_SUIT ||
        mEquipType == eShowGoodTipsType::SHOW_SHENQIPUT) {
        ItemCallBackHandler();
        return;
    }
    // The tips receive only a command string, so the item travels through the wing manager and has
    // to be set before the panel opens.
    UIWingMgr::instance().m_curShowItem = item;
    if (auto* tips =
            UIManager::instance().OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->SetCommand(mEquipType == eShowGoodTipsType::SHOW_LOTTERYWHGET ? "7" : "6");
}
