#pragma once

#include <cstdint>
#include <vector>

#include "items/model/eItemType.h"
#include "shop/ShopItemData.h"
#include "tasks/npc/eNpcServicesType.h"

// What the next shop window shows.
class UIShopData {
public:
    // 2 before the resolve shop opens.
    inline static std::uint8_t m_CurrentType = 0;
    inline static std::vector<ShopItemData> m_ShopList;
    inline static std::int32_t m_NpcID = 0;
    // The NPC service that opened the shop.
    inline static eNpcServicesType m_NpcServericeType = eNpcServicesType::NONE;
    // The filter of the shop's sell list.
    inline static eItemType m_CurrentItemType = eItemType::ALL_ITEM;
};
