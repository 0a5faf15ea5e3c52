#pragma once

#include <optional>
#include <string>

#include "activity/operate/DiscountMgr.h"
#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// One row of the discount-shop page: its buy button with the confirmation, which the player can
// silence until the next role entry.
class discountItem : public Engine::Behaviour {
public:
    inline static const std::string m_dontShowName = "discountItemOnBuy";

    std::optional<DiscountShopItem> _currentItemData;

    void InitData(const DiscountShopItem& data) { _currentItemData = data; }
    // Closed shop: "活动结束"; short of gold: the way to recharge; else the confirm dialog, or the
    // request at once when the player chose not to be asked again.
    void OnBuyBtnClick();
    void TakeReward();
    void ToggleAction(bool state);

private:
    static const Engine::ClassInfo<discountItem> s_class;
};
