#pragma once

#include "config/eConstDefine.h"
#include "core/SingleInstance.h"
#include "helpers/GameHelpers.h"

// The forge's feature switches, read from the constants table when the manager is made (an absent
// row reads 0: off).
class ForgeDataMgr : public SingleInstance::SingleInstance<ForgeDataMgr> {
public:
    ForgeDataMgr()
        : StarUpIsOpen(GameHelpers::GetConstInt(eConstDefine::StarUpIsOpen) != 0),
          EquipBaptizeIsOpen(GameHelpers::GetConstInt(eConstDefine::EquipBaptizeIsOpen) != 0) {}

    bool StarUpIsOpen;
    bool EquipBaptizeIsOpen;
    // Never switched on.
    bool GemInlay = false;
    bool GemCompount = false;
};
