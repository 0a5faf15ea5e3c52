#include "config/EquipattributeDefManager.h"

#include "config/CellSplit.h"
#include "config/TableHelper.h"

EquipattributeDefManager::EquipattributeDefManager() : TableDefManager("EquipattributeDef") {}

EquipattributeDefManager::~EquipattributeDefManager() = default;

void EquipattributeDefManager::OnRowAdded(const EquipattributeDef& row, TableReader& reader) {
    if (m_exData.size() == 0)
        m_exSized = ReserveExpected(m_exData, reader);
    EquipattributeDefEx ex;
    // The attributes as numbers (one that is not reads 0); an empty last part (a ';' at the end,
    // or no text) is none.
    const std::size_t firstAttr = m_attrs.size();
    bool lastEmpty = false;
    ForEachCellPart(row.m_type, ';', [&](std::string_view part) {
        lastEmpty = part.empty();
        std::int32_t value = 0;
        if (!TableHelper::TryParseInt32(part, value))
            value = 0;
        m_attrs.push_back(value);
    });
    if (lastEmpty)
        m_attrs.pop_back();
    ex.m_attr = PartList<std::int32_t>(m_attrs, firstAttr);
    // The values as they are written: views of the row's text, which stays where the load left it.
    const std::size_t firstValue = m_values.size();
    ForEachCellPart(row.m_attribute, ';', [&](std::string_view part) { m_values.push_back(part); });
    ex.m_attrValue = PartList<std::string_view>(m_values, firstValue);
    m_exData.Add(row.m_id, std::move(ex));
    if (m_exData.size() == kSampleRows) {
        if (!m_exSized)
            ReserveFor(m_exData, reader);
        m_attrs.reserve(AtReadRate(m_attrs.size(), reader));
        m_values.reserve(AtReadRate(m_values.size(), reader));
    }
}
