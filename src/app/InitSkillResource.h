#pragma once

#include "core/SingleInstance.h"

// Loads the effects of the player's active skills once, so their first cast does not wait on a
// load.
class InitSkillResource : public SingleInstance::SingleInstance<InitSkillResource> {
public:
    // The preload has run.
    bool Init() const { return m_bInit; }
    void LoadResource();

private:
    bool m_bInit = false;
};
