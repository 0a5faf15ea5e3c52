#pragma once

#include "config/eConstDefine.h"
#include "core/SingleInstance.h"
#include "helpers/GameHelpers.h"

// The forge's feature switches, read from the constants table when the manager is made.
class ForgeDataMgr : public SingleInstance::SingleInstance<ForgeDataMgr> {
public:
    ForgeDataMgr()
        : StarUpIsOpen(GameHelpers::GetConstInt(eConstDefine::StarUpIsOpen) == 1),
          EquipBaptizeIsOpen(GameHelpers::GetConstInt(eConstDefine::EquipBaptizeIsOpen) == 1) {}

    bool StarUpIsOpen;
    bool EquipBaptizeIsOpen;
};
