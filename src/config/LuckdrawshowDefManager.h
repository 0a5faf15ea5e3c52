#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/PartList.h"
#include "config/RowMap.h"
#include "config/tables/Lotteries.h"
#include "core/SingleInstance.h"

// The item ids one row shows up to its highest player level.
struct LuckdrawshowLevel {
    std::int32_t maxLevel = 0;
    PartList<std::int32_t> items;
};

// What the treasure lottery shows for one server state, career and sex: by highest player level,
// the item ids of that row. Valid while its table is loaded.
class LuckdrawshowDefEx {
public:
    // One entry per highest level, by level, each with the first row's items.
    std::span<const LuckdrawshowLevel> showData() const { return m_showData.view(); }
    // The entry of the smallest highest level that is at least `level`, or null.
    const LuckdrawshowLevel* LevelFor(std::int32_t level) const;

    PartList<LuckdrawshowLevel> m_showData;
    std::uint32_t m_order = 0;  // its place among the records, for the load's gathering
};

// The lottery's shown items by row, and gathered under the display key
// m_open_time * 1000 + m_usecareer * 100 + m_usesex. A content cell that is not a list of item
// ids ends the load like a repeated key.
class LuckdrawshowDefManager : public TableDefManager<LuckdrawshowDef> {
public:
    LuckdrawshowDefManager();
    ~LuckdrawshowDefManager() override;

    void Load(TableReader& reader) override;

    // The display record under a display key, or null.
    const LuckdrawshowDefEx* GetExDataByID(std::int32_t id) const { return m_dataExtra.Find(id); }
    const RowMap<std::int32_t, LuckdrawshowDefEx>& dataExtra() const { return m_dataExtra; }

protected:
    void OnClear() override;
    void OnRowRead(const LuckdrawshowDef& row, TableReader& reader) override;
    void OnRowAdded(const LuckdrawshowDef& row, TableReader& reader) override;

private:
    // A stored row's level and items, for its record (by the record's place among them).
    struct Shown {
        std::uint32_t record;
        std::int32_t maxLevel;
        LuckdrawshowDefEx* owner;  // records never move once added
        PartList<std::int32_t> items;
    };
    // Hands each record its levels, once the rows are read (or the load has failed).
    void Gather();

    RowMap<std::int32_t, LuckdrawshowDefEx> m_dataExtra;
    // Every row's items, then every record's levels, in one list each for the table.
    std::vector<std::int32_t> m_items;
    std::vector<LuckdrawshowLevel> m_levels;
    std::vector<Shown> m_shown;      // while the rows are read
    std::size_t m_pendingBegin = 0;  // the items of the row being read, parsed before it is stored
};

class LuckdrawshowDefManagerInstance : public SingleInstance::SingleInstance<LuckdrawshowDefManager> {};
