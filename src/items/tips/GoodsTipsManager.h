#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "items/model/Item.h"

// The tips' comparison of an item with the worn equipment. Only the two comparisons the bag's
// new-item offer asks are here so far; the tips subsystem completes it.
class GoodsTipsManager : public SingleInstance::SingleInstance<GoodsTipsManager> {
public:
    // The weaker of two pieces: the right one (isRight true) when its use level is lower, or equal
    // with a lower rebirth level; the left one in every other case, ties included.
    std::shared_ptr<Item> CompareRightLeftItem(const std::shared_ptr<Item>& left,
                                               const std::shared_ptr<Item>& right, bool& isRight) const;
    // The worn piece a new item is measured against; for rings and bracelets the weaker of the two
    // hands, and none unless both are worn.
    std::shared_ptr<Item> NewItemCheckCompare(const Item& CurrentItem) const;
};
