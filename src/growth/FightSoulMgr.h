#pragma once

#include "core/SingleInstance.h"

// The war souls. Only the opening of the feature and its first request are here so far.
class FightSoulMgr : public SingleInstance::SingleInstance<FightSoulMgr> {
public:
    bool m_isOpen = false;

    // War souls open with enough server merges.
    void RequestFightSoulData();
};
