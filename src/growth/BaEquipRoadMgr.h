#pragma once

#include "core/SingleInstance.h"

// The ba-equipment road. Only its first request is here so far.
class BaEquipRoadMgr : public SingleInstance::SingleInstance<BaEquipRoadMgr> {
public:
    bool isOpen() const;
    // Asks only once the road's merges and days are reached.
    void ReqBaEquipRoadInfo();
};
