/*
 * Lists the places an item's tips can be opened from and declares the tips window, which remembers
 * what it was asked to show. ShowGoodsTips replaces the source, the item and the ownership flag
 * together, so the three describe the same request.
 */
#pragma once

#include <memory>

#include "items/model/Item.h"
#include "ui/framework/UIPanelBase.h"

// Where an item's tips were opened from; it picks the tips' buttons.
enum class eShowGoodTipsType : int {
    // Also the window's type before the first ShowGoodsTips call.
    SHOW_COMPER = 0,
    SHOW_EQUIP = 1,
    SHOW_PACKAGE = 2,
    SHOW_OTHER = 3,
    SHOW_WHPUT = 4,
    SHOW_WHGET = 5,
    SHOW_NOTHING = 6,
    SHOW_SHOP = 7,
    SHOW_GUILDWHPUT = 8,
    SHOW_GUILDWHGET = 9,
    SHOW_LOTTERYWHGET = 10,
    SHOW_SMRITIPREVIEW = 11,
    SHOW_EXPBALL = 12,
    SHOW_WHDEL = 13,
    SHOW_Cimelia = 14,
    SHOW_SHENQIPUT = 15,
    SHOW_SHENQIGET = 16,
    SHOW_GOLDEGG = 17,
    SHOW_SPECIALLOTTERY = 18,
    SHOW_BAEQUIPTAKEOFF = 19,
    SHOW_BAEQUIPTAKEINFENJIE = 20,
    SHOW_LunHuiEQUIPTAKEOFF = 21,
    SHOW_LunHuiEQUIPTAKEINFENJIE = 22,
    SHOW_LunHuiEQUIPTAKEINJinHua = 23,
    SHOW_MOHUNEQUIP = 24,
    SHOW_MOHUNEQUIPTAKON = 25,
    SHOW_MOHUNEQUIPTAKEOFF = 26,
    SHOW_MOHUNEQUIPTAKEINFENJIE = 27,
};

// The item tips window; its feature fills in the views.
class UIGoodsTips : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void ShowGoodsTips(eShowGoodTipsType type, std::shared_ptr<Item> item, bool otherPlayerTips) {
        m_type = type;
        m_item = std::move(item);
        m_otherPlayerTips = otherPlayerTips;
    }

    eShowGoodTipsType m_type = eShowGoodTipsType::SHOW_COMPER;
    // Shared, not copied: the window keeps the item alive and sees later changes to it. Null until
    // a call supplies one.
    std::shared_ptr<Item> m_item;
    bool m_otherPlayerTips = false;
};
