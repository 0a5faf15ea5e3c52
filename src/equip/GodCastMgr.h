#pragma once

#include "core/SingleInstance.h"

// God casting of equipment. Only what its reminder reads is here so far.
class GodCastMgr : public SingleInstance::SingleInstance<GodCastMgr> {
public:
    static constexpr int kMaterialItem = 8308056;
    static constexpr int kMaxLevel = 3;

    bool m_isOpen = false;
    // The server has been open at least constant row 132's days minus one.
    static bool IsOpen();
    // Some worn piece (not of item type 9) or bag equipment below level 3 with a god-cast row has
    // the material its current level costs in the bag.
    bool CheckCanGodCast() const;
};
