#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RowMap.h"
#include "config/tables/Items.h"
#include "core/SingleInstance.h"

// The tip lines of an equipment, parsed once at load: line i is the language text of Attr()[i]
// with AttrValue()[i]; when the two differ in length no line is shown.
class EquipattributeDefEx {
public:
    const std::vector<std::int32_t>& Attr() const { return m_attr; }
    const std::vector<std::string>& AttrValue() const { return m_attrValue; }

    std::vector<std::int32_t> m_attr;
    std::vector<std::string> m_attrValue;
};

class EquipattributeDefManager : public TableDefManager<EquipattributeDef> {
public:
    EquipattributeDefManager();
    ~EquipattributeDefManager() override;

    // The parsed extra of an equipment's item id, or null.
    const EquipattributeDefEx* GetExDataByID(std::int32_t id) const { return m_exData.Find(id); }

protected:
    void OnClear() override { m_exData.Clear(); }
    void OnRowAdded(const EquipattributeDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, EquipattributeDefEx> m_exData;
};

class EquipattributeDefManagerInstance : public SingleInstance::SingleInstance<EquipattributeDefManager> {};
