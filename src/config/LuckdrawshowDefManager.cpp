#include "config/LuckdrawshowDefManager.h"

#include <string>

#include "config/CellSplit.h"
#include "config/ComposedKey.h"
#include "config/TableHelper.h"

LuckdrawshowDefManager::LuckdrawshowDefManager() : TableDefManager("LuckdrawshowDef") {}

LuckdrawshowDefManager::~LuckdrawshowDefManager() = default;

// The content cell is parsed before the row is stored, so a row whose cell fails is not kept.
void LuckdrawshowDefManager::OnRowRead(const LuckdrawshowDef& row, TableReader& reader) {
    std::vector<std::int32_t> items;
    ForEachCellPart(row.m_content, ',', [&](std::string_view part) {
        std::int32_t item = 0;
        if (!TableHelper::TryParseInt32(part, item)) {
            reader.Fail("m_content \"" + row.m_content + "\" of row " + std::to_string(row.m_id) +
                        " is not a list of item ids");
        }
        items.push_back(item);
    });
    m_pendingItems = std::move(items);
}

void LuckdrawshowDefManager::OnRowAdded(const LuckdrawshowDef& row, TableReader&) {
    std::vector<std::int32_t> items = std::move(m_pendingItems);
    m_pendingItems.clear();
    const std::int32_t key =
        ComposedKey(ComposedKey(row.m_open_time, 10, row.m_usecareer), 100, row.m_usesex);
    LuckdrawshowDefEx* record = m_dataExtra.Find(key);
    if (!record)
        record = &m_dataExtra.InsertOrAssign(key, LuckdrawshowDefEx{});
    // The first row of a state, career, sex and level keeps its items.
    record->m_showData.try_emplace(row.m_maxlevle, std::move(items));
}
