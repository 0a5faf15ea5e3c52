#pragma once

#include <memory>

#include "items/model/Item.h"
#include "ui/framework/UIPanelBase.h"

enum class eShowGoodTipsType : int { SHOW_COMPER = 0, SHOW_MOHUNEQUIP = 24 };

// The item tips window; its feature fills in the views.
class UIGoodsTips : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void ShowGoodsTips(eShowGoodTipsType type, std::shared_ptr<Item> item, bool otherPlayerTips) {
        m_type = type;
        m_item = std::move(item);
        m_otherPlayerTips = otherPlayerTips;
    }

    eShowGoodTipsType m_type = eShowGoodTipsType::SHOW_COMPER;
    std::shared_ptr<Item> m_item;
    bool m_otherPlayerTips = false;
};
