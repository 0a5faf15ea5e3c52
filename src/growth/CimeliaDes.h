#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

class HonourDef;

// The description panel of a medal or treasure. Only the medal fill is here so far.
class CimeliaDes : public Engine::Behaviour {
public:
    // Shows the medal's description; its buttons, stars and level stay hidden.
    void SetHonour(const HonourDef* def) { m_honour = def; }
    const HonourDef* honour() const { return m_honour; }

private:
    const HonourDef* m_honour = nullptr;
    static const Engine::ClassInfo<CimeliaDes> s_class;
};
