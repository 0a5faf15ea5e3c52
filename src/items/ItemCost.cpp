/*
 * Compares a cost list with the bag, stopping at the first entry whose held count falls short.
 */
#include "items/ItemCost.h"

#include "items/ItemOwner.h"
#include "items/store/ItemManager.h"

bool BagCovers(const std::vector<ItemCost>& cost) {
    const ItemManager& bag = *ItemOwner::Bag()();
    for (const ItemCost& entry : cost)
        if (bag.GetPackageIDItemNum(entry.m_itemId) < entry.m_count)
            return false;
    return true;
}
