#pragma once

#include <cstdint>

#include "config/RowMap.h"
#include "config/tables/FourImagesRefining.h"
#include "core/SingleInstance.h"

// Refining levels by id, and by equipment place and level.
class GodRefineDefManager : public TableDefManager<GodRefineDef> {
public:
    GodRefineDefManager();
    ~GodRefineDefManager() override;

    // The row of place `slot` at `level`; null, with an error line, when there is none.
    const GodRefineDef* GetDataBySoltAndLv(std::int32_t slot, std::int32_t level) const;

protected:
    void OnClear() override { m_dataEx.Clear(); }
    void OnRowAdded(const GodRefineDef& row, TableReader& reader) override;

private:
    RowMap<std::int32_t, const GodRefineDef*> m_dataEx;
};

class GodRefineDefManagerInstance : public SingleInstance::SingleInstance<GodRefineDefManager> {};
