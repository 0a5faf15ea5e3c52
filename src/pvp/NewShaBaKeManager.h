#pragma once

#include <vector>

#include "items/ItemCost.h"

#include "core/SingleInstance.h"

// The new castle war. Only the offer to go there after entering the world is here so far; the
// siege subsystem completes it.
class NewShaBaKeManager : public SingleInstance::SingleInstance<NewShaBaKeManager> {
public:
    // Set when a new castle war has just opened.
    bool m_isOpen = false;
    // The cost of the next level of each of the 10 castle-suit parts (empty at the top).
    std::vector<ItemCost> m_nextLevelCost;
    bool CheckIsCanLevelUp() const {
        for (const ItemCost& cost : m_nextLevelCost)
            if (cost.m_itemId != 0 && BagCovers({cost}))
                return true;
        return false;
    }

    // Offers the castle war once; the offer clears the flag.
    void GoToNewShaBaKe();
};
