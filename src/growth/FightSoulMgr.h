#pragma once

#include <vector>

#include "items/ItemCost.h"

#include "core/SingleInstance.h"

// The war souls. Only the opening of the feature and its first request are here so far.
class FightSoulMgr : public SingleInstance::SingleInstance<FightSoulMgr> {
public:
    bool m_isOpen = false;
    // The next compose material of each war-soul type.
    std::vector<ItemCost> m_nextCompose;
    bool CheckCanHC() const {
        for (const ItemCost& cost : m_nextCompose)
            if (BagCovers({cost}))
                return true;
        return false;
    }
    // The bag holds the item of constant row 82.
    bool CheckCanShootSoul() const;

    // War souls open with enough server merges.
    void RequestFightSoulData();
};
