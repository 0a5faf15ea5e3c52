/*
 * Loads an NPC's row into the shared shop state, making one new Item for each decoded id, in order
 * and with duplicates kept.
 */
#include "shop/UIShopData.h"

#include <memory>

#include "config/NpcDefManager.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"

void UIShopData::SetNpcGoods(const NpcDef& def, std::uint8_t type) {
    std::vector<ShopItemData> goods;
    for (std::int32_t id : GameHelpers::NormalDecodeToInt(def.m_sell))
        goods.emplace_back(std::make_shared<Item>(id));
    m_CurrentType = type;
    m_NpcID = def.m_id;
    m_ShopList = std::move(goods);
}
