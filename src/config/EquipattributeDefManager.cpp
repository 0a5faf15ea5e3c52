#include "config/EquipattributeDefManager.h"

#include "config/TableHelper.h"

EquipattributeDefManager::EquipattributeDefManager() : TableDefManager("EquipattributeDef") {}

EquipattributeDefManager::~EquipattributeDefManager() = default;

void EquipattributeDefManager::OnRowAdded(const EquipattributeDef& row, TableReader& reader) {
    EquipattributeDefEx ex;
    ex.m_attr = TableHelper::NormalDecodeToInt(row.m_type);
    ex.m_attrValue = TableHelper::NormalDecode(row.m_attribute);
    m_exData.Add(row.m_id, std::move(ex));
    if (m_exData.size() == kSampleRows)
        ReserveFor(m_exData, reader);
}
