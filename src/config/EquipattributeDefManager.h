#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "config/PartList.h"
#include "config/RowMap.h"
#include "config/tables/Items.h"
#include "core/SingleInstance.h"

// The tip lines of an equipment, parsed once at load: line i is the language text of Attr()[i]
// with AttrValue()[i]; when the two differ in length no line is shown. The values are parts of
// the row's text, valid while its table is loaded.
class EquipattributeDefEx {
public:
    std::span<const std::int32_t> Attr() const { return m_attr.view(); }
    std::span<const std::string_view> AttrValue() const { return m_attrValue.view(); }

    PartList<std::int32_t> m_attr;
    PartList<std::string_view> m_attrValue;
};

class EquipattributeDefManager : public TableDefManager<EquipattributeDef> {
public:
    EquipattributeDefManager();
    ~EquipattributeDefManager() override;

    // The parsed extra of an equipment's item id, or null.
    const EquipattributeDefEx* GetExDataByID(std::int32_t id) const { return m_exData.Find(id); }

protected:
    void OnClear() override {
        m_exData.Clear();
        m_attrs.clear();
        m_values.clear();
    }
    void OnRowAdded(const EquipattributeDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, EquipattributeDefEx> m_exData;
    // Every row's attributes and values.
    std::vector<std::int32_t> m_attrs;
    std::vector<std::string_view> m_values;
    bool m_exSized = false;  // room made from the size list's rows
};

class EquipattributeDefManagerInstance : public SingleInstance::SingleInstance<EquipattributeDefManager> {};
