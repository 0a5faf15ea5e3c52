#include "config/ItemDefManager.h"

#include <algorithm>

#include "config/TableHelper.h"

ItemDefManager::ItemDefManager() : TableDefManager("ItemDef") {}

ItemDefManager::~ItemDefManager() = default;

void ItemDefManager::OnRowAdded(const ItemDef& row, TableReader& reader) {
    if (m_exData.size() == 0)
        m_exSized = ReserveExpected(m_exData, reader);
    ItemDefEx ex;
    std::string_view buttons = row.m_btnShowType;
    if (!buttons.empty())
        ex.m_showType.reserve(static_cast<std::size_t>(std::count(buttons.begin(), buttons.end(), ',')) + 1);
    for (std::size_t start = 0; start <= buttons.size();) {
        const std::size_t end = std::min(buttons.find(',', start), buttons.size());
        if (end > start)
            ex.m_showType.emplace_back(buttons.substr(start, end - start));
        start = end + 1;
    }
    ex.equipMesh = TableHelper::NormalDecode(row.m_equipMesh);
    m_exData.Add(row.m_id, std::move(ex));
    if (m_exData.size() == kSampleRows && !m_exSized)
        ReserveFor(m_exData, reader);
}

const ItemDef* ItemDefManager::GetItemByName(std::string_view itemName) const {
    if (itemName.empty())
        return nullptr;
    for (const auto& entry : m_data) {
        if (entry.second.m_name == itemName)
            return &entry.second;
    }
    return nullptr;
}
