#include "items/ItemCost.h"

#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

bool BagCovers(const std::vector<ItemCost>& cost) {
    const ItemManager& bag = GameHelpers::playerData().m_items;
    for (const ItemCost& entry : cost)
        if (bag.GetPackageIDItemNum(entry.m_itemId) < entry.m_count)
            return false;
    return true;
}
