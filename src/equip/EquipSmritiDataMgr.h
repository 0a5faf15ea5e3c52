#pragma once

#include <array>
#include <memory>

#include "core/SingleInstance.h"
#include "items/model/Item.h"

// The inheritance page. Only its four chosen items are here so far; the enhancement subsystem
// completes it.
class EquipSmritiDataMgr : public SingleInstance::SingleInstance<EquipSmritiDataMgr> {
public:
    std::array<std::shared_ptr<Item>, 4> m_items;
    // The piece giving its strengthening and the piece receiving it; the inheritance page reads
    // them on EquipSmritiUI.
    std::shared_ptr<Item> CurBeforeSmritiItem;
    std::shared_ptr<Item> CurAfterSmritiItem;

    void ClearData() { m_items = {}; }
};
