#pragma once

#include <cstdint>

#include "config/RowMap.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/SingleInstance.h"

// Artifacts by item id, and every row also by career * 100000 + type * 1000 + level (career 4 is
// any career).
class ArtifactDefManager : public TableDefManager<ArtifactDef> {
public:
    using TypeLevelIndex = RowMap<std::int32_t, const ArtifactDef*>;

    ArtifactDefManager();
    ~ArtifactDefManager() override;

    // The row of the player's career at type and level, else that of any career, else null.
    const ArtifactDef* GetDataByTypeAndLevel(std::int32_t type, std::int32_t level) const;

    TypeLevelIndex m_TLdata;

protected:
    void OnClear() override;
    // A second row of the same career, type and level fails the load and is not kept.
    void OnRowRead(const ArtifactDef& row, TableReader& reader) override;
    void OnRowAdded(const ArtifactDef& row, TableReader& reader) override;
};

class ArtifactDefManagerInstance : public SingleInstance::SingleInstance<ArtifactDefManager> {};
