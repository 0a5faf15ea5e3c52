#pragma once

#include <cstdint>

#include "config/ComposedKey.h"
#include "config/tables/FourImagesRefining.h"
#include "core/SingleInstance.h"

// The slots of the four-image parts, looked up by part * 10 + position (positions stay below
// 10); a row's own m_iD is not its key.
class FourPowerUnLockDefManager : public TableDefManager<FourPowerUnLockDef> {
public:
    FourPowerUnLockDefManager();
    ~FourPowerUnLockDefManager() override;

protected:
    std::int32_t KeyOf(const FourPowerUnLockDef& row) const override {
        return ComposedKey(row.m_part, 10, row.m_position);
    }
};

class FourPowerUnLockDefManagerInstance : public SingleInstance::SingleInstance<FourPowerUnLockDefManager> {};
