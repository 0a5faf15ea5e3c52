#pragma once

#include <cstdint>
#include <vector>

#include "items/model/eItemType.h"
#include "platform/Ref.h"
#include "shop/ShopItemData.h"
#include "tasks/npc/eNpcServicesType.h"
#include "ui/framework/UIDataInfoBase.h"

class NpcDef;
class ShopItemPre;

// The one NPC shop state: whoever opens the shop (or the resolve window) fills it first.
class UIShopData : public UIDataInfoBase {
public:
    // Goods of the current NPC, in table order.
    inline static std::vector<ShopItemData> m_ShopList;
    inline static std::int32_t m_NpcID = 0;
    // The list cell the detail side shows; null when nothing is selected.
    inline static Engine::Ref<ShopItemPre> m_CurrentShopItem;
    inline static std::int32_t m_CurrentNum = 0;
    // 1 buy, 2 decompose, 3 sell.
    inline static std::uint8_t m_CurrentType = 1;
    // The filter of the shop's sell list last applied.
    inline static eItemType m_CurrentItemType = eItemType::ALL_ITEM;
    // The NPC service that opened the shop; it chooses the title.
    inline static eNpcServicesType m_NpcServericeType = eNpcServicesType::NONE;

    // The NPC's goods from its row, for the given mode.
    static void SetNpcGoods(const NpcDef& def, std::uint8_t type);

    static void Reset() {
        m_ShopList.clear();
        m_NpcID = 0;
        m_CurrentShopItem = {};
        m_CurrentNum = 0;
        m_CurrentType = 1;
        m_CurrentItemType = eItemType::ALL_ITEM;
        m_NpcServericeType = eNpcServicesType::NONE;
    }
};
