#pragma once

#include <vector>

#include "core/SingleInstance.h"
#include "items/ItemCost.h"

// The ba equipment. Only what its reminder reads is here so far.
class BaEquipMgr : public SingleInstance::SingleInstance<BaEquipMgr> {
public:
    bool m_isOpen = false;
    // The whole cost of each compose recipe, collected per compose type.
    std::vector<std::vector<ItemCost>> m_recipes;
    // False (telling the compose page) while closed; else some recipe's cost is in the bag.
    bool CheckRedDot() const;
};
