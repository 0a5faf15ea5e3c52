#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

class CimeliaDef;
class HonourDef;

// The description panel of a medal or treasure. Only what it is given is here so far.
class CimeliaDes : public Engine::Behaviour {
public:
    // Shows the medal's description; its buttons, stars and level stay hidden.
    void SetHonour(const HonourDef* def) { m_honour = def; }
    const HonourDef* honour() const { return m_honour; }
    // Shows the treasure's description for its type.
    void SetData(const CimeliaDef* def, int type) {
        m_cimelia = def;
        m_type = type;
    }
    const CimeliaDef* cimelia() const { return m_cimelia; }
    int type() const { return m_type; }

private:
    const HonourDef* m_honour = nullptr;
    const CimeliaDef* m_cimelia = nullptr;
    int m_type = 0;
    static const Engine::ClassInfo<CimeliaDes> s_class;
};
