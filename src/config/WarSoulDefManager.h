#pragma once

#include <cstdint>

#include "config/RowMap.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/SingleInstance.h"

// War souls by item id, and the composable ones also by career * 100000 + type * 1000 + level
// (career 4 is any career).
class WarSoulDefManager : public TableDefManager<WarSoulDef> {
public:
    using TypeLevelIndex = RowMap<std::int32_t, const WarSoulDef*>;

    WarSoulDefManager();
    ~WarSoulDefManager() override;

    // The composable row of the player's career at type and level, else that of any career, else null.
    const WarSoulDef* GetDataByTypeAndLevel(std::int32_t type, std::int32_t level) const;
    // The composable rows of a type for the player's career or any career, keyed and ordered as
    // m_TLdata. A result of its own: a later call does not change it.
    TypeLevelIndex GetDataByType(std::int32_t type) const;

    TypeLevelIndex m_TLdata;

protected:
    void OnClear() override;
    // A second row of the same career, type and level fails the load and is not kept.
    void OnRowRead(const WarSoulDef& row, TableReader& reader) override;
    void OnRowAdded(const WarSoulDef& row, TableReader& reader) override;
};

class WarSoulDefManagerInstance : public SingleInstance::SingleInstance<WarSoulDefManager> {};
