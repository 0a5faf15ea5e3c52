#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "config/PartList.h"
#include "config/RowMap.h"
#include "config/tables/Items.h"
#include "core/SingleInstance.h"

// What the item features read of a row again and again, parsed once at load: parts of the row's
// own texts, valid while its table is loaded.
class ItemDefEx {
public:
    // The tip buttons: the non-empty parts of m_btnShowType split at ",".
    std::span<const std::string_view> ShowType() const { return m_showType.view(); }
    // m_equipMesh split at ";", empty parts kept: for an item of every career, the models of
    // careers 1, 2 and 3.
    std::span<const std::string_view> EquipMesh() const { return equipMesh.view(); }

    PartList<std::string_view> m_showType;
    PartList<std::string_view> equipMesh;
};

class ItemDefManager : public TableDefManager<ItemDef> {
public:
    ItemDefManager();
    ~ItemDefManager() override;

    // The parsed extra of an item id, or null.
    const ItemDefEx* GetExDataByID(std::int32_t itemId) const { return m_exData.Find(itemId); }
    // The first row in file order named exactly itemName; null for an empty name.
    const ItemDef* GetItemByName(std::string_view itemName) const;

protected:
    void OnClear() override {
        m_exData.Clear();
        m_parts.clear();
    }
    void OnRowAdded(const ItemDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, ItemDefEx> m_exData;
    std::vector<std::string_view> m_parts;  // every row's buttons and meshes
    bool m_exSized = false;                 // room made from the size list's rows
};

class ItemDefManagerInstance : public SingleInstance::SingleInstance<ItemDefManager> {};
