#pragma once

#include <memory>

#include "core/SingleInstance.h"
#include "items/model/Item.h"

// The inheritance choice: the source and target pieces, chosen and merely highlighted. They point
// at the player's own items and own nothing.
class EquipSmritiDataMgr : public SingleInstance::SingleInstance<EquipSmritiDataMgr> {
public:
    std::shared_ptr<Item> CurBeforeSmritiItem;
    std::shared_ptr<Item> NextBeforeSmritiItem;
    std::shared_ptr<Item> CurAfterSmritiItem;
    std::shared_ptr<Item> NextAfterSmritiItem;

    void ClearData() {
        CurBeforeSmritiItem = nullptr;
        NextBeforeSmritiItem = nullptr;
        CurAfterSmritiItem = nullptr;
        NextAfterSmritiItem = nullptr;
    }
};
