#include "shop/ShopLists.h"

#include <limits>

#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "platform/Singletons.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace ShopLists {

namespace {

// The shop state belongs to the session.
[[maybe_unused]] const int g_reset = Engine::Singletons::AddReset([] { UIShopData::Reset(); });

bool InGroup(eItemType group, eItemType type) {
    switch (group) {
        case eItemType::ALL_ITEM:
            return type != eItemType::HONOR_ITEM;
        case eItemType::EQUIP_ITEM:
        case eItemType::GEM_ITEM:
            return type == group;
        case eItemType::EXPEND_ITEM:
            return type == eItemType::EXPEND_ITEM || type == eItemType::DRUG_ITEM ||
                   type == eItemType::CHEST_ITEM;
        default:
            return false;
    }
}

const PackageMap& Bag() {
    return GameGlobalData::instance().playerData().m_items.PackageItems();
}

}  // namespace

std::optional<std::vector<ItemPtr>> SellableItems(eItemType group) {
    if (group != eItemType::ALL_ITEM && group != eItemType::EQUIP_ITEM && group != eItemType::GEM_ITEM &&
        group != eItemType::EXPEND_ITEM)
        return std::nullopt;
    std::vector<ItemPtr> out;
    for (const auto& [slot, item] : Bag())
        if (item && item->CanSell() && InGroup(group, item->ItemType()))
            out.push_back(item);
    return out;
}

std::vector<ItemPtr> EquipItems() {
    std::vector<ItemPtr> out;
    for (const auto& [slot, item] : Bag())
        if (item && item->ItemType() == eItemType::EQUIP_ITEM)
            out.push_back(item);
    return out;
}

std::string CurrencySprite(std::int32_t type) {
    switch (type) {
        case 1:
        case 3:
            return "ui_common_icon_jinbi";
        case 2:
            return "ui_common_icon_yuanbao";
        case 4:
            return "ui_common_icon_bangyuan";
        default:
            return {};
    }
}

void RefreshAfterReply(std::int32_t code) {
    if (code != 1 || !GameHelpers::instance().IsCurrentShop)
        return;
    // The stacks leave through the bag's own pushes; the shop only lists the bag again.
    if (UIShopData::m_CurrentType == 3)
        UIEM::instance().OnEvent(UIEventEnum::ShopFlite, UIShopData::m_CurrentItemType);
    else if (UIShopData::m_CurrentType == 2)
        UIEM::instance().OnEvent(UIEventEnum::ShopItemChange, std::uint8_t{2});
}

bool IsCoin(std::int32_t type) {
    return type == 1 || type == 3;
}

void Picker::Clamp() {
    if (count < 1)
        count = 1;
    if (count >= max)
        count = max;
}

std::int64_t Picker::Affordable(std::int64_t coin, std::int64_t bindCoin, std::int32_t price,
                                std::int32_t max) {
    // A free good would divide by zero: only the count limit holds it.
    if (price <= 0)
        return max;
    return (coin + bindCoin) / price;
}

}  // namespace ShopLists
