#include "config/LuckdrawshowDefManager.h"

#include <algorithm>
#include <string>

#include "config/CellSplit.h"
#include "config/ComposedKey.h"
#include "config/TableHelper.h"

const LuckdrawshowLevel* LuckdrawshowDefEx::LevelFor(std::int32_t level) const {
    const std::span<const LuckdrawshowLevel> levels = showData();
    const auto bound =
        std::lower_bound(levels.begin(), levels.end(), level,
                         [](const LuckdrawshowLevel& a, std::int32_t b) { return a.maxLevel < b; });
    return bound == levels.end() ? nullptr : &*bound;
}

LuckdrawshowDefManager::LuckdrawshowDefManager() : TableDefManager("LuckdrawshowDef") {}

LuckdrawshowDefManager::~LuckdrawshowDefManager() = default;

void LuckdrawshowDefManager::Load(TableReader& reader) {
    // The rows read before a failure stay, and so do their records.
    try {
        TableDefManager::Load(reader);
    } catch (...) {
        Gather();
        throw;
    }
    Gather();
}

void LuckdrawshowDefManager::OnClear() {
    m_dataExtra.Clear();
    m_items.clear();
    m_levels.clear();
    m_shown.clear();
}

// The content cell is parsed before the row is stored, so a row whose cell fails is not kept (its
// items stay at the end of the table's list, unread).
void LuckdrawshowDefManager::OnRowRead(const LuckdrawshowDef& row, TableReader& reader) {
    m_pendingBegin = m_items.size();
    ForEachCellPart(row.m_content, ',', [&](std::string_view part) {
        std::int32_t item = 0;
        if (!TableHelper::TryParseInt32(part, item))
            reader.Fail("m_content \"" + row.m_content + "\" of row " + std::to_string(row.m_id) +
                        " is not a list of item ids");
        m_items.push_back(item);
    });
}

void LuckdrawshowDefManager::OnRowAdded(const LuckdrawshowDef& row, TableReader& reader) {
    const std::int32_t key =
        ComposedKey(ComposedKey(row.m_open_time, 10, row.m_usecareer), 100, row.m_usesex);
    LuckdrawshowDefEx* record = m_dataExtra.Find(key);
    if (!record) {
        record = &m_dataExtra.InsertOrAssign(key, LuckdrawshowDefEx{});
        record->m_order = static_cast<std::uint32_t>(m_dataExtra.size() - 1);
        if (m_dataExtra.size() == kSampleRows)
            ReserveFor(m_dataExtra, reader);
    }
    m_shown.push_back(
        Shown{record->m_order, row.m_maxlevle, record, PartList<std::int32_t>(m_items, m_pendingBegin)});
    if (m_shown.size() == kSampleRows && !reader.AtEnd()) {
        m_shown.reserve(AtReadRate(m_shown.size(), reader));
        m_items.reserve(AtReadRate(m_items.size(), reader));
    }
}

void LuckdrawshowDefManager::Gather() {
    // Rows of a record and level mostly come together already. The sort keeps file order among
    // equals, so that the first row of a state, career, sex and level keeps its items.
    const auto before = [](const Shown& a, const Shown& b) {
        return a.record != b.record ? a.record < b.record : a.maxLevel < b.maxLevel;
    };
    if (!std::is_sorted(m_shown.begin(), m_shown.end(), before))
        std::stable_sort(m_shown.begin(), m_shown.end(), before);
    m_levels.clear();
    m_levels.reserve(m_shown.size());
    for (std::size_t i = 0; i < m_shown.size();) {
        const std::size_t begin = m_levels.size();
        LuckdrawshowDefEx* record = m_shown[i].owner;
        for (; i < m_shown.size() && m_shown[i].owner == record; ++i)
            if (m_levels.size() == begin || m_levels.back().maxLevel != m_shown[i].maxLevel)
                m_levels.push_back(LuckdrawshowLevel{m_shown[i].maxLevel, m_shown[i].items});
        record->m_showData = PartList<LuckdrawshowLevel>(m_levels, begin);
    }
    m_shown.clear();
    m_shown.shrink_to_fit();
}
