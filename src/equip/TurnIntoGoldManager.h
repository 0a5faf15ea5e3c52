#pragma once

#include <vector>

#include "core/SingleInstance.h"
#include "items/ItemCost.h"

// Turn into gold. Only what its reminder reads is here so far.
class TurnIntoGoldManager : public SingleInstance::SingleInstance<TurnIntoGoldManager> {
public:
    struct Part {
        bool m_atMax = false;
        // The first item of the part's turn-into-gold cost.
        ItemCost m_firstCost;
    };
    std::vector<Part> m_parts;
    bool SetRedDotReminder() const {
        for (const Part& part : m_parts)
            if (!part.m_atMax && BagCovers({part.m_firstCost}))
                return true;
        return false;
    }
};
