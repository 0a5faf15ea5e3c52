/*
 * Indexes the split texts of each item beside its row. The parts of all rows share one list,
 * m_parts, and each record marks its own ranges in it, so a load must add a row's parts together,
 * one column after the other.
 */
#include "config/ItemDefManager.h"

#include <algorithm>

#include "config/CellSplit.h"

ItemDefManager::ItemDefManager() : TableDefManager("ItemDef") {}

ItemDefManager::~ItemDefManager() = default;

void ItemDefManager::OnRowAdded(const ItemDef& row, TableReader& reader) {
    if (m_exData.size() == 0)
        m_exSized = ReserveExpected(m_exData, reader);
    ItemDefEx ex;
    // Views of the row's texts, which stay where the load left them as long as the rows do.
    const std::string_view buttons = row.m_btnShowType;
    std::size_t first = m_parts.size();
    for (std::size_t start = 0; start <= buttons.size();) {
        // "1,,3" gives "1" and "3". Without a further comma the end is clamped to the text's size,
        // so start passes it and the loop stops.
        const std::size_t end = std::min(buttons.find(',', start), buttons.size());
        if (end > start)
            m_parts.push_back(buttons.substr(start, end - start));
        start = end + 1;
    }
    ex.m_showType = PartList<std::string_view>(m_parts, first);
    first = m_parts.size();
    ForEachCellPart(row.m_equipMesh, ';', [&](std::string_view part) { m_parts.push_back(part); });
    ex.equipMesh = PartList<std::string_view>(m_parts, first);
    m_exData.Add(row.m_id, std::move(ex));
    if (m_exData.size() == kSampleRows && !m_exSized)
        ReserveFor(m_exData, reader);
}

const ItemDef* ItemDefManager::GetItemByName(std::string_view itemName) const {
    if (itemName.empty())
        return nullptr;
    // Names have no index, so this walks the rows until one matches.
    for (const auto& entry : m_data) {
        if (entry.second.m_name == itemName)
            return &entry.second;
    }
    return nullptr;
}
