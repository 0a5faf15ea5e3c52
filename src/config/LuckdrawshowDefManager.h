#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "config/RowMap.h"
#include "config/tables/Lotteries.h"
#include "core/SingleInstance.h"

// What the treasure lottery shows for one server state, career and sex: by highest player level,
// the item ids of that row.
class LuckdrawshowDefEx {
public:
    std::map<std::int32_t, std::vector<std::int32_t>> m_showData;

    const std::map<std::int32_t, std::vector<std::int32_t>>& showData() const { return m_showData; }
    void set_showData(std::map<std::int32_t, std::vector<std::int32_t>> value) {
        m_showData = std::move(value);
    }
};

// The lottery's shown items by row, and gathered under the display key
// m_open_time * 1000 + m_usecareer * 100 + m_usesex. A content cell that is not a list of item
// ids ends the load like a repeated key.
class LuckdrawshowDefManager : public TableDefManager<LuckdrawshowDef> {
public:
    LuckdrawshowDefManager();
    ~LuckdrawshowDefManager() override;

    // The display record under a display key, or null.
    const LuckdrawshowDefEx* GetExDataByID(std::int32_t id) const { return m_dataExtra.Find(id); }
    const RowMap<std::int32_t, LuckdrawshowDefEx>& dataExtra() const { return m_dataExtra; }

protected:
    void OnClear() override { m_dataExtra.Clear(); }
    void OnRowRead(const LuckdrawshowDef& row, TableReader& reader) override;
    void OnRowAdded(const LuckdrawshowDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, LuckdrawshowDefEx> m_dataExtra;
    std::vector<std::int32_t> m_pendingItems;  // parsed before its row is stored
};

class LuckdrawshowDefManagerInstance : public SingleInstance::SingleInstance<LuckdrawshowDefManager> {};
