#include "config/EquipattributeDefManager.h"

#include "helpers/GameHelpers.h"

void EquipattributeDefManager::OnRowAdded(const EquipattributeDef& row, TableReader& reader) {
    EquipattributeDefEx ex;
    ex.m_attr = GameHelpers::NormalDecodeToInt(row.m_type);
    ex.m_attrValue = GameHelpers::NormalDecode(row.m_attribute);
    m_exData.Add(row.m_id, std::move(ex));
    if (m_exData.size() == kSampleRows)
        ReserveFor(m_exData, reader);
}
